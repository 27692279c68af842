#pragma once

// How the right-step sweep reads a text a learner typed, whatever writing
// the learner chose for its numbers: for its values (each run of signs one
// sign, the zeros a number is begun with dropped, each letter a number), and
// for its form (besides, brackets around a value alone dropped and a "+"
// that begins a term dropped), so that two texts that differ only so are
// one form.

#include <cstddef>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/Arithmetic.h"
#include "model/Avaldis.h"
#include "model/AvaldisParser.h"
#include "model/AvaldisStrings.h"

namespace kolvik::test {

namespace plain_detail {

inline bool Digit(char c)
{
    return c >= '0' && c <= '9';
}

inline bool Letter(char c)
{
    return c >= 'a' && c <= 'z';
}

// A term or a relation's side begins after it.
inline bool TermStart(char c)
{
    return c == '\0' || std::string("(=<>&;| ").find(c) != std::string::npos;
}

inline char At(const std::string& text, std::size_t i)
{
    return i < text.size() ? text[i] : '\0';
}

// The inside of a bracket is a value alone: a sign or none, then no sign of
// an operation or a relation outside braces.
inline bool ValueAlone(const std::string& inside)
{
    if (inside.empty())
        return false;
    int braces = 0;
    for (std::size_t i = 0; i < inside.size(); ++i) {
        const char c = inside[i];
        if (c == '{')
            ++braces;
        else if (c == '}')
            --braces;
        else if (braces == 0 && i > 0 && std::string("+-*:=<>&;| ").find(c) != std::string::npos)
            return false;
    }
    return !(inside.size() == 1 && (inside[0] == '+' || inside[0] == '-'));
}

}  // namespace plain_detail

// Each run of two or more signs written as one: "-" for an odd number of
// "-", else "+" (`+-9` is `-9`, `--9` is `+9`).
inline std::string SignRunsJoined(const std::string& text)
{
    std::string joined;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] != '+' && text[i] != '-') {
            joined += text[i++];
            continue;
        }
        std::size_t minus = 0;
        std::size_t end = i;
        for (; end < text.size() && (text[end] == '+' || text[end] == '-'); ++end)
            minus += text[end] == '-' ? 1 : 0;
        joined += end - i == 1 ? text[i] : (minus % 2 == 1 ? '-' : '+');
        i = end;
    }
    return joined;
}

// The zeros a number is begun with dropped (`007` is `7`, `00,5` is `0,5`);
// a zero that is the number's whole part stays.
inline std::string LeadingZerosDropped(const std::string& text)
{
    using plain_detail::Digit;
    std::string kept;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char before = kept.empty() ? '\0' : kept.back();
        if (text[i] == '0' && !Digit(before) && before != ',' && before != '.' && Digit(plain_detail::At(text, i + 1)))
            continue;
        kept += text[i];
    }
    return kept;
}

// Brackets around a value alone dropped (`((2))`, `(-{5/4})`, `(5y)`) where
// the value stays apart from its neighbours without them: not after a
// number, a letter, a bracket's or a brace's end unless the value begins
// with a letter (`4(v)`), nor before a number or a brace, nor before a
// power's sign unless the value is a letter or a whole number (`(x)^{2}`).
inline std::string LoneValueBracketsDropped(const std::string& text)
{
    using namespace plain_detail;
    std::string result = text;
    for (bool changed = true; changed;) {
        changed = false;
        for (std::size_t close = 0; close < result.size() && !changed; ++close) {
            if (result[close] != ')')
                continue;
            const std::size_t open = result.rfind('(', close);
            if (open == std::string::npos)
                break;
            const std::string inside = result.substr(open + 1, close - open - 1);
            const char before = open == 0 ? '\0' : result[open - 1];
            const char after = At(result, close + 1);
            // A value begun by a letter reads as a factor after a number, a
            // letter or a bracket's end as well (`4(v)` is `4v`); a lone
            // letter or whole number reads as a power's base (`(x)^{2}`).
            const bool letterLed = Letter(inside[0]);
            const bool lone = (inside.size() == 1 && Letter(inside[0]))
                              || inside.find_first_not_of("0123456789") == std::string::npos;
            if (inside.find('(') != std::string::npos || !ValueAlone(inside)
                || ((Digit(before) || Letter(before) || before == ')' || before == '}') && !letterLed)
                || Digit(after) || after == '{' || after == ',' || (after == '^' && !lone))
                continue;
            result = result.substr(0, open) + inside + result.substr(close + 1);
            changed = true;
        }
    }
    return result;
}

// A "+" that begins a term or a side dropped.
inline std::string TermPlusDropped(const std::string& text)
{
    std::string kept;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+' && plain_detail::TermStart(kept.empty() ? '\0' : kept.back()))
            continue;
        kept += text[i];
    }
    return kept;
}

// Both: brackets around a value alone, then a beginning "+".
inline std::string ValueBracketsDropped(const std::string& text)
{
    return TermPlusDropped(LoneValueBracketsDropped(text));
}

// The text as its form is compared: without the boxes' marks, its sign
// runs, leading zeros, brackets around values and beginning "+" as above.
inline std::string FormReading(const std::string& text)
{
    std::string reading = RemoveBoxMarks(text);
    for (std::string last; last != reading;) {
        last = reading;
        reading = ValueBracketsDropped(SignRunsJoined(LeadingZerosDropped(reading)));
    }
    return reading;
}

// The values of the text: of each side of each relation (of each
// expression of a row), read with its sign runs joined, its leading zeros
// dropped and each letter a small prime in brackets. nullopt when it does
// not read or does not compute (an operation written but not carried out,
// a number beyond the exact arithmetic).
inline std::optional<std::vector<TSmartArv>> ValuesOf(const std::string& text)
{
    static constexpr int Primes[] = {2, 3, 5, 7};
    std::string reading;
    for (const char c : SignRunsJoined(LeadingZerosDropped(RemoveBoxMarks(text)))) {
        if (plain_detail::Letter(c))
            reading += "(" + std::to_string(Primes[(c - 'a') % 4]) + ")";
        else
            reading += c;
    }
    std::vector<TSmartArv> values;
    const auto collect = [&](const auto& self, const TAvaldis& node) -> void {
        const TAvaldisContainer* container = node.AsContainer();
        if (container != nullptr
            && (node.Is<TVorrand>() || node.Is<TSysteem>() || node.Is<TAritms>() || node.Is<TVorrandAction>())) {
            for (const auto& child : container->Children()) {
                if (child != nullptr && !child->Is<TMark>())
                    self(self, *child);
            }
            return;
        }
        TSmartArv value = node.Evaluate();
        value.Normalize();
        values.push_back(value);
    };
    try {
        collect(collect, *ParseAvaldis(reading));
    } catch (const std::exception&) {
        return std::nullopt;
    }
    return values;
}

// The two texts read (ValuesOf) and have the same values.
inline bool SameValues(const std::string& a, const std::string& b)
{
    const std::optional<std::vector<TSmartArv>> first = ValuesOf(a);
    const std::optional<std::vector<TSmartArv>> second = ValuesOf(b);
    if (!first || !second || first->size() != second->size())
        return false;
    for (std::size_t i = 0; i < first->size(); ++i) {
        if ((*first)[i].Compare((*second)[i]) != 0)
            return false;
    }
    return true;
}

}  // namespace kolvik::test
