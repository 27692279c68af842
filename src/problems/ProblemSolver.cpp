#include <memory>
#include <string>

#include "model/AvaldisParser.h"
#include "problems/Problem.h"
#include "problems/ProblemMessages.h"
#include "problems/RuleSearchMemo.h"
#include "rules/RuleAuto.h"
#include "rules/RuleFactory.h"

namespace kolvik {

namespace {

constexpr int32_t OrderOfOperationsRule = 17;

// One automatic step up to the result's text.
std::string StepText(const TProblem& problem, int32_t ruleCode, const TAvaldis& expression)
{
    std::unique_ptr<TRule> rule = CreateRuleByCode(ruleCode, &problem);
    if (!rule)
        throw EInternalError("the strategy named no rule: " + std::to_string(ruleCode));
    return ApplyRuleAutomaticallyText(*rule, expression);
}

// The next expression of the solver; nullptr when the text does not parse.
std::unique_ptr<TAvaldis> ParseStep(const std::string& text)
{
    try {
        return ParseAvaldis(text);
    } catch (const EParseException&) {
        return nullptr;
    }
}

// NextRule; when it gives -1, the final check as well (which raises when the
// expression is not final), sharing NextRule's rule searches.
int32_t NextRuleOrFinal(const TProblem& problem, TAvaldis& expression)
{
    const TRuleSearchMemo memo(&problem, expression);
    const int32_t code = problem.NextRule(expression);
    if (code == -1)
        problem.CheckFinal(expression);
    return code;
}

void CountStep(const TProblem& problem, int32_t& steps)
{
    if (++steps > MaxSolverSteps)
        RaiseUnsolvableTask(problem.ProblemType());
}

}  // namespace

int32_t TProblem::SolveAutomatically(const TAvaldis& expression) const
{
    std::unique_ptr<TAvaldis> current = expression.Clone();
    int32_t steps = 0;
    for (int32_t code = NextRuleOrFinal(*this, *current); code != -1; code = NextRuleOrFinal(*this, *current)) {
        CountStep(*this, steps);
        current = ParseStep(StepText(*this, code, *current));
        if (!current)
            return code == OrderOfOperationsRule ? 1 : -1;
    }
    return steps;
}

void TProblem::ApplyRuleAutomatically(std::unique_ptr<TAvaldis>& expression, int32_t ruleCode) const
{
    if (!expression)
        throw EInternalError("no expression to apply a rule to");
    expression = ParseStep(StepText(*this, ruleCode, *expression));
}

std::string TProblem::ComputeAnswerText() const
{
    if (!Avaldis)
        return {};
    std::unique_ptr<TAvaldis> current = Avaldis->Clone();
    int32_t steps = 0;
    for (int32_t code = NextRuleOrFinal(*this, *current); code != -1; code = NextRuleOrFinal(*this, *current)) {
        CountStep(*this, steps);
        std::string text = StepText(*this, code, *current);
        if (code == OrderOfOperationsRule)
            return text;
        current = ParseStep(text);
        if (!current)
            return {};
    }
    return AnswerText(*current);
}

}  // namespace kolvik
