#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "files/TaskRecord.h"
#include "model/Avaldis.h"
#include "model/WorkBound.h"
#include "problems/Problem.h"
#include "problems/ProblemWorkBound.h"
#include "rules/ApplyDialogue.h"
#include "rules/ParamWindowPort.h"
#include "rules/RuleExceptions.h"
#include "session/PausedPorts.h"
#include "session/SessionPorts.h"
#include "session/SessionRecords.h"
#include "session/SolutionStep.h"
#include "session/WorkHold.h"

namespace kolvik {

class ETaskTooLongException;
class TRule;
class TResultWritings;
class TRuleSearchMemo;
enum class TAddedMsg : std::size_t;
class TSolveToEndProgress;
class TTreeFactsPass;

// The guards of solving to the end. Its work is one action's: the passes
// stop once they have spent the bound the task check is held to on a text
// as long as the one the solving starts from (SolveToEndWorkGuard), the
// first pass always made. The steps made stay: they are steps of the
// solution, and pressing again goes on from the last of them, at least one
// pass a press (TSolveToEndStopCause::TooLong), one solving with one help
// record, whose final expression each press moves on. Input mode 0 follows
// the check's own solution and stays within that bound. The learner's modes
// 1 and 2 write the result's boxes, and leave parts of a result to later
// passes, each searching anew: on the longest products the check takes
// (type 15 of 10,000 characters, about 1,200 passes) they need several
// times the bound. Their units cost more as well (type 34's joined task of
// 6,144 characters: 77 million units in 1.2 to 4.3 s of processor time,
// where mode 0 spends 40 million in 0.5 to 1.1 s), so a press of theirs
// stops at half the bound: each press ends within the time the check's
// bound gives the check. A strategy that keeps naming rules without
// finishing is stopped past SolveToEndGuardFactor times the solver's limit
// of steps in passes (MaxSolveToEndPasses), its steps taken back
// (TSolveToEndStopCause::OverGuard); one that goes round in a circle is
// stopped long before, at its first repeated text.
inline constexpr int32_t SolveToEndGuardFactor = 20;
inline constexpr int32_t MaxSolveToEndPasses = SolveToEndGuardFactor * MaxSolverSteps;
inline uint64_t SolveToEndWorkGuard(std::size_t length, int32_t inputMode)
{
    const uint64_t bound = TWorkBound::LimitForLength(length);
    return inputMode == InputModeVaba ? bound : bound / 2;
}

// A key an input box of the step being typed did not take (the editor
// dropped it): the box (0-based among the step's boxes), its constraint
// code and the key.
struct TDroppedKey {
    int32_t Box = -1;
    int32_t Code = 0;
    char32_t Key = 0;
};
using TDroppedKeys = std::vector<TDroppedKey>;

// The ports a task session talks through. Every one is required except the
// host, which may be null.
struct TSessionPorts {
    TStepViewPort* Views = nullptr;
    TMessagePort* Messages = nullptr;
    TSessionRecordSink* Records = nullptr;
    TSessionHost* Host = nullptr;
    // Receives every block of the action log; by default WriteErrorsLog.
    std::function<void(const std::string&)> Log;
};

// One task of the open work and the learner's solving dialogue on it, without
// windows: the task's record, its problem, its solution steps 0..TopStep, its
// clock and every action of the learner (choose a rule, mark, give the
// parameter, type the result, helps, answer, solve to the end, step back).
// The windows draw the steps through the view port and route the learner's
// events here; what the learner types or marks in a step's editor is handed in
// with SetStepText / SetStepMarks before the action that reads it.
//
// Solving to the end may run as a work on another thread (RunSessionWork of
// the host): the session is then the work's until it has ended (see
// TWorkHold). Its public members that read or write what the work writes
// (the steps, the problem, the solved state, the clock) check the hold;
// Record(), IsActive() and TaskIndex, which no work writes, do not. Window
// code that runs whatever the person does asks HeldByWork() first.
class TTaskSession {
public:
    // The problem may be null (a task whose problem could not be built): then
    // the actions that need it do nothing.
    TTaskSession(TTaskRecord record, std::unique_ptr<TProblem> problem, TSessionPorts ports);
    ~TTaskSession();
    TTaskSession(const TTaskSession&) = delete;
    TTaskSession& operator=(const TTaskSession&) = delete;

