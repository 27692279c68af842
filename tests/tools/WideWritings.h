#pragma once

// The learner's other writings of a typed result, made from the value of
// each box's right content (the box's content in the rule's own result): in
// each class, the ways a learner types the same value.
//
// - zeros: a decimal's trailing zero where the value is a whole number or a
//   decimal (`2,0`, `2,50`, `-1,250`), a leading zero (`02`, `00,5`, `05y`);
// - factor order: the number after its letters with "*" (`y*5`, `-w*11`),
//   "*" between the number and its letters (`5*y`), the letters in another
//   order (`ba`, `b*a` for `ab`);
// - powers as products (`z*z`, `5y*y*y`; exponents 2 and 3);
// - mixed numbers: as a sum (`3+{6/13}`, `-(3+{6/13})`), a whole number as a
//   fraction (`{2/1}`, `{4/2}`), a zero whole part, an improper or a
//   negative fraction part;
// - signs: a run of signs where a term begins in the box (`+-9` for `-9`,
//   `--9` and `+9` for `9`), a "+" typed before the box, the minus of a sign
//   box moved into the term box right after it (`+` or nothing and `-5y`
//   for `-` and `5y`) or past the factors between them (`+` and `(-9)` for
//   `-` and `9` in `?-?5*?9?`), a minus outside a bracket (`-(9)`);
// - fraction signs (`{-5/4}`, `{5/-4}`, `-{-5/-4}` for `-{5/4}`);
// - brackets around a value, one and two levels (`(2)`, `((-{5/4}))`);
// - decimals for fractions and back (`-{5/4}`, `-1{1/4}` for `-1,25`;
//   `0,5` for `{1/2}`), where the value has a finite decimal and the
//   fraction is in its lowest terms;
// - term order: a sum's terms in another order (`3y+10c-7c^{2}` for
//   `-7c^{2}+3y+10c`), where the sum stands as a whole side, a bracket's,
//   a fraction part's or an exponent's inside or among terms of a sum;
// - ones: a letter's coefficient and exponent of one (`1x`, `1*x`, `x^{1}`,
//   `5x^{1}`);
// - unreduced fractions: a monomial as a fraction over 2 (`{6x/2}` for `3x`);
// - computations: rule 7's quotient over or under a struck number written
//   as a computation of it (`2*4`, `2^{3}`, `1+7` for 8, `3*1` for 3);
// - power boxes: a power's base box and its exponent's box as one power
//   (`b^{12}` and nothing for `b` and `12`, `x^{1}` or `{x/1}` and `6`,
//   `x^{2}` and `3` for `x` and `6`);
// - computed: the value of a box that computes numbers alone, standing
//   alone, written at once (`2{6/29}` for `{40+24/29}`; `2` for `{10/5}`,
//   `1{3/5}` for `1+{3/5}`: a value written alone otherwise is written
//   plainly), and that value in the learner's other writings, a few of each
//   class (`02`, `2,0`, `{2/1}`, `(2)`, `--2`, `2{06/29}`, `1{35/29}`). Each
//   such writing names the text with the plain value in its box
//   (TWideWriting::Further), which comes first.
//
// Where a leading zero is written in a fraction, it is the numerator's
// (`{05/4}`, `2{06/29}`) or before a mixed number's whole part.
//
// A writing rewrites a value that stands in the box as a term or a factor
// of its own (an item: a number, a monomial, a fraction of a monomial over
// a number), never a whole fraction's part or exponent (`{?9?/?10?}`,
// `x^{?2?}`: a part of the number or the power written there) though the
// terms of a sum there (`{?8+5+3?/16}`), and a power's base only into one
// factor without a sign; a box of a rule's working (rule 7's quotients,
// the expanding factors of rules 9 and 6, rule 17's order numbers,
// `64{-@?1?}33`) holds one value of its own. The neighbours (in the
// box, or outside it at its edges) keep the rewritten value apart as they
// kept the old one: an item stands between signs, operations, brackets and
// relations; a product written otherwise not after ":" nor before a
// letter, a bracket or a power; a sum only between terms. Each writing is
// checked: the item's value and, where both read, the values of the whole
// text (PlainReading.h) are the right result's. A few writings a class a
// box: one box at a time, then every box in one class at once, then a few
// sets of two and of three boxes, each in a class of its own where it has
// one (never two boxes next to each other).

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/Arithmetic.h"
#include "model/Avaldis.h"
#include "model/AvaldisParser.h"
#include "model/AvaldisStrings.h"
#include "tools/PlainReading.h"

