#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "model/BarReport.h"

namespace kolvik {

struct TSolutionStep;

// Edit modes of a step's formula editor, as the session sets them.
inline constexpr int32_t EditModeTypeBoxes = 1;       // typing into boxes with confirm, cancel and help
inline constexpr int32_t EditModeView = 2;            // view only
inline constexpr int32_t EditModeMarking = 3;         // marking with confirm, cancel and help
inline constexpr int32_t EditModeConstruct = 4;       // typing into boxes with the add/remove-term buttons
inline constexpr int32_t EditModeCurrent = 5;         // the current expression, marking without confirmation

// Where a rejected marking or input is shown in a step's editor: an input box
// (BoxIndex >= 0) or a span of the editor's text with its box marks.
struct TErrorPlace {
    int32_t BoxIndex = -1;
    int32_t Start = -1;
    int32_t End = -1;
};

// The step views of the task's solution: one formula editor per shown step
// with its caption, start and end signs. The session keeps the steps; the
// views draw them. Every call names the step by its index.
class TStepViewPort {
public:
    virtual ~TStepViewPort() = default;
    // The step gets its controls (anew when it had them): text, box codes,
    // marks, caption, signs, edit mode and help switches as the step holds them.
    virtual void ShowStep(int32_t index, const TSolutionStep& step) = 0;
    // The step's fields changed while shown (text, marks, codes, signs,
    // caption or edit mode): redraw from the step.
    virtual void UpdateStep(int32_t index, const TSolutionStep& step) = 0;
    // The step's controls are removed.
    virtual void HideStep(int32_t index) = 0;
    // A rejected marking or input, drawn as an error in the step's editor.
    virtual void ShowErrorPlace(int32_t index, const TErrorPlace& place) = 0;
    // The step's editor gets the keyboard focus; the caret (when >= 0) is put there.
    virtual void FocusStep(int32_t index, int32_t caret) = 0;
};

// The three modal message forms and the step-back question.
class TMessagePort {
public:
    virtual ~TMessagePort() = default;
    // An error; OK is enabled after waitSeconds.
    virtual void ShowErrorMessage(const std::string& text, int32_t waitSeconds) = 0;
    // A warning; true when the learner chose to go on.
    virtual bool ShowWarningMessage(const std::string& text) = 0;
    virtual void ShowHelpMessage(const std::string& text) = 0;
    // A yes/no question; true for yes.
    virtual bool AskQuestion(const std::string& text) = 0;
};

// What the session needs of the main window around it.
class TSessionHost {
public:
    virtual ~TSessionHost() = default;
    // The open work changed and is not saved.
    virtual void MarkUnsaved() {}
    // An action that changed the steps ended: refresh the rule panel and the
    // instruction text.
    virtual void StepsChanged() {}
    // A task was solved: the solution panel is shown when it was hidden.
    virtual void ShowSolutionPanel() {}
    // The learner may choose the input mode of the next step (a plain task
    // list); else the task's own mode holds.
    virtual bool InputModeChoice() const { return false; }
    // The input mode the learner's choice shows now (0..2); -1 while the
    // learner has no choice.
    virtual int32_t ChosenInputMode() const { return -1; }
    // The steps are shown to the teacher, who wrote the task and can change
    // it (the preview of a task solved to the end), not to a learner solving
    // it: a task too long for the program's work is told to the one who
    // reads it, with what that one can do.
    virtual bool TeachersView() const { return false; }
    // Runs a long work of the session (solving to the end) and returns when
    // it has ended, throwing what it threw. The work tells how far it has
    // come through the report it is given, when that is not empty: a bar's
    // reports as they are to be shown (TBarReport), the total revised as the
    // work learns what it will spend. The work touches no port and may run
    // on another thread; meanwhile the session is held by it and nothing
    // else may touch it (session/WorkHold.h). By default it runs here and
    // now, reporting nothing.
    virtual void RunSessionWork(const std::function<void(const TWorkReport& report)>& work) { work({}); }
};

// An answer window that reports what the learner chose or typed; the session
// asks the problem's answer window for it when a wrong answer is recorded.
class TAnswerTextSource {
public:
    virtual ~TAnswerTextSource() = default;
    virtual std::string AnswerWindowText() const = 0;
};

}  // namespace kolvik