    // ---- Task state ----
    const TTaskRecord& Record() const { return record_; }
    // The task's problem to read (null when it could not be built); only the
    // session's actions change it, within their bound.
    const TProblem* Problem() const
    {
        hold_.Check();
        return problem_.get();
    }
    // The task's index in the main window's list, written into the records.
    int32_t TaskIndex = -1;

    int32_t TopStep() const
    {
        hold_.Check();
        return topStep_;
    }
    // Step i, 0 <= i <= TopStep.
    TSolutionStep& Step(int32_t index);
    const TSolutionStep& Step(int32_t index) const;
    TSolutionStep& CurrentStep() { return Step(topStep_); }
    // The step TopStep - k; nullptr when that index is negative.
    TSolutionStep* StepFromTop(int32_t k);
    bool Solved() const
    {
        hold_.Check();
        return solved_;
    }
    // The task is the one being worked on (between ActivateTask and DeactivateTask).
    bool IsActive() const { return active_; }

    // The task clock in whole seconds of the caller's time scale; the caller
    // advances it (SetNow) and the session reads it where the task's times are
    // taken. Time values 0 mean "never" / "stopped".
    void SetNow(int64_t now)
    {
        hold_.Check();
        now_ = now;
    }
    int64_t StartTime() const
    {
        hold_.Check();
        return startTime_;
    }
    int64_t SolvedTime() const
    {
        hold_.Check();
        return solvedTime_;
    }
    int64_t RunningSince() const
    {
        hold_.Check();
        return runningSince_;
    }
    int64_t SecondsSpent() const
    {
        hold_.Check();
        return secondsSpent_;
    }
    // A work on another thread holds the session (solving to the end, from
    // before it is handed over until it has ended): the caller, on any
    // other thread, leaves the session alone.
    bool HeldByWork() const { return hold_.Held(); }

    // The task becomes the one being worked on: its clock runs unless it is
    // solved, step 0 is made the first time, every step is shown.
    void ActivateTask();
    // The clock stops (the time is added) and the steps' controls go.
    void DeactivateTask();
    void SetSolved(bool flag);
    // The clock as a reopened work stored it (the clock is not running).
    void RestoreClock(int64_t startTime, int64_t solvedTime, int64_t secondsSpent);
    // Appends one step (a step object left by a step back is reused as it is).
    TSolutionStep& PushStep();
    void StartFirstStep();

    // What the learner did in a step's editor.
    void SetStepText(int32_t index, const std::string& text);
    void SetStepMarks(int32_t index, const TSelections& marks);

