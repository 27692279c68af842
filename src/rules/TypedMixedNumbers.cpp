#include "rules/TypedMixedNumbers.h"

#include <cstddef>
#include <memory>

#include "model/AvaldisParser.h"
#include "model/Exception.h"
#include "model/MixedNumberForm.h"
#include "rules/Rule.h"
#include "rules/RuleHelpers.h"
#include "texts/RuleErrorTexts.h"

namespace kolvik {

void CheckTypedMixedNumbers(TRule& rule, const TAvaldis& marked, const std::string& resultText,
                            const TRuleObject* object, int32_t inputMode, const TStrings* firstStage)
{
    const std::unique_ptr<TAvaldis> typed = ParseTyped(resultText);
    if (!typed)
        return;
    const TMixedNumberFaults written = MixedNumberFaults(*typed);
    if (!written.Any())
        return;
    // The rule's own result as the input help writes it, read again (a
    // whole part of 0 the rule leaves unwritten reads as a fraction).
    std::unique_ptr<TAvaldis> own;
    std::size_t boxes = 0;
    try {
        std::unique_ptr<TAvaldis> applied = marked.Clone();
        if (firstStage != nullptr)
            rule.ApplyStage2(applied, *firstStage, object, inputMode);
        else
            rule.Apply(applied, inputMode, object);
        if (!applied)
            return;
        boxes = applied->GetConstrained().size();
        std::string text = applied->TextWithFilledBoxes();
        if (inputMode == InputModeVaba)
            TAvaldisParser::RemoveEmptyTemplates(text);
        own = ParseTyped(text);
    } catch (const Exception&) {
        return;
    }
    if (own && written.Exceed(MixedNumberFaults(*own)))
        RefuseTyped(MixedNumberFormError, boxes == 1 ? 0 : -1);
}

}  // namespace kolvik
