#include "model/RecordLines.h"

#include <cstdint>
#include <limits>
#include <string_view>

#include "model/FileExceptions.h"

namespace kolvik {

namespace {

constexpr std::string_view Separator = "||";
constexpr std::string_view LineEnd = "\r\n";
constexpr int32_t SolutionRecordError = 3;

[[noreturn]] void RaiseBadLine()
{
    throw EIncorrectLahFail(SolutionRecordError);
}

// An optional "-" and decimal digits, within the 32-bit range.
int32_t ToInt32(std::string_view item)
{
    bool negative = false;
    if (!item.empty() && item.front() == '-') {
        negative = true;
        item.remove_prefix(1);
    }
    if (item.empty()) {
        RaiseBadLine();
    }
    int64_t value = 0;
    for (char c : item) {
        if (c < '0' || c > '9') {
            RaiseBadLine();
        }
        value = value * 10 + (c - '0');
        if (value > int64_t{std::numeric_limits<int32_t>::max()} + 1) {
            RaiseBadLine();
        }
    }
    value = negative ? -value : value;
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) {
        RaiseBadLine();
    }
    return static_cast<int32_t>(value);
}

// Takes the item before the first "||" off the front of text (with the
// "||"); false when text holds no "||".
bool TakeItem(std::string& text, std::string& item)
{
    const size_t p = text.find(Separator);
    if (p == std::string::npos) {
        return false;
    }
    item = text.substr(0, p);
    text.erase(0, p + Separator.size());
    return true;
}

int32_t TakeInt32(std::string& text)
{
    std::string item;
    if (!TakeItem(text, item)) {
        RaiseBadLine();
    }
    return ToInt32(item);
}

TSelection TakeSelection(std::string& text, bool noneAllowed)
{
    TSelection s;
    s.Start = TakeInt32(text);
    s.End = TakeInt32(text);
    const bool none = noneAllowed && s.Start == -1 && s.End == -1;
    if (!none && (s.Start < 0 || s.End < s.Start)) {
        RaiseBadLine();
    }
    return s;
}

bool NeedsEscape(std::string_view item)
{
    return item.find(Separator) != std::string_view::npos ||
           item.find_first_of("\r\n\\") != std::string_view::npos ||
           (!item.empty() && item.back() == '|');
}

std::string Escaped(std::string_view item)
{
    std::string r;
    for (char c : item) {
        switch (c) {
        case '\\': r += "\\\\"; break;
        case '|': r += "\\b"; break;
        case '\r': r += "\\r"; break;
        case '\n': r += "\\n"; break;
        default: r += c; break;
        }
    }
    return r;
}

std::string Unescaped(std::string_view item)
{
    std::string r;
    for (size_t i = 0; i < item.size(); ++i) {
        const char c = item[i];
        if (c == '\\' && i + 1 < item.size()) {
            const char next = item[i + 1];
            const char plain = next == '\\' ? '\\' : next == 'b' ? '|' : next == 'r' ? '\r' : next == 'n' ? '\n' : '\0';
            if (plain != '\0') {
                r += plain;
                ++i;
                continue;
            }
        }
        r += c;
    }
    return r;
}

}  // namespace

void WriteSelections(const TSelections& selections, std::string& text)
{
    for (const TSelection& s : selections) {
        text += std::to_string(s.Start);
        text += Separator;
        text += std::to_string(s.End);
        text += Separator;
    }
    text += LineEnd;
}

void ReadSelections(std::string& text, TSelections& selections)
{
    selections.clear();
    while (text.find(Separator) != std::string::npos) {
        selections.push_back(TakeSelection(text, false));
    }
}

void WriteSelection(const TSelection& selection, std::string& text)
{
    text.clear();
    WriteSelections(TSelections{selection}, text);
}

void ReadSelection(std::string& text, TSelection& selection)
{
    selection = TakeSelection(text, true);
}

void WriteConstraintCodes(const TConstraintCodes& codes, std::string& text)
{
    for (uint8_t code : codes) {
        text += std::to_string(code);
        text += Separator;
    }
    text += LineEnd;
}

void ReadConstraintCodes(std::string& text, TConstraintCodes& codes)
{
    codes.clear();
    while (text.find(Separator) != std::string::npos) {
        const int32_t code = TakeInt32(text);
        if (code < 0 || code > 230) {
            RaiseBadLine();
        }
        codes.push_back(static_cast<uint8_t>(code));
    }
}

void WriteStrings(const TStrings& strings, std::string& text)
{
    for (const std::string& item : strings) {
        text += NeedsEscape(item) ? Escaped(item) : item;
        text += Separator;
    }
    text += LineEnd;
}

void ReadStrings(std::string& text, TStrings& strings)
{
    strings.clear();
    std::string item;
    while (TakeItem(text, item)) {
        strings.push_back(item.find('\\') == std::string::npos ? item : Unescaped(item));
    }
}

void MergeSelections(const TSelections& selections, TSelections& merged)
{
    merged = selections;
    size_t i = 0;
    while (i + 1 < merged.size()) {
        if (merged[i].End == merged[i + 1].Start) {
            merged[i].End = merged[i + 1].End;
            merged.erase(merged.begin() + static_cast<std::ptrdiff_t>(i) + 1);
        } else {
            ++i;
        }
    }
}

}  // namespace kolvik
