/*
 * Keeps the program's texts in process-wide tables, fills them from built-in defaults or a
 * language file, and builds messages from them by code. Loading installs the defaults, then walks
 * the file line by line: a section line picks a target and the lines after it overwrite that
 * table's entries by position. Defaults must come first, because they supply entries the file
 * leaves out and give the generator lists the lengths by which their lines are dealt out. The
 * lookups check their index and give an empty text outside a table. The key-message functions fill
 * marks in a template and append what the box accepts. The tables are shared without a lock here,
 * so a reload must not overlap a lookup.
 */
#include "texts/keeled.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <exception>
#include <optional>
#include <utility>

#include "texts/CodePage.h"
#include "texts/DefaultTexts.h"
#include "texts/LanguageFileLines.h"

namespace kolvik {

std::uint8_t LanguageCharset = 0;
std::string LanguageName;
std::string LanguageHelpFile;
std::uint16_t LanguageCodePage = 0;
std::uint8_t ListedLanguageCharset = 0;
std::string ListedLanguageName;

// The fixed tables hold their element count from the start (empty texts until
// the first language load).
std::vector<std::string> MSG(404);
// Sized by the enum's last member, so the table grows with TAddedMsg. A language file addresses
// these texts by position, so a new enumerator belongs directly before Count; placed earlier, it
// would shift the lines of existing files.
std::vector<std::string> MSG_ADDED(static_cast<std::size_t>(TAddedMsg::Count));
std::vector<std::string> RULE_NAME_BUTTON(54);
std::vector<std::string> RULE_HINT_BUTTON(54);
std::vector<std::string> SHOW_HELP_RULE(54);
std::vector<std::string> RULE_TEXT_SOLUTION(62);
TJuhisTexts JUHIS_RULE;
std::vector<std::string> ERRORS_SELECTION(4);
std::vector<std::string> QUEST(2);
std::vector<std::string> PARSER_ERRORS(10);
std::vector<std::string> ARITHM_EXCEPTION_ERRORS(4);
std::vector<std::string> TOPIC_TEKST(7);
std::vector<std::string> PROBLEM_TYPE(61);
std::vector<std::string> PROBLEM_TYPE_TEKST(61);
std::vector<std::string> PROBLEM_PARAM_TEXT(13);
std::vector<std::string> ID_ERROR_TYPE(20);
std::vector<std::string> ID_HELP_TYPE(7);
std::vector<std::string> ID_STATS_TYPE(11);
std::vector<std::string> FILE_DIALOG(5);
std::vector<std::string> FILE_PARAMETERS(1);
std::vector<std::string> KEY_REFUSED(27);
// Unlike the tables above, these lists have no length yet. Until SetDefaultGeneratorTexts has run
// they are empty, and SectionTarget::Store would drop each line meant for them.
TGeneratorTexts PROBLEM_TYPE_GENER_TEKST;
TGeneratorTexts PROBLEM_TYPE_GENER_SELETUS;

// The sign is tested before the cast, since a negative index cast to size_t would become a huge
// number.
std::string Msg(std::ptrdiff_t index) {
    return index >= 0 && static_cast<std::size_t>(index) < MSG.size() ? MSG[static_cast<std::size_t>(index)]
                                                                      : std::string();
}

std::string AddedMsg(TAddedMsg which) {
    const auto index = static_cast<std::size_t>(which);
    return index < MSG_ADDED.size() ? MSG_ADDED[index] : std::string();
}

std::string AddedMsg(TAddedMsg which, const std::string& shown) {
    std::string text = AddedMsg(which);
    // Replaces the first "%1" and no later one; a translation without the mark is shown without
    // the value.
    if (const std::size_t at = text.find("%1"); at != std::string::npos) {
        text.replace(at, 2, shown);
    }
    return text;
}

namespace {

constexpr std::uint8_t kDefaultCharset = 186;  // Baltic
constexpr std::uint16_t kDefaultCodePage = 1257;
// Has two uses: as a path it makes LoadLanguage stop after the defaults, and as a listed name it
// tells that ReadLanguageHeader could not read the file.
constexpr const char* kBuiltInLanguage = "-";
constexpr const char* kJuhisKey = "JUHIS_RULE";
constexpr const char* kGenerTekstKey = "PROBLEM_TYPE_GENER_TEKST";
constexpr const char* kGenerSeletusKey = "PROBLEM_TYPE_GENER_SELETUS";
// Nine lines per rule: group 0, group 1 and group 3, each for input modes 0..2.
constexpr std::size_t kJuhisLinesPerRule = 9;
// 9 * 54 = 486 lines. Rule code 0 has its nine lines too, so rule 1 starts at entry 9.
constexpr std::size_t kJuhisLines = kJuhisLinesPerRule * 54;

std::vector<TextTableRef> BuildFixedTables() {
    // The counts repeat the sizes given at the definitions above and must change with them.
    // ClosesAt goes by the count here and Store by the vector's real size, so a count too small
    // ends the section early and one too large lets lines be read and dropped.
    std::vector<TextTableRef> tables = {
        {"MSG", &MSG, 404},
        {"MSG_ADDED", &MSG_ADDED, static_cast<std::size_t>(TAddedMsg::Count)},
        {"RULE_NAME_BUTTON", &RULE_NAME_BUTTON, 54},
        {"RULE_HINT_BUTTON", &RULE_HINT_BUTTON, 54},
        {"SHOW_HELP_RULE", &SHOW_HELP_RULE, 54},
        {"RULE_TEXT_SOLUTION", &RULE_TEXT_SOLUTION, 62},
        {"ERRORS_SELECTION", &ERRORS_SELECTION, 4},
        {"QUEST", &QUEST, 2},
        {"PARSER_ERRORS", &PARSER_ERRORS, 10},
        {"ARITHM_EXCEPTION_ERRORS", &ARITHM_EXCEPTION_ERRORS, 4},
        {"TOPIC_TEKST", &TOPIC_TEKST, 7},
        {"PROBLEM_TYPE", &PROBLEM_TYPE, 61},
        {"PROBLEM_TYPE_TEKST", &PROBLEM_TYPE_TEKST, 61},
        {"PROBLEM_PARAM_TEXT", &PROBLEM_PARAM_TEXT, 13},
        {"ID_ERROR_TYPE", &ID_ERROR_TYPE, 20},
        {"ID_HELP_TYPE", &ID_HELP_TYPE, 7},
        {"ID_STATS_TYPE", &ID_STATS_TYPE, 11},
        {"FILE_DIALOG", &FILE_DIALOG, 5},
        {"FILE_PARAMETERS", &FILE_PARAMETERS, 1},
        {"KEY_REFUSED", &KEY_REFUSED, 27},
    };
    for (int rule = 1; rule <= 53; ++rule) {
        if (const TextTableRef* ref = RuleErrorTable(rule)) {
            tables.push_back(*ref);
        }
    }
    // Types without a table or without a section key are left out, so a language file cannot reach
    // them and FindTextTable never compares against a null key from this loop.
    for (int type = 0; type <= 60; ++type) {
        const TextTableRef* ref = ProblemMessageTable(type);
        if (ref != nullptr && ref->key != nullptr && ref->key[0] != '\0') {
            tables.push_back(*ref);
        }
    }
    return tables;
}

// Returns a reference into the table, or to one shared empty string when the index is outside it.
// A caller that keeps the text across a language load must copy it.
const std::string& TextAt(const std::vector<std::string>& table, int index) {
    static const std::string empty;
    if (index < 0 || static_cast<std::size_t>(index) >= table.size()) {
        return empty;
    }
    return table[static_cast<std::size_t>(index)];
}

// ---- language file -------------------------------------------------------

// Drops a "##" comment and the characters 0..32 on both ends.
std::string_view CleanLine(std::string_view line) {
    // The comment is cut before trimming, so "[MSG]  ## general" leaves "[MSG]" without the
    // blanks. The mark counts anywhere in a line, so a text cannot contain "##".
    if (const std::size_t comment = line.find("##"); comment != std::string_view::npos) {
        line = line.substr(0, comment);
    }
    // Without the unsigned cast, bytes from 128 up would be negative where char is signed, and
    // letters outside ASCII would be trimmed as blanks.
    auto isBlank = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    while (!line.empty() && isBlank(line.front())) {
        line.remove_prefix(1);
    }
    while (!line.empty() && isBlank(line.back())) {
        line.remove_suffix(1);
    }
    return line;
}

// Every backslash followed by "n" becomes CR LF.
std::string ExpandLineBreaks(std::string_view line) {
    std::string result;
    result.reserve(line.size());
    for (std::size_t i = 0; i < line.size(); ++i) {
        // A backslash at the very end of the line, or before another character, stays as it is.
        // There is no escape for the backslash itself, so a text cannot show a backslash directly
        // followed by "n".
        if (line[i] == '\\' && i + 1 < line.size() && line[i + 1] == 'n') {
            result += "\r\n";
            ++i;
        } else {
            result += line[i];
        }
    }
    return result;
}

// A decimal integer from 0 to `max` (an optional sign allowed), or nothing.
std::optional<unsigned> ParseNumber(std::string_view text, unsigned max) {
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) {
        return std::nullopt;
    }
    unsigned value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + static_cast<unsigned>(c - '0');
        // Checking after each digit also prevents overflow: with max 65535 the value never passes
        // 655359 before it is refused. With max 255, "256" goes 2, 25, 256 and is refused at the
        // last digit.
        if (value > max) {
            return std::nullopt;
        }
    }
    // "-0" is accepted as 0; any other negative number is refused.
    if (negative && value != 0) {
        return std::nullopt;
    }
    return value;
}

