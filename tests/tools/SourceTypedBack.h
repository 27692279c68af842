#pragma once

// The right-step sweep's own judgement of "the step's source typed back":
// the learner's typed result holds, where it differs from the rule's own
// result, what the step started from, so that the rule did nothing there.
// A rule whose point is a form (a fraction reduced, `{4/1}` written `4`)
// may refuse that as its error; a right value in any other writing it may
// not (RightStepVerdict.h). The definition reads texts only: it asks no
// part of the program how it judges a typed result.
//
// Three texts are read alike: the source, the rule's result and the typed
// result, each in the learner's notation (runs of signs joined, a number's
// leading zeros and a decimal's trailing zeros dropped, brackets around a
// value alone dropped, a "+" that begins a term dropped, a factor one and
// an exponent one dropped, an empty exponent dropped), but for the kinds
// of notation the rule itself takes away, which are its point and so stay
// as written (rule 16 drops the brackets of `(0)`, rule 21 the "+" of
// `+5`, rule 44 the one of `1x`, rule 46 the exponent of `x^{1}`). A typed
// result that still holds such notation is the source typed back: the
// rule's work is not done there (`((0))` for rule 16's `0`). Else, read so,
// the typed result is the source typed back where it is
// not the rule's result and lies on a shortest way of edits from the
// source to the rule's result: the edits that make the source into it are
// a part of those that make the source into the rule's result. The rule's
// changes are then undone at the places the learner wrote otherwise, and
// made at the others (`{4/1}+6` for rule 41's `4+6` from `{4/1}+{6/1}`);
// a writing of its own there (`{8/2}` for `4`, `{0/1}` for rule 45's `0`
// from `{0/9}`, `01` for an order number) is none.

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <string>
#include <vector>

#include "model/AvaldisStrings.h"
#include "tools/PlainReading.h"

namespace kolvik::test {

namespace typed_back_detail {

// A decimal's trailing zeros dropped (`2,50` is `2,5`, `2,0` is `2`).
inline std::string DecimalZerosDropped(const std::string& text)
{
    std::string kept;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] != ',' || kept.empty() || !plain_detail::Digit(kept.back())) {
            kept += text[i++];
            continue;
        }
        std::size_t end = i + 1;
        while (end < text.size() && plain_detail::Digit(text[end]))
            ++end;
        std::string decimals = text.substr(i + 1, end - i - 1);
        while (!decimals.empty() && decimals.back() == '0')
            decimals.pop_back();
        if (end == i + 1)
            kept += ',';  // a comma without digits: kept as it stands
        else if (!decimals.empty())
            kept += "," + decimals;
        i = end;
    }
    return kept;
}

// A factor one and a power's exponent of one dropped: `1x`, `1*x`, `x*1`
// and `x^{1}` are `x`, `-1(a+b)` is `-(a+b)`. A one that is a number of its
// own (`2+1`, `{1/x}`, `1^{x}`, `21x`, `1,5x`) stays.
inline std::string OnesDropped(const std::string& text)
{
    using namespace plain_detail;
    std::string kept;
    for (std::size_t i = 0; i < text.size();) {
        if (text.compare(i, 4, "^{1}") == 0) {
            i += 4;
            continue;
        }
        const char before = kept.empty() ? '\0' : kept.back();
        if (text[i] == '1' && !Digit(before) && before != ',' && before != '^') {
            const char after = At(text, i + 1);
            // A one before a factor: a letter, a bracket, a "*" and then a factor.
            if (Letter(after) || after == '(') {
                ++i;
                continue;
            }
            if (after == '*' && (Letter(At(text, i + 2)) || At(text, i + 2) == '(' || Digit(At(text, i + 2)))) {
                i += 2;
                continue;
            }
            // A one after "*", the product's last factor.
            if (before == '*' && !Digit(after) && after != ',' && after != '^' && after != '/') {
                kept.pop_back();
                ++i;
                continue;
            }
        }
        kept += text[i++];
    }
    return kept;
}

// An empty exponent writes nothing (the box of a power's exponent nobody
// opened, `c^{10}^{}`).
inline std::string EmptyExponentsDropped(const std::string& text)
{
    std::string kept = text;
    for (std::size_t at = kept.find("^{}"); at != std::string::npos; at = kept.find("^{}", at))
        kept.erase(at, 3);
    return kept;
}

using TNotationKind = std::string (*)(const std::string&);

inline constexpr TNotationKind NotationKinds[] = {SignRunsJoined,           LeadingZerosDropped, DecimalZerosDropped,
                                                  LoneValueBracketsDropped, TermPlusDropped,     OnesDropped,
                                                  EmptyExponentsDropped};

// The text in the learner's notation, but for the kinds in `kept`.
inline std::string Reading(const std::string& text, const std::vector<bool>& kept)
{
    std::string reading = text;
    for (std::string last; last != reading;) {
        last = reading;
        for (std::size_t k = 0; k < std::size(NotationKinds); ++k) {
            if (!kept[k])
                reading = NotationKinds[k](reading);
        }
    }
    return reading;
}

