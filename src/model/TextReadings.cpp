#include "model/TextReadings.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/AvaldisConsts.h"
#include "model/AvaldisStrings.h"
#include "model/NumberWritings.h"

namespace kolvik {

namespace {

// The kinds of notation a writing may add to a value's: runs of signs, a
// "+" nothing needs, leading zeros, a decimal's zeros at its end, brackets
// around a lone value.
using TNotation = std::string (*)(const std::string&);
constexpr TNotation NotationKinds[] = {[](const std::string& text) { return JoinedSignRuns(text); },
                                       &WithoutNeedlessPlus, &WithoutLeadingZeros, &WithoutDecimalZeros,
                                       &WithoutLoneValueBrackets};

// A text's tokens: a run of digits, or any other character.
std::vector<std::string> Tokens(const std::string& text)
{
    std::vector<std::string> tokens;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t end = i + 1;
        if (IsDigit(text[i])) {
            while (end < text.size() && IsDigit(text[end]))
                ++end;
        }
        tokens.push_back(text.substr(i, end - i));
        i = end;
    }
    return tokens;
}

// The most pairs of tokens EditCount compares: differences spread over a
// text of tens of thousands of characters are not counted.
constexpr std::size_t MaxEditWork = std::size_t{1} << 24;

// The fewest tokens to delete and insert to make `a` into `b`; none where
// that takes more than MaxEditWork comparisons.
std::optional<std::size_t> EditCount(const std::vector<std::string>& a, const std::vector<std::string>& b)
{
    std::size_t front = 0;
    while (front < a.size() && front < b.size() && a[front] == b[front])
        ++front;
    std::size_t back = 0;
    while (back < a.size() - front && back < b.size() - front && a[a.size() - 1 - back] == b[b.size() - 1 - back])
        ++back;
    const std::size_t n = a.size() - front - back;
    const std::size_t m = b.size() - front - back;
    if (n > 0 && m > MaxEditWork / n)
        return std::nullopt;
    // The longest common subsequence of the middles, row by row.
    std::vector<std::size_t> row(m + 1, 0);
    for (std::size_t i = 1; i <= n; ++i) {
        std::size_t diagonal = 0;
        for (std::size_t j = 1; j <= m; ++j) {
            const std::size_t above = row[j];
            row[j] = a[front + i - 1] == b[front + j - 1] ? diagonal + 1 : std::max(row[j], row[j - 1]);
            diagonal = above;
        }
    }
    return n + m - 2 * row[m];
}

}  // namespace

// The text without its empty factor slots, as a rule's working writes them
// between factors (`?4?*??*?4?`): each with the "*" that joins it.
std::string WithoutEmptySlots(const std::string& text)
{
    std::string written;
    written.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 2, "??") == 0 && !written.empty() && written.back() == '*') {
            written.pop_back();
            ++i;
        } else if (text.compare(i, 3, "??*") == 0) {
            i += 2;
        } else {
            written += text[i];
        }
    }
    return written;
}

std::string WithoutSpacesInBoxes(const std::string& text)
{
    std::string written;
    written.reserve(text.size());
    bool inBox = false;
    for (const char c : text) {
        inBox = inBox != (c == '?');
        if (c != ' ' || !inBox)
            written += c;
    }
    return written;
}

// A fraction written as a power's base without brackets (`{3/1}^{2}`), in
// them, as a learner means it.
std::string FractionBasesBracketed(const std::string& text)
{
    std::string written = text;
    for (std::size_t close = written.find("}^"); close != std::string::npos; close = written.find("}^", close + 3)) {
        int depth = 0;
        std::size_t open = close + 1;
        while (open-- > 0) {
            depth += written[open] == '}' ? 1 : written[open] == '{' ? -1 : 0;
            if (depth == 0)
                break;
        }
        if (open == std::string::npos || (open > 0 && (IsDigit(written[open - 1]) || written[open - 1] == '^')))
            continue;
        written.insert(close + 1, ")");
        written.insert(open, "(");
        close += 2;
    }
    return written;
}

std::string MixedNumberBasesBracketed(const std::string& text)
{
    std::string written = text;
    for (std::size_t close = written.find("}^"); close != std::string::npos; close = written.find("}^", close + 3)) {
        // The fraction's brace: digits, a "/" and digits.
        std::size_t open = close;
        while (open > 0 && (IsDigit(written[open - 1]) || written[open - 1] == '/'))
            --open;
        if (open == 0 || written[open - 1] != '{' || std::count(written.begin() + static_cast<std::ptrdiff_t>(open),
                                                                  written.begin() + static_cast<std::ptrdiff_t>(close),
                                                                  '/') != 1)
            continue;
        // The whole part: digits after no number's or factor's own character.
        std::size_t whole = --open;
        while (whole > 0 && IsDigit(written[whole - 1]))
            --whole;
        const char before = whole > 0 ? written[whole - 1] : '\0';
        if (whole == open || before == ',' || before == '.' || before == '}' || before == ')' || before == '^'
            || IsVariableLetter(before))
            continue;
        written.insert(close + 1, ")");
        written.insert(whole, "(");
        close += 2;
    }
    return written;
}

