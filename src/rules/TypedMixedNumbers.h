#pragma once

#include <cstdint>
#include <string>

#include "model/CommonTypes.h"

namespace kolvik {

class TAvaldis;
class TRule;
class TRuleObject;

// A result the learner typed may write a mixed number out of its form (a
// whole part of 0, a fraction part that is negative, 1 or more:
// model/MixedNumberForm.h) only where the rule's own result writes one so,
// as a numerator still to borrow for (1{19-30/36}) or a borrowed whole
// (2{5/4}). The step's text with the typed boxes (`resultText`) is refused
// with MixedNumberFormError when it holds more mixed numbers with a zero
// whole part, or more whose fraction part is out of its form, than the
// rule's own result for the marked expression: of its first input stage,
// or with `firstStage` (the first stage's typed boxes) of its second. The
// value of the box is 0 where the step has one box, else -1. A text that
// does not read as an expression, or a rule that gives no result of its
// own there, is left to the rule's own check.
void CheckTypedMixedNumbers(TRule& rule, const TAvaldis& marked, const std::string& resultText,
                            const TRuleObject* object, int32_t inputMode, const TStrings* firstStage);

}  // namespace kolvik
