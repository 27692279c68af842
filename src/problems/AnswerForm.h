#pragma once

#include <cstdint>
#include <string>

#include "model/AnswerWriting.h"
#include "model/CommonTypes.h"

namespace kolvik {

class TAvaldis;

// The form of a type's answer past the type's own final check: the one
// definition the final check (TProblem::CheckFinal, and so the answer, the
// rule-choice help and solving to the end) judges answers by. Each type's
// descriptor row names its form (TProblemDescriptor::AnswerForm), one of the
// forms below. An answer the type's own check takes must have
// - no writing that no answer takes (model/AnswerWriting.h: a "*" between
//   factors written side by side, a decimal ending in a zero, a bracket that
//   holds nothing that needs it, a sign before a fraction with a sign
//   inside), each refused with its own code;
// - where the type answers "letter = number", the letter alone on its side
//   against a number, refused with LetterAloneCode, whose text says so (of
//   an inequality where the type answers one), or with NeedlessPlusCode
//   where a "+" before a side is all that keeps it from so standing;
// - no operation of numbers alone left that the type's rules do
//   (OperationsLeft: a product or quotient, a sum or difference, a power,
//   in a fraction's parts too: `{2*2/7}`, `{3/2*2*2}`, `4+4`, `2^{3}`),
//   each kind refused with its own code. A type's own check names the rule
//   that goes on; where none can take such an operation (no rule of type
//   17 multiplies, so rule 6 cannot add `{3/7}+{2*2/7}`) it would take the
//   answer with the operation left.
// Nothing more: whatever else the answer is (a fraction in lowest terms, a
// collected polynomial, ...) is the type's own check's matter, which takes
// what its rules leave nothing to do on. The mixed numbers out of their
// form (MixedNumberFormCode) every type's final check refuses before these.

// Where the type answers "letter = number".
enum class TLetterAlone {
    None,
    AgainstNumber,    // the letter alone on the left, a number on the right
    DividedEquation,  // ... or a sum on the left (type 10 divides a sum by its terms' common factor too)
    System,           // each equation of the system "letter = number"
};

struct TAnswerForm {
    // The writing is judged (the test type judges nothing, as a row that
    // names no form).
    bool Judged = false;
    // The answer is the task's terms as the task writes them, moved (the
    // types that exchange the sides or move the terms): only the writings
    // beyond as many of each kind as the task has are its own.
    bool TaskTermsKept = false;
    // The answer is rounded to the places its parameter asks for: their
    // zeros stay (9,60).
    bool DecimalPlacesKept = false;
    TLetterAlone Letter = TLetterAlone::None;
    // The answer is an inequality (what to write is shown as one).
    bool Inequality = false;
    // The answer is written with powers whatever their base (the laws of
    // powers: 2^{7}, a^{6}*2^{2}; rule 52 among the buttons of types 51 and
    // 52 computes a number's power, which their answers need not).
    bool PowersKept = false;
};

// The forms the rows name.
namespace answer_forms {

constexpr TAnswerForm Nothing{};
constexpr TAnswerForm WritingOnly{.Judged = true};
constexpr TAnswerForm TaskTermsMoved{.Judged = true, .TaskTermsKept = true};
constexpr TAnswerForm DecimalPlaces{.Judged = true, .DecimalPlacesKept = true};
constexpr TAnswerForm LetterAgainstNumber{.Judged = true, .Letter = TLetterAlone::AgainstNumber};
constexpr TAnswerForm LetterAgainstNumberInequality{.Judged = true, .Letter = TLetterAlone::AgainstNumber,
                                                    .Inequality = true};
constexpr TAnswerForm DividedEquation{.Judged = true, .Letter = TLetterAlone::DividedEquation};
constexpr TAnswerForm SolvedSystem{.Judged = true, .Letter = TLetterAlone::System};
constexpr TAnswerForm Powers{.Judged = true, .PowersKept = true};

}  // namespace answer_forms

// The code the answer is refused with for being out of the form
// (ProblemMessages.h: ProductSignCode, DecimalZerosCode,
// NeedlessBracketCode, FractionSignCode, LetterAloneCode, NeedlessPlusCode, then
// ProductLeftCode, SumLeftCode, PowerLeftCode), -1 when it has it. task is
// the task the answer was reached from (its decimals written with their
// zeros the answer may keep; null when unknown), parameters its parameters
// (a letter's value written with its zeros), rules the type's rules (its
// buttons and extra rules: which operations left it judges). Reads the
// trees as written and charges no work.
int32_t AnswerFormCode(const TAnswerForm& form, const TIntegers& rules, const TAvaldis& answer, const TAvaldis* task,
                       const TTStrings& parameters);
// The same with the form of the type's row; -1 for a type without a row.
int32_t AnswerFormCode(int32_t problemType, const TAvaldis& answer, const TAvaldis* task,
                       const TTStrings& parameters);

// The writings no answer takes that the form judges in the answer
// (model/AnswerWriting.h), the task's own set aside as the form says; none
// for a form that judges nothing. Charges no work.
TAnswerWritingFaults JudgedWritingFaults(const TAnswerForm& form, const TAvaldis& answer, const TAvaldis* task,
                                         const TTStrings& parameters);

// The operations of numbers alone an answer holds, by kind: a product or
// quotient of two numbers (`2*2`, `8:2`, `2*{1/3}`), a sum or difference
// with two numbers among its terms (`4+4`, `3+{6/13}`, `x+2-3`), a power
// of a number to a number (`2^{3}`); a number being digits, a fraction of
// digits or a mixed number, behind signs and in brackets or not. Each
// product, sum or power counts once, wherever it stands (in a fraction's
// numerator or denominator, a bracket, an exponent).
struct TNumberOperations {
    int32_t Products = 0;
    int32_t Sums = 0;
    int32_t Powers = 0;

    int32_t Total() const { return Products + Sums + Powers; }
};
TNumberOperations NumberOperations(const TAvaldis& answer);
// Those of them the type's rules do (`rules`: its buttons and extra
// rules), left in the answer: a product or quotient, and a power (a
// number multiplied by itself), in every type whose answer the form judges, as
// every such type's rules compute numbers by multiplying or dividing them
// (reducing, expanding, converting a number, multiplying one), but for
// the powers of a form that keeps them; a sum or difference where rule 6
// adds numbers. None where the answer keeps the task's terms (their
// operations are the task's, and moving them writes sums of numbers no
// rule of those types adds); no sum where no rule adds numbers (type 8
// multiplies the sides into `-3z-2+4+2z-60z=-16`, type 59 takes a common
// factor out into `-x^{3}(6+5)`). Reads the tree as written and charges no
// work.
TNumberOperations OperationsLeft(const TAnswerForm& form, const TIntegers& rules, const TAvaldis& answer);

// The letter alone on its side as the form asks (true for a form that asks
// nothing of it): a relation whose left side is the letter and whose right
// side is a number as written (an integer, a decimal, a fraction of integers
// or a mixed number, behind a "-" or not; its form is the type's check's
// matter), or a relation of two such numbers, or of a product with the
// factor 0 against one (the states whose answer every number solves or none
// does); DividedEquation takes a sum on the left as well; System asks each
// equation of a system for "letter = number".
bool HasLetterAlone(TLetterAlone letter, const TAvaldis& answer);

// The text of LetterAloneCode for the type's row: what to write, in the
// current language, with an inequality's example where the type answers
// one; empty for a type that does not answer "letter = number".
std::string LetterAloneText(int32_t problemType);

}  // namespace kolvik
