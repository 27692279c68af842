#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "model/Arithmetic.h"
#include "model/Avaldis.h"
#include "model/VarPows.h"

namespace kolvik {

// Routines shared by the rules that combine or multiply out monomials: what
// the marked factors of one product or quotient contribute to the coefficient
// and to the variable part of the result.
//
// A marked factor list holds, in text order, marked parts of one product or
// quotient (TKorJag): perhaps the product's leading "+" or "-" first, its
// operator signs "*" and ":" and its factors. The product walked is the parent
// of the first element after a leading sign; elements that are not its
// children are never matched. Walking the product, "*" switches to multiplying
// (adding exponents) and ":" to dividing (subtracting them); the walk starts
// multiplying.

// What the rules do differently with the factors of a list.
struct TMonomialVariant {
    // MarkedCoefficient: a factor that passes this test contributes nothing.
    // Empty: every factor that is not a sign is evaluated.
    std::function<bool(const TAvaldis& factor)> SkipFactor;
    // MarkedVarPows: true, every bracket adds the variable part of what it
    // holds; false, a bracket of monomials adds nothing and any other bracket
    // adds what it holds. Either way what a bracket holds is read with all its
    // bracket levels taken off.
    bool EveryBracketAddsContent = false;
    // The terms of a bracket of monomials (and the fractions MarkedVarPows
    // reads by their numerator) pass this test. Empty: TRule::IsMonomial
    // with a signed bracket judged by its content.
    std::function<bool(const TAvaldis& term)> TermMonomial;
    // MarkedVarPows: a fraction that passes TermMonomial adds the variable
    // part of its numerator.
    bool FractionAddsNumerator = false;
};

// The common form: a bracket of monomials is passed over by both routines.
TMonomialVariant BaseMonomialVariant();
// Multiplying and dividing monomials: every factor counts, every bracket adds
// what it holds.
TMonomialVariant KorjagMonomialVariant();
// Opening brackets with a number factor: monomials may be written as
// fractions with an integer denominator ({3x/4}, {a^{2}/2}); a fraction
// factor contributes its value to the coefficient and its numerator's
// variables to the variable part.
const TMonomialVariant& FractionMonomialVariant();
const TMonomialVariant& BaseVariant();

// A monomial under the variant's test.
bool IsVariantMonomial(const TAvaldis* node, const TMonomialVariant& variant);
// A monomial, or a fraction whose numerator is one (again allowing
// fractions) and whose denominator is an integer.
bool IsMonomialAllowingFractions(const TAvaldis* node);
// A fraction with a monomial (allowing fractions) over an integer.
bool IsMonomialFraction(const TAvaldis& node);

// The node with all enclosing bracket levels taken off; nullptr for a bracket
// that holds nothing.
const TAvaldis* StripBrackets(const TAvaldis* node);
// A bracket around a sum whose every term is a monomial (a signed bracket
// around a monomial counts; "*" is allowed between factors). An empty sum passes.
bool IsBracketOfMonomials(const TAvaldis* node);
bool IsBracketOfMonomials(const TAvaldis* node, const TMonomialVariant& variant);
// A sum standing directly in a bracket whose every term is a monomial: the
// content of a bracket of monomials marked without its brackets.
bool IsSumOfMonomialsInBrackets(const TAvaldis* node, const TMonomialVariant& variant);
// The number of terms of the bracket's content (1 for content that is no
// sum, 0 for none).
int32_t BracketTermCount(const TAvaldis* node);

// The numeric factor the listed parts contribute to their product: -1 after a
// leading "-", times or divided by the value of each listed factor (a variable
// counts as 1). Raises EArithmException on overflow or a division by a factor
// of value 0.
TSmartArv MarkedCoefficient(const TAvaldisRefs& list, const TMonomialVariant& variant);
// The variable part the listed parts contribute; a leading sign has no effect.
// Raises EArithmException when an exponent overflows.
TVarPows MarkedVarPows(const TAvaldisRefs& list, const TMonomialVariant& variant);
// Adds (add) or subtracts the variable exponents of one factor into pows: a
// variable or a power of a variable by its own exponent, a product by the
// variable part of all its children; anything else adds nothing. A failure
// while a product's variable part is collected is ignored (what was added
// before it stays).
// The variable part of one term (any node, with or without a parent): a
// product by all its children (its own signs honoured), anything else as a
// one-element list.
TVarPows TermVarPows(const TAvaldis& term, const TMonomialVariant& variant);
void AddFactorPowers(const TAvaldis& node, TVarPows& pows, bool add, const TMonomialVariant& variant);
// Adds or subtracts the exponent of a single variable (1) or of a power of a
// variable (the exponent's integer value). Any other node raises EInvalidCast.
void AddLeafPowers(const TAvaldis& node, TVarPows& pows, bool add);
// Adds every entry of from, its exponent multiplied by factor, into into
// (nothing for a factor of 0). A product beyond the 64-bit range raises
// EArithmException (code 0).
void AddScaledPowers(const TVarPows& from, int64_t factor, TVarPows& into);

// The node that writes a coefficient value >= 0 in a result: a number when
// the value is a finite decimal, a mixed number when it is an improper
// fraction, otherwise a fraction.
std::unique_ptr<TAvaldis> CoefficientNode(const TSmartArv& value);
// The node that writes an exponent in a result: the number e, or for e < 0 a
// product of a sign "-" and the number |e|.
std::unique_ptr<TAvaldis> ExponentNode(int64_t exponent);

}  // namespace kolvik