bool IsAscii(std::string_view text) {
    for (char c : text) {
        if (static_cast<unsigned char>(c) >= 128) {
            return false;
        }
    }
    return true;
}

// Where the entry lines of the current section go.
class SectionTarget {
public:
    enum class Kind { None, Fixed, Juhis, Generator };

    // The instruction and generator keys are tested by name because their tables are not
    // one-dimensional and so not in FindTextTable's list. An unknown key leaves Kind::None, whose
    // lines are counted but not stored.
    static SectionTarget ForKey(const std::string& key) {
        SectionTarget target;
        if (key == kJuhisKey) {
            target.kind_ = Kind::Juhis;
        } else if (key == kGenerTekstKey) {
            target.kind_ = Kind::Generator;
            target.lists_ = &PROBLEM_TYPE_GENER_TEKST;
        } else if (key == kGenerSeletusKey) {
            target.kind_ = Kind::Generator;
            target.lists_ = &PROBLEM_TYPE_GENER_SELETUS;
        } else if (const TextTableRef* ref = FindTextTable(key)) {
            target.kind_ = Kind::Fixed;
            target.fixed_ = ref;
        }
        return target;
    }

    bool NamesTable() const { return kind_ != Kind::None; }

    // Whether entry `n` closes the section.
    bool ClosesAt(std::size_t n) const {
        switch (kind_) {
        case Kind::Fixed:
            return n >= fixed_->size;
        case Kind::Juhis:
            return n >= kJuhisLines;
        // Generator and unknown sections have no closing entry; they run until the next section
        // line or the end of the file.
        default:
            return false;
        }
    }

