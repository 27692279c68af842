// Random bytes as a task file and as a plain task list: decoded, read into
// records and opened into problems. The only failures allowed are the file
// faults (EIncorrectYlsFail, code 1 for the block and 2 for a record or a
// task); a file that reads must write back to the same text, and that text,
// encoded and decoded again, must read to the same file.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "files/WholeFileText.h"
#include "files/PlainTaskList.h"
#include "files/TaskFile.h"
#include "files/TextEncoding.h"
#include "model/FileExceptions.h"
#include "model/WorkBound.h"
#include "problems/ProblemFactory.h"
#include "texts/keeled.h"

namespace {

using namespace kolvik;

using fuzz::Check;

// A generator for every type that hands out the rest of the input. Each
// task's problem is built under the task targets' bound (TaskWorkUnits; the
// bound the solver opens defers to it): a list of tasks that each spend the
// solver's whole bound would otherwise take minutes under the sanitizers.
TTaskOpening FuzzOpening(std::string_view generated)
{
    TTaskOpening opening;
    opening.Generate = [generated](int32_t, int32_t) { return std::string(generated); };
    opening.CreateProblem = [](int32_t type, std::unique_ptr<TAvaldis> expression, TTStrings parameters) {
        const TWorkBound bound(fuzz::TaskWorkUnits);
        return CreateProblemByType(type, std::move(expression), std::move(parameters));
    };
    return opening;
}

void ExerciseTaskFile(const std::string& text, std::string_view generated)
{
    TTaskFile file;
    try {
        file = ParseTaskFile(text);
    } catch (const EIncorrectYlsFail& e) {
        Check(e.Code == 1 || e.Code == 2);
        return;
    }
    // No password is hashed here (too slow); a file without one writes its
    // line 8 empty, whatever it held.
    file.Block.RemovePassword();
    const std::string written = TaskFileText(file);
    Check(ParseTaskFile(written) == file);
    Check(NormalizeLineEnds(DecodeFileBytes(EncodeFileText(written, 1257), 1257)) == written);
    try {
        (void)OpenTasks(file, FuzzOpening(generated));
    } catch (const EIncorrectYlsFail& e) {
        Check(e.Code == 2);
    }
}

void ExercisePlainList(const std::string& text)
{
    try {
        (void)OpenPlainTaskList(text, FuzzOpening({}));
    } catch (const EIncorrectYlsFail& e) {
        Check(e.Code == 2);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool textsReady = [] {
        SetDefaultTexts();
        return true;
    }();
    (void)textsReady;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    // The first byte chooses the code page; a NUL byte separates the file
    // from the text the generator hands out.
    if (input.empty())
        return 0;
    const std::uint16_t codePage = (input[0] & 1) != 0 ? Utf8CodePage : BuiltInCodePage;
    std::string_view bytes = input.substr(1);
    std::string_view generated;
    if (const std::size_t nul = bytes.find('\0'); nul != std::string_view::npos) {
        generated = bytes.substr(nul + 1);
        bytes = bytes.substr(0, nul);
    }
    const std::string text = NormalizeLineEnds(DecodeFileBytes(bytes, codePage));
    ExerciseTaskFile(text, generated);
    ExercisePlainList(text);
    return 0;
}
