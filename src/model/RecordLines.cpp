/*
 * Turns lists of selections, codes and strings into single lines of items closed by "||", and
 * back. The writers append item after item to the caller's text. The readers share one ItemCursor,
 * which moves an offset over the caller's string and erases the read part only at Commit, the last
 * step. An item that raises midway therefore skips the erasing, while a list being filled has
 * already been cleared.
 */
#include "model/RecordLines.h"

#include <cstdint>
#include <limits>
#include <string_view>
#include <utility>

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
    // Catches both an empty item and a lone "-", whose sign was just cut off.
    if (item.empty()) {
        RaiseBadLine();
    }
    int64_t value = 0;
    for (char c : item) {
        if (c < '0' || c > '9') {
            RaiseBadLine();
        }
        value = value * 10 + (c - '0');
        // The bound is one above the largest int32_t so that the digits of -2147483648 pass; a
        // positive 2147483648 is turned away after the sign is applied. Stopping here also keeps
        // the int64_t from overflowing on a long run of digits.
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

// Reads items off the front of a line by a running offset, so that a line
// of n items is read in time linear in its length; Commit removes what was
// read from the line in one step.
class ItemCursor {
public:
    explicit ItemCursor(std::string& text) : text_(text) {}

    bool HasItem() const { return text_.find(Separator, offset_) != std::string::npos; }

    // The item before the next "||" (the "||" is passed over too); false when
    // the rest holds no "||".
    bool Take(std::string_view& item)
    {
        const size_t p = text_.find(Separator, offset_);
        if (p == std::string::npos) {
            return false;
        }
        // The item is a view into the line itself, so it must be used or copied before Commit
        // erases that part. In `3||7||` the first call gives `3` and moves the offset to 3, the
        // second gives `7` and moves it to 6.
        item = std::string_view(text_).substr(offset_, p - offset_);
        offset_ = p + Separator.size();
        return true;
    }

    int32_t TakeInt32()
    {
        std::string_view item;
        if (!Take(item)) {
            RaiseBadLine();
        }
        return ToInt32(item);
    }

    TSelection TakeSelection(bool noneAllowed)
    {
        TSelection s;
        s.Start = TakeInt32();
        s.End = TakeInt32();
        const bool none = noneAllowed && s.Start == -1 && s.End == -1;
        // With Start at least 0, End >= Start also rules out a negative End.
        if (!none && (s.Start < 0 || s.End < s.Start)) {
            RaiseBadLine();
        }
        return s;
    }

    void Commit() { text_.erase(0, offset_); }

private:
    std::string& text_;
    size_t offset_ = 0;
};

bool NeedsEscape(std::string_view item)
{
    // A "|" at the end matters because the separator follows it: `a|` would be written as `a|||`
    // and read back as `a`, with a "|" left over.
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
        // Each "|" is replaced, even a single one, so an escaped item can hold no separator:
        // `a||b` becomes `a\b\bb`.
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
            // '\0' marks an unknown escape: its "\" is then copied alone and the next character is
            // read on its own.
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
    ItemCursor cursor(text);
    // A start without its end raises in TakeSelection, as `1||2||3||` does at its third item.
    while (cursor.HasItem()) {
        selections.push_back(cursor.TakeSelection(false));
    }
    cursor.Commit();
}

void WriteSelection(const TSelection& selection, std::string& text)
{
    text.clear();
    WriteSelections(TSelections{selection}, text);
}

void ReadSelection(std::string& text, TSelection& selection)
{
    ItemCursor cursor(text);
    selection = cursor.TakeSelection(true);
    cursor.Commit();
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
    ItemCursor cursor(text);
    while (cursor.HasItem()) {
        const int32_t code = cursor.TakeInt32();
        // Checked before the cast, which would otherwise wrap 256 to 0.
        if (code < 0 || code > 230) {
            RaiseBadLine();
        }
        codes.push_back(static_cast<uint8_t>(code));
    }
    cursor.Commit();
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
    ItemCursor cursor(text);
    std::string_view item;
    while (cursor.Take(item)) {
        // Copied or unescaped into a string of its own, since the view does not outlive Commit.
        strings.push_back(item.find('\\') == std::string_view::npos ? std::string(item) : Unescaped(item));
    }
    cursor.Commit();
}

void MergeSelections(const TSelections& selections, TSelections& merged)
{
    // One pass: each selection either extends the last one kept or is kept.
    TSelections result;
    result.reserve(selections.size());
    for (const TSelection& s : selections) {
        // Only neighbours in list order are compared: (0,3), (3,5), (5,9) become (0,9), while
        // (0,3), (2,5) stay apart.
        if (!result.empty() && result.back().End == s.Start) {
            result.back().End = s.End;
        } else {
            result.push_back(s);
        }
    }
    // Filled last, so `merged` may be the same list as `selections`.
    merged = std::move(result);
}

}  // namespace kolvik