    void Store(std::size_t n, std::string text) const {
        switch (kind_) {
        case Kind::Fixed:
            if (n < fixed_->table->size()) {
                (*fixed_->table)[n] = std::move(text);
            }
            break;
        case Kind::Juhis: {
            // Entry 16 gives rule 1 and slot 7; 7 / 3 = 2 selects group 3, and 7 % 3 = 1 is the
            // input mode, so the text goes to JUHIS_RULE[1][3][1].
            const std::size_t rule = n / kJuhisLinesPerRule;
            const std::size_t slot = n % kJuhisLinesPerRule;
            // Group 2 has no lines in the file, so the third block of three belongs to group 3.
            const std::size_t group = slot / 3 == 2 ? 3 : slot / 3;
            if (rule < JUHIS_RULE.size()) {
                JUHIS_RULE[rule][group][slot % 3] = std::move(text);
            }
            break;
        }
        case Kind::Generator:
            // Dealt over the lists of types 1..60 by their lengths.
            for (std::size_t type = 1; type < lists_->size(); ++type) {
                std::vector<std::string>& list = (*lists_)[type];
                if (n < list.size()) {
                    list[n] = std::move(text);
                    return;
                }
                // Turns the entry number into an index in the next list. If types 1 and 2 had 3
                // and 2 texts, entry 4 would become 4 - 3 = 1, the second text of type 2. Entries
                // past the last list are dropped.
                n -= list.size();
            }
            break;
        case Kind::None:
            break;
        }
    }

private:
    Kind kind_ = Kind::None;
    const TextTableRef* fixed_ = nullptr;
    TGeneratorTexts* lists_ = nullptr;
};

// A section line: "[" key "]"; the key in upper case (letters a to z only).
std::optional<std::string> SectionKey(std::string_view line) {
    // The size test comes first because front() and back() must not be called on an empty line.
    // "[]" passes and yields an empty key.
    if (line.size() < 2 || line.front() != '[' || line.back() != ']') {
        return std::nullopt;
    }
    std::string key(line.substr(1, line.size() - 2));
    // The keys of the tables are compared exactly, so this is what lets a file write "[msg]" for
    // "[MSG]".
    for (char& c : key) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return key;
}