// A signed factor after "*" or ":" without brackets (`2*-3`, `a:-{1/2}`),
// in them, as a learner means it: its signs and a number, a fraction, a
// mixed number or a letter, with its power.
std::string SignedFactorsBracketed(const std::string& text)
{
    std::string written;
    written.reserve(text.size() + 8);
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        written += c;
        ++i;
        if ((c != '*' && c != ':') || i >= text.size() || (text[i] != '-' && text[i] != '+'))
            continue;
        std::size_t end = i;
        while (end < text.size() && (text[end] == '-' || text[end] == '+'))
            ++end;
        const auto group = [&](std::size_t from) {
            int depth = 0;
            for (std::size_t k = from; k < text.size(); ++k) {
                depth += text[k] == '{' ? 1 : text[k] == '}' ? -1 : 0;
                if (depth == 0)
                    return k + 1;
            }
            return std::string::npos;
        };
        if (end < text.size() && text[end] == '{') {
            end = group(end);
        } else if (end < text.size() && IsDigit(text[end])) {
            while (end < text.size() && (IsDigit(text[end]) || text[end] == ','))
                ++end;
            if (end < text.size() && text[end] == '{')
                end = group(end);
        } else if (end < text.size() && IsVariableLetter(text[end])) {
            ++end;
        } else {
            continue;
        }
        if (end == std::string::npos)
            continue;
        if (end + 1 < text.size() && text[end] == '^' && text[end + 1] == '{')
            end = group(end + 1);
        if (end == std::string::npos)
            continue;
        written += "(" + text.substr(i, end - i) + ")";
        i = end;
    }
    return written;
}

namespace {

// The text as its notation alone leaves it, but for the kinds `kept`
// (indexed as NotationKinds): the other kinds taken away, twice over (a
// bracket dropped may leave a run of signs).
std::string NotationFreeBut(const std::string& text, const std::vector<bool>& kept)
{
    std::string written = text;
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t k = 0; k < std::size(NotationKinds); ++k) {
            if (!kept[k])
                written = NotationKinds[k](written);
        }
    }
    return written;
}

// How much notation of the kind a text holds: the characters taking it
// away drops (each kind only drops characters).
std::size_t NotationHeld(const std::string& text, TNotation kind)
{
    return text.size() - kind(text).size();
}

// The kinds of notation the rule takes away: its source holds more of them
// than its result (rule 16's brackets around `(0)`, rule 21's "+" of `+5`).
// Notation the result needs where the source stood otherwise is none of
// them (the brackets of `-9(0)` from `-9({0/2})`).
std::vector<bool> NotationTakenAway(const std::string& source, const std::string& result)
{
    std::vector<bool> taken;
    for (const TNotation kind : NotationKinds)
        taken.push_back(NotationHeld(source, kind) > NotationHeld(result, kind));
    return taken;
}

// A sign or a bracket: what a signed factor's sign is written with.
bool SignOrBracket(const std::string& token)
{
    return token == "+" || token == "-" || token == "(" || token == ")";
}

// The most cells of the table WrittenAsTheSource aligns two texts' middles
// in: differences too spread for it are not judged there.
constexpr std::size_t MaxAlignedCells = std::size_t{1} << 20;

// Whether each run of tokens of `typed` that a longest common subsequence
// with `result` leaves out stands in `source` as it is, but for signs and
// brackets the source writes between its tokens (a sign the learner moves
// into a sign box: `x^{2}*2` from `x^{2}*(-2)`): where the typed text
// differs from the result it writes what the source writes. True where the
// texts are too long to align.
bool WrittenAsTheSource(const std::vector<std::string>& typed, const std::vector<std::string>& result,
                        const std::vector<std::string>& source)
{
    std::size_t front = 0;
    while (front < typed.size() && front < result.size() && typed[front] == result[front])
        ++front;
    std::size_t back = 0;
    while (back < typed.size() - front && back < result.size() - front
           && typed[typed.size() - 1 - back] == result[result.size() - 1 - back])
        ++back;
    const std::size_t n = typed.size() - front - back;
    const std::size_t m = result.size() - front - back;
    if ((n + 1) > MaxAlignedCells / (m + 1))
        return true;
    // lcs[i][j]: the longest common subsequence of the middles' tails from i and j.
    std::vector<uint32_t> lcs((n + 1) * (m + 1), 0);
    const auto at = [&](std::size_t i, std::size_t j) -> uint32_t& { return lcs[i * (m + 1) + j]; };
    for (std::size_t i = n; i-- > 0;) {
        for (std::size_t j = m; j-- > 0;) {
            at(i, j) = typed[front + i] == result[front + j] ? at(i + 1, j + 1) + 1
                                                             : std::max(at(i + 1, j), at(i, j + 1));
        }
    }
    const auto standsInSource = [&source](const std::vector<std::string>& run) {
        if (run.empty())
            return true;
        for (std::size_t from = 0; from < source.size(); ++from) {
            std::size_t k = 0;
            for (std::size_t at = from; at < source.size() && k < run.size(); ++at) {
                if (source[at] == run[k])
                    ++k;
                else if (k == 0 || !SignOrBracket(source[at]))
                    break;
            }
            if (k == run.size())
                return true;
        }
        return false;
    };
    std::vector<std::string> run;
    for (std::size_t i = 0, j = 0; i < n;) {
        if (j < m && typed[front + i] == result[front + j] && at(i, j) == at(i + 1, j + 1) + 1) {
            if (!standsInSource(run))
                return false;
            run.clear();
            ++i;
            ++j;
        } else if (j < m && at(i, j + 1) >= at(i + 1, j)) {
            ++j;
        } else {
            run.push_back(typed[front + i]);
            ++i;
        }
    }
    return standsInSource(run);
}

}  // namespace

