#pragma once

// Scripted stand-ins for the windows around a task session: the step views,
// the message forms, the record lists and the action log. Each keeps a
// journal of what the session asked of it, so a scenario can compare it
// with its table.

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/AvaldisParser.h"
#include "model/AvaldisStrings.h"
#include "model/WorkBound.h"
#include "problems/ProblemFactory.h"
#include "problems/TaskCheck.h"
#include "session/TaskSession.h"

namespace kolvik::test {

// DrawingWork, when set, is the work each call costs, as a window's drawing
// does; Counted counts the calls on which a work bound, or the count of
// unbounded work, took it: the session calls its views with the bound
// paused (TWorkPause), within an action too.
class TFakeViews : public TStepViewPort {
public:
    void ShowStep(int32_t index, const TSolutionStep& step) override
    {
        Draw();
        Journal.push_back("show " + std::to_string(index) + " " + step.ExpressionText);
    }
    void UpdateStep(int32_t, const TSolutionStep&) override { Draw(); }
    void HideStep(int32_t index) override
    {
        Draw();
        Journal.push_back("hide " + std::to_string(index));
    }
    void ShowErrorPlace(int32_t index, const TErrorPlace& place) override
    {
        Draw();
        ErrorPlaces.push_back("step " + std::to_string(index) + " box " + std::to_string(place.BoxIndex) + " span "
                              + std::to_string(place.Start) + "-" + std::to_string(place.End));
    }
    void FocusStep(int32_t, int32_t caret) override
    {
        Draw();
        LastCaret = caret;
    }

    std::vector<std::string> Journal;
    std::vector<std::string> ErrorPlaces;
    int32_t LastCaret = -1;
    uint64_t DrawingWork = 0;
    int32_t Counted = 0;

private:
    void Draw()
    {
        if (DrawingWork == 0)
            return;
        const uint64_t spent = TWorkBound::SpentOnThread();
        const uint64_t unbounded = TWorkBound::UnboundedOnThread();
        TWorkBound::Charge(DrawingWork);
        if (TWorkBound::SpentOnThread() != spent || TWorkBound::UnboundedOnThread() != unbounded)
            ++Counted;
    }
};

// Unbound counts the messages shown with no work bound open: an action
// shows its messages within its bound.
class TFakeMessages : public TMessagePort {
public:
    void ShowErrorMessage(const std::string& text, int32_t wait) override
    {
        Show("error(" + std::to_string(wait) + "): " + text);
    }
    bool ShowWarningMessage(const std::string& text) override
    {
        Show("warning: " + text);
        return WarningAnswer;
    }
    void ShowHelpMessage(const std::string& text) override { Show("help: " + text); }
    bool AskQuestion(const std::string& text) override
    {
        Show("question: " + text);
        return QuestionAnswer;
    }

    std::vector<std::string> Shown;
    bool WarningAnswer = false;
    bool QuestionAnswer = true;
    int32_t Unbound = 0;

private:
    void Show(const std::string& message)
    {
        Shown.push_back(message);
        if (TWorkBound::Active() == nullptr)
            ++Unbound;
    }
};

// Keeps every record; Kinds lists them as "error N" / "help N". Unbound
// counts those handed on with no work bound open: an action hands its
// records on within its bound.
class TRecordingSink : public TSessionRecordSink {
public:
    void AddEditorSelectError(const TEditorSelectErrorRecord& r) override { Add("error 1"); EditorErrors.push_back(r); }
    void AddRuleSelectError(const TRuleSelectErrorRecord& r) override { Add("error 2"); SelectErrors.push_back(r); }
    void AddIncorrectRuleError(const TIncorrectRuleErrorRecord& r) override { Add("error 3"); IncorrectRule.push_back(r); }
    void AddArithmError(const TArithmErrorRecord& r) override { Add("error 4"); Arithm.push_back(r); }
    void AddRuleFirstInputError(const TRuleFirstInputErrorRecord& r) override { Add("error 5"); FirstInput.push_back(r); }
    void AddRuleSecondInputError(const TRuleSecondInputErrorRecord& r) override { Add("error 6"); SecondInput.push_back(r); }
    void AddRuleObjectError(const TRuleObjectErrorRecord& r) override { Add("error 7"); ObjectErrors.push_back(r); }
    void AddResultError(const TResultErrorRecord& r) override { Add("error 8"); Results.push_back(r); }
    void AddResultWindowError(const TResultWindowErrorRecord& r) override { Add("error 9"); ResultWindow.push_back(r); }
    void AddRuleSelectHelp(const TRuleSelectHelpRecord& r) override { Add("help 1"); RuleHelps.push_back(r); }
    void AddObjectSelectHelp(const TObjectSelectHelpRecord& r) override { Add("help 2"); MarkHelps.push_back(r); }
    void AddFirstInputHelp(const TFirstInputHelpRecord& r) override { Add("help 3"); FirstInputHelps.push_back(r); }
    void AddSecondInputHelp(const TSecondInputHelpRecord& r) override { Add("help 4"); SecondInputHelps.push_back(r); }
    void AddWindowInputHelp(const TWindowInputHelpRecord& r) override { Add("help 5"); WindowHelps.push_back(r); }
    void AddAutoSolveHelp(const TAutoSolveHelpRecord& r) override { Add("help 6"); AutoSolve.push_back(r); }
    void ContinueAutoSolveHelp(const TAutoSolveHelpRecord& r) override
    {
        if (!AutoSolve.empty())
            AutoSolve.back().FinalExpression = r.FinalExpression;
    }
    void AddStructureExtendHelp(const TStructureExtendHelpRecord& r) override { Add("help 7"); Structure.push_back(r); }

