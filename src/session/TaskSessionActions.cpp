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

// A step as an action found it (a copy kept before the action) takes the
// place of what the action left; whether its editor is shown is the views'
// own state.
void Restore(TSolutionStep& step, TSolutionStep&& kept)
{
    kept.Shown = step.Shown;
    step = std::move(kept);
}

}  // namespace

// The proof an action's body takes that it runs within the action's bound:
// only Act makes one.
class TTaskSession::TOpenAction {
public:
    TOpenAction(const TOpenAction&) = delete;
    TOpenAction& operator=(const TOpenAction&) = delete;

private:
    friend bool TTaskSession::Act(const std::function<void(const TOpenAction&)>& action);
    TOpenAction() = default;
};

std::size_t TTaskSession::ActionLength() const
{
    // The steps an action reads: the current one, the one it was made from
    // and, for a second stage, the source of the first.
    std::size_t length = 0;
    for (int32_t i = std::max(0, topStep_ - 2); i <= topStep_; ++i)
        length = std::max(length, steps_[static_cast<std::size_t>(i)]->ExpressionText.size());
    return length + record_.ParameterText.size();
}

bool TTaskSession::Act(const std::function<void(const TOpenAction&)>& action)
{
    hold_.Check();
    const TOpenAction open;
    if (acting_ > 0) {
        action(open);
        return !tooLong_;
    }
    const int32_t top = topStep_;
    // The steps the action reads, as it finds them: an action that ends as
    // too long leaves them so.
    std::vector<TSolutionStep> kept;
    for (int32_t i = std::max(0, top - 2); i <= top; ++i)
        kept.push_back(Step(i));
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
            action(open);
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
    Act([&](const TOpenAction& open) { ChooseRuleBody(open, ruleCode, inputMode); });
}

void TTaskSession::InputModeChosen()
{
    Act([&](const TOpenAction& open) { InputModeChosenBody(open); });
}

void TTaskSession::ConfirmMark()
{
    Act([&](const TOpenAction& open) { ConfirmMarkBody(open); });
}

void TTaskSession::CancelMark()
{
    Act([&](const TOpenAction& open) { CancelMarkBody(open); });
}

void TTaskSession::MarkRefused(int32_t code, const std::string& message, const std::string& text,
                               const TSelections& marks, TSelection range, const std::string& logBlock)
{
    Act([&](const TOpenAction& open) { MarkRefusedBody(open, code, message, text, marks, range, logBlock); });
}

bool TTaskSession::ConfirmInput(const TDroppedKeys& dropped, const std::string& endPassed)
{
    bool accepted = false;
    return Act([&](const TOpenAction& open) { accepted = ConfirmInputBody(open, dropped, endPassed); }) && accepted;
}

void TTaskSession::CancelInput()
{
    Act([&](const TOpenAction& open) { CancelInputBody(open); });
}

void TTaskSession::StepBackAsked()
{
    Act([&](const TOpenAction& open) { StepBackAskedBody(open); });
}

void TTaskSession::StepBack(bool freeControls)
{
    Act([&](const TOpenAction& open) { StepBackBody(open, freeControls); });
}

void TTaskSession::AddResultTerm()
{
    Act([&](const TOpenAction& open) { AddResultTermBody(open); });
}

void TTaskSession::RemoveResultTerm()
{
    Act([&](const TOpenAction& open) { RemoveResultTermBody(open); });
}

void TTaskSession::ResultStructureHelp(bool log)
{
    Act([&](const TOpenAction& open) { ResultStructureHelpBody(open, log); });
}

void TTaskSession::RuleSelectHelp()
{
    Act([&](const TOpenAction& open) { RuleSelectHelpBody(open); });
}

void TTaskSession::MarkHelp()
{
    Act([&](const TOpenAction& open) { MarkHelpBody(open); });
}

void TTaskSession::InputHelp()
{
    Act([&](const TOpenAction& open) { InputHelpBody(open); });
}

void TTaskSession::GiveAnswer()
{
    Act([&](const TOpenAction& open) { GiveAnswerBody(open); });
}

void TTaskSession::SolveToEnd(int32_t inputMode)
{
    // Solving to the end is a work with a guard of its own on what it
    // spends (SolveToEndWorkGuard), read from the bound its passes open,
    // which defers to this one where the work runs on this thread: the
    // whole action is counted, and only the guard stops it.
    const TWorkBound counted(std::numeric_limits<uint64_t>::max() / 2);
    SolveToEndBody(inputMode);
}

void TTaskSession::RecordParamWindowHelp(const TParamWindowHelp& help)
{
    Act([&](const TOpenAction& open) { RecordParamWindowHelpBody(open, help); });
}

}  // namespace kolvik
