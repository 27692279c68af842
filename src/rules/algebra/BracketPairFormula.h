#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "model/Arithmetic.h"
#include "model/Avaldis.h"
#include "model/CommonTypes.h"
#include "rules/algebra/FormulaTemplate.h"
#include "rules/Rule.h"
#include "rules/RuleObject.h"

namespace kolvik {

// What the product formulas on two marked brackets share (a sum times a
// difference, a binomial times the matching trinomial giving a sum or
// difference of cubes): the search for a suitable pair of brackets in one
// product, the first steps of the marking check and the preparation of the
// result, which takes the place of the two brackets.

// Whether two brackets of monomials of one product suit the formula.
using TBracketPairTest = std::function<bool(const TAvaldis& p, const TAvaldis& q)>;

// The first pair (depth first, a product before its descendants, lowest
// first index, then lowest second index) of brackets of monomials of one
// product that passes the test: their two spans; empty when there is none.
// The brackets need not stand side by side.
TSelections FindBracketPair(const TAvaldis& expression, const TBracketPairTest& test);

// Error codes of the common marking checks.
struct TBracketPairMarkCodes {
    int32_t NothingMarked;       // nothing marked
    int32_t TooFew;              // fewer than two parts
    int32_t NotInProduct;        // the first part is not a factor of a product
    int32_t OtherProduct;        // a part of another product
    int32_t LoneSign;            // a sign marked without what follows it
    int32_t Unsuitable;          // neither a sign nor a bracket of monomials
    int32_t NotTwoBrackets;      // not exactly two brackets of monomials
    int32_t SumWithoutBrackets;  // the content of a bracket marked without them
};

// The two marked brackets, after the common checks; raises
// ERuleMarkException at the first failed one.
struct TBracketPair {
    const TAvaldis* First = nullptr;
    const TAvaldis* Second = nullptr;
};
TBracketPair CheckBracketPairMarks(TAvaldis& expression, const TBracketPairMarkCodes& codes);

// The operation a bracket stands under in its product: the last "*" or ":"
// in front of it is ":".
bool IsDivisorBracket(const TAvaldis& bracket);
// The terms of the sum a bracket holds; empty for anything else.
TAvaldisRefs BracketTerms(const TAvaldis& bracket);

// The marked brackets ready for the result: the two brackets in marking
// order, the numeric factor the other marked parts contribute (with a
// leading sign taken out in front of the result) and the placement.
struct TBracketPairResult {
    const TAvaldis* P = nullptr;
    const TAvaldis* Q = nullptr;
    TSmartArv Coefficient;
    TFormulaPlacement Placement;
};
TBracketPairResult PrepareBracketPair(TAvaldis& expression, int32_t inputMode, const TRuleObject* object);

// The product term of the result: the coefficient times the values of the
// base and its partner, with the base's variables raised to the power.
TFormulaTerm BracketPairTerm(const TSmartArv& coefficient, const TAvaldis& base, const TAvaldis& partner,
                             int64_t power);

// The step parameter of a bracket pair formula: (-1, -1) in modes 0 and 2;
// in mode 1 one slot shown, two terms.
template <class TObject>
void MakeBracketPairParameter(int32_t inputMode, std::unique_ptr<TRuleObject>& object)
{
    if (inputMode == InputModeVaba || inputMode == InputModeOsaline)
        object = std::make_unique<TObject>(-1, -1);
    else if (inputMode == InputModeStruktuurne)
        object = std::make_unique<TObject>(1, 2);
}

}  // namespace kolvik