// The next `count` lines of an open language file (empty past its end);
// false when reading fails.
template <std::size_t count>
bool ReadHeader(LanguageFileLines& file, std::array<std::string, count>& lines) {
    for (std::string& line : lines) {
        file.Next(line);
    }
    return !file.Failed();
}

// Reads the language file into the tables, which hold the defaults, one line
// at a time. False when the load fails; the tables may then be partly
// replaced.
bool ReadLanguageFile(const std::string& path) {
    LanguageFileLines file;
    std::array<std::string, 4> header;
    // The header lines are, in order, the character set, the language name, the help file and the
    // code page.
    if (!file.Open(path) || !ReadHeader(file, header)) {
        return false;
    }
    const std::optional<unsigned> charset = ParseNumber(CleanLine(header[0]), 255);
    if (!charset) {
        return false;
    }
    const std::optional<unsigned> codePage = ParseNumber(CleanLine(header[3]), 65535);
    if (!codePage) {
        return false;
    }
    // The decoder is made before any global is written, so a file with a bad header changes
    // nothing. The name and help file need it too, although the code page stands after them.
    const std::optional<CodePageDecoder> decoder =
        CodePageDecoder::Create(static_cast<std::uint16_t>(*codePage));
    if (!decoder) {
        return false;
    }
    LanguageCharset = static_cast<std::uint8_t>(*charset);
    LanguageName = decoder->Decode(CleanLine(header[1]));
    LanguageHelpFile = decoder->Decode(CleanLine(header[2]));
    LanguageCodePage = static_cast<std::uint16_t>(*codePage);

    bool inSection = false;
    SectionTarget target;
    std::size_t entry = 0;
    std::string raw;
    while (file.Next(raw)) {
        // Trimming comes before expansion, so a line break written as "\n" at either end of a text
        // survives. Section lines are recognised after both steps, which means a text that starts
        // with "[" and ends with "]" is taken as a section.
        const std::string line = ExpandLineBreaks(CleanLine(raw));
        if (std::optional<std::string> key = SectionKey(line)) {
            // An empty key puts the reader outside any section, so the lines up to the next
            // section line are skipped.
            inSection = !key->empty();
            target = SectionTarget::ForKey(*key);
            entry = 0;
            continue;
        }
        if (!inSection) {
            continue;
        }
        // The first line past a full table ends the section and is itself discarded. For QUEST,
        // with 2 texts, entries 0 and 1 are stored and the third line closes it; later lines are
        // skipped until a new section line.
        if (target.ClosesAt(entry)) {
            inSection = false;
            target = SectionTarget();
            entry = 0;
            continue;
        }
        if (target.NamesTable()) {
            target.Store(entry, decoder->Decode(line));
        }
        // Empty and comment-only lines inside a section reach this point too: they take up an
        // entry and store an empty text over the default.
        ++entry;
    }
    // The loop also ends when reading breaks off, so a failure has to be told apart from the end
    // of the file here.
    return !file.Failed();
}

// The character set and the language name of a language file, from its
// header lines alone; false when line 1 is not a character set.
bool ReadHeaderLines(const std::string& path, unsigned& charset, std::string& name) {
    LanguageFileLines file;
    std::array<std::string, 2> header;
    if (!file.Open(path) || !ReadHeader(file, header)) {
        return false;
    }
    const std::optional<unsigned> number = ParseNumber(CleanLine(header[0]), 255);
    if (!number) {
        return false;
    }
    charset = *number;
    const std::string_view rawName = CleanLine(header[1]);
    if (IsAscii(rawName)) {
        name = std::string(rawName);
        return true;
    }
    // Decoded with the file's code page when line 4 names one.
    std::array<std::string, 2> helpAndCodePage;
    // Read into a second array because rawName is a view into header[1], which must stay unchanged
    // until it is decoded.
    if (!ReadHeader(file, helpAndCodePage)) {
        return false;
    }
    const auto codePage = static_cast<std::uint16_t>(
        ParseNumber(CleanLine(helpAndCodePage[1]), 65535).value_or(kDefaultCodePage));
    const std::optional<CodePageDecoder> decoder = CodePageDecoder::Create(codePage);
    if (!decoder) {
        return false;
    }
    name = decoder->Decode(rawName);
    return true;
}

}  // namespace

