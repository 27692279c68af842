#pragma once

#include <cstdint>

#include "model/TreeFactsPass.h"

namespace kolvik {

// Whether the rule of the code can find a place in a tree of the census at
// all: false only when every place the rule's search accepts needs a node
// the census does not have (the identity rules 40 to 49 a number 0 or 1 and
// for 46 to 49 a power, rule 21 a "+" mark, the number rules 3, 4, 7, 10,
// 20 and 22 a fraction or mixed number, rule 11 a decimal). True for every
// other code.
bool RuleMayHavePlace(int32_t ruleCode, const TTreeCensus& census);

}  // namespace kolvik
