#pragma once

#include <cstdint>
#include <memory>

#include "model/Avaldis.h"
#include "model/CommonTypes.h"
#include "rules/algebra/FormulaResultCheck.h"
#include "rules/MonomialRoutines.h"
#include "rules/RuleObject.h"

namespace kolvik {

// Multiplying out one bracket of monomials with the monomial factors marked
// beside it in the same product or quotient (divided by those after ":"):
// the search, the marking check and the result shared by the rule on
// polynomials times monomials and the rule opening brackets with a number
// factor. The two differ in what counts as a monomial (the variant), in
// their error codes and in the template of modes 1 and 2.

// Error codes of the marking check (-1: the rule has no such check).
struct TBracketMarkCodes {
    int32_t NotOneProduct;      // more than one node marked, the first a product
    int32_t NothingMarked;      // nothing, or an empty product
    int32_t OtherParent;        // a part of another product
    int32_t NeitherKind;        // neither a monomial nor a bracket of monomials
    int32_t SecondBracket;      // two brackets of monomials
    int32_t BracketMissing;     // no bracket of monomials marked
    int32_t MonomialMissing;    // no monomial marked
    int32_t BracketDivisor;     // the bracket stands after ":"
    int32_t LoneSign;           // a sign marked without what follows it
    int32_t SumWithoutBrackets; // the content of a bracket marked without them
    int32_t MonomialInBrackets; // a monomial marked inside its own brackets
};

// The first product (depth first) with a monomial factor and a bracket of
// monomials in multiplying position: the spans of all its monomial factors
// and of the first such bracket. divisorRequired: the product must also
// divide by a monomial.
TSelections FindMonomialTimesBracket(const TAvaldis& expression, const TMonomialVariant& variant,
                                     bool divisorRequired);

// Raises ERuleMarkException at the first wrong mark.
void CheckMonomialTimesBracketMarks(TAvaldis& expression, const TMonomialVariant& variant,
                                    const TBracketMarkCodes& codes);

// Replaces the marked parts by the result template. slots: mode 1 term
// slots (below 0: every term); exponentBoxes: mode 2 asks for exponents.
void ApplyMonomialTimesBracket(std::unique_ptr<TAvaldis>& expression, int32_t inputMode, int32_t slots,
                               bool exponentBoxes, const TMonomialVariant& variant);

// The marked parts as the rules read them: the children of a product marked
// whole, else the marked nodes.
TAvaldisRefs MarkedFactorList(const TAvaldisRefs& marked);
// The marked parts a marking check walks: the children of a product marked
// alone, else the marked nodes. Nothing marked (or an empty product) raises
// ERuleMarkException(nothingMarked); more than one node, the first a
// product, raises notOneProduct with the second one's span.
TAvaldisRefs MarkedPartsToCheck(TAvaldis& expression, int32_t nothingMarked, int32_t notOneProduct);
// The last "*" or ":" among the children of parent in front of child `at`
// is ":".
bool DividedAt(const TAvaldis& parent, int at);

// The error codes, the same in KORRUT_YKS_HULK_ERRORS and AVA_SULUD_ERRORS; ownBrackets: the check of a
// monomial marked inside its own brackets; counts: the slot-count and
// exponent-box checks.
TBracketMarkCodes MonomialBracketMarkCodes(bool ownBrackets);
TFormulaCheckCodes MonomialBracketTypedCodes(bool counts);

}  // namespace kolvik
