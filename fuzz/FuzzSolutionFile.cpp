// Random bytes as a solution file: decoded and read into tasks, steps and
// records. The only failures allowed are the file faults (EIncorrectYlsFail
// code 1 for the block, EIncorrectLahFail code 3 for the rest); a file that
// reads must write a text that reads again and writes the same text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "files/ErrorCategories.h"
#include "files/SolutionFile.h"
#include "files/TextEncoding.h"
#include "files/WholeFileText.h"
#include "model/FileExceptions.h"
#include "texts/keeled.h"

namespace {

using namespace kolvik;

using fuzz::Check;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool textsReady = [] {
        SetDefaultTexts();
        InitErrorCategoryTable();
        return true;
    }();
    (void)textsReady;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string text = NormalizeLineEnds(DecodeFileBytes(bytes, BuiltInCodePage));
    TSolutionFile file;
    try {
        file = ParseSolutionFile(text);
    } catch (const EIncorrectLahFail& e) {
        Check(e.Code == 3);
        return 0;
    } catch (const EIncorrectYlsFail& e) {
        Check(e.Code == 1);
        return 0;
    }
    const std::string written = SolutionFileText(file);
    const TSolutionFile again = ParseSolutionFile(written);
    Check(SolutionFileText(again) == written);
    for (const auto& error : again.Errors)
        Check(error->ErrorCategory() >= 0 && error->ErrorCategory() < ErrorCategoryCount);
    return 0;
}