namespace kolvik::test {

// Where a box's value stands, and the value a box computes, which the
// writings below build on.
namespace writings_detail {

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
// empty when the contents are that writing already (but for a "+" before
// it) or compute no such value. A value written alone otherwise (`{10/5}`,
// `{64/29}`, `1{35/29}`, `{4/1}`) is computed further so.
inline std::string ComputedValue(const std::string& contents)
{
    if (contents.empty() || contents.find_first_not_of("0123456789+-*:{}/()^") != std::string::npos)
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
    const std::string part = "{" + std::to_string(p % q) + "/" + std::to_string(q) + "}";
    const std::string plain = sign + (q == 1 ? std::to_string(p) : p < q ? part : std::to_string(p / q) + part);
    return plain == (contents.front() == '+' ? contents.substr(1) : contents) ? std::string() : plain;
}

// A term ends or begins before the box: a "+" typed there joins a sum.
inline bool TermBoundaryBefore(char c)
{
    return c == '\0' || std::string("(=<>&;)}").find(c) != std::string::npos || (c >= '0' && c <= '9')
           || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

}  // namespace writings_detail

enum class EWritingClass {
    Zeros,
    FactorOrder,
    Powers,
    MixedNumbers,
    Signs,
    FractionSigns,
    Brackets,
    Decimals,
    Computed,
    TermOrder,
    Ones,
    UnreducedFractions,
    Computations,
    PowerBoxes,
    Count
};

inline const char* WritingClassName(EWritingClass writingClass)
{
    static constexpr std::array<const char*, static_cast<std::size_t>(EWritingClass::Count)> Names = {
        "zeros", "factor order", "powers as products", "mixed numbers", "signs", "fraction signs", "brackets",
        "decimals", "computed", "term order", "ones", "unreduced fractions", "computations", "power boxes"};
    return Names[static_cast<std::size_t>(writingClass)];
}

struct TWideWriting {
    std::string Text;   // the step's typed text, with its boxes' marks
    std::string What;   // which boxes are written how
    std::string Class;  // the class's name; "... (every box)" or "two boxes (..., ...)" for several
    // Every box holds its right content's value (a sign box's minus moved
    // into the next box changes both boxes' values, not their sum's); set
    // too where a unit of boxes keeps its value (a power's boxes as one
    // power, the minus moved past the factors into the term's box).
    bool BoxValuesKept = true;
    // Where boxes hold a value computed further than the rule writes it:
    // for each such box, the text with that box alone holding the value's
    // plain writing (the first computed writing of the box, typed before
    // this one). The rule's check may refuse the plain writing as a step
    // of another rule; then it may refuse this one so too.
    std::vector<std::string> Further;
};

namespace wide_detail {

inline constexpr std::size_t MostPerClassAndBox = 3;
inline constexpr std::size_t MostPerClassAndItem = 2;
inline constexpr std::size_t MostComputedPerBox = 10;  // the plain value and its writings
inline constexpr std::size_t MostPairs = 3;
inline constexpr std::size_t MostTriples = 2;

inline bool Digit(char c)
{
    return c >= '0' && c <= '9';
}

inline bool Letter(char c)
{
    return c >= 'a' && c <= 'z';
}

inline bool OneOf(char c, const char* set)
{
    return c != '\0' && std::string(set).find(c) != std::string::npos;
}

// A box of a rule's working holds one value of its own: the quotient
// written over or under a struck number (`16#?8?`, `32_?16?`), a fraction's
// expanding factor (`{1/2}@?2?`).
inline bool WorkingBefore(char c)
{
    return OneOf(c, "#_@");
}

inline bool WorkingBox(char before, char after)
{
    return WorkingBefore(before) && after == '}';
}

// An item begins after one of these (or at the text's start) and ends
// before one of these, a letter or a bracket (its factors), or at the
// text's end; a term of a sum also at the start or the end of a fraction's
// part or an exponent (ItemBetween). An item before "^" is a power's base.
inline bool ItemBefore(char c)
{
    return c == '\0' || OneOf(c, "+-(*:=<>&;| ") || WorkingBefore(c);
}

inline bool ItemAfter(char c)
{
    return c == '\0' || OneOf(c, "+-()*:=<>&;| ^") || Letter(c);
}

// An item between these characters stands apart: a value of its own, or a
// term of a sum in the box that begins or ends a fraction's part or an
// exponent (`{?8+5+3?/16}`: a sign joins it to a term in the box after or
// before it, `termAfter`, `termBefore`); a whole fraction's part or
// exponent, signed or not (`{9/10}`, `x^{2}`, `{?-77?/-?16?}`), is a part
// of the number or the power written there.
inline bool ItemBetween(char before, char after, bool termBefore, bool termAfter)
{
    const bool partStart = before == '{' || before == '/';
    const bool partEnd = after == '/' || after == '}';
    const bool signAfter = termAfter && (after == '+' || after == '-');
    const bool signBefore = termBefore && (before == '+' || before == '-');
    return WorkingBox(before, after)
           || ((ItemBefore(before) || (partStart && signAfter)) && (ItemAfter(after) || (partEnd && signBefore)));
}

// The text is one factor: no sign, operation or relation outside braces
// and brackets.
inline bool OneFactor(const std::string& text)
{
    int depth = 0;
    for (const char c : text) {
        depth += (c == '{' || c == '(') ? 1 : ((c == '}' || c == ')') ? -1 : 0);
        if (depth == 0 && OneOf(c, "+-*:=<>&;| "))
            return false;
    }
    return true;
}

// A product written otherwise keeps its value after these and before these.
inline bool ProductBefore(char c)
{
    return c == '\0' || OneOf(c, "(+-*=<>&;| ");
}

inline bool ProductAfter(char c)
{
    return c == '\0' || OneOf(c, ")+-*:=<>&;| ");
}

// A sum keeps its value after these and before these.
inline bool SumBefore(char c)
{
    return c == '\0' || OneOf(c, "(+=<>&;| ");
}

inline bool SumAfter(char c)
{
    return c == '\0' || OneOf(c, ")+-=<>&;| ");
}

// A sign run begins a term after these (after a sign it would be a run
// with the sign outside the box).
inline bool SignRunBefore(char c)
{
    return c == '\0' || OneOf(c, "(=<>&;| ") || WorkingBefore(c);
}

// A number as written: whole digits, a decimal, a fraction of digits or a
// mixed number.
struct TNumber {
    std::string Whole;  // the digits before the comma or the fraction; empty for a fraction alone
    std::string Decimals;  // the digits after the comma
    bool Decimal = false;
    std::string Numerator;  // a fraction's or a mixed number's, digits
    std::string Denominator;

    bool Fraction() const { return !Numerator.empty(); }
    bool Mixed() const { return Fraction() && !Whole.empty(); }
    std::string Text() const
    {
        if (Decimal)
            return Whole + "," + Decimals;
        return Whole + (Fraction() ? "{" + Numerator + "/" + Denominator + "}" : std::string());
    }
};

inline std::size_t ReadDigits(const std::string& s, std::size_t p, std::string& digits)
{
    std::size_t end = p;
    while (end < s.size() && Digit(s[end]))
        ++end;
    digits = s.substr(p, end - p);
    return end;
}

// "{" digits "/" digits "}" at p: the end, or npos.
inline std::size_t ReadDigitFraction(const std::string& s, std::size_t p, std::string& numerator,
                                     std::string& denominator)
{
    if (p >= s.size() || s[p] != '{')
        return std::string::npos;
    std::size_t q = ReadDigits(s, p + 1, numerator);
    if (numerator.empty() || q >= s.size() || s[q] != '/')
        return std::string::npos;
    q = ReadDigits(s, q + 1, denominator);
    if (denominator.empty() || q >= s.size() || s[q] != '}')
        return std::string::npos;
    return q + 1;
}

inline std::size_t ReadNumber(const std::string& s, std::size_t p, std::optional<TNumber>& number)
{
    TNumber n;
    if (p < s.size() && Digit(s[p])) {
        std::size_t q = ReadDigits(s, p, n.Whole);
        if (q + 1 < s.size() && s[q] == ',' && Digit(s[q + 1])) {
            n.Decimal = true;
            q = ReadDigits(s, q + 1, n.Decimals);
        } else if (const std::size_t end = ReadDigitFraction(s, q, n.Numerator, n.Denominator);
                   end != std::string::npos) {
            q = end;
        }
        number = n;
        return q;
    }
    if (const std::size_t end = ReadDigitFraction(s, p, n.Numerator, n.Denominator); end != std::string::npos) {
        number = n;
        return end;
    }
    return p;
}

// Letters, each with an exponent of digits or none: each factor as written.
inline std::size_t ReadLetters(const std::string& s, std::size_t p, std::vector<std::string>& factors)
{
    while (p < s.size() && Letter(s[p])) {
        std::string factor(1, s[p++]);
        if (p + 1 < s.size() && s[p] == '^' && s[p + 1] == '{') {
            std::string exponent;
            const std::size_t q = ReadDigits(s, p + 2, exponent);
            if (exponent.empty() || q >= s.size() || s[q] != '}')
                return std::string::npos;
            factor += s.substr(p, q + 1 - p);
            p = q + 1;
        }
        factors.push_back(factor);
    }
    return p;
}

// A value a writing rewrites: a number, a monomial (a number or none and
// letters) or a fraction of a monomial over a number, with its sign at the
// box's start.
struct TItem {
    std::size_t Start = 0;
    std::size_t End = 0;
    std::string Sign;  // "", "-" or "+"
    std::optional<TNumber> Number;
    std::vector<std::string> Letters;
    std::string OverNumerator;  // a fraction of letters: its numerator (a monomial)
    std::string OverDenominator;
    char Before = '\0';  // the characters next to it, in the box or outside it
    char After = '\0';

