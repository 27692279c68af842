#include "rules/RuleAuto.h"

#include <string>
#include <utility>

#include "model/AvaldisParser.h"
#include "model/TreeFactsPass.h"
#include "rules/EmptyBoxes.h"
#include "rules/ProblemContext.h"
#include "rules/RuleGuard.h"

namespace kolvik {

namespace {

constexpr int32_t AutoMode = InputModeVaba;

void MarkPlaces(TRule& rule, TAvaldis& tree)
{
    if (rule.NeedsMarks(AutoMode, tree)) {
        for (const TSelection& place : FindRuleSelections(rule, tree))
            SelectChild(tree, place);
    }
}

std::string ResultText(TRule& rule, std::unique_ptr<TAvaldis> marked)
{
    constexpr int32_t mode = AutoMode;
    // The marked expression is needed after the rule's own result only to
    // complete that result or to build a second stage; otherwise the rule
    // works on it in place, without a copy. (In automatic mode the number of
    // stages does not depend on the default parameter.)
    const bool keepMarked = rule.MayCompleteResult(mode) || rule.StageCount(mode, nullptr) == 2;
    std::unique_ptr<TAvaldis> result = keepMarked ? marked->Clone() : std::move(marked);
    std::unique_ptr<TRuleObject> object;
    rule.MakeDefaultParam(*result, mode, object);
    if (!keepMarked && rule.StageCount(mode, object.get()) == 2)
        throw EInternalError("a two-stage rule lost its marked expression");
    if (!object && rule.Problem != nullptr) {
        object = std::make_unique<TRuleObject>();
        object->Text = rule.Problem->FirstParameter();
    }
    rule.Apply(result, mode, object.get());
    if (!result)
        throw EInternalError("the rule left no expression");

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
        if (rule.CompleteResult(completed, typed, object.get(), mode) && completed)
            result = std::move(completed);
    }

    if (rule.StageCount(mode, object.get()) == 2) {
        readTyped();  // the result is still the rule's own here when nothing completed it
        rule.ApplyStage2(marked, typed, object.get(), mode);
        if (!marked)
            throw EInternalError("the rule left no expression");
        result = std::move(marked);
    }

    return RemoveEmptyBoxes(result->GetText(), nullptr, nullptr);
}

}  // namespace

std::string ApplyRuleAutomaticallyText(TRule& rule, const TAvaldis& expression)
{
    return GuardRuleCall([&] {
        std::unique_ptr<TAvaldis> marked = expression.Clone();
        {
            // The search and the marking do not change the copy's shape.
            const TTreeFactsPass facts(*marked);
            MarkPlaces(rule, *marked);
        }
        return ResultText(rule, std::move(marked));
    });
}

void MarkRulePlaces(TRule& rule, TAvaldis& expression)
{
    GuardRuleCall([&] { MarkPlaces(rule, expression); });
}

std::string AppliedRuleText(TRule& rule, std::unique_ptr<TAvaldis> marked)
{
    if (!marked)
        throw EInternalError("no expression to apply a rule to");
    return GuardRuleCall([&] { return ResultText(rule, std::move(marked)); });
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
