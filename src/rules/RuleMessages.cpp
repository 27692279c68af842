/*
 * Passes both codes on to RuleErrorText, which picks the message.
 */
#include "rules/RuleMessages.h"

#include "texts/keeled.h"

namespace kolvik {

std::string RuleErrorMessage(int32_t ruleCode, int32_t errorCode)
{
    return RuleErrorText(ruleCode, errorCode);
}

}  // namespace kolvik
