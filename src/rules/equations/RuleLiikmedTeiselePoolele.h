#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "rules/Rule.h"

namespace kolvik {

// Rule 23, "Viin liikmeid teisele poolele": moves the marked terms of an
// equation or inequality (or of one equation of a system) to the other side,
// each with its sign changed. The arriving terms stand after the terms that
// stay, in a group per side. No parameter, one input stage. Errors index
// LIIKMED_TEISELE_P_ERRORS.
class TRuleLiikmedTeiselePoolele : public TRule {
public:
    using TRule::TRule;

    void CheckMarks(TAvaldis& expression) override;
    // Mode 0: each side's group of arriving terms is one box; modes 1 and 2: a
    // box for the sign of each moved term, and in mode 1 for its body; a side
    // left without terms gets "0".
    void Apply(std::unique_ptr<TAvaldis>& expression, int32_t inputMode, const TRuleObject* object) override;
    void CheckTypedResult(TAvaldis& expression, const TStrings& typed, const TRuleObject* object,
                          int32_t inputMode) override;

    // The marked parts as the rule reads them: a lone marked relation stands
    // for its two sides, a marked sum for its terms.
    static TAvaldisRefs MovedParts(TAvaldis& expression);
    // Depth first: every variable has the letter name; an empty name takes
    // the first letter met. True for an expression without variables.
    static bool HasOnlyVariable(const TAvaldis& expression, std::string& name);
    // The moves for the one letter of the relation's simplified difference
    // of sides; empty when it has no letter or several.
    TSelections FindSingleVariableMoves(TAvaldis& equation);
    // The moves for the letter of the last term with coefficient 1 or -1 of
    // the relation's simplified difference of sides; none for another letter
    // in an equation that already expresses one (`z=-16-v`: the letter
    // alone on the left, not on the right), which would only be expressed
    // for the other one, and back again.
    TSelections FindUnitCoefficientMoves(TAvaldis& equation);

protected:
    // The terms worth moving, by problem class (see the source).
    TSelections FindSelections(TAvaldis& expression) override;
};

// In a system where a letter can be substituted (rule 36 applies): the moves
// of the first equation whose left side shares a letter with its right side.
TSelections FindSystemMoveSelections(TRuleLiikmedTeiselePoolele& rule, TAvaldis& expression);

}  // namespace kolvik
