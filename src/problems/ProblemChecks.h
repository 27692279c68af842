#pragma once

#include <cstdint>
#include <initializer_list>

#include "model/Avaldis.h"
#include "rules/ProblemContext.h"

namespace kolvik {

// The building blocks of the task and final checks of the problem types: each
// check asks whether a rule applies somewhere in an expression (a rule made for
// the problem; its place search's exceptions pass on).

// Raises EProblemException(code).
[[noreturn]] void RaiseProblem(int32_t code);

// Raises EProblemException(code) unless the condition holds.
void Require(bool condition, int32_t code);

// Raises EInternalError past MaxTreeDepth levels of a walk down a tree.
void CheckTreeDepth(int depth);

// The answer box code of a number in a type's answer template.
inline constexpr int32_t NumberBoxCode = 16;

// The order-of-operations rule.
inline constexpr int32_t OrderOfOperationsRule = 17;

// One row of a final check: when the rule applies, the code is raised.
struct TRuleCheck {
    int32_t Rule;
    int32_t Code;
};

// The code of the first row whose rule applies, -1 when none does.
int32_t FirstApplyingCode(std::initializer_list<TRuleCheck> checks, TAvaldis& expression,
                          const TProblemContext* problem);

// The identity rules in the order the final checks try them.
inline constexpr int32_t IdentityGroupRules[] = {40, 42, 44, 43, 45, 41, 21, 46, 47, 48, 49};
inline constexpr int IdentityGroupSize = 11;

// The identity check: the first rule of the identity group that applies
// gives baseCode plus its position; -1 when none does. `count` limits the
// group to its first rules (7: without the power identities).
int32_t IdentityGroupCode(int32_t baseCode, TAvaldis& expression, const TProblemContext* problem,
                          int count = IdentityGroupSize);

// The first rule of the list that applies; -1 when none does.
int32_t FirstApplyingRule(std::initializer_list<int32_t> codes, TAvaldis& expression,
                          const TProblemContext* problem);

// The first strategy step that names a rule: each of steps is either a rule
// code (tried with FirstApplyingRule) or one of the shared strategies below.
inline constexpr int32_t PowerIdentityStep = -2;  // TProblem::NextPowerIdentityRule
inline constexpr int32_t FractionStep = -3;       // TProblem::NextFractionRule
int32_t FirstStrategyStep(std::initializer_list<int32_t> steps, TAvaldis& expression,
                          const TProblemContext* problem);

// The final form of the polynomial and monomial types: one monomial or a sum
// of monomials (TProblem::IsMonomialOrSum); else code, the type's "cannot be
// finished with its rules".
void RequireMonomialOrSum(const TAvaldis& expression, int32_t code);

// The linear text of the expression holds a division sign ":".
bool HasDivisionSign(const TAvaldis& expression);

}  // namespace kolvik
