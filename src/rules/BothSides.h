#pragma once

#include "model/Avaldis.h"
#include "model/CommonTypes.h"

namespace kolvik {

class TRule;

// Where both sides of a relation may be multiplied or divided by the factor
// the rule computes itself. rule is a rule 33 object (multiply or divide both
// sides): the first equation or inequality of the expression (the expression
// itself, or the equations of a system in order) whose marking the rule
// accepts (CheckMarks) and for which it finds a default factor
// (MakeDefaultParam in input mode 0). The result is that relation's whole
// span; empty when there is none. Never raises.
TSelections FindBothSidesSelections(TRule& rule, TAvaldis& expression);

}  // namespace kolvik
