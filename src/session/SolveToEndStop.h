#pragma once

#include <string>

#include "model/Exception.h"

namespace kolvik {

// Why solving to the end stopped short of the answer, where the reason is
// the solving's own (the problem's refusals, a final check that fails and a
// task the solver cannot finish, carry texts of their own).
enum class TSolveToEndStopCause {
    // A pass wrote a text the solving had written before (or started from):
    // the strategy names its rule by the text alone, so it would go round
    // for ever. The solution is left at the text's first writing.
    Loop,
    // Past the limit of passes (MaxSolveToEndPasses). The steps of the
    // solving are taken back: what it made is no solution a person could
    // follow.
    OverGuard,
    // Past the work one action may spend on a text that long
    // (SolveToEndWorkGuard): the steps made stay, and solving to the end
    // again goes on from them.
    TooLong,
    // The next step's text would be longer than a text may be
    // (MaxAvaldisTextLength); the steps before it stay.
    StepTooLong,
    // The next step could not be made: the strategy named a code without a
    // rule, the rule gave no result or raised, or the text it wrote does not
    // parse; the steps before it stay.
    StepFailed,
    // The step it was to start from has a text longer than a text may be,
    // or one that cannot be read (a damaged solution file): nothing is
    // added, and the way on is to take that step back.
    CurrentTooLong,
    CurrentUnreadable,
};

// Raised inside solving to the end when it stops for one of those causes;
// `Detail` says for the action log where and how (not shown to the learner).
class ESolveToEndStop : public Exception {
public:
    ESolveToEndStop(TSolveToEndStopCause cause, std::string detail);

    TSolveToEndStopCause Cause;
    std::string Detail;
};

// The text the learner is shown for the cause, in the current language.
std::string SolveToEndStopText(TSolveToEndStopCause cause);

}  // namespace kolvik
