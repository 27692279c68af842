#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/Arithmetic.h"
#include "model/Avaldis.h"
#include "model/VarPows.h"
#include "rules/RuleObject.h"

namespace kolvik {

// The result of the formula rules (a polynomial times a monomial, two
// polynomials multiplied, brackets opened, the product formulas): a sum of
// monomials in a bracket that takes the place of the marked parts, with the
// input boxes of the input mode.

// Constraint codes of the boxes of a formula result.
inline constexpr int32_t BoxTermSign = 10;      // "+", "-" or empty
inline constexpr int32_t BoxWholeTerm = 21;     // a whole term (mode 1)
inline constexpr int32_t BoxTermCoefficient = 6;  // a term's coefficient (mode 2)
inline constexpr int32_t BoxTermExponent = 13;  // a variable's exponent (mode 2)
inline constexpr int32_t BoxWholeResult = 17;   // the whole result (mode 0)

// One result term: its signed value and its variable part.
struct TFormulaTerm {
    TSmartArv Value;
    TVarPows Vars;
};
using TFormulaTerms = std::vector<TFormulaTerm>;

// The slot counts of a formula rule's step parameter: A term slots shown in
// mode 1, B terms in the right result; -1 = not chosen. A missing parameter
// or one of another class reads as (-1, -1), the state before the learner
// picks a structure.
struct TFormulaCounts {
    int32_t A = -1;
    int32_t B = -1;
};
TFormulaCounts FormulaCounts(const TRuleObject* object);

// How a rule's result is built and where it goes.
struct TFormulaPlacement {
    // The marked parts are one whole product: the result stands in an
    // invisible bracket.
    bool Whole = false;
    // The marked nodes (GetSelected, or what the rule made of them) and
    // their parent (nullptr when Marked[0] is the whole expression).
    TAvaldisRefs Marked;
    TAvaldis* Parent = nullptr;
    // The result continues a sum: its first term carries "+".
    bool FirstPlus = false;
    // A leading sign taken out of the marks stands in front of the bracket.
    bool Plus = false;
    bool Minus = false;
    int32_t Mode = 0;
    // Mode 1: the number of term slots (A); below 0 every term is shown and
    // no slot added.
    int32_t Slots = -1;
    // Mode 2: each variable's exponent is a box; false prints the exponents.
    bool ExponentBoxes = true;
};

// Whether the parts are one whole product, and firstPlus: the product is a
// later term of a sum.
bool IsWholeProduct(const TAvaldisRefs& marked);
bool ContinuesSum(const TAvaldis* node);

// The placement of a result in place of the marked nodes: whole, their
// parent, firstPlus when a whole product continues a sum, mode and slots.
TFormulaPlacement FormulaPlacement(const TAvaldisRefs& marked, bool whole, int32_t mode, int32_t slots);
// Modes 1 and 2: a whole product that begins with a sign is not whole; a
// leading "+" or "-" leaves the list (it stays in the product, in front of
// the new bracket) and the list becomes the marked parts.
void KeepLeadingSignOutside(int32_t mode, bool& whole, TAvaldisRefs& list, TAvaldisRefs& marked);
// Outside the whole-product case, a marked sign that is the first child of
// its product goes in front of the result's bracket: "-" also turns c back
// (the coefficient of the marked factors carried it).
void TakeLeadingSign(const TAvaldisRefs& list, TSmartArv& c, TFormulaPlacement& placement);

// One signed term [sign, body] of result term index i.
std::unique_ptr<TAvaldis> BuildFormulaTerm(const TFormulaTerm& term, std::size_t index, bool firstPlus,
                                           int32_t mode, bool exponentBoxes);
// The bracketed result (with its leading sign, if any).
std::unique_ptr<TAvaldis> BuildFormulaResult(const TFormulaTerms& terms, const TFormulaPlacement& placement);
// The operation in force at the first child behind the last marked one (the
// last "*" or ":" in front of it, marked or not; "*" when there is none):
// the sign a factor left behind the removed parts keeps.
std::string OperatorBehindMarked(const TAvaldis& product, const TAvaldisRefs& marked);
// Removes the marked children of the product; a factor left directly behind
// a removed one (not the product's last child) gets the operation in effect.
void RemoveMarkedFactors(TAvaldis& product, const TAvaldisRefs& marked);
// Builds the result and puts it in the place of the marked parts.
void PlaceFormulaResult(std::unique_ptr<TAvaldis>& expression, const TFormulaTerms& terms,
                        const TFormulaPlacement& placement);

}  // namespace kolvik
