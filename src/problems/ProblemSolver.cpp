#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "model/AvaldisParser.h"
#include "model/TreeFactsPass.h"
#include "model/WorkBound.h"
#include "problems/Problem.h"
#include "problems/ProblemChecks.h"
#include "problems/ProblemMessages.h"
#include "problems/ProblemWorkBound.h"
#include "problems/RuleSearchMemo.h"
#include "rules/Equality.h"
#include "rules/RuleAuto.h"
#include "rules/RuleFactory.h"
#include "rules/SharedRules.h"

namespace kolvik {

namespace {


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

void CountStep(const TProblem& problem, int32_t& steps)
{
    if (++steps > MaxSolverSteps)
        RaiseUnsolvableTask(problem.ProblemType());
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

// One solver step on the solver's own expression, which the step takes
// over: the strategy's rule (-1 when the expression is final, and then the
// expression is kept) and the result's text. The strategy, the final check
// and the chosen rule's own search share one facts pass, so the arithmetic
// check of the expression is made once, and one step memo, so the places
// the strategy's search found for the chosen rule are marked without
// searching again; they are marked in the expression itself, which then
// becomes the marked expression of the step.
struct TSolverStep {
    int32_t Code = -1;
    std::string Text;
    std::optional<TSelections> Places;  // as the strategy's search found them
};

TSolverStep SolverStep(const TProblem& problem, std::unique_ptr<TAvaldis>& current, int32_t& steps)
{
    TSolverStep step;
    std::unique_ptr<TRule> owned;
    TRule* rule = nullptr;
    {
        const TTreeFactsPass facts(*current);
        const TRuleSearchMemo memo(&problem, *current);
        step.Code = NextRuleOrFinal(problem, *current);
        if (step.Code == -1)
            return step;
        CountStep(problem, steps);
        rule = TSharedRules::For(step.Code, &problem, owned);
        if (rule == nullptr)
            throw EInternalError("the strategy named no rule: " + std::to_string(step.Code));
        const TSelections* places = TRuleSearchMemo::FindPlaces(&problem, *current, step.Code);
        if (places != nullptr)
            step.Places = *places;
        MarkRulePlaces(*rule, *current, InputModeVaba, places);
    }
    step.Text = AppliedRuleText(*rule, std::move(current));
    return step;
}

// How the solver's loop ended: on a final expression (Final, after Steps
// steps), or early at the step of rule LastCode, because its result does not
// parse or because the caller ended the solution there (Final null).
struct TSolutionEnd {
    int32_t Steps = 0;
    int32_t LastCode = -1;
    std::unique_ptr<TAvaldis> Final;
};

// The solver's loop on a copy of expression, within the solution's scope:
// one step after another until the strategy gives -1. Each step is shown to
// endsHere before its result is parsed (it may take the step's places);
// when endsHere gives true, the solution ends at that step.
template <class F>
TSolutionEnd SolveCopy(const TProblem& problem, const TAvaldis& expression, F&& endsHere)
{
    TSolutionEnd end;
    std::unique_ptr<TAvaldis> current = expression.Clone();
    for (TSolverStep step = SolverStep(problem, current, end.Steps); step.Code != -1;
         step = SolverStep(problem, current, end.Steps)) {
        end.LastCode = step.Code;
        if (endsHere(step))
            return end;
        current = ParseStep(step.Text);
        if (!current)
            return end;
    }
    end.Final = std::move(current);
    return end;
}

// Runs solve, a whole automatic solution of the problem from the
// expression, in the solution's one scope: the problem's work bound scaled
// with the expression, one equality memo and one object of each rule for
// the whole solution (every step asks the same rules again). Returns what
// solve returns.
template <class F>
decltype(auto) InSolutionScope(const TProblem& problem, const TAvaldis& expression, F&& solve)
{
    return WithinWorkBound(problem, expression, [&]() -> decltype(auto) {
        const TEqualityMemo equalities(&problem);
        const TSharedRules rules(&problem);
        return std::forward<F>(solve)();
    });
}

}  // namespace

int32_t TProblem::SolveAutomatically(const TAvaldis& expression) const { return Solve(expression, nullptr); }

int32_t TProblem::Solve(const TAvaldis& expression, TReachedAnswer* reached) const
{
    return InSolutionScope(*this, expression, [&]() -> int32_t {
        std::string previousText;  // the text the step's expression was parsed from; empty for the first
        TSolutionEnd end = SolveCopy(*this, expression, [&](TSolverStep& step) {
            if (reached != nullptr && step.Code == OrderOfOperationsRule && !reached->OrderOfOperationsText)
                reached->OrderOfOperationsText = step.Text;
            if (reached != nullptr) {
                if (!previousText.empty())
                    reached->StepsAfter.try_emplace(std::move(previousText), TSolvedStep{step.Code, std::move(step.Places)});
                previousText = step.Text;
            }
            return false;
        });
        if (!end.Final)
            return end.LastCode == OrderOfOperationsRule ? 1 : -1;
        if (reached != nullptr)
            reached->Final = std::move(end.Final);
        return end.Steps;
    });
}

void TProblem::SolveKeepingAnswer()
{
    reached_.reset();
    auto reached = std::make_unique<TReachedAnswer>();
    reached->From = Avaldis->TreeStamp();
    if (Solve(*Avaldis, reached.get()) < 0)
        RaiseUnsolvableTask(ProblemType());
    // The solution ended on a final expression (or after rule 17) and
    // changed nothing of the task's expression.
    if ((reached->OrderOfOperationsText || reached->Final) && Avaldis->TreeStamp() == reached->From)
        reached_ = std::move(reached);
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
    return InSolutionScope(*this, *Avaldis, [&]() -> std::string {
        std::optional<std::string> orderOfOperations;
        TSolutionEnd end = SolveCopy(*this, *Avaldis, [&](const TSolverStep& step) {
            if (step.Code == OrderOfOperationsRule)
                orderOfOperations = step.Text;
            return orderOfOperations.has_value();
        });
        if (orderOfOperations)
            return *std::move(orderOfOperations);
        return end.Final ? AnswerText(*end.Final) : std::string();
    });
}

const TProblem::TSolvedStep* TProblem::SolvedStepAfter(const std::string& text) const
{
    if (!Avaldis || !reached_ || Avaldis->TreeStamp() != reached_->From)
        return nullptr;
    const auto found = reached_->StepsAfter.find(text);
    return found != reached_->StepsAfter.end() ? &found->second : nullptr;
}

std::string TProblem::CheckedAnswerText() const
{
    if (!Avaldis)
        return {};
    if (!reached_ || Avaldis->TreeStamp() != reached_->From)
        return ComputeAnswerText();
    // The validation's solution went the way ComputeAnswerText goes: its
    // first step of rule 17 or its final expression is the answer.
    if (reached_->OrderOfOperationsText)
        return *reached_->OrderOfOperationsText;
    return InSolutionScope(*this, *Avaldis, [&] { return AnswerText(*reached_->Final); });
}

}  // namespace kolvik
