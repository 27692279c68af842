/*
 * Defines three monomial problem types as descriptors that bundle the allowed rules, the task
 * validation, the final check and the choice of the next step. Validation throws a numbered
 * refusal, while the final check returns one, or -1 when it finds nothing left to do. Types 22 and
 * 23 share everything but their validation, type number and class name, so a change to the shared
 * functions affects both.
 */
#include "problems/ProblemMonomials.h"

#include "problems/Problem.h"
#include "problems/ProblemChecks.h"
#include "rules/algebra/RuleKorjag.h"

namespace kolvik {

namespace {

TIntegers YkslYkslRules()
{
    return {1, 2, 16, 6, -1, 3, 9, 7, 4, 20, 10, 11, -1, 40, 42, 44, 43, 45, 41, 21, 46, 47, 48, 49};
}

// The list of types 22 and 23 with 52 and 8 inserted after 2.
TIntegers YkslAstendRules()
{
    return {1, 2, 52, 8, 16, 6, -1, 3, 9, 7, 4, 20, 10, 11, -1, 40, 42, 44, 43, 45, 41, 21, 46, 47, 48, 49};
}


// The division sign is tested first, so a task that fails both tests gets 0.
void ValidateYkslYkslKorrut(const TProblem& problem)
{
    if (HasDivisionSign(*problem.Avaldis))
        throw EProblemException(0);
    if (!TProblem::RuleApplies(2, *problem.Avaldis, &problem))
        throw EProblemException(1);
}

// Asks in the opposite order to type 22: a task that fails both of the first two tests gets 1, and
// 0 means rule 2 applies but there is no division sign.
void ValidateYkslYkslJag(const TProblem& problem)
{
    TAvaldis& task = *problem.Avaldis;
    if (!TProblem::RuleApplies(2, task, &problem))
        throw EProblemException(1);
    if (!HasDivisionSign(task))
        throw EProblemException(0);
    // Rule 2 applying is not enough: at least one monomial product selection must be found as
    // well.
    if (TRuleKorjag::FindMonomialProductSelections(task).empty())
        throw EProblemException(1);
}

// Types 22 and 23: the monomials are multiplied before anything else is asked.
int32_t YkslYkslCode(const TProblem& problem, TAvaldis& expression)
{
    if (const int32_t code = FirstApplyingCode({{2, 7}}, expression, &problem); code != -1)
        return code;
    if (const int32_t code = IdentityGroupCode(8, expression, &problem); code != -1)
        return code;
    // Each pair is a rule and the code reported for it, and the earlier pair wins: if rules 16 and
    // 6 both apply, the result is 2.
    if (const int32_t code = FirstApplyingCode(
            {{16, 2}, {3, 20}, {6, 3}, {1, 4}, {7, 5}, {4, 6}},
            expression, &problem);
        code != -1)
        return code;
    // Reached only when no rule tested above applies. 19 is also the code UnsolvableMessageCode
    // gives for types 22 and 23.
    if (!TProblem::IsMonomialOrSum(expression))
        return 19;
    return -1;
}

int32_t NextYkslYksl(const TProblem& problem, TAvaldis& expression)
{
    return FirstStrategyStep({2, PowerIdentityStep, 16, FractionStep}, expression, &problem);
}

void ValidateYkslAstend(const TProblem& problem)
{
    if (!TProblem::RuleApplies(8, *problem.Avaldis, &problem))
        throw EProblemException(0);
}

int32_t YkslAstendCode(const TProblem& problem, TAvaldis& expression)
{
    if (const int32_t code = IdentityGroupCode(7, expression, &problem); code != -1)
        return code;
    // Rule 16 is tested before rule 2, while NextYkslAstend tries 2 before 16, so the reported
    // code need not match the next step.
    if (const int32_t code = FirstApplyingCode(
            {{52, 21}, {8, 19}, {16, 1}, {2, 6}, {3, 20}, {6, 2}, {1, 3}, {7, 4}, {4, 5}},
            expression, &problem);
        code != -1)
        return code;
    // As in YkslYkslCode, but with 18, the unsolvable code of type 24.
    if (!TProblem::IsMonomialOrSum(expression))
        return 18;
    return -1;
}

int32_t NextYkslAstend(const TProblem& problem, TAvaldis& expression)
{
    return FirstStrategyStep({PowerIdentityStep, 52, 8, 2, 16, FractionStep}, expression, &problem);
}

}  // namespace

// The extern declaration in the header gives this constant external linkage; without it, a const
// at namespace scope would be local to this file.
const TProblemDescriptor ProblemYkslYkslKorrutDescriptor = {
    .Type = 22,
    .ClassName = "TProblemYkslYkslKorrut",
    .AllowedRules = &YkslYkslRules,
    .ValidateTask = &ValidateYkslYkslKorrut,
    .FinalCode = &YkslYkslCode,
    .AnswerForm = answer_forms::WritingOnly,
    .Strategy = &NextYkslYksl,
};

const TProblemDescriptor ProblemYkslYkslJagDescriptor = {
    .Type = 23,
    .ClassName = "TProblemYkslYkslJag",
    .AllowedRules = &YkslYkslRules,
    .ValidateTask = &ValidateYkslYkslJag,
    .FinalCode = &YkslYkslCode,
    .AnswerForm = answer_forms::WritingOnly,
    .Strategy = &NextYkslYksl,
};

const TProblemDescriptor ProblemYkslAstendDescriptor = {
    .Type = 24,
    .ClassName = "TProblemYkslAstend",
    .AllowedRules = &YkslAstendRules,
    .ValidateTask = &ValidateYkslAstend,
    .FinalCode = &YkslAstendCode,
    .AnswerForm = answer_forms::WritingOnly,
    .Strategy = &NextYkslAstend,
};

}  // namespace kolvik