    // ---- Solving a step ----
    void ChooseRule(int32_t ruleCode, int32_t inputMode);
    // The learner changed the input-mode choice (the host's
    // ChosenInputMode). A step at its marking has built nothing in its mode
    // yet: it goes on in the mode chosen, as choosing its rule again in that
    // mode makes it. A result being typed keeps the boxes of its mode (its
    // marking, when the learner cancels back to it, takes the choice then);
    // a finished step leaves the choice to the next rule chosen.
    void InputModeChosen();
    // The learner confirmed the marks of the previous step's editor (handed
    // in with SetStepMarks). Marks that are no sub-expression raise
    // ESelectException / EOrderException: the editor checks them first.
    void ConfirmMark();
    void CancelMark();
    // A marking that a step's formula editor refused by itself, before its
    // message is shown: kind `code` of ERRORS_SELECTION with the learner's
    // `message`, the editor's text and marks and the refused range, all in
    // positions of the editor's text. Makes the learner's error record (no
    // rule, no mode) and writes `logBlock` to the action log unless it is empty.
    void MarkRefused(int32_t code, const std::string& message, const std::string& text, const TSelections& marks,
                     TSelection range, const std::string& logBlock);
    // True when the input was accepted. `dropped`: the keys the step's boxes
    // dropped since the input's last confirmation (the window keeps them). A
    // refusal that would count an error then says the key, what its box
    // holds and takes instead, counted no error (a result the learner did
    // not type as typed). `endPassed`: the text read with the keys the
    // editor took for the template's own text that ends the line as the
    // last box's own (TEditorModel::EndPassedReading), empty where none:
    // where the step's text holds another value than the rule's and that
    // reading holds the rule's, that reading is the one judged.
    bool ConfirmInput(const TDroppedKeys& dropped = {}, const std::string& endPassed = {});
    void CancelInput();
    // The step-back button: asks MSG[48] and steps back on yes.
    void StepBackAsked();
    void StepBack(bool freeControls);
    void AddResultTerm();
    void RemoveResultTerm();
    void ResultStructureHelp(bool log);

    // ---- Help, answer and solving to the end ----
    void RuleSelectHelp();
    void MarkHelp();
    void InputHelp();
    void GiveAnswer();
    void SolveToEnd(int32_t inputMode);
    // The parameter window's own help filled the window (ParamWindowHelp):
    // the help record of the current step. Nothing when the help did nothing.
    void RecordParamWindowHelp(const TParamWindowHelp& help);

    // The instruction shown for the current step (empty without a rule). A
    // result too long to be read again is no step to go on from: then the
    // way on, as the refusal of its input says it.
    std::string InstructionText() const;

private:
    class TApplyHost;

    // ---- The actions under one work bound ----
    // Runs one of the learner's actions (the public members above that
    // call a rule or the problem; solving to the end is a work under its
    // own guard, SolveToEndWorkGuard) under one work bound, scaled with the
    // longest of the steps it reads (ActionLength): every call into a rule
    // or the problem is bounded by construction, and the ports, the windows,
    // run paused (TPausedPorts), neither counted nor interrupted. An action
    // called from within another runs in that one's bound. When the bound
    // ran out during the action (also where a rule turned its exception into
    // an answer or another fault), or a search refused it as too long
    // (RefuseAsTooLong), the action ends as too long: what it recorded is
    // dropped, its messages were not shown, the steps it began are taken
    // back and the learner is told the task is too long to check. False
    // then. Each such public member runs its body (its name with "Body")
    // through it (TaskSessionActions.cpp).
    //
    // A body takes the open action (TOpenAction), which only Act makes and
    // hands to the action it runs: a body cannot be called but within an
    // action's bound. Solving to the end runs its body (SolveToEndBody)
    // under the bound that counts it, from SolveToEnd only.
    class TOpenAction;
    bool Act(const std::function<void(const TOpenAction&)>& action);
    std::size_t ActionLength() const;
    void ChooseRuleBody(const TOpenAction&, int32_t ruleCode, int32_t inputMode);
    void InputModeChosenBody(const TOpenAction&);
    void ConfirmMarkBody(const TOpenAction&);
    void CancelMarkBody(const TOpenAction&);
    void MarkRefusedBody(const TOpenAction&, int32_t code, const std::string& message, const std::string& text,
                         const TSelections& marks, TSelection range, const std::string& logBlock);
    bool ConfirmInputBody(const TOpenAction&, const TDroppedKeys& dropped, const std::string& endPassed);
    void CancelInputBody(const TOpenAction&);
    void StepBackAskedBody(const TOpenAction&);
    void StepBackBody(const TOpenAction&, bool freeControls);
    void AddResultTermBody(const TOpenAction&);
    void RemoveResultTermBody(const TOpenAction&);
    void ResultStructureHelpBody(const TOpenAction&, bool log);
    void RuleSelectHelpBody(const TOpenAction&);
    void MarkHelpBody(const TOpenAction&);
    void InputHelpBody(const TOpenAction&);
    void GiveAnswerBody(const TOpenAction&);
    void RecordParamWindowHelpBody(const TOpenAction&, const TParamWindowHelp& help);
    void SolveToEndBody(int32_t inputMode);

