/*
 * Builds the exception that ends a solving to the end, its message chosen by the cause, with cause
 * and detail kept as fields for the handler.
 */
#include "session/SolveToEndStop.h"

#include <utility>

#include "texts/keeled.h"

namespace kolvik {

// The message holds nothing of Detail, so a handler must read that field itself.
ESolveToEndStop::ESolveToEndStop(TSolveToEndStopCause cause, std::string detail)
    : Exception(SolveToEndStopText(cause)), Cause(cause), Detail(std::move(detail))
{
}

std::string SolveToEndStopText(TSolveToEndStopCause cause)
{
    switch (cause) {
    case TSolveToEndStopCause::Loop:
        return AddedMsg(TAddedMsg::SolvingLoops);
    case TSolveToEndStopCause::OverGuard:
        return AddedMsg(TAddedMsg::SolvingOverGuard);
    case TSolveToEndStopCause::TooLong:
        return AddedMsg(TAddedMsg::SolvingTooLong);
    case TSolveToEndStopCause::StepTooLong:
        return AddedMsg(TAddedMsg::SolvingStepTooLong);
    case TSolveToEndStopCause::CurrentTooLong:
        return AddedMsg(TAddedMsg::SolvingCurrentTooLong);
    case TSolveToEndStopCause::CurrentUnreadable:
        return AddedMsg(TAddedMsg::SolvingCurrentUnread);
    case TSolveToEndStopCause::StepFailed:
        // Leaves the switch for the return below, which also serves a value outside the
        // enumerators.
        break;
    }
    return AddedMsg(TAddedMsg::SolvingStepFailed);
}

}  // namespace kolvik
