/*
 * Defines the descriptor rows of the equation types 3, 4, 7, 8 and 10, with the task checks, final
 * codes and strategies they point to. A task check raises a code for an expression that is no task
 * of the type; a final code names the first thing still to do, and the strategy then names the
 * rule for it. Types 4 and 7 share one task check that differs only in its codes, while types 3
 * and 8 take their final code and strategy from shared relation functions.
 */
#include "problems/ProblemEquations.h"

#include <optional>
#include <string>

#include "problems/ProblemMessages.h"
#include "problems/ProblemRelationChecks.h"
#include "rules/Equality.h"
#include "rules/Rule.h"

namespace kolvik {

namespace {

// An equation without letters must be a true equality.
bool TrueNumericTask(const TAvaldis& task)
{
    // The sides are evaluated only when no letter is present: 2+3=5 passes, 2+3=6 is refused, and
    // x+3=6 passes without evaluation.
    return !TProblem::NoLetters(task) || TProblem::SidesEqual(task);
}

// A sum whose every operand is a monomial (signed brackets not unwrapped).
bool MonomialTermsSum(const TAvaldis* node)
{
    // A lone monomial is false here as well, which is why IsSideOfTerms asks for it separately.
    if (node == nullptr || !node->Is<TSumVah>())
        return false;
    for (const TAvaldis* term : node->GetChildren()) {
        if (!TRule::IsMonomial(term, false))
            return false;
    }
    return true;
}

bool IsSideOfTerms(const TAvaldis* side)
{
    return TRule::IsMonomial(side, false) || MonomialTermsSum(side);
}

// ---- Type 3: exchange the sides ----

TIntegers VahetaRules()
{
    return WithIdentityButtons({30, 23, 33});
}

void ValidateVaheta(const TProblem& problem)
{
    if (!IsEquation(*problem.Avaldis))
        RaiseProblem(0);
    if (!TrueNumericTask(*problem.Avaldis))
        RaiseProblem(14);
    // Equal sides (3s-2s-6s=3s-8s): the task would count as exchanged as
    // it stands, nothing to swap.
    if (SidesSwapped(problem, *problem.Avaldis))
        RaiseProblem(EqualSidesCode);
}

// ---- Types 4 and 7: move the terms (and collect them) ----

// The task check of types 4 and 7 with the type's codes.
void ValidateMoveTask(const TProblem& problem, int32_t notSidesOfTerms, int32_t notTrue)
{
    TAvaldis& task = *problem.Avaldis;
    // Comes before the side checks, which read GetLeftSide and GetRightSide and so need a
    // relation. Rule 23 must find a place, since otherwise there would be nothing to move.
    if (!task.Is<TVorrand>() || !TProblem::RuleApplies(23, task, &problem))
        RaiseProblem(0);
    if (!IsSideOfTerms(task.GetLeftSide()) || !IsSideOfTerms(task.GetRightSide()))
        RaiseProblem(notSidesOfTerms);
    if (!TrueNumericTask(task))
        RaiseProblem(notTrue);
}

TIntegers ViiKoondaRules()
{
    return WithIdentityButtons({23, 1, 6, -1, 9, 7, 3, 4, 20, 10, 11, 22});
}

void ValidateViiKoonda(const TProblem& problem)
{
    ValidateMoveTask(problem, 18, 17);
}

int32_t ViiKoondaFinalCode(const TProblem& problem, TAvaldis& expression)
{
    // Base 6 gives the eleven identity rules the codes 6 to 16, clear of the row codes 1 to 5 and
    // 19 below and of 17 and 18 from the task check.
    if (const int32_t code = IdentityGroupCode(6, expression, &problem); code != -1)
        return code;
    // The order of the rows decides what is reported: where rules 23 and 1 both apply, the answer
    // is refused with 1, not 2.
    return FirstApplyingCode({{23, 1}, {3, 19}, {6, 3}, {1, 2}, {7, 4}, {4, 5}}, expression, &problem);
}

int32_t ViiKoondaStrategy(const TProblem& problem, TAvaldis& expression)
{
    const int32_t identity = TProblem::NextPowerIdentityRule(expression, &problem);
    if (identity != -1)
        return identity;
    // Rule 23 goes ahead of the fraction rules, in the same order as the final code, so terms are
    // moved before the rest is worked out.
    if (TProblem::RuleApplies(23, expression, &problem))
        return 23;
    return TProblem::NextFractionRule(expression, &problem);
}

TIntegers ViiRules()
{
    return WithIdentityButtons({23});
}

void ValidateVii(const TProblem& problem)
{
    ValidateMoveTask(problem, 14, 13);
}

int32_t ViiFinalCode(const TProblem& problem, TAvaldis& expression)
{
    // Base 2 gives the codes 2 to 12, leaving 1 for rule 23 and 13 and 14 for the task check.
    if (const int32_t code = IdentityGroupCode(2, expression, &problem); code != -1)
        return code;
    if (TProblem::RuleApplies(23, expression, &problem))
        return 1;
    return -1;
}

int32_t ViiStrategy(const TProblem& problem, TAvaldis& expression)
{
    const int32_t identity = TProblem::NextPowerIdentityRule(expression, &problem);
    // Rule 23 is named without a probe: the identity rules tried here are those of ViiFinalCode,
    // so when that check refuses and none of them applies, rule 23 is the only cause left.
    return identity != -1 ? identity : 23;
}

// ---- Type 8: clear the fractions ----

TIntegers KorrutaRules()
{
    return WithIdentityButtons({33, 5, 20});
}

void ValidateKorruta(const TProblem& problem)
{
    ValidateClearFractionsTask(problem, false);
}

// ---- Type 10: free the variable of its coefficient ----

TIntegers JagaRules()
{
    return WithIdentityButtons({33, 20, 7, 5, 4});
}

void ValidateJaga(const TProblem& problem)
{
    TAvaldis& task = *problem.Avaldis;
    if (!IsEquation(task))
        RaiseProblem(0);
    if (!TProblem::RuleApplies(33, task, &problem) && !SolvableByBothSidesRule(task, &problem))
        RaiseProblem(0);
    const std::optional<std::string> sign = BothSidesParamSign(problem, task);
    if (!sign)
        RaiseProblem(0);
    // Any sign other than ":" is taken only with a TKorJag on the left and a number on the right;
    // with ":" this test is skipped.
    if (*sign != ":" && (!task.GetLeftSide()->Is<TKorJag>() || !TRule::IsNumber(task.GetRightSide())))
        RaiseProblem(0);
    // The text search also matches the digit in 10, so it only narrows the cases; the task is
    // refused when rule 42 finds a place too.
    if (task.GetLeftSide()->GetText().find('0') != std::string::npos && TProblem::RuleApplies(42, task, &problem))
        RaiseProblem(17);
    if (!TrueNumericTask(task))
        RaiseProblem(15);
}

int32_t JagaFinalCode(const TProblem& problem, TAvaldis& expression)
{
    // Base 4 gives the codes 4 to 14, clear of 1 to 3 and 16 below and of 15 and 17 from the task
    // check.
    if (const int32_t code = IdentityGroupCode(4, expression, &problem); code != -1)
        return code;
    if (BothSidesDefaultSign(problem, expression))
        return 1;
    if (MixedBlocksBothSides(problem, expression))
        return 16;
    if (TProblem::RuleApplies(7, expression, &problem))
        return 2;
    if (TProblem::RuleApplies(4, expression, &problem))
        return 3;
    return -1;
}

}  // namespace

// TProblem keeps a reference to its row, not a copy, so a row must outlive the problems made from
// it.
const TProblemDescriptor ProblemVahetaDescriptor = {
    .Type = 3,
    .ClassName = "TProblemVaheta",
    .AllowedRules = &VahetaRules,
    .ValidateTask = &ValidateVaheta,
    .FinalCode = &ExchangedFinalCode,
    .AnswerForm = answer_forms::TaskTermsMoved,
    .Strategy = &ExchangeStrategy,
    .StepSign = &NoStepSign,
};

const TProblemDescriptor ProblemViiKoondaDescriptor = {
    .Type = 4,
    .ClassName = "TProblemViiKoonda",
    .AllowedRules = &ViiKoondaRules,
    .ValidateTask = &ValidateViiKoonda,
    .FinalCode = &ViiKoondaFinalCode,
    .AnswerForm = answer_forms::WritingOnly,
    .Strategy = &ViiKoondaStrategy,
    .StepSign = &NoStepSign,
};

const TProblemDescriptor ProblemViiDescriptor = {
    .Type = 7,
    .ClassName = "TProblemVii",
    .AllowedRules = &ViiRules,
    .ValidateTask = &ValidateVii,
    .FinalCode = &ViiFinalCode,
    .AnswerForm = answer_forms::TaskTermsMoved,
    .Strategy = &ViiStrategy,
    .StepSign = &NoStepSign,
};

const TProblemDescriptor ProblemKorrutaDescriptor = {
    .Type = 8,
    .ClassName = "TProblemKorruta",
    .AllowedRules = &KorrutaRules,
    .ValidateTask = &ValidateKorruta,
    .FinalCode = &ClearedFinalCode,
    .AnswerForm = answer_forms::WritingOnly,
    .Strategy = &ClearFractionsStrategy,
    .StepSign = &NoStepSign,
};

// JagaFinalCode and DivideStrategy have to agree: if the strategy gives -1 where the final code
// still refuses, the automatic solver stops there and its closing CheckFinal raises that code.
const TProblemDescriptor ProblemJagaDescriptor = {
    .Type = 10,
    .ClassName = "TProblemJaga",
    .AllowedRules = &JagaRules,
    .ValidateTask = &ValidateJaga,
    .FinalCode = &JagaFinalCode,
    .AnswerForm = answer_forms::DividedEquation,
    .Strategy = &DivideStrategy,
    .StepSign = &NoStepSign,
};

}  // namespace kolvik
