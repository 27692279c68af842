// The learner's actions, each under one work bound (TTaskSession::Act).

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "model/WorkBound.h"
#include "problems/ProblemException.h"
#include "problems/ProblemMessages.h"
#include "session/TaskSession.h"

namespace kolvik {

namespace {

// What an action may change of a step, kept so that an action that ends as
// too long leaves the step as it found it (whether its editor is shown is
// the views' own state).
TSolutionStep KeptCopy(const TSolutionStep& step)
{
    TSolutionStep copy(step.StepNumber);
    copy.RuleCode = step.RuleCode;
    copy.StepState = step.StepState;
    copy.StepInputMode = step.StepInputMode;
    copy.EndSign = step.EndSign;
    copy.StartSign = step.StartSign;
    copy.CaptionIndex = step.CaptionIndex;
    copy.ExpressionText = step.ExpressionText;
    copy.StepMarks = step.StepMarks;
    copy.StepBoxCodes = step.StepBoxCodes;
    copy.RuleObject = step.RuleObject ? step.RuleObject->Clone() : nullptr;
    copy.ParamText = step.ParamText;
    copy.HelpSelectEnabled = step.HelpSelectEnabled;
    copy.HelpInputEnabled = step.HelpInputEnabled;
    copy.EditMode = step.EditMode;
    copy.Shown = step.Shown;
    return copy;
}

void Restore(TSolutionStep& step, TSolutionStep&& kept)
{
    kept.Shown = step.Shown;
    step = std::move(kept);
}

}  // namespace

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
    std::vector<TSolutionStep> kept;
    for (int32_t i = std::max(0, top - 2); i <= top; ++i)
        kept.push_back(KeptCopy(Step(i)));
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
    // The steps the action began are taken back and those it changed are
    // as it found them (the learner's marks and typing among them).
    while (topStep_ > top && topStep_ > 0) {
        HideStep(topStep_, true);
        --topStep_;
    }
    const int32_t first = std::max(0, top - 2);
    for (int32_t i = first; i <= std::min(top, topStep_); ++i) {
        Restore(Step(i), std::move(kept[static_cast<std::size_t>(i - first)]));
        Update(i);
    }
    ports_.Messages->ShowErrorMessage(TooLongText(), 3);
    UpdateEditModes();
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
