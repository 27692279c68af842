#include "rules/RuleAuto.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>

#include "model/AvaldisParser.h"
#include "model/TreeFactsPass.h"
#include "rules/EmptyBoxes.h"
#include "rules/HeldStepLength.h"
#include "rules/ProblemContext.h"
#include "rules/RuleGuard.h"

namespace kolvik {

namespace {

constexpr int32_t AutoMode = InputModeVaba;

std::string ResultText(TRule& rule, std::unique_ptr<TAvaldis> marked, TAutomaticStages* kept = nullptr)
{
    TAutomaticStages stages = ApplyRuleStages(rule, std::move(marked), AutoMode);
    std::unique_ptr<TAvaldis>& result = stages.TwoStages ? stages.Second : stages.First;
    if (!result)
        throw EInternalError("the rule left no expression");
    std::string text = RemoveEmptyBoxes(result->GetText(), nullptr, nullptr);
    if (kept != nullptr)
        *kept = std::move(stages);
    return text;
}

}  // namespace

TSelections MarkRulePlaces(TRule& rule, TAvaldis& expression, int32_t inputMode, const TSelections* known)
{
    return GuardRuleCall([&] {
        TSelections places;
        if (rule.NeedsMarks(inputMode, expression)) {
            places = known != nullptr ? *known : FindRuleSelections(rule, expression);
            SelectParts(expression, places);
        }
        return places;
    });
}

TAutomaticStages ApplyRuleStages(TRule& rule, std::unique_ptr<TAvaldis> marked, int32_t inputMode)
{
    const int32_t mode = inputMode;
    TAutomaticStages stages;
    // The default parameter is read from the marked expression (reading
    // changes nothing in it).
    rule.MakeDefaultParam(*marked, mode, stages.Object);
    if (rule.Problem != nullptr) {
        // The step's parameter carries the task's first parameter, as the
        // learner's does.
        if (!stages.Object)
            stages.Object = std::make_unique<TRuleObject>();
        stages.Object->Text = rule.Problem->FirstParameter();
    }
    // The marked expression is needed after the rule's own result only to
    // complete that result or to build a second stage, whose number may
    // depend on the parameter in the learner's modes; otherwise the rule
    // works on it in place, without a copy.
    const bool keepMarked = rule.MayCompleteResult(mode) || rule.StageCount(mode, stages.Object.get()) == 2;
    std::unique_ptr<TAvaldis> result = keepMarked ? marked->Clone() : std::move(marked);
    rule.Apply(result, mode, stages.Object.get());
    if (!result)
        return stages;

    // What the learner would have typed: the right contents of the boxes of
    // the rule's result, read only where a later stage takes them.
    TStrings typed;
    bool typedRead = false;
    const auto readTyped = [&] {
        if (typedRead)
            return;
        typedRead = true;
        for (const TAvaldis* box : result->GetConstrained())
            typed.push_back(box != nullptr ? box->GetText() : std::string());
    };

    if (rule.MayCompleteResult(mode)) {
        readTyped();
        std::unique_ptr<TAvaldis> completed = marked->Clone();
        if (rule.CompleteResult(completed, typed, stages.Object.get(), mode) && completed) {
            // The rule's own result is held while it is typed, the completed
            // one after.
            stages.Own = std::move(result);
            result = std::move(completed);
        }
    }

    if (rule.StageCount(mode, stages.Object.get()) == 2) {
        if (!marked)
            throw EInternalError("a two-stage rule lost its marked expression");
        readTyped();  // the result is still the rule's own here when nothing completed it
        rule.ApplyStage2(marked, typed, stages.Object.get(), mode);
        stages.TwoStages = true;
        stages.Second = std::move(marked);
    }
    stages.First = std::move(result);
    return stages;
}

std::size_t HeldLength(const TAutomaticStages& stages)
{
    std::size_t length = 0;
    for (const TAvaldis* stage : {stages.Own.get(), stages.First.get(), stages.Second.get()}) {
        if (stage != nullptr)
            length = std::max(length, HeldStepLength(*stage));
    }
    return length;
}

std::string ApplyRuleAutomaticallyText(TRule& rule, const TAvaldis& expression)
{
    return GuardRuleCall([&] {
        std::unique_ptr<TAvaldis> marked = expression.Clone();
        {
            // The search and the marking do not change the copy's shape.
            const TTreeFactsPass facts(*marked);
            MarkRulePlaces(rule, *marked);
        }
        return ResultText(rule, std::move(marked));
    });
}

std::string AppliedRuleText(TRule& rule, std::unique_ptr<TAvaldis> marked, TAutomaticStages* stages)
{
    if (!marked)
        throw EInternalError("no expression to apply a rule to");
    return GuardRuleCall([&] { return ResultText(rule, std::move(marked), stages); });
}

std::unique_ptr<TAvaldis> ApplyRuleAutomatically(TRule& rule, const TAvaldis& expression)
{
    const std::string text = ApplyRuleAutomaticallyText(rule, expression);
    try {
        return ParseAvaldis(text);
    } catch (const EParseException&) {
        return nullptr;
    }
}

}  // namespace kolvik
