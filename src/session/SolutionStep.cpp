/*
 * Works out which caption a solution step carries and builds the caption line from it. The free
 * functions map a rule code, and for rules 6 and 9 the type of the parameter object, to an index
 * of the table that InfoText reads. InfoText then adds the object's own text for captions 45 and
 * 57.
 */
#include "session/SolutionStep.h"

#include <exception>

#include "model/AvaldisStrings.h"
#include "rules/RuleParamObjects.h"
#include "texts/keeled.h"

namespace kolvik {

std::string TSolutionStep::InfoText() const
{
    std::string text;
    if (CaptionIndex >= 0 && static_cast<size_t>(CaptionIndex) < RULE_TEXT_SOLUTION.size())
        text = RULE_TEXT_SOLUTION[static_cast<size_t>(CaptionIndex)];
    if (CaptionIndex != 45 && CaptionIndex != 57)
        return text;
    if (RuleObject)
        return text + " " + RuleObject->CaptionText();
    // A step hidden by its session (an inactive one) keeps its object's
    // text form only: the object it shows again is the one that text makes.
    try {
        // The object made here lives until the end of this statement; RuleObject stays empty.
        return text + " " + CreateStepRuleObject(RuleCode, ParamText)->CaptionText();
    } catch (const std::exception&) {
        return text;  // a text form that makes no object: shown with none
    }
}

TStrings TSolutionStep::Typed() const
{
    return BoxContents(ExpressionText);
}

TRuleExtObject* TSolutionStep::StructuredObject() const
{
    auto* ext = dynamic_cast<TRuleExtObject*>(RuleObject.get());
    // The step still owns the object; the pointer dangles once RuleObject is replaced.
    return ext != nullptr && ext->A >= 0 ? ext : nullptr;
}

int32_t RuleCaptionIndex(int32_t ruleCode)
{
    if (ruleCode >= 1 && ruleCode <= 43)
        return ruleCode;
    // Rule 44 gives 50, stepping over the second-stage captions and the answer's 49.
    if (ruleCode >= 44 && ruleCode <= 49)
        return ruleCode + 6;
    // Rule 50 gives 58, past rule 9's 56 and 57.
    if (ruleCode >= 50 && ruleCode <= 52)
        return ruleCode + 8;
    if (ruleCode == 53)
        return 61;
    return 0;
}

int32_t SecondStageCaptionIndex(int32_t ruleCode, const TRuleObject* object, int32_t current)
{
    switch (ruleCode) {
    case 6:
        // A null object fails the cast and gives 44.
        return dynamic_cast<const TRuleLLMurdObject*>(object) != nullptr ? 45 : 44;
    case 7:
        return 48;
    case 9:
        return dynamic_cast<const TRuleLaiendaObject*>(object) != nullptr ? 57 : 56;
    case 33:
        return 46;
    default:
        return current;
    }
}

int32_t ParamCaptionIndex(int32_t ruleCode, const TRuleObject* object, int32_t current)
{
    if (ruleCode == 6 && dynamic_cast<const TRuleLLMurdObject*>(object) != nullptr)
        return 45;
    if (ruleCode == 9 && dynamic_cast<const TRuleLaiendaObject*>(object) != nullptr)
        return 57;
    return current;
}

}  // namespace kolvik
