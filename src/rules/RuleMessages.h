#pragma once

#include <cstdint>
#include <string>

namespace kolvik {

// The message of a rule failure in the current language: an error code below
// 0 (lowered because the rule applies nowhere) gives MSG[403] whatever the
// rule; a rule code 1..53 gives element errorCode of the rule's error table,
// or an empty text beyond its end; any other rule code gives MSG[51].
std::string RuleErrorMessage(int32_t ruleCode, int32_t errorCode);

}  // namespace kolvik