    bool Value() const { return Letters.empty() && OverNumerator.empty(); }
    bool Base() const { return After == '^'; }
    bool Monomial() const { return !Letters.empty(); }
    bool LetterFraction() const { return !OverNumerator.empty(); }
    std::string Unsigned() const
    {
        if (LetterFraction())
            return "{" + OverNumerator + "/" + OverDenominator + "}";
        std::string text = Number ? Number->Text() : std::string();
        for (const std::string& factor : Letters)
            text += factor;
        return text;
    }
    std::string Text() const { return Sign + Unsigned(); }
    std::string LettersText() const
    {
        std::string text;
        for (const std::string& factor : Letters)
            text += factor;
        return text;
    }
};

// The item at p of the content, or nullopt.
inline std::optional<TItem> ReadItem(const std::string& s, std::size_t p)
{
    TItem item;
    item.Start = p;
    std::size_t q = p;
    if (p == 0 && q < s.size() && (s[q] == '-' || s[q] == '+'))
        item.Sign = s.substr(q++, 1);
    q = ReadLetters(s, ReadNumber(s, q, item.Number), item.Letters);
    if (q == std::string::npos)
        return std::nullopt;
    if (!item.Number && item.Letters.empty()) {
        // A fraction of a monomial over a number.
        if (q >= s.size() || s[q] != '{')
            return std::nullopt;
        std::optional<TNumber> coefficient;
        std::size_t r = ReadNumber(s, q + 1, coefficient);
        if (coefficient && coefficient->Fraction())
            return std::nullopt;
        std::vector<std::string> letters;
        const std::size_t numeratorEnd = ReadLetters(s, r, letters);
        if (numeratorEnd == std::string::npos || letters.empty() || numeratorEnd >= s.size()
            || s[numeratorEnd] != '/')
            return std::nullopt;
        item.OverNumerator = s.substr(q + 1, numeratorEnd - q - 1);
        r = ReadDigits(s, numeratorEnd + 1, item.OverDenominator);
        if (item.OverDenominator.empty() || r >= s.size() || s[r] != '}')
            return std::nullopt;
        q = r + 1;
    }
    item.End = q;
    return item;
}

// The items of the content: values that stand as terms or factors of their
// own, outside braces and exponents; the characters next to each, outside
// the box where it begins or ends the content (`before`, `after`).
inline std::vector<TItem> Items(const std::string& s, char before, char after)
{
    std::vector<TItem> items;
    std::size_t p = 0;
    while (p < s.size()) {
        // (A fraction's part begins before an item only at the box's
        // start: braces in the box are passed over below.)
        const char left = p == 0 ? before : s[p - 1];
        std::optional<TItem> item;
        if (ItemBefore(left) || left == '{' || left == '/')
            item = ReadItem(s, p);
        if (item) {
            item->Before = left;
            item->After = item->End == s.size() ? after : s[item->End];
            if (ItemBetween(item->Before, item->After, p >= 2, item->End < s.size())) {
                p = item->End;
                items.push_back(std::move(*item));
                continue;
            }
        }
        if (s[p] == '{' || (s[p] == '^' && p + 1 < s.size() && s[p + 1] == '{')) {
            // Past the braces: a fraction's parts and an exponent hold parts of a number.
            int depth = 0;
            for (; p < s.size(); ++p) {
                depth += s[p] == '{' ? 1 : (s[p] == '}' ? -1 : 0);
                if (depth == 0 && s[p] == '}')
                    break;
            }
        }
        ++p;
    }
    return items;
}

// A rewritten item: its text and what it is.
struct TRewrite {
    std::string Text;
    EWritingClass Class;
    std::string What;
};

inline std::optional<TSmartArv> NumberValue(const TNumber& n)
{
    try {
        if (n.Decimal)
            return TSmartArv::CreateFromText(n.Whole + "," + n.Decimals);
        TSmartArv value = TSmartArv::CreateFromInt64(n.Whole.empty() ? 0 : std::stoll(n.Whole));
        if (n.Fraction()) {
            TSmartArv part = TSmartArv::CreateFromInt64(std::stoll(n.Numerator));
            part.Divide(TSmartArv::CreateFromInt64(std::stoll(n.Denominator)));
            value.Add(part);
        }
        value.Normalize();
        return value;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// A non-negative value written as a learner writes it: a whole number, a
// proper fraction or a mixed number with a proper fraction part, reduced.
inline std::string PlainValue(const TSmartArv& value)
{
    const long long p = value.Numerator;
    const long long q = value.Denominator;
    if (q == 1)
        return std::to_string(p);
    const std::string part = "{" + std::to_string(p % q) + "/" + std::to_string(q) + "}";
    return p < q ? part : std::to_string(p / q) + part;
}

// The finite decimal of a non-negative value that is not whole, written
// with a comma; empty where it has none.
inline std::string DecimalValue(const TSmartArv& value)
{
    if (value.IsInteger() || !value.IsFiniteDecimal())
        return {};
    try {
        std::string text = value.ToDecimalString();
        std::replace(text.begin(), text.end(), '.', ',');
        return text;
    } catch (const std::exception&) {
        return {};
    }
}

inline void AddZeros(const TItem& item, std::vector<TRewrite>& found)
{
    if (!item.Number || item.LetterFraction())
        return;
    const TNumber& n = *item.Number;
    const std::string letters = item.LettersText();
    if (n.Fraction()) {
        // A leading zero in the numerator (`2{06/29}`), and before a mixed number's whole part.
        found.push_back({item.Sign + n.Whole + "{0" + n.Numerator + "/" + n.Denominator + "}" + letters,
                         EWritingClass::Zeros, "a leading zero in the numerator"});
        if (n.Mixed())
            found.push_back({item.Sign + "0" + n.Text() + letters, EWritingClass::Zeros, "a leading zero"});
        return;
    }
    if (n.Decimal)
        found.push_back({item.Sign + n.Text() + "0" + letters, EWritingClass::Zeros, "a decimal's trailing zero"});
    else if (item.Value())
        found.push_back({item.Sign + n.Text() + ",0" + letters, EWritingClass::Zeros, "a decimal's trailing zero"});
    found.push_back({item.Sign + "0" + n.Text() + letters, EWritingClass::Zeros, "a leading zero"});
}

inline void AddFactorOrder(const TItem& item, std::vector<TRewrite>& found)
{
    if (!item.Monomial() || !ProductBefore(item.Before) || !ProductAfter(item.After))
        return;
    const std::string letters = item.LettersText();
    if (item.Number) {
        const std::string number = item.Number->Text();
        found.push_back({item.Sign + letters + "*" + number, EWritingClass::FactorOrder, "the number after its letters"});
        found.push_back({item.Sign + number + "*" + letters, EWritingClass::FactorOrder,
                         "\"*\" between the number and its letters"});
    }
    if (item.Letters.size() >= 2) {
        std::vector<std::string> reversed(item.Letters.rbegin(), item.Letters.rend());
        std::string plain;
        std::string starred;
        for (const std::string& factor : reversed) {
            plain += factor;
            starred += (starred.empty() ? "" : "*") + factor;
        }
        const std::string number = item.Number ? item.Number->Text() : std::string();
        if (plain != letters) {
            found.push_back({item.Sign + number + plain, EWritingClass::FactorOrder, "the letters in another order"});
            found.push_back({item.Sign + number + (number.empty() ? "" : "*") + starred, EWritingClass::FactorOrder,
                             "the letters in another order with \"*\""});
        }
    }
}

inline void AddPowers(const TItem& item, std::vector<TRewrite>& found)
{
    if (!item.Monomial() || !ProductBefore(item.Before) || !ProductAfter(item.After))
        return;
    for (std::size_t i = 0; i < item.Letters.size(); ++i) {
        const std::string& factor = item.Letters[i];
        // `x^{2}`, `x^{3}`: the exponent one digit, at the factor's fourth place.
        const int exponent = factor.size() == 5 ? factor[3] - '0' : 1;
        if (exponent < 2 || exponent > 3)
            continue;
        std::string product(1, factor[0]);
        for (int k = 1; k < exponent; ++k)
            product += std::string("*") + factor[0];
        // A factor right after the product is joined to it with "*" (`x*x*y`).
        std::string letters;
        for (std::size_t j = 0; j < item.Letters.size(); ++j)
            letters += j == i ? product : (j == i + 1 ? "*" : "") + item.Letters[j];
        found.push_back({item.Sign + (item.Number ? item.Number->Text() : std::string()) + letters,
                         EWritingClass::Powers, "a power as a product"});
    }
}

// A one written where it changes nothing: a letter's coefficient (`1x`,
// `1*x`) and a letter's exponent (`x^{1}`, `5x^{1}`); not in a power's base.
inline void AddOnes(const TItem& item, std::vector<TRewrite>& found)
{
    if (!item.Monomial() || item.Base())
        return;
    const std::string letters = item.LettersText();
    const std::string number = item.Number ? item.Number->Text() : std::string();
    if (!item.Number)
        found.push_back({item.Sign + "1" + letters, EWritingClass::Ones, "a coefficient of one"});
    for (std::size_t i = 0; i < item.Letters.size(); ++i) {
        if (item.Letters[i].size() != 1)
            continue;
        std::string written;
        for (std::size_t j = 0; j < item.Letters.size(); ++j)
            written += item.Letters[j] + (j == i ? "^{1}" : "");
        found.push_back({item.Sign + number + written, EWritingClass::Ones, "an exponent of one"});
        break;
    }
    if (!item.Number && ProductBefore(item.Before) && ProductAfter(item.After))
        found.push_back({item.Sign + "1*" + letters, EWritingClass::Ones, "a coefficient of one with \"*\""});
}

// A monomial with a whole coefficient, or none, as a fraction over 2
// (`{6x/2}` for `3x`, `{2x/2}` for `x`); not in a power's base.
inline void AddUnreducedFractions(const TItem& item, std::vector<TRewrite>& found)
{
    if (!item.Monomial() || item.Base()
        || (item.Number && (item.Number->Decimal || item.Number->Fraction() || item.Number->Whole.size() > 15)))
        return;
    const long long n = item.Number ? std::stoll(item.Number->Whole) : 1;
    found.push_back({item.Sign + "{" + std::to_string(2 * n) + item.LettersText() + "/2}",
                     EWritingClass::UnreducedFractions, "a monomial as an unreduced fraction"});
}

inline void AddMixedNumbers(const TItem& item, std::vector<TRewrite>& found)
{
    if (!item.Value() || !item.Number || item.Number->Decimal)
        return;
    const TNumber& n = *item.Number;
    // Numbers of up to 15 digits: twice them, or their sum, is a number still.
    if (n.Whole.size() > 15 || n.Numerator.size() > 15 || n.Denominator.size() > 15)
        return;
    const std::string& sign = item.Sign;
    if (!n.Fraction()) {
        const long long whole = std::stoll(n.Whole);
        found.push_back({sign + "{" + n.Whole + "/1}", EWritingClass::MixedNumbers, "a whole number as a fraction"});
        found.push_back({sign + "{" + std::to_string(2 * whole) + "/2}", EWritingClass::MixedNumbers,
                         "a whole number as a fraction"});
        return;
    }
    const long long a = std::stoll(n.Numerator);
    const long long b = std::stoll(n.Denominator);
    const long long w = n.Whole.empty() ? 0 : std::stoll(n.Whole);
    if (b <= 0 || a <= 0 || a >= b)
        return;
    const std::string fraction = "{" + n.Numerator + "/" + n.Denominator + "}";
    if (!n.Mixed()) {
        found.push_back({sign + "0" + fraction, EWritingClass::MixedNumbers, "a zero whole part"});
        return;
    }
    const std::string sum = n.Whole + "+" + fraction;
    if (sign == "-")
        found.push_back({"-(" + sum + ")", EWritingClass::MixedNumbers, "a mixed number as a sum"});
    else if (SumBefore(item.Before) && SumAfter(item.After))
        found.push_back({sign + sum, EWritingClass::MixedNumbers, "a mixed number as a sum"});
    else
        found.push_back({sign + "(" + sum + ")", EWritingClass::MixedNumbers, "a mixed number as a sum"});
    if (w >= 2)
        found.push_back({sign + std::to_string(w - 1) + "{" + std::to_string(a + b) + "/" + n.Denominator + "}",
                         EWritingClass::MixedNumbers, "an improper fraction part"});
    found.push_back({sign + std::to_string(w + 1) + "{" + std::to_string(a - b) + "/" + n.Denominator + "}",
                     EWritingClass::MixedNumbers, "a negative fraction part"});
}

inline void AddFractionSigns(const TItem& item, std::vector<TRewrite>& found)
{
    std::string numerator;
    std::string denominator;
    std::string letters;
    if (item.LetterFraction()) {
        numerator = item.OverNumerator;
        denominator = item.OverDenominator;
    } else if (item.Number && item.Number->Fraction() && !item.Number->Mixed()) {
        numerator = item.Number->Numerator;
        denominator = item.Number->Denominator;
        letters = item.LettersText();
    } else {
        return;
    }
    const auto fraction = [&](const std::string& top, const std::string& bottom) {
        return "{" + top + numerator + "/" + bottom + denominator + "}" + letters;
    };
    const char* what = "the fraction's signs";
    if (item.Sign.empty() && (item.Before == '+' || item.Before == '-')) {
        // A term after its sign: a sign in front would make a run of them.
        found.push_back({fraction("-", "-"), EWritingClass::FractionSigns, what});
    } else if (item.Sign == "-") {
        found.push_back({fraction("-", ""), EWritingClass::FractionSigns, what});
        found.push_back({fraction("", "-"), EWritingClass::FractionSigns, what});
        found.push_back({"-" + fraction("-", "-"), EWritingClass::FractionSigns, what});
    } else {
        found.push_back({item.Sign + fraction("-", "-"), EWritingClass::FractionSigns, what});
        found.push_back({"-" + fraction("-", ""), EWritingClass::FractionSigns, what});
        found.push_back({"-" + fraction("", "-"), EWritingClass::FractionSigns, what});
    }
}

inline void AddBrackets(const TItem& item, std::vector<TRewrite>& found)
{
    const std::string text = item.Text();
    found.push_back({"(" + text + ")", EWritingClass::Brackets, "a bracket around the value"});
    found.push_back({"((" + text + "))", EWritingClass::Brackets, "two brackets around the value"});
}

inline void AddDecimals(const TItem& item, std::vector<TRewrite>& found)
{
    if (!item.Number)
        return;
    const std::optional<TSmartArv> value = NumberValue(*item.Number);
    if (!value)
        return;
    const std::string letters = item.LettersText();
    if (item.Number->Decimal) {
        if (value->IsInteger())
            return;
        const long long p = value->Numerator;
        const long long q = value->Denominator;
        found.push_back({item.Sign + "{" + std::to_string(p) + "/" + std::to_string(q) + "}" + letters,
                         EWritingClass::Decimals, "a fraction for the decimal"});
        // A mixed number as a power's base stands in brackets: `1{3/10}^{2}`
        // is no writing of a value (a mixed number's fraction is no base).
        const std::string mixed = item.Base() ? "(" + PlainValue(*value) + ")" : PlainValue(*value);
        if (p > q)
            found.push_back({item.Sign + mixed + letters, EWritingClass::Decimals, "a mixed number for the decimal"});
    } else if (item.Number->Fraction()) {
        // Only a fraction in its lowest terms: a decimal for `{6/4}` reduces it too.
        const long long p = std::stoll(item.Number->Numerator);
        const long long q = std::stoll(item.Number->Denominator);
        if (TSmartArv::Gcd(p, q) != 1)
            return;
        if (const std::string decimal = DecimalValue(*value); !decimal.empty())
            found.push_back({item.Sign + decimal + letters, EWritingClass::Decimals, "a decimal for the fraction"});
    }
}

// The rewrites of an item, each class in order; a power's base only into
// one factor without a sign (a sign before it is the power's, not its).
inline std::vector<TRewrite> ItemRewrites(const TItem& item)
{
    std::vector<TRewrite> found;
    if (item.Base() && !item.Sign.empty())
        return found;
    AddZeros(item, found);
    AddFactorOrder(item, found);
    AddPowers(item, found);
    AddOnes(item, found);
    AddUnreducedFractions(item, found);
    AddMixedNumbers(item, found);
    AddFractionSigns(item, found);
    AddBrackets(item, found);
    AddDecimals(item, found);
    if (item.Base())
        std::erase_if(found, [](const TRewrite& r) { return !OneFactor(r.Text); });
    return found;
}

// The box's content holds something to write otherwise: a number or a
// letter (not a sign, a relation or a bracket alone).
inline bool HoldsValue(const std::string& content)
{
    return std::any_of(content.begin(), content.end(), [](char c) { return Digit(c) || Letter(c); });
}

// An exponent's box holding a whole number (digits, a minus before them).
inline std::optional<long long> PowerExponent(const std::string& content)
{
    const std::size_t digits = content.starts_with("-") ? 1 : 0;
    if (content.size() <= digits || content.size() > digits + 9
        || !std::all_of(content.begin() + static_cast<std::ptrdiff_t>(digits), content.end(), Digit))
        return std::nullopt;
    return std::stoll(content);
}

// The rewrites of a whole box by its signs (the box's first item written
// with a minus outside a bracket among them).
inline std::vector<TRewrite> SignRewrites(const std::string& content, char before, char after)
{
    std::vector<TRewrite> found;
    if (!HoldsValue(content) || !(WorkingBox(before, after) || (ItemBefore(before) && ItemAfter(after)))
        || after == '^')
        return found;
    const char* run = "a sign run in the box";
    if (content.front() == '-') {
        if (SignRunBefore(before)) {
            found.push_back({"+" + content, EWritingClass::Signs, run});
        }
        const std::vector<TItem> items = Items(content, before, after);
        if (items.size() == 1 && items.front().Start == 0 && items.front().End == content.size())
            found.push_back({"-(" + items.front().Unsigned() + ")", EWritingClass::Signs, "a minus outside a bracket"});
    } else if (content.front() != '+' && SignRunBefore(before)) {
        found.push_back({"--" + content, EWritingClass::Signs, run});
        found.push_back({"+" + content, EWritingClass::Signs, "a plus before the value"});
    }
    return found;
}

// The rewrites of a box that computes numbers alone and stands alone: its
// value written at once (a value written alone otherwise, `{10/5}`, written
// plainly), first, then as a decimal and in the learner's other writings, a
// few of each class (`02`, `2,0`, `{2/1}`, `(2)`, `--2`; `2{06/29}`).
inline std::vector<TRewrite> ComputedRewrites(const std::string& content, char before, char after)
{
    std::vector<TRewrite> found;
    if (!WorkingBox(before, after) && (!writings_detail::AloneBefore(before) || !writings_detail::AloneAfter(after)))
        return found;
    const std::string value = writings_detail::ComputedValue(content);
    if (value.empty())
        return found;
    const std::string at = "the value computed at once";
    found.push_back({value, EWritingClass::Computed, at});
    const bool minus = value.front() == '-';
    std::optional<TNumber> number;
    ReadNumber(value, minus ? 1 : 0, number);
    if (number) {
        if (const std::optional<TSmartArv> magnitude = NumberValue(*number)) {
            if (const std::string decimal = DecimalValue(*magnitude); !decimal.empty())
                found.push_back({(minus ? "-" : "") + decimal, EWritingClass::Computed, at + " as a decimal"});
        }
    }
    std::array<std::size_t, static_cast<std::size_t>(EWritingClass::Count)> inClass{};
    const auto add = [&](const std::string& text, EWritingClass writingClass, const std::string& what) {
        std::size_t& count = inClass[static_cast<std::size_t>(writingClass)];
        const std::size_t most = writingClass == EWritingClass::Zeros          ? 2
                                 : writingClass == EWritingClass::MixedNumbers ? 3
                                                                               : 1;
        if (count >= most || writingClass == EWritingClass::Decimals)
            return;
        ++count;
        found.push_back({text, EWritingClass::Computed, at + ", " + what});
    };
    for (const TItem& item : Items(value, before, after)) {
        for (const TRewrite& rewrite : ItemRewrites(item))
            add(value.substr(0, item.Start) + rewrite.Text + value.substr(item.End), rewrite.Class, rewrite.What);
    }
    for (const TRewrite& rewrite : SignRewrites(value, before, after))
        add(rewrite.Text, rewrite.Class, rewrite.What);
    return found;
}

// The rewrites of rule 7's quotient over or under a struck number (a box
// after "#" or "_"), a whole number, as a computation of it: a product of
// its least prime factor and the rest, a power where it is one, a sum of 1
// and the rest, the number times 1.
inline std::vector<TRewrite> WorkingComputationRewrites(const std::string& content, char before, char after)
{
    std::vector<TRewrite> found;
    if (!WorkingBox(before, after) || before == '@' || content.empty() || content.size() > 9 || content.front() == '0'
        || !std::all_of(content.begin(), content.end(), Digit))
        return found;
    const long long n = std::stoll(content);
    const char* what = "the working's number as a computation of it";
    for (long long p = 2; p * p <= n; ++p) {
        if (n % p == 0) {
            found.push_back({std::to_string(p) + "*" + std::to_string(n / p), EWritingClass::Computations, what});
            break;
        }
    }
    for (long long base = 2; base * base <= n; ++base) {
        long long power = base * base;
        int exponent = 2;
        while (power < n) {
            power *= base;
            ++exponent;
        }
        if (power == n) {
            found.push_back({std::to_string(base) + "^{" + std::to_string(exponent) + "}", EWritingClass::Computations, what});
            break;
        }
    }
    if (n >= 2)
        found.push_back({"1+" + std::to_string(n - 1), EWritingClass::Computations, what});
    found.push_back({content + "*1", EWritingClass::Computations, what});
    return found;
}

// A sum stands as a whole side or a bracket's, a fraction part's or an
// exponent's whole inside, or as terms of a sum, after these and before
// these: its terms may stand in any order.
inline bool TermsBefore(char c)
{
    return c == '\0' || OneOf(c, "(+=<>&;| {/");
}

inline bool TermsAfter(char c)
{
    return c == '\0' || OneOf(c, ")+-=<>&;| }/");
}

// The rewrites of a box by the order of its terms: in each side (outside
// brackets and braces, between relations and rows' marks) of two terms or
// more, the first term moved to the end, and the terms in reverse order.
inline std::vector<TRewrite> TermOrderRewrites(const std::string& content, char before, char after)
{
    std::vector<TRewrite> found;
    std::size_t start = 0;
    int depth = 0;
    for (std::size_t i = 0; i <= content.size(); ++i) {
        const char c = i < content.size() ? content[i] : '\0';
        if (depth > 0 || (c != '\0' && !OneOf(c, "=<>&;| "))) {
            depth += OneOf(c, "({[") ? 1 : (OneOf(c, ")}]") ? -1 : 0);
            continue;
        }
        // The side [start, i): its terms, each with its sign.
        const char left = start == 0 ? before : content[start - 1];
        const char right = i == content.size() ? after : content[i];
        std::vector<std::string> terms;
        int inner = 0;
        std::size_t termStart = start;
        for (std::size_t k = start; k < i; ++k) {
            const char d = content[k];
            if (inner == 0 && (d == '+' || d == '-') && k > termStart && !OneOf(content[k - 1], "+-*:^({[/@#_")) {
                terms.push_back(content.substr(termStart, k - termStart));
                termStart = k;
            }
            inner += OneOf(d, "({[") ? 1 : (OneOf(d, ")}]") ? -1 : 0);
        }
        terms.push_back(content.substr(termStart, i - termStart));
        if (terms.size() >= 2 && TermsBefore(left) && TermsAfter(right)) {
            const auto written = [&](const std::vector<std::string>& order) {
                std::string side;
                for (const std::string& term : order) {
                    const bool signed_ = term.front() == '+' || term.front() == '-';
                    if (side.empty())
                        side += term.front() == '+' ? term.substr(1) : term;
                    else
                        side += (signed_ ? "" : "+") + term;
                }
                return content.substr(0, start) + side + content.substr(i);
            };
            std::vector<std::string> moved(terms.begin() + 1, terms.end());
            moved.push_back(terms.front());
            found.push_back({written(moved), EWritingClass::TermOrder, "the first term moved to the end"});
            if (terms.size() >= 3)
                found.push_back({written(std::vector<std::string>(terms.rbegin(), terms.rend())),
                                 EWritingClass::TermOrder, "the terms in reverse order"});
        }
        start = i + 1;
    }
    return found;
}

// One box's content written otherwise, as it stands in the typed text.
struct TBoxRewrite {
    std::string Content;
    EWritingClass Class;
    std::string What;
    std::string Plain;  // for a value computed further: the value's plain writing
};

}  // namespace wide_detail

// The typed texts of a step whose boxes (in `pattern`, "?" marks around
// each) take `contents` in order, each with one or more boxes written
// otherwise. Empty when the contents do not fit the boxes.
inline std::vector<TWideWriting> WideWritings(const std::string& pattern, const TStrings& contents)
{
    using namespace wide_detail;
    std::vector<TWideWriting> found;
    const TBoxedText boxed = SplitBoxes(pattern);
    const std::vector<std::string>& outside = boxed.Outside;
    const std::size_t n = contents.size();
    if (boxed.Contents.size() != n)
        return found;
    const auto textWith = [&](const std::vector<std::string>& written, std::size_t plusBefore = std::size_t(-1)) {
        std::string all;
        for (std::size_t i = 0; i < n; ++i)
            all += outside[i] + (i == plusBefore ? "+" : "") + "?" + written[i] + "?";
        return all + outside.back();
    };
    const std::string rightText = textWith(std::vector<std::string>(contents.begin(), contents.end()));
    const std::optional<std::vector<TSmartArv>> rightValues = ValuesOf(rightText);
    std::vector<std::string> seen = {rightText};
    // The text with one box alone holding the given content.
    const auto oneBox = [&](std::size_t box, const std::string& content) {
        std::vector<std::string> written(contents.begin(), contents.end());
        written[box] = content;
        return textWith(written);
    };
    // A writing is kept when it is new and the values of the whole text, where
    // both read, are the right result's. `rewrites` are the boxes written
    // otherwise (for the plain writings of values computed further).
    const auto add = [&](const std::string& text, const std::string& what, const std::string& writingClass,
                         bool kept, const std::vector<std::pair<std::size_t, const TBoxRewrite*>>& rewrites) {
        if (std::find(seen.begin(), seen.end(), text) != seen.end())
            return false;
        if (rightValues) {
            const std::optional<std::vector<TSmartArv>> values = ValuesOf(text);
            if (values
                && (values->size() != rightValues->size()
                    || !std::equal(values->begin(), values->end(), rightValues->begin(),
                                   [](const TSmartArv& x, const TSmartArv& y) { return x.Compare(y) == 0; })))
                return false;
        }
        seen.push_back(text);
        std::vector<std::string> further;
        for (const auto& [box, rewrite] : rewrites) {
            if (!rewrite->Plain.empty())
                further.push_back(oneBox(box, rewrite->Plain));
        }
        found.push_back({text, what, writingClass, kept, std::move(further)});
        return true;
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
            if (i < n && !contents[i].empty())
                return contents[i].front();
        }
        return '\0';
    };
    const auto quoted = [](const std::string& s) { return "\"" + s + "\""; };
    // Each box's writings, by class: its terms' order first, then its items'
    // writings, its signs' and its value computed further.
    std::vector<std::vector<TBoxRewrite>> byBox(n);
    for (std::size_t box = 0; box < n; ++box) {
        const std::string& own = contents[box];
        const char before = plainBefore(box);
        const char after = plainAfter(box);
        std::array<std::size_t, static_cast<std::size_t>(EWritingClass::Count)> inClass{};
        const auto take = [&](const std::string& content, EWritingClass writingClass, const std::string& what,
                              const std::string& plain = {}) {
            std::size_t& count = inClass[static_cast<std::size_t>(writingClass)];
            const std::size_t most = writingClass == EWritingClass::Computed ? MostComputedPerBox : MostPerClassAndBox;
            if (count >= most || content == own)
                return false;
            for (const TBoxRewrite& earlier : byBox[box]) {
                if (earlier.Content == content)
                    return false;
            }
            ++count;
            byBox[box].push_back({content, writingClass, what, plain});
            return true;
        };
        for (const TRewrite& rewrite : TermOrderRewrites(own, before, after)) {
            if (SameValues(own, rewrite.Text))
                take(rewrite.Text, rewrite.Class, rewrite.What);
        }
        const std::vector<TItem> items = Items(own, before, after);
        for (const TItem& item : items) {
            std::array<std::size_t, static_cast<std::size_t>(EWritingClass::Count)> ofItem{};
            const std::size_t most = items.size() == 1 ? MostPerClassAndBox : MostPerClassAndItem;
            for (const TRewrite& rewrite : ItemRewrites(item)) {
                std::size_t& count = ofItem[static_cast<std::size_t>(rewrite.Class)];
                if (count >= most || !SameValues(item.Text(), rewrite.Text))
                    continue;
                const std::string content = own.substr(0, item.Start) + rewrite.Text + own.substr(item.End);
                if (take(content, rewrite.Class, rewrite.What))
                    ++count;
            }
        }
        for (const TRewrite& rewrite : SignRewrites(own, before, after)) {
            if (SameValues(own, rewrite.Text))
                take(rewrite.Text, rewrite.Class, rewrite.What);
        }
        for (const TRewrite& rewrite : WorkingComputationRewrites(own, before, after))
            take(rewrite.Text, rewrite.Class, rewrite.What);
        const std::vector<TRewrite> computed = ComputedRewrites(own, before, after);
        for (const TRewrite& rewrite : computed) {
            if (SameValues(own, rewrite.Text))
                take(rewrite.Text, rewrite.Class, rewrite.What, computed.front().Text);
        }
    }
    // One box at a time.
    std::vector<std::string> written(contents.begin(), contents.end());
    for (std::size_t box = 0; box < n; ++box) {
        const std::string where = "box " + std::to_string(box + 1) + " " + quoted(contents[box]);
        for (const TBoxRewrite& rewrite : byBox[box]) {
            written[box] = rewrite.Content;
            add(textWith(written), where + " as " + quoted(rewrite.Content) + " (" + rewrite.What + ")",
                WritingClassName(rewrite.Class), true, {{box, &rewrite}});
        }
        written[box] = contents[box];
        const std::string& own = contents[box];
        // A "+" typed before a box that begins with a minus, where a term
        // begins or ends before it.
        if (!own.empty() && own.front() == '-' && HoldsValue(own)
            && writings_detail::TermBoundaryBefore(plainBefore(box)))
            add(textWith(written, box), where + " with \"+\" typed before the box", WritingClassName(EWritingClass::Signs),
                true, {});
        // A sign box's minus moved into the term box right after it, or
        // past the factors written between them (`+` and `(-9)` for `-`
        // and `9` in `?-?5*?9?`), where no power follows the term box.
        const bool factorsBetween =
            box + 2 < outside.size() && !outside[box + 1].empty() && !outside[box + 2].starts_with("^")
            && std::all_of(outside[box + 1].begin(), outside[box + 1].end(),
                           [](char c) { return Digit(c) || Letter(c) || c == ',' || c == '*'; });
        if (own == "-" && box + 1 < n && (outside[box + 1].empty() || factorsBetween) && HoldsValue(contents[box + 1])
            && contents[box + 1].front() != '-' && contents[box + 1].front() != '+') {
            for (const std::string sign : {"+", ""}) {
                written[box] = sign;
                written[box + 1] = factorsBetween ? "(-" + contents[box + 1] + ")" : "-" + contents[box + 1];
                add(textWith(written),
                    "boxes " + std::to_string(box + 1) + " and " + std::to_string(box + 2) + " " + quoted(own) + " "
                        + quoted(contents[box + 1]) + " as " + quoted(sign) + " " + quoted(written[box + 1])
                        + " (the sign box's minus moved into the term)",
                    WritingClassName(EWritingClass::Signs), factorsBetween, {});
            }
            written[box] = contents[box];
            written[box + 1] = contents[box + 1];
        }
        // A power's base box and its exponent's box as one power: the power
        // whole in the base box, the exponent's left empty (`b^{12}` for `b`
        // and `12`); a letter base with an exponent of one (`x^{1}`,
        // `{x/1}`); a power of a power (`x^{2}` and `3` for `x` and `6`).
        if (box + 2 < outside.size() && outside[box + 1] == "^{" && outside[box + 2].starts_with("}")
            && HoldsValue(own) && PowerExponent(contents[box + 1])) {
            const long long exponent = *PowerExponent(contents[box + 1]);
            const bool alone = (own.size() == 1 && Letter(own[0])) || std::all_of(own.begin(), own.end(), Digit);
            const std::string base = alone ? own : "(" + own + ")";
            std::vector<std::pair<std::string, std::string>> powers = {{base + "^{" + contents[box + 1] + "}", ""}};
            if (own.size() == 1 && Letter(own[0])) {
                powers.push_back({own + "^{1}", contents[box + 1]});
                powers.push_back({"{" + own + "/1}", contents[box + 1]});
            }
            for (const long long k : {2LL, 3LL}) {
                if (exponent % k == 0 && exponent / k != 1 && exponent / k != -1 && exponent / k != 0) {
                    powers.push_back({base + "^{" + std::to_string(k) + "}", std::to_string(exponent / k)});
                    break;
                }
            }
            for (const auto& [power, rest] : powers) {
                written[box] = power;
                written[box + 1] = rest;
                add(textWith(written),
                    "boxes " + std::to_string(box + 1) + " and " + std::to_string(box + 2) + " " + quoted(own) + " "
                        + quoted(contents[box + 1]) + " as " + quoted(power) + " " + quoted(rest)
                        + " (the power's boxes as one power)",
                    WritingClassName(EWritingClass::PowerBoxes), true, {});
            }
            written[box] = contents[box];
            written[box + 1] = contents[box + 1];
        }
    }
    // Boxes next to each other (nothing between them) are not rewritten
    // together: each box's neighbours stay the right contents.
    const auto nextTo = [&](std::size_t a, std::size_t b) {
        for (std::size_t i = a + 1; i <= b; ++i) {
            if (!outside[i].empty() || (i < b && !contents[i].empty()))
                return false;
        }
        return true;
    };
    const auto firstOf = [&](std::size_t box, EWritingClass writingClass) -> const TBoxRewrite* {
        for (const TBoxRewrite& rewrite : byBox[box]) {
            if (rewrite.Class == writingClass)
                return &rewrite;
        }
        return nullptr;
    };
    // Every box in one class at once.
    for (std::size_t c = 0; c < static_cast<std::size_t>(EWritingClass::Count); ++c) {
        const auto writingClass = static_cast<EWritingClass>(c);
        std::vector<std::pair<std::size_t, const TBoxRewrite*>> chosen;
        std::string what;
        for (std::size_t box = 0; box < n; ++box) {
            const TBoxRewrite* rewrite = firstOf(box, writingClass);
            if (rewrite == nullptr || (!chosen.empty() && nextTo(chosen.back().first, box)))
                continue;
            chosen.push_back({box, rewrite});
            written[box] = rewrite->Content;
            what += (what.empty() ? "" : ", ") + std::string("box ") + std::to_string(box + 1) + " as "
                    + quoted(rewrite->Content);
        }
        if (chosen.size() >= 2)
            add(textWith(written), "every box at once: " + what + " (" + WritingClassName(writingClass) + ")",
                std::string(WritingClassName(writingClass)) + " (every box)", true, chosen);
        written.assign(contents.begin(), contents.end());
    }
    // A few sets of two and of three boxes, each box in a class of its own
    // where it has one (none next to another).
    const auto otherClass = [&](std::size_t box, std::initializer_list<EWritingClass> taken) -> const TBoxRewrite& {
        for (const TBoxRewrite& rewrite : byBox[box]) {
            if (std::find(taken.begin(), taken.end(), rewrite.Class) == taken.end())
                return rewrite;
        }
        return byBox[box].front();
    };
    const auto together = [&](const std::vector<std::pair<std::size_t, const TBoxRewrite*>>& boxes) {
        std::string what;
        std::string classes;
        for (const auto& [box, rewrite] : boxes) {
            written[box] = rewrite->Content;
            what += (what.empty() ? "" : ", ") + std::string("box ") + std::to_string(box + 1) + " as "
                    + quoted(rewrite->Content) + " (" + rewrite->What + ")";
            classes += (classes.empty() ? "" : ", ") + std::string(WritingClassName(rewrite->Class));
        }
        const bool added = add(textWith(written), what,
                               (boxes.size() == 2 ? "two boxes (" : "three boxes (") + classes + ")", true, boxes);
        written.assign(contents.begin(), contents.end());
        return added;
    };
    std::size_t pairs = 0;
    for (std::size_t a = 0; a < n && pairs < MostPairs; ++a) {
        for (std::size_t b = a + 1; b < n && pairs < MostPairs; ++b) {
            if (byBox[a].empty() || byBox[b].empty() || nextTo(a, b))
                continue;
            const TBoxRewrite& first = byBox[a][pairs % byBox[a].size()];
            if (together({{a, &first}, {b, &otherClass(b, {first.Class})}}))
                ++pairs;
        }
    }
    std::size_t triples = 0;
    for (std::size_t a = 0; a < n && triples < MostTriples; ++a) {
        for (std::size_t b = a + 1; b < n && triples < MostTriples; ++b) {
            for (std::size_t c = b + 1; c < n && triples < MostTriples; ++c) {
                if (byBox[a].empty() || byBox[b].empty() || byBox[c].empty() || nextTo(a, b) || nextTo(b, c))
                    continue;
                const TBoxRewrite& first = byBox[a][triples % byBox[a].size()];
                const TBoxRewrite& second = otherClass(b, {first.Class});
                if (together({{a, &first}, {b, &second}, {c, &otherClass(c, {first.Class, second.Class})}}))
                    ++triples;
            }
        }
    }
    return found;
}

}  // namespace kolvik::test