const std::vector<TextTableRef>& FixedTextTables() {
    // Built on the first call, not at program start, so it does not depend on the order in which
    // globals in different source files are initialized. The entries point at the tables
    // themselves and stay valid after a reload.
    static const std::vector<TextTableRef> tables = BuildFixedTables();
    return tables;
}

// The comparison is case-sensitive, and the returned pointer stays valid because the list is never
// changed once built.
const TextTableRef* FindTextTable(std::string_view key) {
    for (const TextTableRef& ref : FixedTextTables()) {
        if (key == ref.key) {
            return &ref;
        }
    }
    return nullptr;
}

void SetDefaultTexts() {
    LanguageCharset = kDefaultCharset;
    LanguageName = "Vaikimisi";
    LanguageHelpFile.clear();
    LanguageCodePage = kDefaultCodePage;
    SetDefaultGeneralTexts();
    SetDefaultRuleTexts();
    SetDefaultRuleErrorTexts();
    SetDefaultScreenTexts();
    SetDefaultJuhisTexts();
    SetDefaultGeneratorTexts();
    SetDefaultProblemTexts();
}

// The defaults go in before the file is read, so sections and trailing entries the file lacks keep
// their built-in texts.
void LoadLanguage(const std::string& path) {
    SetDefaultTexts();
    if (path == kBuiltInLanguage) {
        return;
    }
    bool loaded = false;
    try {
        loaded = ReadLanguageFile(path);
    } catch (const std::exception&) {
        loaded = false;
    }
    // A failed read may have replaced the header values and some tables already, so the defaults
    // are installed again to avoid a mix of two languages.
    if (!loaded) {
        SetDefaultTexts();
    }
}

void ReadLanguageHeader(const std::string& path) {
    unsigned charset = kDefaultCharset;
    std::string name;
    bool ok = false;
    try {
        ok = ReadHeaderLines(path, charset, name);
    } catch (const std::exception&) {
        ok = false;
    }
    // The results go through locals because ReadHeaderLines may set the charset and still fail;
    // the listed values change together or fall back together.
    if (ok) {
        ListedLanguageCharset = static_cast<std::uint8_t>(charset);
        ListedLanguageName = std::move(name);
    } else {
        ListedLanguageCharset = kDefaultCharset;
        ListedLanguageName = std::string(kBuiltInLanguage);
    }
}

std::string RuleErrorText(int ruleCode, int errorCode) {
    // Tested first, so a negative code gives MSG[403] even with an unknown rule code.
    if (errorCode < 0) {
        return TextAt(MSG, 403);
    }
    // These codes lie beyond the end of the rule tables and apply to any rule, so they are
    // resolved before the rule code is looked at.
    switch (errorCode) {
    case MixedNumberFormError:
        return AddedMsg(TAddedMsg::MixedNumberForm);
    case SidesExchangedError:
        return AddedMsg(TAddedMsg::SidesExchanged);
    case ExponentOneError:
        return AddedMsg(TAddedMsg::ExponentOne);
    case SignTwiceError:
        return AddedMsg(TAddedMsg::SignTwice);
    default:
        break;
    }
    const TextTableRef* ref = RuleErrorTable(ruleCode);
    if (ref == nullptr) {
        return TextAt(MSG, 51);
    }
    return TextAt(*ref->table, errorCode);
}

std::string ProblemMessageText(int problemType, int code) {
    const TextTableRef* ref = ProblemMessageTable(problemType);
    if (ref == nullptr) {
        return TextAt(MSG, 52);
    }
    // A negative code gives an empty text here, unlike RuleErrorText, which has a message of its
    // own for it.
    return TextAt(*ref->table, code);
}

namespace {

// The UTF-8 bytes of one code point (an invalid one as U+FFFD).
std::string Utf8Of(char32_t c) {
    // Surrogates and values above 0x10FFFF have no UTF-8 form; replacing them keeps the message
    // valid UTF-8.
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        c = 0xFFFD;
    }
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        // U+20AC, for example, becomes E2 82 AC: the top 4 bits go into the first byte and 6 bits
        // into each of the next two.
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

void ReplaceMark(std::string& text, const char* mark, const std::string& by) {
    // The mark must be two characters long, as the replaced length is fixed. A text without the
    // mark is left alone.
    if (const std::size_t at = text.find(mark); at != std::string::npos) {
        text.replace(at, 2, by);
    }
}

// The text, then what a box of the code takes.
std::string WithWhatTheBoxTakes(std::string text, int code) {
    // Lines 0..24 say what a box of each code takes; the lines after them
    // are no box's.
    constexpr int kLastCode = 24;
    // Without this limit, code 25 or 26 would append the refusal template itself. A negative code
    // passes the test but finds an empty text, so nothing is added.
    if (code <= kLastCode) {
        const std::string& takes = TextAt(KEY_REFUSED, code);
        if (!takes.empty()) {
            // The separator goes in only between two texts, so a missing refusal text does not
            // leave the message starting with ". ".
            text += text.empty() ? takes : ". " + takes;
        }
    }
    return text;
}

}  // namespace

