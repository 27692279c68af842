/*
 * Forwards a session's view, message, record and host calls to the ports in inner_, each inside a
 * work pause. View and host calls pass straight through, while messages first ask whether the
 * running action's bound is exceeded. Records and log blocks go through one queue that is filled
 * between BeginAction and EndAction and then either replayed or discarded. action_ is the shared
 * switch: null means nothing is held and nothing is silenced.
 */
#include "session/PausedPorts.h"

#include <utility>

#include "model/WorkBound.h"

namespace kolvik {

namespace {

// Runs a port's call with the work bound paused.
template <class F>
decltype(auto) Paused(F&& call)
{
    // A local object, so the pause spans the whole call and ends on a return and on a throw alike.
    const TWorkPause pause;
    return std::forward<F>(call)();
}

}  // namespace

TPausedPorts::TPausedPorts(TInner inner) : inner_(std::move(inner)) {}

void TPausedPorts::BeginAction(const TWorkBound& bound)
{
    // Only the address is kept, so the bound must stay alive until EndAction. Beginning again
    // without an end discards what was held so far.
    action_ = &bound;
    held_.clear();
}

void TPausedPorts::EndAction(bool keep)
{
    // Cleared before the replay, so that a record or log call made from within a sink goes
    // straight on instead of being held again.
    action_ = nullptr;
    // The replay walks a local list, which calls coming back into this object cannot change under
    // the loop.
    std::vector<std::function<void()>> held = std::move(held_);
    held_.clear();
    if (!keep)
        return;
    for (const std::function<void()>& hand : held) {
        // One try per entry: if the second of three throws, the third is still handed on.
        try {
            Paused(hand);
        } catch (...) {
            // A failure while recording is the sink's own business.
        }
    }
}

bool TPausedPorts::Silenced() const
{
    return action_ != nullptr && action_->Exceeded();
}

void TPausedPorts::Record(std::function<void()> hand)
{
    // Outside an action a throwing sink reaches the caller, whereas a held call's exception is
    // swallowed in EndAction.
    if (action_ != nullptr)
        held_.push_back(std::move(hand));
    else
        Paused(hand);
}

void TPausedPorts::ShowStep(int32_t index, const TSolutionStep& step)
{
    Paused([&] { inner_.Views->ShowStep(index, step); });
}

void TPausedPorts::UpdateStep(int32_t index, const TSolutionStep& step)
{
    Paused([&] { inner_.Views->UpdateStep(index, step); });
}

void TPausedPorts::HideStep(int32_t index)
{
    Paused([&] { inner_.Views->HideStep(index); });
}

void TPausedPorts::ShowErrorPlace(int32_t index, const TErrorPlace& place)
{
    Paused([&] { inner_.Views->ShowErrorPlace(index, place); });
}

void TPausedPorts::FocusStep(int32_t index, int32_t caret)
{
    Paused([&] { inner_.Views->FocusStep(index, caret); });
}

void TPausedPorts::ShowErrorMessage(const std::string& text, int32_t waitSeconds)
{
    if (!Silenced())
        Paused([&] { inner_.Messages->ShowErrorMessage(text, waitSeconds); });
}

bool TPausedPorts::ShowWarningMessage(const std::string& text)
{
    // When silenced, the short circuit returns false without calling the port.
    return !Silenced() && Paused([&] { return inner_.Messages->ShowWarningMessage(text); });
}

void TPausedPorts::ShowHelpMessage(const std::string& text)
{
    if (!Silenced())
        Paused([&] { inner_.Messages->ShowHelpMessage(text); });
}

bool TPausedPorts::AskQuestion(const std::string& text)
{
    return !Silenced() && Paused([&] { return inner_.Messages->AskQuestion(text); });
}

// The lambda copies the record, because the caller's reference may be gone by the time EndAction
// runs it. The sink is captured as a pointer and must outlive the action.
#define KOLVIK_HELD_RECORD(Add, Record_)                                         \
    void TPausedPorts::Add(const Record_& record)                                \
    {                                                                            \
        Record([sink = inner_.Records, record] { sink->Add(record); });          \
    }

KOLVIK_HELD_RECORD(AddEditorSelectError, TEditorSelectErrorRecord)
KOLVIK_HELD_RECORD(AddRuleSelectError, TRuleSelectErrorRecord)
KOLVIK_HELD_RECORD(AddIncorrectRuleError, TIncorrectRuleErrorRecord)
KOLVIK_HELD_RECORD(AddArithmError, TArithmErrorRecord)
KOLVIK_HELD_RECORD(AddRuleFirstInputError, TRuleFirstInputErrorRecord)
KOLVIK_HELD_RECORD(AddRuleSecondInputError, TRuleSecondInputErrorRecord)
KOLVIK_HELD_RECORD(AddRuleObjectError, TRuleObjectErrorRecord)
KOLVIK_HELD_RECORD(AddResultError, TResultErrorRecord)
KOLVIK_HELD_RECORD(AddResultWindowError, TResultWindowErrorRecord)
KOLVIK_HELD_RECORD(AddRuleSelectHelp, TRuleSelectHelpRecord)
KOLVIK_HELD_RECORD(AddObjectSelectHelp, TObjectSelectHelpRecord)
KOLVIK_HELD_RECORD(AddFirstInputHelp, TFirstInputHelpRecord)
KOLVIK_HELD_RECORD(AddSecondInputHelp, TSecondInputHelpRecord)
KOLVIK_HELD_RECORD(AddWindowInputHelp, TWindowInputHelpRecord)
KOLVIK_HELD_RECORD(AddAutoSolveHelp, TAutoSolveHelpRecord)
KOLVIK_HELD_RECORD(ContinueAutoSolveHelp, TAutoSolveHelpRecord)
KOLVIK_HELD_RECORD(AddStructureExtendHelp, TStructureExtendHelpRecord)

#undef KOLVIK_HELD_RECORD

void TPausedPorts::MarkUnsaved()
{
    // The host is dereferenced unchecked here and in the methods below, so callers must come
    // through Host(), which gives null when there is none.
    Paused([&] { inner_.Host->MarkUnsaved(); });
}

void TPausedPorts::StepsChanged()
{
    Paused([&] { inner_.Host->StepsChanged(); });
}

void TPausedPorts::ShowSolutionPanel()
{
    Paused([&] { inner_.Host->ShowSolutionPanel(); });
}

bool TPausedPorts::InputModeChoice() const
{
    return Paused([&] { return inner_.Host->InputModeChoice(); });
}

int32_t TPausedPorts::ChosenInputMode() const
{
    return Paused([&] { return inner_.Host->ChosenInputMode(); });
}

bool TPausedPorts::TeachersView() const
{
    return Paused([&] { return inner_.Host->TeachersView(); });
}

void TPausedPorts::RunSessionWork(const std::function<void(const TWorkReport& report)>& work)
{
    // The work counts under a bound of its own (solving to the end's guard).
    Paused([&] { inner_.Host->RunSessionWork(work); });
}

void TPausedPorts::Log(const std::string& text)
{
    // Both the function and the text are copied for the later call. An empty log function throws
    // only when called.
    Record([log = inner_.Log, text] { log(text); });
}

}  // namespace kolvik
