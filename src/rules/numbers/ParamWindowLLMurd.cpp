/*
 * Sets up the parameter window for a common denominator and turns what is typed there into a
 * checked integer. OpenCommonDenominatorWindow has to run first, since it creates the window that
 * TypedCommonDenominator reads. The text shown for a parameter object comes from
 * CommonDenominatorWindowText, which is installed in the window as a callback.
 */
#include "rules/numbers/ParamWindowLLMurd.h"

#include "model/Arithmetic.h"
#include "model/AvaldisStrings.h"
#include "rules/numbers/FractionRuleNodes.h"
#include "rules/RuleHelpers.h"
#include "rules/RuleParamObjects.h"
#include "texts/keeled.h"

namespace kolvik {

namespace {

constexpr int32_t DigitsBox = 7;
constexpr int MsgCommonDenominatorPrompt = 89;

}  // namespace

std::string CommonDenominatorWindowText(const TRuleObject* object)
{
    if (const auto* llmurd = dynamic_cast<const TRuleLLMurdObject*>(object))
        return "?" + llmurd->ToText() + "?";
    if (const auto* laienda = dynamic_cast<const TRuleLaiendaObject*>(object))
        return "?" + laienda->ToText() + "?";
    return "??";
}

void OpenCommonDenominatorWindow(TRule& rule, bool inputHelpEnabled)
{
    rule.ParamWindow = CreateParamWindow();
    TParamWindowPort& window = *rule.ParamWindow;
    window.SetLabelText(MSG.at(MsgCommonDenominatorPrompt));
    window.SetEditorText("??");
    window.SetConstraintCodes({DigitsBox});
    window.SetAbiEnabledInput(inputHelpEnabled);
    // The callback captures nothing, so it does not depend on how long the rule or the local
    // reference lives.
    window.ObjectText = [](const TRuleObject* object, const std::string&) {
        return CommonDenominatorWindowText(object);
    };
}

int64_t TypedCommonDenominator(const TRule& rule, int64_t leastCommon, const TCommonDenominatorErrors& errors)
{
    const std::string text = rule.ParamWindow ? DeleteBoxMarks(rule.ParamWindow->GetEditorText()) : std::string();
    if (text.empty())
        throw ERuleException(errors.Empty);
    // A number too large for the exact arithmetic cannot be read either; the
    // window is shown again like for any other unreadable input.
    std::unique_ptr<TAvaldis> parsed;
    try {
        parsed = ParseTyped(text);
    } catch (const EArithmException&) {
        parsed = nullptr;
    }
    if (parsed == nullptr)
        throw ERuleException(errors.Unreadable);
    if (!TRule::IsTaisarv(parsed.get()) || parsed->Evaluate().CompareInt64(0) == 0)
        throw ERuleException(errors.NotPositive);
    const int64_t value = IntegerValue(*parsed);
    // leastCommon is tested first so that the remainder is never taken by zero. With leastCommon
    // 12, a typed 24 passes, while 18 leaves 6 and is refused.
    if (leastCommon <= 0 || value % leastCommon != 0)
        throw ERuleException(errors.NotMultiple);
    return value;
}

}  // namespace kolvik
