#pragma once

#include <cstdint>
#include <memory>

#include "model/Arithmetic.h"
#include "model/VarPows.h"
#include "rules/Rule.h"

namespace kolvik {

// Rule 2, "Korrutan/jagan üksliikmeid": two or more monomial factors of one
// product or quotient become one monomial. Its coefficient is the product of
// the marked factors' coefficients (divided by those after ":"); the variable
// part adds the exponents of multiplied factors and subtracts those of divided
// ones, keeping variables whose exponents cancel with exponent 0. Errors index
// KORJAG_ERRORS.
class TRuleKorjag : public TRule {
public:
    using TRule::TRule;

    void CheckMarks(TAvaldis& expression) override;
    // Boxes: mode 0 the sign and the whole monomial; mode 1 the sign, the
    // coefficient, then each variable and its exponent; mode 2 the sign, the
    // coefficient and each exponent.
    void Apply(std::unique_ptr<TAvaldis>& expression, int32_t inputMode, const TRuleObject* object) override;
    void CheckTypedResult(TAvaldis& expression, const TStrings& typed, const TRuleObject* object,
                          int32_t inputMode) override;

    // The search of FindSelections restricted to products in which at least
    // one monomial factor is divided (its last "*" or ":" before it is ":").
    static TSelections FindMonomialProductSelections(TAvaldis& expression);

    // The coefficient the marked parts of one product contribute: a leading
    // "-" negates it; each marked factor multiplies it, or divides it after ":".
    static TSmartArv MarkedFactorsCoefficient(const TAvaldisRefs& parts);
    // The variable part the marked parts contribute: exponents added for
    // multiplied factors and subtracted for divided ones; a bracket counts by
    // what it holds.
    static TVarPows MarkedFactorsVarPows(const TAvaldisRefs& parts);
    // Adds (multiply) or subtracts the variable part of one factor: a
    // variable, a power of a variable, a product (its children) or a bracket
    // (what it holds); anything else adds nothing.
    static void AddFactorVarPowsKorjag(const TAvaldis& node, TVarPows& pows, bool multiply);
    // Adds or subtracts the exponent of a variable or a power of a variable.
    static void AddVariableVarPowsKorjag(const TAvaldis& node, TVarPows& pows, bool multiply);
    // The product consists of input boxes only (a child product or power
    // counts by its parts); true for a node that is not a product.
    static bool OnlyBoxes(const TAvaldis& product);

protected:
    // The first product (in pre-order) whose monomial factors can be
    // combined into something new: the spans of all its monomial factors.
    TSelections FindSelections(TAvaldis& expression) override;
};

}  // namespace kolvik
