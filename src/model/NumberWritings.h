#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kolvik {

// A number as a learner writes it in a box, read apart from the parser:
// its notation (runs of signs, leading zeros, a decimal's zeros, brackets,
// spaces) and its plain writing. The session judges a typed result with
// these; they hang on nothing but the text.

// A sign of a term ("+", "-").
inline bool IsSignChar(char c)
{
    return c == '+' || c == '-';
}

// A text as the parser reads it where a learner wrote a number otherwise
// than it is written: each run of "+" and "-" as one sign ("-" for an odd
// number of "-": `+-9` is -9, `--9` is 9) and a number without leading
// zeros (`02` is 2, `00,5` is 0,5). Nothing else is changed.
std::string ReadableNumbers(const std::string& text);

// The operation sign "*" or ":" a box's content starts with, where it has
// one (the sign that joins its value to the factor before it); else empty.
std::string_view OperationSign(std::string_view content);

// A box's content with its value in brackets, an operation sign it starts
// with before them (`*-3` as `*(-3)`): as the checks read a box's value
// that reads only so where it stands. The content as it is where it holds
// no value after its sign.
std::string ValueInBrackets(const std::string& content);

// A box's content as a writing of one number, written plain: brackets
// around a value dropped (`(2)`, `-({1/2})`), each run of signs joined into
// one sign, the signs of a fraction's numerator and denominator taken
// before it (`{-23/4}`); zero has no sign; spaces, leading zeros and a
// decimal's zeros at its end are dropped (`2,0` is 2, `{04/4}` is {4/4}).
// An operation sign "*" or ":" the content starts with stays before it.
// The numbers' forms are kept: a decimal, a fraction (whole or not), a
// mixed number (its parts digits only). nullopt where the content is no
// writing of one number (a letter, an operation between numbers, a mixed
// number with a sign inside, a bracket not closed, nothing).
std::optional<std::string> PlainNumberWriting(const std::string& content);
// A box's content with each number in it written plain: one number as
// PlainNumberWriting writes it; else, around letters, powers and operations,
// the signs it starts with joined into one as there (`--8b` as `8b`,
// `+-08b` as `-8b`), every other run of signs joined, and each number's
// leading zeros, its decimal's zeros at its end and spaces dropped
// (`-08b^{15}` as `-8b^{15}`, `2,50x^{02}` as `2,5x^{2}`). Brackets and the
// numbers' forms are kept.
std::string NumbersWrittenPlain(const std::string& content);
// A box's content as a writing of one whole number (PlainNumberWriting, its
// value whole: `08`, `(8)`, `+-8`, `8,0`, `{16/2}`), written as its digits,
// a minus before a negative one; nullopt where it is none.
std::optional<std::string> WholeNumberDigits(const std::string& content);
// A mixed number written as the sum of its whole part and its fraction
// (`1+{19/42}`, `-2-{1/3}`) as the mixed number (`1{19/42}`, `-2{1/3}`);
// nullopt where the content is no such sum.
std::optional<std::string> MixedNumberOfSum(const std::string& content);
// A box's content is a writing of the number zero (`0`, `{0/1}`, `-0,0`,
// `(0)`): a value with no opposite sign.
bool WritesZero(const std::string& content);

// The kinds of notation a writing may add to a value's, each taken away.
// Numbers without their leading zeros: a zero not after a digit or a
// decimal comma, before another digit.
std::string WithoutLeadingZeros(const std::string& text);
// Decimals without their zeros at the end (`2,50` as 2,5, `2,0` as 2).
std::string WithoutDecimalZeros(const std::string& text);
// The text without a "+" nothing needs: at its start, after a bracket's,
// a relation's, a fraction's part's or an exponent's start, before a value.
std::string WithoutNeedlessPlus(const std::string& text);
// The text without brackets around a lone value (a number, letters and
// their powers, a monomial written side by side, with one sign or none)
// where they hold nothing apart: not before a power's sign or what would
// join the value, nor, for a signed value, after an operation's sign, a
// power's or a fraction's brace, nor, for a fraction, after a digit (where
// it would be a mixed number's fraction part: `9({0/2})`).
std::string WithoutLoneValueBrackets(const std::string& text);

// The text with a decimal written from its comma (`,5`, `-,5`, `(,5`) given
// the zero before it (`0,5`): a comma after no digit, letter or bracket's
// end, before a digit.
std::string DecimalsWithWholeZero(const std::string& text);

// The text with each decimal whose digits the exact arithmetic holds only
// without its zeros at the end written without them (`0,5000000000000000000`
// as `0,5`, `2,00000000000000000000` as `2`): its value read as it means.
std::string DecimalsWithinArithmetic(const std::string& text);

// Whether the text holds a number of more digits than the exact arithmetic
// holds, a decimal's zeros at its end not counted (`22222222222222222222`,
// twenty digits): no value of it can be read.
bool HoldsNumberBeyondArithmetic(const std::string& text);

}  // namespace kolvik