    // Helpers
    void Unsaved();
    void Changed();
    void Log(const std::string& text);
    void ShowStepIfNeeded(int32_t index);
    void Update(int32_t index);
    void HideStep(int32_t index, bool freeControls);
    void UpdateEditModes();
    // The task's expression as its problem's type reads it (TaskAsRead):
    // step 0's text.
    std::string TaskText() const;
    std::unique_ptr<TAvaldis> ParseText(const std::string& text) const;
    std::unique_ptr<TAvaldis> MarkedExpression(const TSolutionStep& step) const;
    void EnsureRuleObject(TSolutionStep& step);
    void SetStartSign(TSolutionStep& step, int32_t ruleCode);
    void SetEndSign(TSolutionStep& step, int32_t ruleCode);
    void ClearEndSign(TSolutionStep& step);
    bool NeedsMarks(int32_t ruleCode, int32_t mode, const std::string& text);
    // A current step at its marking takes the input mode the learner's
    // choice shows (with no choice it keeps its own); true when its mode
    // changed.
    bool FollowModeChoice();
    void RebuildTemplate();
    // The template rebuilt with `typed` in its boxes, in order.
    void RebuildTemplate(const TStrings& typed);
    // The current step's structured-result parameter (the work marked
    // unsaved); nullptr when the current step has none.
    TRuleExtObject* StructuredCurrent();
    void ShowRuleError(const std::string& text, bool warning, bool* goOn);
    // The current step waits for its result, whose text is longer than a
    // text may be; and what the learner is told of it, with the way on.
    bool ResultTooLong() const;
    std::string ResultTooLongText() const;

    // A record with the common fields filled: rule, mode, task and problem.
    template <class R>
    R NewError(int32_t ruleId, int32_t mode, int32_t code, const std::string& message) const
    {
        R record;
        record.RuleId = ruleId;
        record.Mode = mode;
        record.TaskIndex = TaskIndex;
        record.ProblemId = record_.ProblemType;
        record.ErrorCode = code;
        record.Message = message;
        return record;
    }
    template <class R>
    R NewHelp(int32_t ruleId, int32_t mode) const
    {
        R record;
        record.RuleId = ruleId;
        record.Mode = mode;
        record.TaskIndex = TaskIndex;
        record.ProblemId = record_.ProblemType;
        return record;
    }

    // Records and log blocks of the rejections
    struct TLogTaskLines;
    bool ReportMarkError(const ERuleException& e, const TAvaldis* kept);
    void LogMarkError(const ERuleException& e);
    void LogParamWindowError(const ERuleException& e, const std::string& windowText, const TConstraintCodes& codes);
    bool ReportInputError(const ERuleException& e, const TStrings& typed, const TStrings& first,
                          const std::string& valueText = {});
    void LogInputError(const ERuleException& e, const std::string& message, const TStrings& typed,
                       const TStrings& first);
    void ReportArithmError(int32_t code);
    void LogUnfinishedAnswer(int32_t code);
    void LogWrongAnswer(int32_t code);
    void ShowProblemMessage(int32_t code);
    int32_t MarkedStepIndex();

