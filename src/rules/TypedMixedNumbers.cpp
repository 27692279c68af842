#include "rules/TypedMixedNumbers.h"

#include <cstddef>
#include <memory>

#include "model/AvaldisConsts.h"
#include "model/AvaldisParser.h"
#include "model/AvaldisStrings.h"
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
    std::string ownText;  // the rule's own result with its boxes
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
        ownText = text;
        if (inputMode == InputModeVaba)
            TAvaldisParser::RemoveEmptyTemplates(text);
        own = ParseTyped(text);
    } catch (const Exception&) {
        return;
    }
    if (!own || !written.Exceed(MixedNumberFaults(*own)))
        return;
    // A fraction typed at a box's start right after digits the template
    // writes before it, where the rule's own box starts otherwise (its sign
    // left out: `4*2?{16/1}?` for `4*2?+2^{4}?`), reads as a mixed number
    // the learner did not write: the rule's own check tells what differs.
    const TBoxedText typedBoxes = SplitBoxes(resultText);
    const TBoxedText ownBoxes = SplitBoxes(ownText);
    if (typedBoxes.Contents.size() == ownBoxes.Contents.size()) {
        for (std::size_t box = 0; box < typedBoxes.Contents.size(); ++box) {
            const std::string& before = typedBoxes.Outside[box];
            if (!before.empty() && IsDigit(before.back()) && typedBoxes.Contents[box].starts_with('{')
                && !ownBoxes.Contents[box].starts_with('{'))
                return;
        }
    }
    RefuseTyped(MixedNumberFormError, boxes == 1 ? 0 : -1);
}

}  // namespace kolvik
