/*
 * Drives the solving of one task as a stack of steps: steps_ holds them and topStep_ is the index
 * of the current one. Choosing a rule pushes a step in the marking state while the learner marks
 * parts in the step below it; confirming the marks runs the rule, and its result becomes the text
 * of the new step, whose boxes are then typed into. Stepping back lowers topStep_ but leaves the
 * step object in its slot, where PushStep takes it up again. What the learner sees, is told and
 * has recorded goes out through ports_, which the constructor redirects to the pausing ports. The
 * task must be activated before its steps are shown, and UpdateEditModes is called after changes
 * of state to bring the editors in line with them.
 */
#include "session/TaskSession.h"

#include <optional>
#include <utility>

#include "files/ActionLog.h"
#include "files/ErrorsLog.h"
#include "model/AvaldisParser.h"
#include "model/AvaldisStrings.h"
#include "model/BoxMarkPositions.h"
#include "model/RecordLines.h"
#include "problems/MarksTheBoxReplaces.h"
#include "problems/Problem.h"
#include "problems/ProblemException.h"
#include "problems/ProblemMessages.h"
#include "problems/TaskCheck.h"
#include "rules/HeldStepLength.h"
#include "rules/RuleFactory.h"
#include "rules/RuleMessages.h"
#include "rules/RuleParamObjects.h"
#include "session/ToldRefusal.h"
#include "texts/keeled.h"