std::string KeyRefusedText(int code, char32_t key) {
    if (IsControlCharacter(key)) {
        return std::string();
    }
    std::string text;
    // A blank has its own line, because the general one would put an invisible character in place
    // of "%1".
    if (key == U' ') {
        text = TextAt(KEY_REFUSED, 26);
    } else {
        text = TextAt(KEY_REFUSED, 25);
        ReplaceMark(text, "%1", Utf8Of(key));
    }
    return WithWhatTheBoxTakes(std::move(text), code);
}

namespace {

// The keys once each, in their order, without control characters.
std::vector<char32_t> KeysToName(const std::vector<char32_t>& keys) {
    std::vector<char32_t> named;
    for (const char32_t key : keys) {
        // The first occurrence keeps its place: x, *, x gives x, *. The linear search suits the
        // short lists of keys typed into one box.
        if (!IsControlCharacter(key) && std::find(named.begin(), named.end(), key) == named.end()) {
            named.push_back(key);
        }
    }
    return named;
}

// The list of two keys or more as a text names them.
std::string KeyList(const std::vector<char32_t>& keys) {
    std::vector<std::string> names;
    for (const char32_t key : keys) {
        names.push_back(key == U' ' ? AddedMsg(TAddedMsg::BlankNamed)
                                    : AddedMsg(TAddedMsg::KeyNamed, Utf8Of(key)));
    }
    return JoinedList(names);
}

}  // namespace

std::string JoinedList(const std::vector<std::string>& items) {
    if (items.size() < 2) {
        return items.empty() ? std::string() : items.front();
    }
    std::string before = items.front();
    // Joins all but the last item: a, b, c gives "a, b" for "%1" and c for "%2", so the language's
    // own template supplies the word between them. With two items the loop does not run.
    for (std::size_t i = 1; i + 1 < items.size(); ++i) {
        before += ", " + items[i];
    }
    std::string text = AddedMsg(TAddedMsg::KeysJoined);
    ReplaceMark(text, "%1", before);
    ReplaceMark(text, "%2", items.back());
    return text;
}

std::string KeysRefusedText(int code, const std::vector<char32_t>& keys) {
    const std::vector<char32_t> named = KeysToName(keys);
    // The count is taken after repeats and control characters are gone, so the same key typed
    // three times gets the single-key message.
    if (named.size() < 2) {
        return named.empty() ? std::string() : KeyRefusedText(code, named.front());
    }
    return WithWhatTheBoxTakes(AddedMsg(TAddedMsg::KeysRefused, KeyList(named)), code);
}

std::string KeysDroppedText(int code, const std::vector<char32_t>& keys, const std::string& content) {
    const std::vector<char32_t> named = KeysToName(keys);
    // As in KeysRefusedText, one remaining key goes to the single-key function, which picks the
    // separate wording for a blank.
    if (named.size() < 2) {
        return named.empty() ? std::string() : KeyDroppedText(code, named.front(), content);
    }
    std::string text = AddedMsg(TAddedMsg::KeysDropped);
    ReplaceMark(text, "%1", KeyList(named));
    ReplaceMark(text, "%2", content);
    return WithWhatTheBoxTakes(std::move(text), code);
}

std::string KeyDroppedText(int code, char32_t key, const std::string& content) {
    if (IsControlCharacter(key)) {
        return std::string();
    }
    std::string text = AddedMsg(key == U' ' ? TAddedMsg::BlankDropped : TAddedMsg::KeyDropped);
    // Both templates go through the same replacements; one without "%1" is simply not changed by
    // this call.
    ReplaceMark(text, "%1", Utf8Of(key));
    ReplaceMark(text, "%2", content);
    return WithWhatTheBoxTakes(std::move(text), code);
}

}  // namespace kolvik