// A text's tokens: a run of digits, or any other character.
inline std::vector<std::string> Tokens(const std::string& text)
{
    std::vector<std::string> tokens;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t end = i + 1;
        if (plain_detail::Digit(text[i])) {
            while (end < text.size() && plain_detail::Digit(text[end]))
                ++end;
        }
        tokens.push_back(text.substr(i, end - i));
        i = end;
    }
    return tokens;
}

// The fewest tokens to delete and insert to make `a` into `b`.
inline std::size_t EditDistance(const std::vector<std::string>& a, const std::vector<std::string>& b)
{
    std::size_t front = 0;
    while (front < a.size() && front < b.size() && a[front] == b[front])
        ++front;
    std::size_t back = 0;
    while (back < a.size() - front && back < b.size() - front && a[a.size() - 1 - back] == b[b.size() - 1 - back])
        ++back;
    const std::size_t n = a.size() - front - back;
    const std::size_t m = b.size() - front - back;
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

}  // namespace typed_back_detail

// The typed result (`typed`, with the boxes' marks or without) is the
// step's source (`source`) typed back beside the rule's own result
// (`right`), as the header above defines it.
inline bool SourceTypedBack(const std::string& typed, const std::string& right, const std::string& source)
{
    using namespace typed_back_detail;
    const std::string before = RemoveBoxMarks(source);
    const std::string after = RemoveBoxMarks(right);
    const std::string written = RemoveBoxMarks(typed);
    // How much notation of kind k a text holds: the characters the reading
    // of every kind takes away from the text read with every kind but k
    // (each kind only takes away: `0,500` holds two of a decimal's zeros,
    // `0,50` one).
    const std::vector<bool> none(std::size(NotationKinds), false);
    const auto held = [&none](const std::string& text, std::size_t k) {
        std::vector<bool> onlyK = none;
        onlyK[k] = true;
        const std::size_t with = Reading(text, onlyK).size();
        const std::size_t without = Reading(text, none).size();
        return with > without ? with - without : 0;
    };
    // The kinds of notation the rule takes away: its source holds more of
    // them than its result. A typed result that holds more of such a kind
    // than the rule's result is the rule's work not done there (rule 44's
    // `1*x`, rule 16's `((0))`).
    std::vector<bool> rulesPoint;
    for (std::size_t k = 0; k < std::size(NotationKinds); ++k) {
        const std::size_t inResult = held(after, k);
        rulesPoint.push_back(held(before, k) > inResult);
        if (rulesPoint.back() && held(written, k) > inResult)
            return true;
    }
    const std::vector<std::string> s = Tokens(Reading(before, rulesPoint));
    const std::vector<std::string> r = Tokens(Reading(after, rulesPoint));
    const std::vector<std::string> t = Tokens(Reading(written, rulesPoint));
    if (t == r)
        return false;
    return EditDistance(s, t) + EditDistance(t, r) == EditDistance(s, r);
}

// The rule computes on whole numbers: the rule's result (`right`) and the
// source write whole numbers alone, in the plain notation of an expression
// (no fraction, decimal, mixed number, parameter after "|", order mark or
// system), and the result writes a number (its digits, without its sign)
// more often than the source does: rule 39's `z^{14}` from `(z^{2})^{7}`,
// rule 2's `8a^{8}` from `2a^{4}*4a^{4}`. There the source typed back is a
// right value with the rule's work not done, which no rule may refuse as
// an error. False wherever another notation is written: the sweep then
// leaves every source typed back to the rule.
inline bool RuleComputesOnWholeNumbers(const std::string& right, const std::string& source)
{
    const auto numbers = [](const std::string& text, std::vector<std::string>& found) {
        for (const char c : text) {
            if (c == '/' || c == ',' || c == '|' || c == '@' || c == '&' || c == '#' || c == '_' || c == ';')
                return false;
        }
        for (std::size_t i = 0; i < text.size();) {
            if (!plain_detail::Digit(text[i])) {
                ++i;
                continue;
            }
            std::size_t end = i;
            while (end < text.size() && plain_detail::Digit(text[end]))
                ++end;
            std::size_t first = i;
            while (first + 1 < end && text[first] == '0')
                ++first;
            found.push_back(text.substr(first, end - first));
            i = end;
        }
        std::sort(found.begin(), found.end());
        return true;
    };
    std::vector<std::string> written;
    std::vector<std::string> given;
    if (!numbers(RemoveBoxMarks(right), written) || !numbers(RemoveBoxMarks(source), given))
        return false;
    return !std::includes(given.begin(), given.end(), written.begin(), written.end());
}

// The source typed back that a rule may refuse as its error: typed back
// (SourceTypedBack), where the rule does not compute on whole numbers.
inline bool RulesOwnSourceTypedBack(const std::string& typed, const std::string& right, const std::string& source)
{
    return SourceTypedBack(typed, right, source) && !RuleComputesOnWholeNumbers(right, source);
}

}  // namespace kolvik::test
