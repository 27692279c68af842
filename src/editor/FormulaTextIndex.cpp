/*
 * Precomputes tables over one text so that questions about its parts need no scan. Build records
 * for each byte position the next searched character, bracket partner, ends of digit and zero
 * runs, and running bracket and question mark counts. A query turns its part into an offset with
 * OffsetOf, looks the answer up and checks it against the part's end; parts outside the text go to
 * the scanning helpers. Depth tables are filled on first use. Whole is only a view, so the text
 * must stay alive and unchanged while the index is used.
 */
#include "editor/FormulaTextIndex.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <unordered_map>

#include "model/AvaldisStrings.h"

namespace kolvik {

namespace {

constexpr std::string_view kFound = " &|";
// The characters searched at depth zero: all brackets for the first five,
// braces only for the last.
constexpr std::string_view kAtDepth = "^#_@/";

// Packs three depths into one integer, 21 bits each, so that equal keys mean equal depths. The
// bias keeps a count that went negative, as after an unmatched closing bracket, from spilling into
// its neighbour; counts must stay within -2^20 to 2^20 - 1.
unsigned long long Key(long braces, long rounds, long squares)
{
    constexpr long bias = 1L << 20;
    return (static_cast<unsigned long long>(braces + bias) << 42) |
           (static_cast<unsigned long long>(rounds + bias) << 21) | static_cast<unsigned long long>(squares + bias);
}

// The text's length as the notation helpers count it.
int Length(std::string_view text)
{
    return static_cast<int>(std::min<std::size_t>(text.size(), std::numeric_limits<int>::max()));
}

}  // namespace

void TFormulaTextIndex::Clear()
{
    *this = TFormulaTextIndex();
}

void TFormulaTextIndex::Build(std::string_view whole)
{
    // Also drops the tables filled on demand and the remembered number, which would otherwise
    // answer for the previous text.
    Clear();
    Whole = whole;
    const std::size_t n = whole.size();
    for (std::size_t k = 0; k < kFound.size(); ++k) {
        std::vector<int>& next = Next[k];
        next.assign(n + 1, static_cast<int>(n));
        // Backwards, because each entry reuses the one to its right. Entry n is the "none" value:
        // no part ends beyond n, so it fails every "before the end" test.
        for (std::size_t i = n; i-- > 0;) {
            next[i] = whole[i] == kFound[k] ? static_cast<int>(i) : next[i + 1];
        }
    }
    // Brackets are paired as MatchingBracketPos pairs them: braces by their
    // depth, round and square brackets each with their own kind at the same
    // brace depth.
    Partner.assign(n + 1, -1);
    std::vector<int> openBraces;
    std::unordered_map<long, std::vector<int>> openRounds;
    std::unordered_map<long, std::vector<int>> openSquares;
    long level = 0;
    // Only the opening bracket gets a partner; a closing one with nothing open is ignored. In
    // "([)]" the round pair is 0 and 2 and the square pair 1 and 3, since each kind has its own
    // stack.
    const auto close = [this](std::vector<int>& open, std::size_t at) {
        if (!open.empty()) {
            Partner[static_cast<std::size_t>(open.back())] = static_cast<int>(at);
            open.pop_back();
        }
    };
    for (std::size_t i = 0; i < n; ++i) {
        switch (whole[i]) {
        case '{': openBraces.push_back(static_cast<int>(i)); ++level; break;
        case '}': close(openBraces, i); --level; break;
        case '(': openRounds[level].push_back(static_cast<int>(i)); break;
        case ')': close(openRounds[level], i); break;
        case '[': openSquares[level].push_back(static_cast<int>(i)); break;
        case ']': close(openSquares[level], i); break;
        default: break;
        }
    }
    NextNonDigit.assign(n + 1, static_cast<int>(n));
    NextNonZero.assign(n + 1, static_cast<int>(n));
    // For "12,5" NextNonDigit is 2, 2, 2, 4, 4: the run of digits from any position ends at its
    // entry.
    for (std::size_t i = n; i-- > 0;) {
        NextNonDigit[i] = whole[i] >= '0' && whole[i] <= '9' ? NextNonDigit[i + 1] : static_cast<int>(i);
        NextNonZero[i] = whole[i] == '0' ? NextNonZero[i + 1] : static_cast<int>(i);
    }
    DepthKey.resize(n + 1);
    BraceKey.resize(n + 1);
    BoxMarks.resize(n + 1);
    long braces = 0;
    long rounds = 0;
    long squares = 0;
    int marks = 0;
    // Runs one step past the last character to store the counts at the text's end; the break keeps
    // whole[n] from being read. Each entry counts what stands before its position, not the
    // character at it.
    for (std::size_t i = 0; i <= n; ++i) {
        DepthKey[i] = Key(braces, rounds, squares);
        BraceKey[i] = Key(braces, 0, 0);
        BoxMarks[i] = marks;
        if (i == n) {
            break;
        }
        switch (whole[i]) {
        case '{': ++braces; break;
        case '}': --braces; break;
        case '(': ++rounds; break;
        case ')': --rounds; break;
        case '[': ++squares; break;
        case ']': --squares; break;
        case '?': ++marks; break;
        default: break;
        }
    }
}

// Goes by address, not by content: an equal text in another buffer gives -1, and so does an empty
// part. std::less_equal is used because the built-in comparison of pointers into different arrays
// has no specified result.
long TFormulaTextIndex::OffsetOf(std::string_view text) const
{
    if (Whole.empty() || text.empty()) {
        return -1;
    }
    const std::less_equal<const char*> notAfter;
    if (!notAfter(Whole.data(), text.data()) || !notAfter(text.data() + text.size(), Whole.data() + Whole.size())) {
        return -1;
    }
    return static_cast<long>(text.data() - Whole.data());
}

bool TFormulaTextIndex::Contains(std::string_view text, char c) const
{
    const std::size_t k = kFound.find(c);
    const long offset = OffsetOf(text);
    if (k == std::string_view::npos || offset < 0) {
        return text.find(c) != std::string_view::npos;
    }
    // The first occurrence from the part's start lies in the part only when it comes before the
    // part's end.
    return Next[k][static_cast<std::size_t>(offset)] < offset + static_cast<long>(text.size());
}

const std::vector<int>& TFormulaTextIndex::NextAtSameDepth(char c, bool bracesOnly) const
{
    // PosAtDepthZero asks only for the characters of kAtDepth.
    const std::size_t k = std::min(bracesOnly ? kAtDepth.size() : kAtDepth.find(c), SameDepth.size() - 1);
    std::vector<int>& next = SameDepth[k];
    // A filled table has at least one entry, even for an empty text, so empty means not yet built.
    if (next.empty()) {
        const std::vector<unsigned long long>& keys = bracesOnly ? BraceKey : DepthKey;
        const std::size_t n = Whole.size();
        next.assign(n + 1, static_cast<int>(n));
        std::unordered_map<unsigned long long, int> latest;
        // Going backwards, latest holds the nearest c to the right for each depth. The character
        // at i is entered before the lookup, so a position holding c finds itself.
        for (std::size_t i = n; i-- > 0;) {
            if (Whole[i] == c) {
                latest[keys[i]] = static_cast<int>(i);
            }
            const auto found = latest.find(keys[i]);
            next[i] = found != latest.end() ? found->second : static_cast<int>(n);
        }
    }
    return next;
}

int TFormulaTextIndex::PosAtDepthZero(char c, int start, std::string_view text, bool bracesOnly) const
{
    const long offset = OffsetOf(text);
    // Tables serve "/" only when braces alone count, and the other characters of kAtDepth only
    // when all brackets count; other combinations are scanned.
    const bool indexed = bracesOnly ? c == '/' : (c != '/' && kAtDepth.find(c) != std::string_view::npos);
    if (offset < 0 || !indexed) {
        return bracesOnly ? kolvik::PosAtBraceDepthZero(c, start, text) : kolvik::PosAtDepthZero(c, start, text);
    }
    // The scan counts the depths from position start + 1 (1-based), the
    // byte offset + start of the indexed text.
    const long from = offset + std::max(start, 0);
    const long end = offset + static_cast<long>(text.size());
    if (from >= end) {
        return 0;
    }
    // A depth of zero relative to from is the same key as at from. In "a(b^c)^2" asked from the
    // start, the "^" at offset 3 has one round bracket open and is passed over; the one at 6
    // matches and gives position 7.
    const int q = NextAtSameDepth(c, bracesOnly)[static_cast<std::size_t>(from)];
    return q < end ? static_cast<int>(q - offset + 1) : 0;
}

int TFormulaTextIndex::MatchingBracketPos(int position, std::string_view text) const
{
    const long offset = OffsetOf(text);
    if (offset < 0) {
        return kolvik::MatchingBracketPos(position, text);
    }
    const int length = Length(text);
    if (position < 1 || position > length) {
        return length;
    }
    // A character without a partner is never matched: the scan ends at the
    // text's end.
    const int partner = Partner[static_cast<std::size_t>(offset + position - 1)];
    // A partner beyond the part counts as none. The result is then the part's length, the same as
    // for a match on the last character, so callers must check that character to tell the two
    // apart.
    return partner >= 0 && partner < offset + length ? static_cast<int>(partner - offset + 1) : length;
}

int TFormulaTextIndex::FindClosingBrace(int start, std::string_view text) const
{
    const long offset = OffsetOf(text);
    const int length = Length(text);
    if (offset < 0 || start < 1 || start > length || text[static_cast<std::size_t>(start - 1)] != '{') {
        return kolvik::FindClosingBracket(start, text);
    }
    const int partner = Partner[static_cast<std::size_t>(offset + start - 1)];
    // Unlike MatchingBracketPos, a missing partner is reported as -1.
    return partner >= 0 && partner < offset + length ? static_cast<int>(partner - offset + 1) : -1;
}

bool TFormulaTextIndex::IsAtom(std::string_view text) const
{
    const long offset = OffsetOf(text);
    if (offset < 0 || text.size() < 2) {
        return kolvik::IsAtom(text);
    }
    const long end = offset + static_cast<long>(text.size());
    const char front = text.front();
    if (front == '(' || front == '[' || front == '{') {
        // A bracket group, or nothing an atom can be.
        return MatchingBracketPos(1, text) == Length(text) && text.back() == (front == '(' ? ')' : front == '[' ? ']' : '}');
    }
    // A box is an atom when no further "?" lies between its outer two. For "?12?" both counts are
    // 1; for "?1?2?" they are 2 and 1.
    if (front == '?') {
        return text.back() == '?' &&
               BoxMarks[static_cast<std::size_t>(end - 1)] == BoxMarks[static_cast<std::size_t>(offset + 1)];
    }
    // A number: a sign, digits with at most one point, and a digit.
    const long digitsFrom = offset + (front == '+' || front == '-' ? 1 : 0);
    // The digit run may continue past the part, so it is cut at the part's end; point == end then
    // means there is no decimal point.
    const long point = std::min<long>(NextNonDigit[static_cast<std::size_t>(digitsFrom)], end);
    if (point < end) {
        if (Whole[static_cast<std::size_t>(point)] != ',' && Whole[static_cast<std::size_t>(point)] != '.') {
            return false;
        }
        // Only digits may follow the point, so "1,2,3" is refused at its second comma.
        if (NextNonDigit[static_cast<std::size_t>(point + 1)] < end) {
            return false;
        }
    }
    // Refuses a sign or point without a digit: "+," leaves 2 - 1 - 1 = 0 digits.
    if (end - digitsFrom - (point < end ? 1 : 0) < 1) {
        return false;
    }
    // Above 1.7e308 a number is no atom: more than 309 digits before the
    // point, leading zeros aside, are too many.
    const long significant = NextNonZero[static_cast<std::size_t>(digitsFrom)];
    if (significant < point && point - significant > 309) {
        return false;
    }
    // Parts sharing the first significant digit and the end share the answer: in "-007" the parts
    // "-007", "007" and "07" all start at offset 3 and end at 4, so the value is read once.
    if (significant != NumberFrom || end != NumberEnd) {
        NumberFrom = significant;
        NumberEnd = end;
        NumberFits = IsNumberText(text);
    }
    return NumberFits;
}

// Gives 0 before Build, and the total for a position past the end.
std::size_t TFormulaTextIndex::BoxMarksBefore(std::size_t position) const
{
    if (BoxMarks.empty()) {
        return 0;
    }
    return static_cast<std::size_t>(BoxMarks[std::min(position, BoxMarks.size() - 1)]);
}

}  // namespace kolvik
