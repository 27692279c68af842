#pragma once

// A typed result in the learner's other writings: the contents of a step's
// boxes rewritten as a learner may write the same values, each rewrite
// keeping the value of the whole text. For a box that holds a value alone
// (a whole number, a decimal, a fraction or a mixed number of digits, with
// a sign or none): a whole number as a fraction (`{2/1}`, `{4/2}` for 2), a
// proper fraction as a mixed number with a zero whole part (`0{9/10}`), a
// mixed number with an improper or a negative fraction part (`1{35/29}`,
// `3{-23/29}` for `2{6/29}`), the value in brackets (`(1{35/29})`,
// `-({1/2})`). A box that holds a computation of numbers alone, standing
// alone between relations or brackets (`?{40+24/29}?`), takes its value,
// computed by the learner at once, in those writings (`1{35/29}`,
// `0{9/10}` for `{7+2/10}`). For a box whose contents start with a minus, a
// "+" typed before the box (`x+?-?(...)`). A rewrite that changes how a
// value starts or ends is made only where the neighbours outside the box
// leave the value apart (`3?4?` or `?2?{1/3}` would join the digits into
// another number), and the "+" only where a term begins or ends before the
// box, not after an operation's sign.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/Arithmetic.h"
#include "model/Avaldis.h"
#include "model/AvaldisParser.h"
#include "model/AvaldisStrings.h"

