// The learner's actions, each under one work bound (TTaskSession::Act).

#include <algorithm>
#include <limits>
#include <optional>

#include "model/WorkBound.h"
#include "problems/ProblemException.h"
#include "problems/ProblemMessages.h"
#include "session/TaskSession.h"

namespace kolvik {

std::size_t TTaskSession::ActionLength() const
{
    // The steps an action reads: the current one, the one it was made from
    // and, for a second stage, the source of the first.
    std::size_t length = 0;
    for (int32_t i = std::max(0, topStep_ - 2); i <= topStep_; ++i)
        length = std::max(length, steps_[static_cast<std::size_t>(i)]->ExpressionText.size());
    return length + record_.ParameterText.size();
}

bool TTaskSession::Act(const std::function<void()>& action)
{
    hold_.Check();
    if (acting_ > 0) {
        action();
        return !tooLong_;
    }
    const int32_t top = topStep_;
    tooLong_ = false;
    bool tooLong = false;
    {
        struct TActing {
            int32_t& Count;
            explicit TActing(int32_t& count) : Count(count) { ++Count; }
            ~TActing() { --Count; }
            TActing(const TActing&) = delete;
            TActing& operator=(const TActing&) = delete;
        } acting(acting_);
        const TWorkBound bound(TWorkBound::LimitForLength(ActionLength()));
        paused_->BeginAction(bound);
        try {
            action();
        } catch (const EWorkBoundExceeded&) {
        } catch (const ETaskTooLongException&) {
            tooLong_ = true;
        } catch (...) {
            // A fault raised once the bound had run out (a rule that turned
            // the bound's exception into one of its own) is the bound's.
            if (!bound.Exceeded()) {
                paused_->EndAction(true);
                throw;
            }
        }
        tooLong = tooLong_ || bound.Exceeded();
        paused_->EndAction(!tooLong);
    }
    tooLong_ = false;
    if (!tooLong)
        return true;
    // The steps the action began are taken back; the learner's marks stay.
    const bool began = topStep_ > top;
    while (topStep_ > top && topStep_ > 0) {
        HideStep(topStep_, true);
        --topStep_;
        ClearEndSign(CurrentStep());
        Update(topStep_);
    }
    ports_.Messages->ShowErrorMessage(TaskTooLongText(), 3);
    UpdateEditModes();
    if (began)
        Changed();
    return false;
}

void TTaskSession::ChooseRule(int32_t ruleCode, int32_t inputMode)
{
    Act([&] { ChooseRuleBounded(ruleCode, inputMode); });
}

void TTaskSession::InputModeChosen()
{
    Act([&] { InputModeChosenBounded(); });
}

void TTaskSession::ConfirmMark()
{
    Act([&] { ConfirmMarkBounded(); });
}

void TTaskSession::CancelMark()
{
    Act([&] { CancelMarkBounded(); });
}

void TTaskSession::MarkRefused(int32_t code, const std::string& message, const std::string& text,
                               const TSelections& marks, TSelection range, const std::string& logBlock)
{
    Act([&] { MarkRefusedBounded(code, message, text, marks, range, logBlock); });
}

bool TTaskSession::ConfirmInput(const TDroppedKeys& dropped)
{
    bool accepted = false;
    return Act([&] { accepted = ConfirmInputBounded(dropped); }) && accepted;
}

void TTaskSession::CancelInput()
{
    Act([&] { CancelInputBounded(); });
}

void TTaskSession::StepBackAsked()
{
    Act([&] { StepBackAskedBounded(); });
}

void TTaskSession::StepBack(bool freeControls)
{
    Act([&] { StepBackBounded(freeControls); });
}

void TTaskSession::AddResultTerm()
{
    Act([&] { AddResultTermBounded(); });
}

void TTaskSession::RemoveResultTerm()
{
    Act([&] { RemoveResultTermBounded(); });
}

void TTaskSession::ResultStructureHelp(bool log)
{
    Act([&] { ResultStructureHelpBounded(log); });
}

void TTaskSession::RuleSelectHelp()
{
    Act([&] { RuleSelectHelpBounded(); });
}

void TTaskSession::MarkHelp()
{
    Act([&] { MarkHelpBounded(); });
}

void TTaskSession::InputHelp()
{
    Act([&] { InputHelpBounded(); });
}

void TTaskSession::GiveAnswer()
{
    Act([&] { GiveAnswerBounded(); });
}

void TTaskSession::SolveToEnd(int32_t inputMode)
{
    // Solving to the end is a work with a guard of its own on what it
    // spends (SolveToEndWorkGuard), read from the bound its passes open,
    // which defers to this one where the work runs on this thread: the
    // whole action is counted, and only the guard stops it.
    const TWorkBound counted(std::numeric_limits<uint64_t>::max() / 2);
    SolveToEndBounded(inputMode);
}

void TTaskSession::RecordParamWindowHelp(const TParamWindowHelp& help)
{
    Act([&] { RecordParamWindowHelpBounded(help); });
}

}  // namespace kolvik
