/*
 * Turns probes of single rules into the codes and rule numbers that the problem types' final
 * checks and strategies return. Each list is tried in order through TProblem::RuleApplies and the
 * first hit ends the search, so the order of a list decides which code or rule wins. -1 means that
 * nothing applied.
 */
#include "problems/ProblemChecks.h"

#include "model/Exception.h"
#include "problems/Problem.h"

namespace kolvik {

void RaiseProblem(int32_t code)
{
    throw EProblemException(code);
}

void Require(bool condition, int32_t code)
{
    if (!condition)
        throw EProblemException(code);
}

void CheckTreeDepth(int depth)
{
    if (depth > MaxTreeDepth)
        throw EInternalError("expression too deep");
}

int32_t FirstApplyingCode(std::initializer_list<TRuleCheck> checks, TAvaldis& expression,
                          const TProblemContext* problem)
{
    for (const TRuleCheck& check : checks) {
        if (TProblem::RuleApplies(check.Rule, expression, problem))
            return check.Code;
    }
    return -1;
}

int32_t IdentityGroupCode(int32_t baseCode, TAvaldis& expression, const TProblemContext* problem, int count)
{
    // The second bound keeps a larger count from reading past the table. With baseCode 6, rule 44
    // at position 2 gives 8.
    for (int i = 0; i < count && i < IdentityGroupSize; ++i) {
        if (TProblem::RuleApplies(IdentityGroupRules[i], expression, problem))
            return baseCode + i;
    }
    return -1;
}

int32_t FirstApplyingRule(std::initializer_list<int32_t> codes, TAvaldis& expression,
                          const TProblemContext* problem)
{
    for (const int32_t code : codes) {
        if (TProblem::RuleApplies(code, expression, problem))
            return code;
    }
    return -1;
}

int32_t FirstStrategyStep(std::initializer_list<int32_t> steps, TAvaldis& expression,
                          const TProblemContext* problem)
{
    for (const int32_t step : steps) {
        // Stays -1 when a shared strategy or a probed rule finds nothing, so the loop goes on to
        // the next step. PowerIdentityStep and FractionStep are negative and differ from -1, which
        // keeps them apart from rule codes and from the result for nothing found.
        int32_t code = -1;
        if (step == PowerIdentityStep)
            code = TProblem::NextPowerIdentityRule(expression, problem);
        else if (step == FractionStep)
            code = TProblem::NextFractionRule(expression, problem);
        else if (TProblem::RuleApplies(step, expression, problem))
            code = step;
        if (code != -1)
            return code;
    }
    return -1;
}

void RequireMonomialOrSum(const TAvaldis& expression, int32_t code)
{
    if (!TProblem::IsMonomialOrSum(expression))
        throw EProblemException(code);
}

bool HasDivisionSign(const TAvaldis& expression)
{
    return expression.GetText().find(':') != std::string::npos;
}

}  // namespace kolvik