    // Parts of the actions
    // The input stages (TaskSessionInput.cpp): the typed result judged once
    // a confirmation by its boxes' values (TResultWritings), each stage
    // reading the judgement.
    bool CheckInput(TRule& rule, TResultWritings& result, bool& completed);
    bool CheckTypedMixedNumbers(TRule& rule);
    std::unique_ptr<TAvaldis> StageSource() const;
    void CheckStageResult(TRule& rule, TAvaldis& source, const TStrings& typed);
    bool StageTakes(TRule& rule, const std::string& text);
    // StageTakes of the text as typed, or, where the stage writes no
    // working, of the text read by its value (its boxes written otherwise
    // read as the rule writes them, TResultWritings).
    bool StageTakesByValue(TRule& rule, const std::string& text);
    bool StageWritesWorking(TRule& rule) const;
    std::string RightResultText(TRule& rule);
    std::string MakeRightResultText(TRule& rule);
    TResultWritings JudgedResult(TRule& rule);
    void TakeEndPassedReading(TRule& rule);
    void TakeStageText(const std::string& text);
    bool ReadAsTheRulesValue(TRule& rule, TResultWritings& result);
    bool MixedNumberOutOfForm(TRule& rule, const TResultWritings& result);
    bool MixedNumberPowerUnbracketed(TRule& rule);
    bool ValueUnbracketed(TRule& rule, const TResultWritings& result);
    bool TakeUnsignedZeros(TRule& rule, TResultWritings& result);
    bool ReadNumberNotations(TRule& rule, TResultWritings& result, bool refused);
    bool FitTermsIntoSlots(TRule& rule, TResultWritings& result);
    bool TermsInOneBoxRefused(TRule& rule);
    std::string ValueDifferenceText(TRule& rule, const TResultWritings& result, bool typedBackOnly = false);
    const std::string& StageSourceText();
    // What an input error is recorded with: the boxes typed, and at a
    // second stage the first stage's.
    struct TInputErrorContext {
        const TStrings& Typed;
        const TStrings& First;
    };
    bool RefuseSourceTypedBack(TRule& rule, const TResultWritings& result,
                               const TInputErrorContext* errorWhereAWriting);
    std::string RulesWritingOf(const TResultWritings& result, std::size_t box);
    void TakeDecimalsAsMeant();
    bool TakeWorkingDigits(TRule& rule);
    void TakeTheRulesWriting(TRule& rule, TResultWritings& result);
    bool KeptWritingsLeadOn(TRule& rule, TResultWritings& result);
    bool LeadsOn(const std::string& text) const;
    void RefuseWriting(const std::string& message, std::optional<std::size_t> box);
    bool ResultReadsBack(TRule& rule, TResultWritings& result);
    bool FinishInput();
    // ConfirmInput's checks and the step they take; ETaskTooLongException
    // past the work bound of a check's search. A typed result is judged in
    // this order, each stage a refusal ends. Over every stage:
    //  -  the task too long: a search of any stage past the work bound
    //     (ETaskTooLongException, caught in ConfirmTypedInput) is told that
    //     the task is too long for the step (RefuseAsTooLong), no error,
    //     the input left open;
    //  -  a dropped key first: where a stage's refusal would count an error
    //     (the rule's refusal, ReportInputError; an arithmetic error,
    //     ReportArithmError), a key a box dropped since the last
    //     confirmation is told in its place (RefusedForDroppedKey: the keys,
    //     what the box holds and takes), no error.
    // The stages:
    //  1. TakeDecimalsAsMeant: a decimal from its comma, or with zeros at its
    //     end past the arithmetic's digits, written as the number it means;
    //  2. JudgedResult: the boxes judged once by their values beside the
    //     rule's own result (TResultWritings), read by every stage below;
    //  3. CheckInput: the rule's check (CheckStageResult); an arithmetic
    //     fault in it (EArithmException: a division by zero, a number the
    //     arithmetic cannot hold) is told as an arithmetic error, an error
    //     (ReportArithmError); where it refuses, the first of these that
    //     answers:
    //     a. FitTermsIntoSlots: the terms of a term box that holds more
    //        than one laid into slots of their own, added as the "+▭" button
    //        adds them, and taken where the check takes them so, no error;
    //        else ReadAsTheRulesValue: every box the learner wrote otherwise
    //        holds the rule's value: read so and taken, no error (a
    //        working's numbers: TakeWorkingDigits; a whole value typed as
    //        a fraction where the rule writes none, a mixed number as a
    //        sum: ReadNumberNotations);
    //        else TakeUnsignedZeros: a zero typed without the sign the rule
    //        writes before it, or with a run of signs, taken with "+", no
    //        error;
    //     b. HoldsNumberBeyondArithmetic: told too large, an error;
    //     c. MixedNumberOutOfForm: told a mixed number's form, no error
    //        (CheckTypedMixedNumbers);
    //     d. MixedNumberPowerUnbracketed: told a mixed number's power's
    //        bracket, no error; ValueUnbracketed: told the brackets of a
    //        box's value that reads whole in its place only in them, no
    //        error; TermsInOneBoxRefused: terms in one term box whose boxes
    //        read together are the rule's whole value, told how to add a
    //        term box, no error; RefuseSourceTypedBack: the step's source
    //        typed back where the rule computes, told the rule's writing,
    //        no error;
    //     e. ReportInputError: the rule's refusal, an error, told what
    //        differs (ValueDifferenceText with RulesWritingOf, ToldRefusal);
    //     where it takes the result: RefuseSourceTypedBack, the step's source
    //     typed back refused as where the check refuses it (an error where
    //     the rule's point is a writing);
    //     then the rule's CompleteResult, the result judged again (its
    //     arithmetic fault and its refusal told as in the check's);
    //  4. TakeTheRulesWriting: each box of the rule's value takes the rule's
    //     writing (a working's numbers: TakeWorkingDigits);
    //  5. ResultTooLong: a text too long to read again stays open, told
    //     the way on (ResultTooLongText), no error;
    //  6. ResultReadsBack: a text that does not read again is written so
    //     that it does, else told what to write;
    //  7. KeptWritingsLeadOn: a mixed number out of its form told its form
    //     (CheckTypedMixedNumbers); the boxes kept otherwise lead on (LeadsOn)
    //     as typed or plain, else told the rule's writing, no error;
    //  8. FinishInput: the second stage follows, or the step is complete;
    //     the second stage's numbers beyond the arithmetic, or the rule's
    //     refusal of it, told as an error, the first stage left open.
    bool ConfirmStage();
    // Runs a search of a step or a help (the strategy, the final check, a
    // rule's checks and work) under the work bound of the task's check
    // scaled with `measured` (WithinWorkBound): past it
    // ETaskTooLongException. Without a problem it runs unbounded. Within an
    // action (Act) the bound defers to the action's, one total for the
    // action: every call of the action into a rule or the problem (the
    // marking's check and the rule's apply dialogue, CompleteResult,
    // NeedsMarks, the rebuilt template, the value tests of a typed result,
    // the helps) runs under that bound whether or not it runs here, and the
    // windows outside it (the ports paused, TPausedPorts; the parameter and
    // answer windows paused where the rule and the problem show them). A
    // search here turns the bound's exception into the refusal at its own
    // place; tests/session/UnboundedWorkTest.cpp fails when an action does
    // work outside an open bound.
    template <class F>
    decltype(auto) Searching(const TAvaldis& measured, F&& work) const
    {
        if (!problem_)
            return std::forward<F>(work)();
        return WithinWorkBound(*problem_, measured, std::forward<F>(work));
    }
    // The task is too long for a step's or a help's search (ProblemWorkBound.h):
    // the action ends as too long (Act), told with TooLongText.
    void RefuseAsTooLong(const ETaskTooLongException& e);
    // What a task too long for an action is told: the teacher's text
    // (TaskTooLongText) in the teacher's view, else the learner's.
    std::string TooLongText() const;
    bool ConfirmTypedInput();
    bool RefusedForDroppedKey();
    void ApplyFromMarks(std::unique_ptr<TAvaldis> expression);
    // The learner's marks in the step before the current one are a place
    // the rule takes from which the type's rules do not lead on
    // (TProblem::LeadsOnFrom), or one where the rule's result would hold
    // numbers beyond the exact arithmetic (MarkingBeyondArithmetic).
    std::optional<TAddedMsg> MarksLeadNowhere(int32_t ruleCode) const;
    void AppendAnswerStep(const std::string& text, int32_t mode);
    struct TSolveToEndRun;
    void SolveToEndWork(int32_t mode, TSolveToEndRun& run, const TWorkReport& report);
    void SolveToEndPasses(std::unique_ptr<TAvaldis> tree, int32_t mode, std::string& working,
                          TSolveToEndProgress* progress);
    bool SolveToEndPass(int32_t code, std::unique_ptr<TAvaldis>& tree, int32_t mode, std::string& working,
                        const TProblem::TSolvedStep* solved, std::unique_ptr<TRuleSearchMemo>& memo,
                        std::unique_ptr<TTreeFactsPass>& facts);
    // Takes back the steps above `index` that solving to the end made (the
    // step at `index` becomes the current one, as a step back leaves it).
    void DropSolvedStepsAbove(int32_t index);

