#pragma once

// A learner's right step as the helps give it: the strategy's rule, the
// places the marking help marks and the result the input help types (the
// result's terms laid out by its help first where the input asks for them).

#include <cstdint>

#include "model/AvaldisParser.h"
#include "rules/Rule.h"
#include "session/TaskSession.h"

namespace kolvik::test {

// Whether the step was made and finished.
inline bool HelpedStep(TTaskSession& s, int32_t mode)
{
    const int32_t code = s.Problem()->NextRule(*ParseAvaldis(s.CurrentStep().ExpressionText));
    if (code <= 0)
        return false;
    s.ChooseRule(code, mode);
    if (s.CurrentStep().StepState == StepStateMarking) {
        s.MarkHelp();
        s.ConfirmMark();
    }
    for (int stage = 0; stage < 2; ++stage) {
        const int32_t state = s.CurrentStep().StepState;
        if (state != StepStateFirstInput && state != StepStateSecondInput)
            break;
        s.InputHelp();
        if (s.ConfirmInput())
            continue;
        s.ResultStructureHelp(false);
        s.InputHelp();
        if (!s.ConfirmInput())
            return false;
    }
    return s.CurrentStep().StepState == StepStateFinished;
}

}  // namespace kolvik::test