    // The errors counted, in order (the helps are counted apart).
    std::vector<std::string> Errors() const
    {
        std::vector<std::string> errors;
        for (const std::string& kind : Kinds) {
            if (kind.rfind("error", 0) == 0)
                errors.push_back(kind);
        }
        return errors;
    }

    std::vector<std::string> Kinds;
    int32_t Unbound = 0;
    std::vector<TEditorSelectErrorRecord> EditorErrors;
    std::vector<TRuleSelectErrorRecord> SelectErrors;
    std::vector<TIncorrectRuleErrorRecord> IncorrectRule;
    std::vector<TArithmErrorRecord> Arithm;
    std::vector<TRuleFirstInputErrorRecord> FirstInput;
    std::vector<TRuleSecondInputErrorRecord> SecondInput;
    std::vector<TRuleObjectErrorRecord> ObjectErrors;
    std::vector<TResultErrorRecord> Results;
    std::vector<TResultWindowErrorRecord> ResultWindow;
    std::vector<TRuleSelectHelpRecord> RuleHelps;
    std::vector<TObjectSelectHelpRecord> MarkHelps;
    std::vector<TFirstInputHelpRecord> FirstInputHelps;
    std::vector<TSecondInputHelpRecord> SecondInputHelps;
    std::vector<TWindowInputHelpRecord> WindowHelps;
    std::vector<TAutoSolveHelpRecord> AutoSolve;
    std::vector<TStructureExtendHelpRecord> Structure;

private:
    void Add(const std::string& kind)
    {
        Kinds.push_back(kind);
        if (TWorkBound::Active() == nullptr)
            ++Unbound;
    }
};

// A task session over fakes; the problem is built from a descriptor (a stub
// type) or by its type number; the host, when given, runs the long works.
struct TSessionRig {
    TFakeViews Views;
    TFakeMessages Messages;
    TRecordingSink Records;
    std::vector<std::string> LogBlocks;
    std::unique_ptr<TTaskSession> Session;

    TSessionRig(std::unique_ptr<TProblem> problem, const std::string& initial, int32_t type,
                const std::string& parameters = "", TSessionHost* host = nullptr)
    {
        TTaskRecord record;
        record.ProblemType = type;
        record.TaskText = "Lihtsusta";
        record.InitialExpression = initial;
        record.SetParameterText(parameters);
        TSessionPorts ports;
        ports.Views = &Views;
        ports.Messages = &Messages;
        ports.Records = &Records;
        ports.Log = [this](const std::string& text) { LogBlocks.push_back(text); };
        ports.Host = host;
        Session = std::make_unique<TTaskSession>(std::move(record), std::move(problem), std::move(ports));
        Session->TaskIndex = 0;
        Session->SetNow(1);
        Session->ActivateTask();
    }

    TTaskSession& S() { return *Session; }
    // The texts of steps 0..TopStep joined by " | ".
    std::string Steps() const
    {
        std::string all;
        for (int32_t i = 0; i <= Session->TopStep(); ++i)
            all += (i > 0 ? " | " : "") + Session->Step(i).ExpressionText;
        return all;
    }
    std::string LastLog() const { return LogBlocks.empty() ? std::string() : LogBlocks.back(); }
    // The learner marks parts of the previous step and confirms.
    void Mark(const TSelections& marks)
    {
        Session->SetStepMarks(Session->TopStep() - 1, marks);
        Session->ConfirmMark();
    }
    // The learner types into the boxes of the current step, in order (boxes
    // beyond the list keep what they hold), and confirms.
    bool Type(const TStrings& typed)
    {
        Session->SetStepText(Session->TopStep(), Filled(Session->CurrentStep().ExpressionText, typed));
        return Session->ConfirmInput();
    }
    static std::string Filled(const std::string& pattern, const TStrings& typed)
    {
        return SplitBoxes(pattern).With(typed);
    }
};

// The problem of `task`, a task of the type that the check refuses because
// some input mode cannot write one of its steps, for a test of the
// session's own guard against such a step (should its writing ever come
// out longer than the check measured it): the problem the check builds for
// `taken`, a shorter task of the type, with `task`'s expression in place
// of its own. The session works on
// the expression it is given; the check's kept solution belongs to `taken`
// and is not used for another expression. Null when the check refuses
// `taken`.
inline std::unique_ptr<TProblem> ProblemPastTheCheck(int32_t type, const std::string& taken, const std::string& task)
{
    TTaskVerdict check = CheckTask(type, taken, "");
    if (!check.Accepted)
        return nullptr;
    check.Problem->Avaldis = ParseAvaldis(task);
    return std::move(check.Problem);
}

}  // namespace kolvik::test
