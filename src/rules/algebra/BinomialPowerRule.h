#pragma once

#include <cstdint>
#include <memory>

#include "rules/Rule.h"

namespace kolvik {

// The square and the cube of a sum or difference of two monomials multiplied
// out from left to right: (a ± b)^{n} becomes the n + 1 terms of its
// expansion. The learner marks one power whose base is a bracket of exactly
// two monomials and whose exponent is the rule's n, perhaps with the sign in
// front of it. The two rules differ only in n, the class of their step
// parameter and the texts of their error tables (the codes are the same).
class TBinomialPowerRule : public TRule {
public:
    TBinomialPowerRule(const TProblemContext* problem, int32_t exponent) : TRule(problem), n_(exponent) {}

    void CheckMarks(TAvaldis& expression) override;
    // Modes 0 and 2: (-1, -1); mode 1: one slot shown, n + 1 terms.
    bool CheckParamInput(TAvaldis& expression, int32_t inputMode, std::unique_ptr<TRuleObject>& object) override;
    // Boxes: mode 0 the whole result; mode 1 per term slot a sign and the
    // term; mode 2 per term a sign, the coefficient and each exponent.
    void Apply(std::unique_ptr<TAvaldis>& expression, int32_t inputMode, const TRuleObject* object) override;
    void CheckTypedResult(TAvaldis& expression, const TStrings& typed, const TRuleObject* object,
                          int32_t inputMode) override;

    // A power of a bracket of two monomials to the integer exponent n, or a
    // product of a sign and such a power.
    static bool IsBinomialPower(const TAvaldis* node, int32_t n);

protected:
    TSelections FindSelections(TAvaldis& expression) override;
    // The step parameter of the rule's own class.
    virtual std::unique_ptr<TRuleObject> MakeCounts(int32_t a, int32_t b) const = 0;

private:
    int32_t n_;
};

}  // namespace kolvik