std::string NotationFree(const std::string& text)
{
    return NotationFreeBut(text, std::vector<bool>(std::size(NotationKinds), false));
}

bool HoldsNotationTakenAway(const std::string& typed, const std::string& source, const std::string& result)
{
    const std::vector<bool> taken = NotationTakenAway(source, result);
    for (std::size_t k = 0; k < std::size(NotationKinds); ++k) {
        if (taken[k] && NotationHeld(typed, NotationKinds[k]) > NotationHeld(result, NotationKinds[k]))
            return true;
    }
    return false;
}

// The text without a factor one or an exponent one: `1x`, `1*x` and
// `x^{1}` as `x`. A one that is a number of its own (`2+1`, `21x`, `1,5x`,
// `{1/x}`) stays.
std::string WithoutOnes(const std::string& text)
{
    const auto at = [&text](std::size_t i) { return i < text.size() ? text[i] : '\0'; };
    const auto factor = [](char c) { return IsVariableLetter(c) || c == '('; };
    std::string kept;
    for (std::size_t i = 0; i < text.size();) {
        if (text.compare(i, 4, "^{1}") == 0) {
            i += 4;
            continue;
        }
        const char before = kept.empty() ? '\0' : kept.back();
        if (text[i] == '1' && !IsDigit(before) && before != ',' && before != '^') {
            if (factor(at(i + 1))) {
                ++i;
                continue;
            }
            if (at(i + 1) == '*' && (factor(at(i + 2)) || IsDigit(at(i + 2)))) {
                i += 2;
                continue;
            }
        }
        kept += text[i++];
    }
    return kept;
}

// Whether a text holds nothing but what the source or the rule's result
// write, as their notation leaves them: it lies on a shortest way of edits
// from the source to the result, the rule's changes undone where it differs
// from the result. A writing of the learner's own there (a fraction's signs,
// `{8/2}` for `{4/1}`'s 4, brackets before a power's sign, `{2x/2}`, another
// factor order or place of a sign) lies on none. Where the rule takes ones
// away (rules 44 and 46), a text that holds more of them than the result
// is the rule's work not done (`1*x`). Differences too spread to count
// leave the judgement to the keys: between.
bool BetweenSourceAndResult(const std::string& typed, const std::string& source, const std::string& result)
{
    const auto ones = [](const std::string& text) { return text.size() - WithoutOnes(text).size(); };
    if (ones(source) > ones(result) && ones(typed) > ones(result))
        return true;
    // The notation the rule takes away is its work, read as written.
    const std::vector<bool> kept = NotationTakenAway(source, result);
    const std::vector<std::string> t = Tokens(NotationFreeBut(typed, kept));
    const std::vector<std::string> s = Tokens(NotationFreeBut(source, kept));
    const std::vector<std::string> r = Tokens(NotationFreeBut(result, kept));
    if (t == r)
        return false;  // the rule's result
    const std::optional<std::size_t> there = EditCount(s, t);
    const std::optional<std::size_t> on = EditCount(t, r);
    const std::optional<std::size_t> whole = EditCount(s, r);
    if (!there || !on || !whole)
        return true;  // uncounted: as the keys judge it
    // Where it differs from the result it writes what the source writes
    // there, as their notation leaves them: not `-2*4a^{8}` for `-8a^{8}` from
    // `(-2a^{4}z)*4a^{4}`, whose product of numbers the source never writes.
    return *there + *on == *whole
           && WrittenAsTheSource(Tokens(NotationFree(typed)), Tokens(NotationFree(result)),
                                 Tokens(NotationFree(source)));
}

// A box content that is a sign alone (or nothing, which reads as "+").
bool SignAlone(const std::string& content)
{
    return content.size() <= 1 && (content.empty() || IsSignChar(content[0]));
}

}  // namespace kolvik
