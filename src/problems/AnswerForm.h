#pragma once

#include <cstdint>
#include <string>

#include "model/AnswerWriting.h"
#include "model/CommonTypes.h"
#include "problems/AnswerShapes.h"
#include "texts/keeled.h"

namespace kolvik {

class TAvaldis;

// The form of a type's answer: the one definition the final check
// (TProblem::CheckFinal, and so the answer, the rule-choice help and
// solving to the end) and the tests' sweeps judge answers by. Each type's
// descriptor row names its form (TProblemDescriptor::AnswerForm), one of the
// forms below. Past the type's own final check an answer must have
// - no writing that no answer takes (model/AnswerWriting.h: a "*" between
//   a number and a letter or between letters, a decimal ending in a zero, a
//   bracket that holds nothing that needs it, a sign before a fraction with
//   a sign inside), each refused with its own code;
// - the shape of the type's answer (AnswerShapes.h: a number in lowest
//   terms, a collected polynomial, "letter = number", a solved system,
//   ...), refused with AnswerShapeCode, whose text says that shape.
// The mixed numbers out of their form (MixedNumberFormCode) every type's
// final check refuses before these. What depends on the task beyond its
// parameters (the sides of types 3 and 29 exchanged, the common denominator
// of type 20) is the type's own check.

// The shape a type's answer takes.
enum class TAnswerShape {
    None,                 // the writing alone
    OverDenominator,      // a fraction over the denominator of the first parameter (type 1)
    Number,               // one number of the form's number form
    Polynomial,           // a collected polynomial, or a relation of two
    PolynomialAsWritten,  // ... whose monomials may keep a letter twice, as the task wrote it
    Factored,             // a common factor before a bracket
    PowerResult,          // a monomial, or a fraction of two without a common letter
    CollectedRelation,    // one letter term on the left, a number on the right
    TermsMoved,           // the letter terms on the left, the numbers on the right
    NoFractions,          // no fraction left
    LetterAgainstNumber,  // the letter alone on the left, a number of the number form on the right
    DividedEquation,      // ... where the left side is one term (type 10 divides a sum by a common factor too)
    Tidy,                 // fractions of numbers proper, reduced and without a sign inside
    ExpressedLetter,      // the first parameter's letter alone on the left, not on the right
    ExpressedTidy,        // ... and the right side tidy
    SolvedSystem,         // each equation "letter = number" of the number form
    NormalForm,           // letter terms of integer coefficients against an integer
    DecimalPlaces,        // a decimal of at most the first parameter's places, its zeros kept
};

struct TAnswerForm {
    TAnswerShape Shape = TAnswerShape::None;
    TNumberForm Numbers = {};
    // The text of AnswerShapeCode; none for TAnswerShape::None.
    TAddedMsg Text = TAddedMsg::Count;
    // The writing and the shape are judged (the test type judges nothing,
    // as a row that names no form).
    bool Judged = false;
    // The answer is the task's terms as the task writes them, moved (the
    // types that exchange the sides or move the terms): only the writings
    // beyond as many of each kind as the task has are its own.
    bool TaskTermsKept = false;
};

// The forms the rows name.
namespace answer_forms {

constexpr TNumberForm FractionNumber{false, true, true, false};   // an integer or a fraction
constexpr TNumberForm ImproperNumber{false, true, true, true};    // ... or a mixed number
constexpr TNumberForm ReducedNumber{false, true, false, true};    // an integer, a proper fraction or a mixed number
constexpr TNumberForm AnyNumber{true, true, false, true};         // ... or a decimal
constexpr TNumberForm DecimalNumber{true, false, false, false};   // an integer or a decimal
constexpr TNumberForm IntegerNumber{false, false, false, false};  // an integer

// A judged form of the shape, its text and the number form its numbers take.
constexpr TAnswerForm Shaped(TAnswerShape shape, TAddedMsg text, TNumberForm numbers = {})
{
    return {.Shape = shape, .Numbers = numbers, .Text = text, .Judged = true};
}

constexpr TAnswerForm Nothing{};
constexpr TAnswerForm WritingOnly{.Judged = true};
constexpr TAnswerForm TaskTermsMoved{.Judged = true, .TaskTermsKept = true};
constexpr TAnswerForm OverDenominator = Shaped(TAnswerShape::OverDenominator, TAddedMsg::ShapeOverDenominator);
constexpr TAnswerForm FractionOrInteger =
    Shaped(TAnswerShape::Number, TAddedMsg::ShapeFractionNumber, FractionNumber);
constexpr TAnswerForm ImproperKept = Shaped(TAnswerShape::Number, TAddedMsg::ShapeImproperNumber, ImproperNumber);
constexpr TAnswerForm Reduced = Shaped(TAnswerShape::Number, TAddedMsg::ShapeReducedNumber, ReducedNumber);
constexpr TAnswerForm AnyReduced = Shaped(TAnswerShape::Number, TAddedMsg::ShapeAnyNumber, AnyNumber);
constexpr TAnswerForm DecimalOrInteger = Shaped(TAnswerShape::Number, TAddedMsg::ShapeDecimalNumber, DecimalNumber);
constexpr TAnswerForm Integer = Shaped(TAnswerShape::Number, TAddedMsg::ShapeIntegerNumber, IntegerNumber);
constexpr TAnswerForm Polynomial = Shaped(TAnswerShape::Polynomial, TAddedMsg::ShapePolynomial);
constexpr TAnswerForm PolynomialAsWritten = Shaped(TAnswerShape::PolynomialAsWritten, TAddedMsg::ShapePolynomial);
constexpr TAnswerForm Factored = Shaped(TAnswerShape::Factored, TAddedMsg::ShapeFactored);
constexpr TAnswerForm PowerResult = Shaped(TAnswerShape::PowerResult, TAddedMsg::ShapePowerResult);
constexpr TAnswerForm CollectedRelation =
    Shaped(TAnswerShape::CollectedRelation, TAddedMsg::ShapeCollectedRelation);
constexpr TAnswerForm TermsMoved{.Shape = TAnswerShape::TermsMoved,
                                 .Text = TAddedMsg::ShapeTermsMoved,
                                 .Judged = true,
                                 .TaskTermsKept = true};
constexpr TAnswerForm NoFractions = Shaped(TAnswerShape::NoFractions, TAddedMsg::ShapeNoFractions);
constexpr TAnswerForm LetterAgainstNumber =
    Shaped(TAnswerShape::LetterAgainstNumber, TAddedMsg::ShapeLetterAgainstNumber, AnyNumber);
constexpr TAnswerForm DividedEquation =
    Shaped(TAnswerShape::DividedEquation, TAddedMsg::ShapeLetterAgainstNumber, AnyNumber);
constexpr TAnswerForm Tidy = Shaped(TAnswerShape::Tidy, TAddedMsg::ShapeTidy);
constexpr TAnswerForm ExpressedLetter = Shaped(TAnswerShape::ExpressedLetter, TAddedMsg::ShapeExpressedLetter);
constexpr TAnswerForm ExpressedTidy = Shaped(TAnswerShape::ExpressedTidy, TAddedMsg::ShapeExpressedTidy);
constexpr TAnswerForm SolvedSystem = Shaped(TAnswerShape::SolvedSystem, TAddedMsg::ShapeSolvedSystem, AnyNumber);
constexpr TAnswerForm NormalForm = Shaped(TAnswerShape::NormalForm, TAddedMsg::ShapeNormalForm);
constexpr TAnswerForm DecimalPlaces = Shaped(TAnswerShape::DecimalPlaces, TAddedMsg::ShapeDecimalPlaces);

}  // namespace answer_forms

// The code the answer is refused with for being out of the form
// (ProblemMessages.h: ProductSignCode, DecimalZerosCode,
// NeedlessBracketCode, FractionSignCode, AnswerShapeCode), -1 when it has it.
// task is the task the answer was reached from (its decimals written with
// their zeros the answer may keep; null when unknown), parameters its
// parameters (type 1's denominator, type 39's places, types 40 and 57's
// letter). Reads the trees as written and charges no work.
int32_t AnswerFormCode(const TAnswerForm& form, const TAvaldis& answer, const TAvaldis* task,
                       const TTStrings& parameters);
// The same with the form of the type's row; -1 for a type without a row.
int32_t AnswerFormCode(int32_t problemType, const TAvaldis& answer, const TAvaldis* task,
                       const TTStrings& parameters);

// The writings no answer takes that the form judges in the answer
// (model/AnswerWriting.h), the task's own set aside as the form says; none
// for a form that judges nothing. Charges no work.
TAnswerWritingFaults JudgedWritingFaults(const TAnswerForm& form, const TAvaldis& answer, const TAvaldis* task,
                                         const TTStrings& parameters);

// The text of AnswerShapeCode for the type's row: the shape its answer
// takes, in the current language; empty for a type without a shape of its
// own.
std::string AnswerShapeText(int32_t problemType);

}  // namespace kolvik
