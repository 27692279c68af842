// Random bytes as a language file: loaded and its header listed. Whatever
// the file holds, every table keeps its size, every text is UTF-8 and the rule
// and problem messages answer for any code.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

#include "FuzzSupport.h"
#include "texts/GenLevels.h"
#include "texts/keeled.h"

namespace {

using namespace kolvik;
namespace fs = std::filesystem;

using fuzz::Check;

// The path is built on the first call and kept, so every input in this process overwrites the same
// file.
const std::string& LanguagePath()
{
    static const std::string path = fuzz::ProcessFile("language", "keel.mes").string();
    return path;
}

// Decodes by hand: the lead byte gives the length and the top bits, each continuation byte adds
// six more, and the finished code is then tested for range. An empty text passes.
bool IsUtf8(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        std::size_t length = 1;
        char32_t code = c;
        if (c >= 0xF0 && c <= 0xF4) {
            length = 4;
            code = c & 0x07;
        } else if (c >= 0xE0) {
            // Lead bytes 0xF5 to 0xFF also land here; the test after the chain rejects them.
            length = 3;
            code = c & 0x0F;
        } else if (c >= 0xC2 && c < 0xE0) {
            length = 2;
            code = c & 0x1F;
        } else if (c >= 0x80) {
            // 0x80 to 0xC1: a continuation byte without a lead, or a lead that could only begin an
            // overlong pair.
            return false;
        }
        // The length test must come before the loop, which reads up to text[i + length - 1].
        if (c >= 0xF5 || i + length > text.size())
            return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            // For E2 89 A4 the code goes 0x2, 0x89, 0x2264.
            code = (code << 6) | (next & 0x3F);
        }
        // Refuses overlong forms (E0 80 80 gives 0), surrogates and codes past 0x10FFFF. Two-byte
        // forms need no test, as 0xC2 already starts at 0x80.
        if ((length == 3 && code < 0x800) || (length == 4 && (code < 0x10000 || code > 0x10FFFF))
            || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

void CheckTables()
{
    Check(IsUtf8(LanguageName) && IsUtf8(LanguageHelpFile) && IsUtf8(ListedLanguageName));
    for (const TextTableRef& ref : FixedTextTables()) {
        Check(ref.table->size() == ref.size);
        for (const std::string& text : *ref.table)
            Check(IsUtf8(text));
    }
    for (const auto& rule : JUHIS_RULE) {
        Check(rule[2][0].empty() && rule[2][1].empty() && rule[2][2].empty());
        for (const auto& group : rule) {
            for (const std::string& text : group)
                Check(IsUtf8(text));
        }
    }
    for (std::size_t type = 0; type < PROBLEM_TYPE_GENER_TEKST.size(); ++type) {
        // The highest level counts from zero, so 2 means three texts; a negative one means both
        // lists must be empty.
        const std::size_t levels = GenMaxLevel[type] >= 0 ? static_cast<std::size_t>(GenMaxLevel[type]) + 1 : 0;
        Check(PROBLEM_TYPE_GENER_TEKST[type].size() == levels);
        Check(PROBLEM_TYPE_GENER_SELETUS[type].size() == levels);
        for (const std::string& text : PROBLEM_TYPE_GENER_TEKST[type])
            Check(IsUtf8(text));
        for (const std::string& text : PROBLEM_TYPE_GENER_SELETUS[type])
            Check(IsUtf8(text));
    }
    for (const int code : {-1, 0, 3}) {
        for (int rule = 0; rule <= 54; ++rule)
            Check(IsUtf8(RuleErrorText(rule, code)));
        for (int type = -1; type <= 61; ++type)
            Check(IsUtf8(ProblemMessageText(type, code)));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string& path = LanguagePath();
    {
        // The inner block closes the stream, so the bytes are flushed before the file is read.
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    ReadLanguageHeader(path);
    LoadLanguage(path);
    CheckTables();
    std::error_code ignored;
    // With the error code a failed removal does not throw.
    fs::remove(path, ignored);
    return 0;
}