namespace kolvik {

namespace {

// The learner's marks in `marked` (a step's text, with its box marks) as
// the box of the rule's result `pattern` replaces them: with the sign
// before them the marking took where the box takes it too
// (MarksTheBoxReplaces); as they were otherwise.
TSelections MarksAsTheBoxReplaces(const std::string& marked, const TSelections& marks, const std::string& pattern)
{
    // The marks count the box marks of the step's text as characters, while the comparison works
    // on the text without them. So the marks are taken over to plain positions here and the answer
    // is brought back before it is returned.
    const TBoxMarkPositions boxMarks(marked);
    TSelections plain;
    for (const TSelection& mark : marks)
        plain.push_back(boxMarks.Without(mark));
    // Merged first, so that the comparison below tells a change made by the box from a mere
    // difference in how the learner's marks were split.
    TSelections merged;
    MergeSelections(plain, merged);
    const TSelections painted = MarksTheBoxReplaces(RemoveBoxMarks(marked), pattern, merged);
    // Nothing was added, so the learner's own marks go back unmerged, as separate parts where they
    // were separate.
    if (painted == merged)
        return marks;
    TSelections shown;
    for (const TSelection& part : painted)
        shown.push_back(boxMarks.With(part));
    return shown;
}

}  // namespace

// Takes over the record and the problem. The problem may be null: later code tests problem_ and
// falls back, for example to "=" as the sign between steps.
TTaskSession::TTaskSession(TTaskRecord record, std::unique_ptr<TProblem> problem, TSessionPorts ports)
    : record_(std::move(record)), problem_(std::move(problem)), ports_(std::move(ports))
{
    // Views, messages and records are required and used later without a test; the host may be
    // null, which is why each use of ports_.Host tests it first.
    if (ports_.Views == nullptr || ports_.Messages == nullptr || ports_.Records == nullptr)
        throw EInternalError("a task session needs its views, messages and records");
    if (!ports_.Log)
        ports_.Log = [](const std::string& text) { WriteErrorsLog(text); };
    // Must be built from the caller's ports before the lines below redirect ports_ to it; the
    // other way round it would pass its calls to itself.
    paused_ = std::make_unique<TPausedPorts>(
        TPausedPorts::TInner{ports_.Views, ports_.Messages, ports_.Records, ports_.Host, std::move(ports_.Log)});
    ports_.Views = paused_.get();
    ports_.Messages = paused_.get();
    ports_.Records = paused_.get();
    ports_.Host = paused_->Host();
    // ports_.Log was moved into paused_ above, so it has to be set anew. The function holds a bare
    // pointer, so it may be called only as long as paused_ lives.
    ports_.Log = [paused = paused_.get()](const std::string& text) { paused->Log(text); };
}

TTaskSession::~TTaskSession() = default;

// The bound is topStep_ and not steps_.size(), because slots above the top can still hold steps
// that were taken back. With five slots and topStep_ 2, Step(3) raises although an object may be
// there.
TSolutionStep& TTaskSession::Step(int32_t index)
{
    hold_.Check();
    if (index < 0 || index > topStep_)
        throw ERangeError("step index out of range");
    return *steps_[static_cast<size_t>(index)];
}

const TSolutionStep& TTaskSession::Step(int32_t index) const
{
    hold_.Check();
    if (index < 0 || index > topStep_)
        throw ERangeError("step index out of range");
    return *steps_[static_cast<size_t>(index)];
}

// Counts downwards from the current step and gives null instead of raising where there is none.
// With topStep_ 3, k = 1 gives step 2; with topStep_ 0, k = 1 gives index -1 and so null.
TSolutionStep* TTaskSession::StepFromTop(int32_t k)
{
    hold_.Check();
    const int32_t index = topStep_ - k;
    return index >= 0 && index <= topStep_ ? steps_[static_cast<size_t>(index)].get() : nullptr;
}

// ---- Small helpers ----

void TTaskSession::Unsaved()
{
    // While quiet_ is set neither this mark nor the redrawing in Update goes out; Changed does not
    // look at quiet_.
    if (ports_.Host != nullptr && !quiet_)
        ports_.Host->MarkUnsaved();
}

void TTaskSession::Changed()
{
    if (ports_.Host != nullptr)
        ports_.Host->StepsChanged();
}

// Swallows whatever the log raises, so callers may log in the middle of a change without leaving
// it half made.
void TTaskSession::Log(const std::string& text)
{
    try {
        ports_.Log(text);
    } catch (...) {
        // A log failure never reaches the learner.
    }
}

// Works only on an active task, so active_ has to be set first. A step still in marking has no
// text of its own to show: the learner is working in the step below it.
void TTaskSession::ShowStepIfNeeded(int32_t index)
{
    TSolutionStep& step = Step(index);
    if (!active_ || step.StepState == StepStateMarking || step.StepState == StepStateNew)
        return;
    // HideStep drops the rule object, so a step shown again gets it back from ParamText, which
    // DeactivateTask wrote from the object before hiding.
    if (!step.RuleObject)
        step.RuleObject = CreateStepRuleObject(step.RuleCode, step.ParamText);
    step.RuleObject->Text = record_.FirstParameter;
    // A result built from a structured object is edited part by part, another one by typing into
    // its boxes. UpdateEditModes makes the same choice for the first input.
    if (step.StepState == StepStateFirstInput || step.StepState == StepStateSecondInput)
        step.EditMode = step.StructuredObject() != nullptr ? EditModeConstruct : EditModeTypeBoxes;
    else
        step.EditMode = EditModeView;
    step.Shown = true;
    ports_.Views->ShowStep(index, step);
}

// A hidden step is passed over without loss: ShowStep hands the view the whole step when it is
// shown next.
void TTaskSession::Update(int32_t index)
{
    const TSolutionStep& step = Step(index);
    if (step.Shown && !quiet_)
        ports_.Views->UpdateStep(index, step);
}

// Reads the slot directly instead of through Step, since DeactivateTask also hides slots above
// topStep_, which Step would refuse. The slot must hold an object. The rule object is dropped even
// when the step was not shown, so a caller that needs its parameters has to save them first.
void TTaskSession::HideStep(int32_t index, bool /*freeControls*/)
{
    TSolutionStep& step = *steps_[static_cast<size_t>(index)];
    if (step.Shown)
        ports_.Views->HideStep(index);
    step.Shown = false;
    step.RuleObject.reset();
}

// Reads the task once and keeps the text in taskText_; while that is set, a later change of
// record_ does not show here.
std::string TTaskSession::TaskText() const
{
    if (!taskText_) {
        taskText_ = (problem_ ? TaskAsReadOf(*problem_, record_.InitialExpression, record_.ParameterText)
                              : TaskAsRead(record_.ProblemType, record_.InitialExpression, record_.ParameterText))
                        .Text;
    }
    return *taskText_;
}

std::unique_ptr<TAvaldis> TTaskSession::ParseText(const std::string& text) const
{
    return ParseAvaldis(text);
}

// Parses the step's text and selects in the tree what the learner marked. StepMarks count box
// marks as characters and the tree's positions do not, so each mark is converted first; without
// that, marks after a box would fall on the wrong parts. Raises if the text does not parse.
std::unique_ptr<TAvaldis> TTaskSession::MarkedExpression(const TSolutionStep& step) const
{
    auto tree = ParseText(step.ExpressionText);
    const TBoxMarkPositions boxMarks(step.ExpressionText);
    TSelections marks;
    for (const TSelection& mark : step.StepMarks)
        marks.push_back(boxMarks.Without(mark));
    SelectParts(*tree, marks);
    return tree;
}

// Gives a step without a rule object a plain one and leaves an existing one in place; the first
// parameter of the task is set anew in both cases.
void TTaskSession::EnsureRuleObject(TSolutionStep& step)
{
    if (!step.RuleObject)
        step.RuleObject = std::make_unique<TRuleObject>();
    step.RuleObject->Text = record_.FirstParameter;
}

// The sign between two steps is held twice: as the end sign of the upper step and as the start
// sign of the lower one. Both are derived from the lower step's rule code, so they agree as long
// as they are set with the same code.
void TTaskSession::SetStartSign(TSolutionStep& step, int32_t ruleCode)
{
    step.StartSign = problem_ ? problem_->StepSign(ruleCode) : std::string("=");
}

void TTaskSession::SetEndSign(TSolutionStep& step, int32_t ruleCode)
{
    step.EndSign = problem_ ? problem_->StepSign(ruleCode) : std::string("=");
}

void TTaskSession::ClearEndSign(TSolutionStep& step)
{
    step.EndSign.clear();
}

// False lets the callers confirm or cancel a marking without the learner, so the doubtful cases, a
// code without a rule and a text that does not parse, answer true and leave the matter to the
// learner.
bool TTaskSession::NeedsMarks(int32_t ruleCode, int32_t mode, const std::string& text)
{
    auto rule = CreateRuleByCode(ruleCode, problem_.get());
    if (!rule)
        return true;
    try {
        auto tree = ParseText(text);
        return rule->NeedsMarks(mode, *tree);
    } catch (const EParseException&) {
        return true;
    }
}

// ---- Task state ----

void TTaskSession::SetStepText(int32_t index, const std::string& text)
{
    // Changing the text marks the file unsaved, while SetStepMarks leaves that to its caller.
    hold_.Check();
    Unsaved();
    Step(index).ExpressionText = text;
}

void TTaskSession::SetStepMarks(int32_t index, const TSelections& marks)
{
    Step(index).StepMarks = marks;
}

// Makes the next slot current. A slot left by a step taken back is used again with its old
// contents, and only the two help flags are set here, so the caller has to set or clear every
// other field it relies on. References to other steps stay valid when steps_ grows, since the
// vector holds pointers.
TSolutionStep& TTaskSession::PushStep()
{
    hold_.Check();
    Unsaved();
    // The new index is topStep_ + 1, which needs topStep_ + 2 slots: from topStep_ -1 that is one
    // slot, from 2 it is four.
    if (steps_.size() < static_cast<size_t>(topStep_) + 2)
        steps_.resize(static_cast<size_t>(topStep_) + 2);
    ++topStep_;
    auto& slot = steps_[static_cast<size_t>(topStep_)];
    if (!slot)
        slot = std::make_unique<TSolutionStep>(topStep_);
    slot->HelpSelectEnabled = record_.MarkHelpOff == 0;
    slot->HelpInputEnabled = record_.InputHelpOff == 0;
    return *slot;
}

// Step 0 is the task itself. It has no rule, hence code -1, and is finished from the start, so a
// rule can be chosen on it at once. The time of starting is taken here, when the step is made, and
// not at each activation.
void TTaskSession::StartFirstStep()
{
    TSolutionStep& step = PushStep();
    step.CaptionIndex = 0;
    step.RuleCode = -1;
    step.ExpressionText = TaskText();
    step.StepState = StepStateFinished;
    startTime_ = now_;
}

void TTaskSession::ActivateTask()
{
    hold_.Check();
    // Set before the steps are shown, because ShowStepIfNeeded returns at once on a task that is
    // not active.
    active_ = true;
    // 0 stands for a clock that is not running; a solved task gathers no more time.
    runningSince_ = solved_ ? 0 : now_;
    if (topStep_ < 0)
        StartFirstStep();
    for (int32_t i = 0; i <= topStep_; ++i)
        ShowStepIfNeeded(i);
    // The choice may have changed while another task was worked on.
    FollowModeChoice();
    UpdateEditModes();
    Log(ActivateTaskLogText(record_.InitialExpression));
}

void TTaskSession::DeactivateTask()
{
    hold_.Check();
    // Adds the stretch since the clock was started: running since 1000 and left at 1090 adds 90
    // seconds. Clearing runningSince_ keeps the same stretch from being counted twice.
    if (runningSince_ != 0 && !solved_) {
        secondsSpent_ += now_ - runningSince_;
        runningSince_ = 0;
    }
    // Goes over all slots, not just those up to topStep_, so that steps taken back release their
    // rule objects too.
    for (size_t i = 0; i < steps_.size(); ++i) {
        if (!steps_[i])
            continue;
        // Has to come before HideStep, which drops the rule object. A step that is not shown may
        // not have had its object built yet, and saving from it would wipe the parameters that
        // ParamText still holds.
        if (static_cast<int32_t>(i) <= topStep_ && steps_[i]->Shown)
            steps_[i]->ParamText = steps_[i]->RuleObject ? steps_[i]->RuleObject->ToText() : std::string();
        HideStep(static_cast<int32_t>(i), true);
    }
    active_ = false;
}

// Keeps the time of the first solving: solving again after a step back leaves solvedTime_ as it
// is. The running stretch is closed here, so DeactivateTask does not add it again.
void TTaskSession::SetSolved(bool flag)
{
    hold_.Check();
    if (flag && !solved_ && solvedTime_ == 0)
        solvedTime_ = now_;
    if (flag && !solved_ && runningSince_ != 0) {
        secondsSpent_ += now_ - runningSince_;
        runningSince_ = 0;
    }
    solved_ = flag;
}

// Leaves the clock stopped, so the restored seconds do not grow until ActivateTask starts it.
void TTaskSession::RestoreClock(int64_t startTime, int64_t solvedTime, int64_t secondsSpent)
{
    hold_.Check();
    startTime_ = startTime;
    solvedTime_ = solvedTime;
    secondsSpent_ = secondsSpent;
    runningSince_ = 0;
}

// Derives the edit mode from each step's state and that of the step after it, and then moves the
// focus. With steps 0 to 2 finished, 0 and 1 become view and 2 current; once a rule is chosen,
// step 3 is in marking, so step 2 turns to marking and takes the focus.
void TTaskSession::UpdateEditModes()
{
    int32_t focused = -1;
    for (int32_t i = 0; i <= topStep_; ++i) {
        TSolutionStep& step = Step(i);
        // Compared at the end of the round, since the mode may pass through view on its way back
        // to what it was; only a real change is sent to the view.
        const int32_t before = step.EditMode;
        const TSolutionStep* next = i < topStep_ ? &Step(i + 1) : nullptr;
        if (step.StepState == StepStateFinished
            && (next == nullptr || next->StepState == StepStateFirstInput || next->StepState == StepStateFinished))
            step.EditMode = EditModeView;
        if (i == topStep_ && step.StepState == StepStateFinished && step.EditMode == EditModeView)
            step.EditMode = EditModeCurrent;
        // The marks are made on the finished step, not on the new one, so the step below the top
        // gets the marking editor and the focus.
        if (step.StepState == StepStateFinished && next != nullptr && next->StepState == StepStateMarking) {
            step.EditMode = EditModeMarking;
            focused = i;
        }
        if (step.StepState == StepStateFirstInput) {
            step.EditMode = step.StructuredObject() != nullptr ? EditModeConstruct : EditModeTypeBoxes;
            focused = i;
        }
        // Comes last so that it overrides the choices above: nothing in a solved task can be
        // edited.
        if (solved_)
            step.EditMode = EditModeView;
        if (step.EditMode != before)
            Update(i);
    }
    if (topStep_ < 0 || !active_)
        return;
    // With nobody marking or typing, the focus goes to the top step or, if that is not shown, to
    // the one below it; if neither is shown it stays where it is.
    if (focused < 0)
        focused = Step(topStep_).Shown ? topStep_ : (topStep_ > 0 && Step(topStep_ - 1).Shown ? topStep_ - 1 : -1);
    if (focused >= 0)
        ports_.Views->FocusStep(focused, -1);
}

std::string TTaskSession::InstructionText() const
{
    hold_.Check();
    if (topStep_ < 0)
        return {};
    // Takes the place of the usual instruction, as a result too long to be held cannot be finished
    // by typing into it.
    if (ResultTooLong())
        return ResultTooLongText();
    const TSolutionStep& step = Step(topStep_);
    // Qualified by the namespace, because inside the class the bare name means this method, which
    // takes no arguments.
    return kolvik::InstructionText(step.RuleCode, step.StepState, step.ExpressionText, step.StepInputMode);
}

// Concerns only a result still being typed; step 0 is the task's own text and is not asked about.
bool TTaskSession::ResultTooLong() const
{
    if (topStep_ < 1)
        return false;
    const TSolutionStep& step = Step(topStep_);
    return (step.StepState == StepStateFirstInput || step.StepState == StepStateSecondInput)
           && !HeldStepFits(HeldStepLength(step.ExpressionText));
}

std::string TTaskSession::ResultTooLongText() const
{
    // Input mode "Vaba" writes no boxes' marks; the steps of a task that
    // fits are read again in it.
    const bool freeMode = ports_.Host != nullptr && ports_.Host->InputModeChoice()
                          && Step(topStep_).StepInputMode != InputModeVaba;
    // Another mode is offered only if there is a host, it lets the learner choose, and the step is
    // not in that mode already; otherwise the second text is used.
    return AddedMsg(freeMode ? TAddedMsg::StepTooLong : TAddedMsg::StepTooLongCancel);
}

// ---- Rejections: record, log block, message ----

void TTaskSession::ShowRuleError(const std::string& text, bool warning, bool* goOn)
{
    // Only a warning can be answered with going on; after a plain error *goOn is false. goOn may
    // be null when the caller has no use for the answer.
    if (warning) {
        const bool answer = ports_.Messages->ShowWarningMessage(text);
        if (goOn != nullptr)
            *goOn = answer;
    } else {
        ports_.Messages->ShowErrorMessage(text, 3);
        if (goOn != nullptr)
            *goOn = false;
    }
}

// The marks belong to the step below the top while that one is shown, otherwise to the top step
// itself.
int32_t TTaskSession::MarkedStepIndex()
{
    TSolutionStep* previous = StepFromTop(1);
    return previous != nullptr && previous->Shown ? topStep_ - 1 : topStep_;
}

// Nested in the session so that it may read its private members. A session without steps gives an
// empty initial text.
struct TTaskSession::TLogTaskLines {
    static TLogTask Of(const TTaskSession& session)
    {
        TLogTask task;
        task.TaskText = session.record_.TaskText;
        task.InitialStepText = session.topStep_ >= 0 ? session.Step(0).ExpressionText : std::string();
        task.ProblemType = session.record_.ProblemType;
        return task;
    }
};

// Writes the refusal twice, as an error record and as a log block, and shows nothing;
// ReportMarkError does the telling.
void TTaskSession::LogMarkError(const ERuleException& e)
{
    const TSolutionStep& marked = Step(MarkedStepIndex());
    const TSolutionStep& current = Step(topStep_);
    const std::string message = RuleErrorMessage(current.RuleCode, e.Code);
    const auto* mark = dynamic_cast<const ERuleMarkException*>(&e);
    // A record that cannot be made or stored is dropped here, so the log block and the message to
    // the learner still follow. The other methods that write records do the same.
    try {
        auto record = NewError<TRuleSelectErrorRecord>(current.RuleCode, current.StepInputMode, e.Code, message);
        record.Expression = marked.ExpressionText;
        record.Selections = marked.StepMarks;
        record.WrongSelectionIndex = e.Value;
        // Exact bounds are known only for a mark exception with a code of 0 or more; in other
        // cases -1 stands for no place.
        record.ErrorStart = mark != nullptr && e.Code >= 0 ? mark->MarkStart : -1;
        record.ErrorEnd = mark != nullptr && e.Code >= 0 ? mark->MarkEnd : -1;
        ports_.Records->AddRuleSelectError(record);
    } catch (...) {
    }
    TRuleErrorLog block{marked.ExpressionText, current.RuleCode, current.StepInputMode, message, e.Code,
                        marked.StepMarks};
    Log(MarkErrorLogText(TLogTaskLines::Of(*this), block));
}

// For a marking refused outside any chosen rule, hence -1 for rule and mode in the record. An
// empty logBlock leaves the record as the only trace.
void TTaskSession::MarkRefusedBody(const TOpenAction&, int32_t code, const std::string& message,
                                   const std::string& text, const TSelections& marks, TSelection range,
                                   const std::string& logBlock)
{
    hold_.Check();
    Unsaved();
    try {
        auto record = NewError<TEditorSelectErrorRecord>(-1, -1, code, message);
        record.Expression = text;
        record.Selections = marks;
        record.ErrorPosition = range;
        ports_.Records->AddEditorSelectError(record);
    } catch (...) {
    }
    if (!logBlock.empty())
        Log(logBlock);
}

// The error place of a marking refused by the rule, in the previous step's
// editor: the marked part numbered Value (on the expression as the learner
// marked it), else the exception's span.
bool TTaskSession::ReportMarkError(const ERuleException& e, const TAvaldis* kept)
{
    TSolutionStep* previous = StepFromTop(1);
    if (previous != nullptr && previous->Shown) {
        TErrorPlace place;
        TSelection span{-1, -1};
        // Value counts the selected parts of the tree from 0. A number past the last part leaves
        // the span at -1, and the view is then given a place without bounds.
        if (e.Value >= 0 && kept != nullptr) {
            const TAvaldisRefs parts = kept->GetSelected();
            if (static_cast<size_t>(e.Value) < parts.size())
                span = {parts[static_cast<size_t>(e.Value)]->StartPos(), parts[static_cast<size_t>(e.Value)]->EndPos()};
        } else if (const auto* mark = dynamic_cast<const ERuleMarkException*>(&e)) {
            span = {mark->MarkStart, mark->MarkEnd};
        }
        if (span.Start >= 0 && span.End >= 0) {
            // The tree's positions leave out the box marks that the editor's text contains, so
            // they are shifted before they are shown.
            const TSelection shown = SelectionWithBoxMarks(previous->ExpressionText, span);
            place.Start = shown.Start;
            place.End = shown.End;
        }
        ports_.Views->ShowErrorPlace(topStep_ - 1, place);
    }
    LogMarkError(e);
    bool goOn = false;
    ShowRuleError(RuleErrorMessage(Step(topStep_).RuleCode, e.Code), IsRuleWarning(e), &goOn);
    // If the learner goes on after a warning, the rule is applied and the modes are set later; in
    // the other cases the marking goes on and its editor has to be restored now.
    if (!IsRuleWarning(e) || !goOn)
        UpdateEditModes();
    return goOn;
}

// Records and logs the refusal only; the message is shown by the caller,
// TApplyHost::ParamInputError.
void TTaskSession::LogParamWindowError(const ERuleException& e, const std::string& windowText,
                                       const TConstraintCodes& codes)
{
    const TSolutionStep& marked = Step(MarkedStepIndex());
    const TSolutionStep& current = Step(topStep_);
    const std::string message = RuleErrorMessage(current.RuleCode, e.Code);
    try {
        auto record = NewError<TRuleObjectErrorRecord>(current.RuleCode, current.StepInputMode, e.Code, message);
        record.Expression = marked.ExpressionText;
        record.Selections = marked.StepMarks;
        record.WrongBoxIndex = e.Value;
        record.WindowText = windowText;
        record.WindowCodes = codes;
        ports_.Records->AddRuleObjectError(record);
    } catch (...) {
    }
    TRuleErrorLog block{marked.ExpressionText, current.RuleCode, current.StepInputMode, message, e.Code,
                        marked.StepMarks};
    Log(ParamWindowErrorLogText(TLogTaskLines::Of(*this), block, windowText));
}

// Writes one refused input to the records and the log. `typed` holds the parts of the present
// stage, `first` those of the first stage, which are recorded only when the second is being typed.
void TTaskSession::LogInputError(const ERuleException& e, const std::string& message, const TStrings& typed,
                                 const TStrings& first)
{
    const TSolutionStep& current = Step(topStep_);
    const bool firstStage = current.StepState == StepStateFirstInput;
    // The source is the step the rule was applied to. In the second stage the first stage's result
    // lies between: with topStep_ 4 the source is step 2 and the previous step 3, while in the
    // first stage both are step 3.
    const TSolutionStep* source = StepFromTop(firstStage ? 1 : 2);
    const TSolutionStep* previous = StepFromTop(1);
    const std::string sourceText = source != nullptr ? source->ExpressionText : std::string();
    const TSelections sourceMarks = source != nullptr ? source->StepMarks : TSelections();
    const std::string objectText = current.RuleObject ? current.RuleObject->ToText() : std::string();
    try {
        auto record = NewError<TRuleSecondInputErrorRecord>(current.RuleCode, current.StepInputMode, e.Code, message);
        record.Expression = sourceText;
        record.InputText = current.ExpressionText;
        record.EnteredParts = typed;
        record.Selections = sourceMarks;
        record.ConstraintCodes = current.StepBoxCodes;
        record.WrongBoxIndex = e.Value;
        record.RuleObjectText = objectText;
        if (firstStage) {
            ports_.Records->AddRuleFirstInputError(record);
        } else {
            record.FirstStageText = previous != nullptr ? previous->ExpressionText : std::string();
            record.FirstStageParts = first;
            ports_.Records->AddRuleSecondInputError(record);
        }
    } catch (...) {
    }
    TRuleErrorLog block{previous != nullptr ? previous->ExpressionText : std::string(), current.RuleCode,
                        current.StepInputMode, message, e.Code, sourceMarks};
    Log(InputErrorLogText(TLogTaskLines::Of(*this), block, current.ExpressionText,
                          current.RuleObject ? current.RuleObject->CaptionText() : std::string(), typed, first));
}

// Returns true only if the refusal told is a warning and the learner chose to go on; the caller
// may then accept the input in spite of it.
bool TTaskSession::ReportInputError(const ERuleException& refusal, const TStrings& typed, const TStrings& first,
                                    const std::string& valueText)
{
    // Asked before anything is shown or recorded, so that a refusal put down to a dropped key does
    // not count as the learner's error. Warnings are not held back this way.
    if (!IsRuleWarning(refusal) && RefusedForDroppedKey())
        return false;
    TSolutionStep& current = Step(topStep_);
    // The refusal as the learner is told it: a difference the check cannot
    // see named (session/ToldRefusal.h), else what the boxes' values
    // show (valueText).
    // What the check takes: the text, else (its other boxes written otherwise
    // besides) the text read by its value, as a typed result is read.
    const auto takes = [this](const std::string& text, bool byValue) {
        const std::unique_ptr<TRule> rule = CreateRuleByCode(CurrentStep().RuleCode, problem_.get());
        return rule && (byValue ? StageTakesByValue(*rule, text) : StageTakes(*rule, text));
    };
    TToldRefusal told(
        refusal, current.ExpressionText, current.StepBoxCodes,
        [&takes](const std::string& text) { return takes(text, true); },
        [&takes](const std::string& text) { return takes(text, false); });
    if (!valueText.empty())
        told.Tell(valueText);
    // From here on the refusal as told is used, not the one passed in: it may name another box or
    // code, and the place shown, the record and the message have to agree.
    const ERuleException& e = told.Refusal();
    const std::string message = told.Text(current.RuleCode);
    if (current.Shown) {
        TErrorPlace place;
        place.BoxIndex = e.Value;
        ports_.Views->ShowErrorPlace(topStep_, place);
    }
    LogInputError(e, message, typed, first);
    bool goOn = false;
    ShowRuleError(message, IsRuleWarning(e), &goOn);
    if (!IsRuleWarning(e) || !goOn)
        UpdateEditModes();
    return IsRuleWarning(e) && goOn;
}

// Tells and records numbers the arithmetic cannot hold. A code outside the table of messages,
// negative or past its end, gets the general text Msg(51).
void TTaskSession::ReportArithmError(int32_t code)
{
    if (RefusedForDroppedKey())
        return;
    const TSolutionStep& current = Step(topStep_);
    const std::string message = code >= 0 && static_cast<size_t>(code) < ARITHM_EXCEPTION_ERRORS.size()
                                    ? ARITHM_EXCEPTION_ERRORS[static_cast<size_t>(code)]
                                    : Msg(51);
    try {
        auto record = NewError<TArithmErrorRecord>(current.RuleCode, current.StepInputMode, code, message);
        ports_.Records->AddArithmError(record);
    } catch (...) {
    }
    ports_.Messages->ShowErrorMessage(message, 3);
}

void TTaskSession::RefuseAsTooLong(const ETaskTooLongException&)
{
    // Inside an action the refusal is only noted, so that no message opens while the action is
    // still changing the steps.
    if (acting_ > 0) {
        tooLong_ = true;  // told when the action has ended
        return;
    }
    ports_.Messages->ShowErrorMessage(TooLongText(), 3);
    UpdateEditModes();
}

// The teacher can shorten the task or split it; the learner cannot change
// it, and is told what the program offers instead: solving to the end,
// where the task has it on, or another task.
std::string TTaskSession::TooLongText() const
{
    if (ports_.Host != nullptr && ports_.Host->TeachersView())
        return TaskTooLongText();
    return AddedMsg(record_.SolveToEndOff != 0 ? TAddedMsg::TaskTooLongLearnerNoSolving
                                               : TAddedMsg::TaskTooLongLearner);
}

// A code without a message still opens the error box, with an empty text, instead of raising out
// of the action.
void TTaskSession::ShowProblemMessage(int32_t code)
{
    std::string text;
    try {
        text = GetProblemMessage(record_.ProblemType, code);
    } catch (const Exception&) {
    }
    ports_.Messages->ShowErrorMessage(text, 3);
}

// Records and logs an answer given too early and shows nothing itself.
void TTaskSession::LogUnfinishedAnswer(int32_t code)
{
    std::string message;
    try {
        message = GetProblemMessage(record_.ProblemType, code);
    } catch (const Exception&) {
    }
    const std::string& text = Step(topStep_).ExpressionText;
    try {
        auto record = NewError<TResultErrorRecord>(-1, -1, code, message);
        record.Expression = text;
        ports_.Records->AddResultError(record);
    } catch (...) {
    }
    Log(UnfinishedAnswerLogText(TLogTaskLines::Of(*this), TAnswerErrorLog{text, message, code}));
}

void TTaskSession::LogWrongAnswer(int32_t code)
{
    std::string message;
    try {
        message = GetProblemMessage(record_.ProblemType, code);
    } catch (const Exception&) {
    }
    // Keeps three cases apart: no value when the problem has no answer window, an empty text when
    // the window gives none, otherwise its text. The log receives this difference; the record
    // holds an empty text for the first two.
    std::optional<std::string> windowText;
    if (problem_ && problem_->AnswerWindow) {
        const auto* source = dynamic_cast<const TAnswerTextSource*>(problem_->AnswerWindow.get());
        windowText = source != nullptr ? source->AnswerWindowText() : std::string();
    }
    const std::string& text = Step(topStep_).ExpressionText;
    try {
        auto record = NewError<TResultWindowErrorRecord>(-1, -1, code, message);
        record.Expression = text;
        record.AnswerText = windowText.value_or(std::string());
        ports_.Records->AddResultWindowError(record);
    } catch (...) {
    }
    Log(WrongAnswerLogText(TLogTaskLines::Of(*this), TAnswerErrorLog{text, message, code}, windowText));
}

// ---- Choosing a rule and marking ----

void TTaskSession::ChooseRuleBody(const TOpenAction&, int32_t ruleCode, int32_t inputMode)
{
    hold_.Check();
    if (topStep_ < 0)
        return;
    Unsaved();
    // No rule was being marked. It differs from the code of step 0, so the test for the same rule
    // at the end cannot match by chance.
    int32_t previousRule = -2;
    // Choosing again during marking changes the rule of the step under way, and the marks already
    // made stay.
    if (CurrentStep().StepState == StepStateMarking) {
        previousRule = CurrentStep().RuleCode;
        CurrentStep().RuleCode = ruleCode;
        CurrentStep().StepInputMode = inputMode;
    } else {
        if (problem_ && !problem_->IsA(TProblemClass::Test)) {
            bool final = false;
            try {
                auto tree = ParseText(CurrentStep().ExpressionText);
                // CheckFinal returns quietly on a finished answer and raises on one that is not,
                // so reaching the next line means that there is nothing left to solve and the rule
                // is refused. The search raising for length ends the choice instead.
                Searching(*tree, [&] { problem_->CheckFinal(*tree); });
                final = true;
            } catch (const ETaskTooLongException& e) {
                RefuseAsTooLong(e);
                return;
            } catch (const EParseException&) {
                // A text that cannot be read is treated like a finished one: no rule may be
                // applied to it.
                final = true;
            } catch (...) {
                final = false;
            }
            if (final) {
                try {
                    auto record = NewError<TIncorrectRuleErrorRecord>(ruleCode, inputMode, 50, Msg(50));
                    record.Expression = CurrentStep().ExpressionText;
                    ports_.Records->AddIncorrectRuleError(record);
                } catch (...) {
                }
                ports_.Messages->ShowErrorMessage(Msg(50), 3);
                return;
            }
        }
        TSolutionStep& step = PushStep();
        step.RuleCode = ruleCode;
        step.StepInputMode = inputMode;
        step.StepState = StepStateMarking;
        // PushStep may hand back the slot of a step taken back, so marks, boxes, parameters and
        // signs of that step are cleared here.
        step.StepMarks.clear();
        step.StepBoxCodes.clear();
        step.RuleObject.reset();
        step.ParamText.clear();
        step.EndSign.clear();
        step.Shown = false;
    }
    TSolutionStep& step = CurrentStep();
    step.CaptionIndex = RuleCaptionIndex(ruleCode);
    SetStartSign(step, ruleCode);
    UpdateEditModes();
    Changed();
    // Goes straight on to applying the rule when it needs no marks, or when the learner chooses
    // the same rule a second time, which serves as confirming the marks.
    if (!NeedsMarks(ruleCode, inputMode, Step(topStep_ - 1).ExpressionText) || previousRule == ruleCode)
        ConfirmMark();
}

// Takes over the input mode chosen in the host, but only while the top step is in marking: later
// its boxes have been made for the mode it had. Modes outside 0 to 2, and a missing host, change
// nothing. Returns whether the step changed.
bool TTaskSession::FollowModeChoice()
{
    const int32_t mode = ports_.Host != nullptr ? ports_.Host->ChosenInputMode() : -1;
    if (topStep_ < 1 || mode < 0 || mode > 2)
        return false;
    TSolutionStep& step = CurrentStep();
    if (step.StepState != StepStateMarking || step.StepInputMode == mode)
        return false;
    step.StepInputMode = mode;
    Unsaved();
    return true;
}

void TTaskSession::InputModeChosenBody(const TOpenAction&)
{
    hold_.Check();
    if (FollowModeChoice())
        Changed();
}

// Lets the dialogue that applies a rule report back to the session, which records and shows the
// refusals. It lives only during one call of ApplyFromMarks.
class TTaskSession::TApplyHost : public TApplyDialogueHost {
public:
    explicit TApplyHost(TTaskSession& session) : session_(session) {}
    // The answer tells the dialogue whether the learner goes on in spite of a warning.
    bool MarkError(const ERuleException& e, const TAvaldis& marked) override
    {
        return session_.ReportMarkError(e, &marked);
    }
    void ParamInputError(const ERuleException& e, const std::string& editorText,
                         const TConstraintCodes& codes) override
    {
        session_.LogParamWindowError(e, editorText, codes);
        session_.ShowRuleError(RuleErrorMessage(session_.CurrentStep().RuleCode, e.Code), IsRuleWarning(e), nullptr);
    }
    // What the window holds is not what the learner typed: no error counted.
    void ParamKeysDropped(const std::string& text) override { session_.ports_.Messages->ShowErrorMessage(text, 3); }

private:
    TTaskSession& session_;
};

// Does nothing unless the top step is in marking, so a repeated confirming is harmless. The marks
// are read from the step below.
void TTaskSession::ConfirmMarkBody(const TOpenAction&)
{
    hold_.Check();
    if (topStep_ < 1 || CurrentStep().StepState != StepStateMarking)
        return;
    Unsaved();
    ApplyFromMarks(MarkedExpression(Step(topStep_ - 1)));
}

// Runs the rule on the marked tree and, if it is accepted, turns the marking step into one with a
// result to type. `expression` has to be the tree of the step below the top, with its marks
// selected.
void TTaskSession::ApplyFromMarks(std::unique_ptr<TAvaldis> expression)
{
    TSolutionStep& step = CurrentStep();
    const int32_t ruleCode = step.RuleCode;
    const int32_t mode = step.StepInputMode;
    auto rule = CreateRuleByCode(ruleCode, problem_.get());
    if (!rule)
        return;
    // A place the rule takes, but from which the type's rules do not lead
    // on to the answer (nor any rule where the arithmetic cannot hold the
    // numbers of the rule's result), is one the mark help passes over: the
    // marking is refused with the way on, what the help says of it or, for
    // numbers too large, to mark fewer parts or to make them smaller first.
    // The step would be right, so it counts as no error.
    std::optional<TAddedMsg> nowhere;
    try {
        nowhere = MarksLeadNowhere(ruleCode);
    } catch (const ETaskTooLongException& e) {
        RefuseAsTooLong(e);
        // A rule that needs no marks leaves the learner nothing to correct, so its step is taken
        // back instead of waiting for a marking that will not come.
        if (!NeedsMarks(ruleCode, mode, Step(topStep_ - 1).ExpressionText))
            CancelMark();
        return;
    }
    if (nowhere) {
        ports_.Messages->ShowErrorMessage(AddedMsg(*nowhere), 3);
        UpdateEditModes();
        return;
    }
    TApplyHost host(*this);
    TApplyDialogueResult result;
    try {
        result = RunApplyDialogue(*rule, *expression, mode, record_.InputHelpOff == 0, step.RuleObject,
                                  record_.FirstParameter, host);
    } catch (const EArithmException& e) {
        // Numbers beyond the exact arithmetic while the rule builds its
        // result ((2a)^{70}): told as an arithmetic error; the step stays.
        ReportArithmError(e.Code);
        // Sends the failure down the path of a refusal, so the code below does not use a result
        // that was not made.
        result.Outcome = TApplyOutcome::Refused;
    }
    if (result.Outcome == TApplyOutcome::Cancelled) {
        if (!NeedsMarks(ruleCode, mode, Step(topStep_ - 1).ExpressionText))
            CancelMark();
        return;
    }
    if (result.Outcome == TApplyOutcome::Refused) {
        UpdateEditModes();
        if (!NeedsMarks(ruleCode, mode, Step(topStep_ - 1).ExpressionText))
            CancelMark();
        return;
    }
    step.CaptionIndex = ParamCaptionIndex(ruleCode, step.RuleObject.get(), step.CaptionIndex);
    TSolutionStep& previous = Step(topStep_ - 1);
    previous.EditMode = EditModeView;
    // The sign after the previous step is set only now that the rule has been accepted; a refused
    // marking leaves it unset.
    SetEndSign(previous, ruleCode);
    step.StepBoxCodes = result.Expression->GetConstraintCodes();
    step.ExpressionText = result.Expression->TextWithEmptyBoxes();
    // The marks shown while the result is typed are what its box replaces.
    previous.StepMarks = MarksAsTheBoxReplaces(previous.ExpressionText, previous.StepMarks, step.ExpressionText);
    Update(topStep_ - 1);
    // Has to be set before the step is shown, as ShowStepIfNeeded passes over a step in marking.
    step.StepState = StepStateFirstInput;
    ShowStepIfNeeded(topStep_);
    // A result without boxes leaves nothing to type, so the input is confirmed at once.
    if (step.StepBoxCodes.empty())
        ConfirmInput();
    UpdateEditModes();
    Changed();
}

// Returns the message to refuse the marking with, or nothing if the rule may be tried.
// ETaskTooLongException passes through to the caller.
std::optional<TAddedMsg> TTaskSession::MarksLeadNowhere(int32_t ruleCode) const
{
    const TSolutionStep& marked = *steps_[static_cast<size_t>(topStep_ - 1)];
    if (!problem_ || marked.StepMarks.empty())
        return std::nullopt;  // nothing is marked
    try {
        const std::unique_ptr<TAvaldis> tree = ParseText(marked.ExpressionText);
        const TBoxMarkPositions boxMarks(marked.ExpressionText);
        TSelections marks;
        for (const TSelection& mark : marked.StepMarks)
            marks.push_back(boxMarks.Without(mark));
        TSelections place;
        MergeSelections(marks, place);
        const std::unique_ptr<TRule> rule = CreateRuleByCode(ruleCode, problem_.get());
        if (!rule)
            return std::nullopt;
        // Nothing goes on from a result whose numbers the arithmetic cannot
        // hold; else the type says where its rules do not lead on (for most
        // types every place leads on).
        return Searching(*tree, [&]() -> std::optional<TAddedMsg> {
            // A refusal for another reason is not told here: it gives no value, and the dialogue
            // that follows names the fault itself.
            const std::optional<int32_t> refusal = MarkingRefusal(*rule, *tree, place);
            if (refusal == MarkingBeyondArithmetic)
                return TAddedMsg::MarkedNumbersTooLarge;
            // Only a type that defines its own help offers is asked whether the rules lead on; for
            // the others the place is taken as it is.
            if (!refusal.has_value() && problem_->Descriptor().HelpOffers != nullptr
                && !problem_->LeadsOnFrom(ruleCode, *tree, place))
                return TAddedMsg::HelpSkipsPlaces;
            return std::nullopt;
        });
    } catch (const ETaskTooLongException&) {
        // Caught ahead of the general handler, which would otherwise turn a search given up for
        // length into a marking that is allowed.
        throw;
    } catch (const Exception&) {
        return std::nullopt;  // the rule's own checks say what is wrong with the marks
    }
}

void TTaskSession::CancelMarkBody(const TOpenAction&)
{
    hold_.Check();
    if (topStep_ < 1)
        return;
    Unsaved();
    // A step in marking counts as one row in StepBack, so exactly that step goes and the step that
    // was being marked is current again.
    StepBack(true);
    CurrentStep().StepMarks.clear();
    CurrentStep().EditMode = EditModeCurrent;
    Update(topStep_);
    if (CurrentStep().Shown)
        ports_.Views->FocusStep(topStep_, -1);
    Changed();
}

// ---- Stepping back ----

void TTaskSession::StepBackAskedBody(const TOpenAction&)
{
    hold_.Check();
    // Asked only on a finished step of an unsolved task, and not on step 0, which is the task
    // itself.
    if (solved_ || topStep_ <= 0 || CurrentStep().StepState != StepStateFinished)
        return;
    if (ports_.Messages->AskQuestion(Msg(48)))
        StepBack(true);
}

// Takes back the last rule with everything it wrote, which is two steps for a rule in two stages.
// The emptied slots stay in steps_ for PushStep to use again.
void TTaskSession::StepBackBody(const TOpenAction&, bool freeControls)
{
    hold_.Check();
    if (topStep_ <= 0)
        return;
    Unsaved();
    TSolutionStep& current = CurrentStep();
    Log(StepBackLogText(current.RuleCode));
    bool twoRows = current.StepState == StepStateSecondInput;
    if (!twoRows && current.StepState == StepStateFinished && current.RuleCode > 0) {
        // Asked before HideStep, since the number of stages may depend on the rule object that
        // hiding drops.
        if (auto rule = CreateRuleByCode(current.RuleCode, problem_.get()))
            twoRows = rule->StageCount(current.StepInputMode, current.RuleObject.get()) > 1;
    }
    // With a finished two-stage rule on step 4, steps 4 and 3 go and step 2 becomes current. The
    // bound keeps step 0 from being removed.
    const int32_t rows = twoRows && topStep_ >= 2 ? 2 : 1;
    for (int32_t r = 0; r < rows; ++r) {
        HideStep(topStep_, freeControls);
        TSolutionStep& previous = Step(topStep_ - 1);
        // Marks and end sign belong to the rule being taken back, so the step that becomes current
        // again loses both.
        previous.StepMarks.clear();
        ClearEndSign(previous);
        --topStep_;
        Update(topStep_);
    }
    if (CurrentStep().Shown)
        ports_.Views->FocusStep(topStep_, -1);
    // Cleared before UpdateEditModes, which would otherwise keep each step in view mode and let
    // nothing be edited.
    solved_ = false;
    UpdateEditModes();
    Changed();
}

// ---- Helpers shared with the other actions ----

std::string InstructionText(int32_t ruleCode, int32_t stepState, const std::string& templateText, int32_t inputMode)
{
    // The rule is made without a problem, as only its instruction group is wanted. The table
    // lookup at the end has no test of ruleCode itself and relies on codes outside the table
    // having given no rule here.
    auto rule = CreateRuleByCode(ruleCode, nullptr);
    if (!rule || inputMode < 0 || inputMode > 2)
        return {};
    const int32_t group = rule->JuhisState(stepState, templateText);
    if (group < 0 || group > 3)
        return {};
    return JUHIS_RULE[static_cast<size_t>(ruleCode)][static_cast<size_t>(group)][static_cast<size_t>(inputMode)];
}

// Codes outside the range of rules become 0 instead of being removed, so the remaining codes keep
// their positions in the list.
TIntegers VisibleRuleButtons(int32_t problemType)
{
    TIntegers buttons = TProblem::AllowedRules(problemType);
    for (int32_t& code : buttons)
        if (code < MinRuleCode || code > MaxRuleCode)
            code = 0;
    return buttons;
}

// Without a visible choice the task's own mode holds, whatever was chosen. With one, a choice
// outside 0 to 2 falls back to 0: chosen -1 gives 0, even if the task's mode is 2.
int32_t ActionInputMode(bool modeChoiceVisible, int32_t chosen, int32_t taskInputMode)
{
    if (!modeChoiceVisible)
        return taskInputMode;
    return chosen >= 0 && chosen <= 2 ? chosen : 0;
}

}  // namespace kolvik
