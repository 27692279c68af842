#include "rules/RuleAuto.h"

#include <string>

#include "model/AvaldisParser.h"
#include "rules/EmptyBoxes.h"
#include "rules/ProblemContext.h"
#include "rules/RuleGuard.h"

namespace kolvik {

namespace {

std::string ResultText(TRule& rule, const TAvaldis& expression)
{
    constexpr int32_t mode = InputModeVaba;
    std::unique_ptr<TAvaldis> marked = expression.Clone();
    if (rule.NeedsMarks(mode, *marked)) {
        for (const TSelection& place : FindRuleSelections(rule, *marked))
            SelectChild(*marked, place);
    }

    std::unique_ptr<TAvaldis> result = marked->Clone();
    std::unique_ptr<TRuleObject> object;
    rule.MakeDefaultParam(*result, mode, object);
    if (!object && rule.Problem != nullptr) {
        object = std::make_unique<TRuleObject>();
        object->Text = rule.Problem->FirstParameter();
    }
    rule.Apply(result, mode, object.get());
    if (!result)
        throw EInternalError("the rule left no expression");

    // What the learner would have typed: the right contents of the boxes.
    TStrings typed;
    for (const TAvaldis* box : result->GetConstrained())
        typed.push_back(box != nullptr ? box->GetText() : std::string());

    std::unique_ptr<TAvaldis> completed = marked->Clone();
    if (rule.CompleteResult(completed, typed, object.get(), mode) && completed)
        result = std::move(completed);

    if (rule.StageCount(mode, object.get()) == 2) {
        rule.ApplyStage2(marked, typed, object.get(), mode);
        if (!marked)
            throw EInternalError("the rule left no expression");
        result = marked->Clone();
    }

    return RemoveEmptyBoxes(result->GetText(), nullptr, nullptr);
}

}  // namespace

std::string ApplyRuleAutomaticallyText(TRule& rule, const TAvaldis& expression)
{
    return GuardRuleCall([&] { return ResultText(rule, expression); });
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
