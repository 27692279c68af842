#pragma once

#include <cstdint>
#include <string>

#include "model/Avaldis.h"

namespace kolvik {

// Why a task is refused, in the words the teacher's task editor uses for it.
// These texts serve the editor's check and the opening of a task file alike,
// so that both programs name the same reason for the same task.

// The exponent of the first power (depth first, in child order) whose
// exponent is not an integer with at most one leading sign and no brackets;
// null when every exponent is such an integer.
const TAvaldis* FindBadPower(const TAvaldis& tree);

// Whether a fraction of the tree has the number 0 as its denominator (the
// check of the task's arithmetic finds "x:0", not "{x/0}").
bool HasZeroDenominator(const TAvaldis& tree);

// What the editor says of a parsed expression before its problem is built:
// a non-integer exponent (MSG[373]) or a zero denominator ("Nulliga
// jagamine"); empty when neither.
std::string ExpressionRefusal(const TAvaldis& tree);

// Called inside a catch block: the text of the exception being handled when
// building a task of the type failed. An expression that does not parse
// MSG[247]; the type's refusal MSG[248] and the type's message; a task past
// the work bound its own "too long to check"; an arithmetic fault, an
// indeterminacy and a type this build cannot solve their own texts; any
// other fault MSG[249].
std::string CurrentBuildRefusal(int32_t problemType);

}  // namespace kolvik