    TTaskRecord record_;
    std::unique_ptr<TProblem> problem_;
    // TaskText, read once: the reading asks the type's own check.
    mutable std::optional<std::string> taskText_;
    // The ports as the session calls them (paused, held within an action),
    // leading on to the ports the session was given.
    std::unique_ptr<TPausedPorts> paused_;
    TSessionPorts ports_;
    // The actions running (Act): an action called from within another runs
    // in its bound.
    int32_t acting_ = 0;
    // A search of the running action refused it as too long.
    bool tooLong_ = false;
    std::vector<std::unique_ptr<TSolutionStep>> steps_;
    int32_t topStep_ = -1;
    bool solved_ = false;
    int64_t now_ = 0;
    int64_t startTime_ = 0;
    int64_t solvedTime_ = 0;
    int64_t runningSince_ = 0;
    int64_t secondsSpent_ = 0;
    bool active_ = false;
    // The work of solving to the end runs: the steps it makes tell the
    // ports nothing (what each flag of a work says: session/WorkHold.h).
    bool quiet_ = false;
    TWorkHold hold_;  // held while solving to the end runs as a work
    // Where the last press of solving to the end stopped past the action's
    // work (its last step and that step's text): a press from there, nothing
    // changed, goes on with the same solving and its one help record.
    struct TSolvingStop {
        int32_t Step = -1;
        std::string Text;
    };
    std::optional<TSolvingStop> solvingStopped_;
    // The rule's own result of the input stage being confirmed, made once a
    // confirmation (RightResultText); none until asked.
    std::optional<std::string> stageRight_;
    // The keys the boxes dropped before the confirmation being made, and
    // the line's other reading its editor gave (ConfirmInput).
    TDroppedKeys droppedKeys_;
    std::string endPassed_;
};

// The instruction-panel text of a step: a rule made without a problem gives
// the group (JuhisState of the step state and template text); the text is
// JUHIS_RULE[rule][group][mode]; empty for a rule code, group or mode out of range.
std::string InstructionText(int32_t ruleCode, int32_t stepState, const std::string& templateText, int32_t inputMode);

// The rule buttons a problem type shows, top down: position p holds the code
// of element p of AllowedRules; entries without a button (codes outside
// 1..53) are 0, an empty place.
TIntegers VisibleRuleButtons(int32_t problemType);

// The input mode of a panel action: the chosen radio button (0..2, -1 none:
// 0) while the mode choice is visible, else the task's own mode.
int32_t ActionInputMode(bool modeChoiceVisible, int32_t chosen, int32_t taskInputMode);

}  // namespace kolvik