namespace kolvik::test {

struct TLearnerWriting {
    std::string Text;  // the step's typed text, with its boxes' marks
    std::string What;  // which box is written how
};

namespace writings_detail {

inline bool Digits(const std::string& s)
{
    if (s.empty() || s.size() > 15)
        return false;
    for (const char c : s) {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

// A value written alone: its sign and its parts (a fraction's and a mixed
// number's parts are digits only).
struct TWrittenValue {
    std::string Sign;  // "", "-" or "+"
    std::string Whole;        // digits before the fraction (or the whole number); empty for a fraction
    std::string Numerator;    // empty for a whole number or a decimal
    std::string Denominator;
    bool Decimal = false;
};

inline bool ReadValue(const std::string& text, TWrittenValue& value)
{
    std::string rest = text;
    if (!rest.empty() && (rest.front() == '-' || rest.front() == '+')) {
        value.Sign = rest.substr(0, 1);
        rest.erase(0, 1);
    }
    const std::size_t brace = rest.find('{');
    if (brace == std::string::npos) {
        const std::size_t comma = rest.find(',');
        if (comma == std::string::npos) {
            value.Whole = rest;
            return Digits(rest);
        }
        value.Decimal = true;
        value.Whole = rest;
        return Digits(rest.substr(0, comma)) && Digits(rest.substr(comma + 1));
    }
    if (rest.back() != '}')
        return false;
    value.Whole = rest.substr(0, brace);
    const std::string fraction = rest.substr(brace + 1, rest.size() - brace - 2);
    const std::size_t slash = fraction.find('/');
    if (slash == std::string::npos)
        return false;
    value.Numerator = fraction.substr(0, slash);
    value.Denominator = fraction.substr(slash + 1);
    return (value.Whole.empty() || Digits(value.Whole)) && Digits(value.Numerator) && Digits(value.Denominator)
           && std::stoll(value.Denominator) > 0;
}

// The value keeps apart from what stands before and after it outside the
// box, as a term or a factor of its own: a sign, a bracket, a relation or
// the text's end, and after it a letter, a bracket's start or a power's
// sign too. A box in a fraction's numerator or denominator or in an
// exponent (`{?9?/?10?}`, `x^{?2?}`) holds a part of a number written
// there, not a value a learner writes otherwise.
inline bool ApartBefore(char c)
{
    return c == '\0' || std::string("(+-*:=<>&; |").find(c) != std::string::npos;
}

inline bool ApartAfter(char c)
{
    return c == '\0' || c == '(' || std::string(")+-*:=<>&;^ |").find(c) != std::string::npos
           || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The contents stand alone as a whole side or a bracket's whole inside, so
// that their value may replace them however they are computed.
inline bool AloneBefore(char c)
{
    return c == '\0' || std::string("(=<>&;| ").find(c) != std::string::npos;
}

inline bool AloneAfter(char c)
{
    return c == '\0' || std::string(")=<>&;| ").find(c) != std::string::npos;
}

// The value of contents that compute numbers alone (no letter, no
// decimal), written as a learner writes a finished value: a whole number, a
// proper fraction or a mixed number with a proper fraction part, reduced;
// empty when the contents are a value written alone already or compute no
// such value.
inline std::string ComputedValue(const std::string& contents)
{
    TWrittenValue alone;
    if (contents.empty() || ReadValue(contents, alone)
        || contents.find_first_not_of("0123456789+-*:{}/()^") != std::string::npos)
        return {};
    TSmartArv value;
    try {
        value = ParseAvaldis(contents)->Evaluate();
        value.Normalize();
    } catch (const std::exception&) {
        return {};
    }
    if (value.Denominator <= 0)
        return {};
    const std::string sign = value.Numerator < 0 ? "-" : "";
    const long long p = value.Numerator < 0 ? -value.Numerator : value.Numerator;
    const long long q = value.Denominator;
    if (q == 1)
        return sign + std::to_string(p);
    const std::string part = "{" + std::to_string(p % q) + "/" + std::to_string(q) + "}";
    return sign + (p < q ? part : std::to_string(p / q) + part);
}

// A term ends or begins before the box: a "+" typed there joins a sum.
inline bool TermBoundaryBefore(char c)
{
    return c == '\0' || std::string("(=<>&;)}").find(c) != std::string::npos || (c >= '0' && c <= '9')
           || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The rewrites of one value, each with what it is.
inline std::vector<std::pair<std::string, std::string>> ValueWritings(const std::string& contents)
{
    std::vector<std::pair<std::string, std::string>> found;
    TWrittenValue v;
    if (!ReadValue(contents, v))
        return found;
    const std::string sign = v.Sign;
    if (v.Numerator.empty() && !v.Decimal) {
        const long long n = std::stoll(v.Whole);
        found.push_back({sign + "{" + v.Whole + "/1}", "a whole number as a fraction"});
        found.push_back({sign + "{" + std::to_string(2 * n) + "/2}", "a whole number as a fraction"});
    } else if (!v.Numerator.empty()) {
        const long long a = std::stoll(v.Numerator);
        const long long b = std::stoll(v.Denominator);
        const std::string fraction = "{" + v.Numerator + "/" + v.Denominator + "}";
        if (v.Whole.empty() && 0 < a && a < b)
            found.push_back({sign + "0" + fraction, "a zero whole part"});
        if (!v.Whole.empty() && 0 < a && a < b) {
            const long long w = std::stoll(v.Whole);
            if (w >= 2)
                found.push_back({sign + std::to_string(w - 1) + "{" + std::to_string(a + b) + "/" + v.Denominator + "}",
                                 "an improper fraction part"});
            if (w >= 1)
                found.push_back({sign + std::to_string(w + 1) + "{" + std::to_string(a - b) + "/" + v.Denominator + "}",
                                 "a negative fraction part"});
        }
    }
    const std::string unsigned_ = contents.substr(sign.size());
    found.push_back({sign + "(" + unsigned_ + ")", "a bracket around the value"});
    return found;
}

}  // namespace writings_detail

// The typed texts of a step whose boxes (in `pattern`, "?" marks around
// each) take `contents` in order, each with one box written otherwise.
// Empty when the contents do not fit the boxes.
inline std::vector<TLearnerWriting> LearnerWritings(const std::string& pattern, const TStrings& contents)
{
    using namespace writings_detail;
    // The pattern's parts outside the boxes: before the first box, between
    // the boxes and after the last.
    const TBoxedText boxed = SplitBoxes(pattern);
    const std::vector<std::string>& outside = boxed.Outside;
    std::vector<TLearnerWriting> found;
    if (boxed.Contents.size() != contents.size())
        return found;
    const auto text = [&](std::size_t box, const std::string& written, const std::string& before) {
        std::string all;
        for (std::size_t i = 0; i < contents.size(); ++i)
            all += outside[i] + (i == box ? before : std::string()) + "?" + (i == box ? written : contents[i]) + "?";
        return all + outside.back();
    };
    // The characters next to a box in the text without marks (an empty
    // neighbouring box is passed over).
    const auto plainBefore = [&](std::size_t box) {
        for (std::size_t i = box + 1; i-- > 0;) {
            if (!outside[i].empty())
                return outside[i].back();
            if (i > 0 && !contents[i - 1].empty())
                return contents[i - 1].back();
        }
        return '\0';
    };
    const auto plainAfter = [&](std::size_t box) {
        for (std::size_t i = box + 1; i < outside.size(); ++i) {
            if (!outside[i].empty())
                return outside[i].front();
            if (i < contents.size() && !contents[i].empty())
                return contents[i].front();
        }
        return '\0';
    };
    for (std::size_t box = 0; box < contents.size(); ++box) {
        const std::string& own = contents[box];
        const char before = plainBefore(box);
        const char after = plainAfter(box);
        const std::string where = "box " + std::to_string(box + 1) + " \"" + own + "\"";
        if (ApartBefore(before) && ApartAfter(after)) {
            for (const auto& [written, what] : ValueWritings(own))
                found.push_back({text(box, written, ""), where + " as \"" + written + "\" (" + what + ")"});
        }
        if (AloneBefore(before) && AloneAfter(after)) {
            if (const std::string value = ComputedValue(own); !value.empty()) {
                for (const auto& [written, what] : ValueWritings(value))
                    found.push_back({text(box, written, ""), where + " computed as \"" + written + "\" (" + what + ")"});
            }
        }
        if (!own.empty() && own.front() == '-' && TermBoundaryBefore(before))
            found.push_back({text(box, own, "+"), where + " with \"+\" typed before the box"});
    }
    return found;
}

}  // namespace kolvik::test
