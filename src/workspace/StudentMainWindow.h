#pragma once

#include <QFrame>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "files/ErrorRecords.h"
#include "rules/ParamWindowPort.h"
#include "files/FileBlock.h"
#include "files/HelpRecords.h"
#include "files/SolutionFile.h"
#include "files/TaskFile.h"
#include "session/SessionPorts.h"
#include "session/SessionRecordAdapter.h"
#include "session/TaskSession.h"
#include "workspace/FormParool.h"
#include "workspace/TaskFrame.h"
#include "workspace/Template.h"

class QLabel;
class QPlainTextEdit;
class QScrollArea;
class QTimer;
class QToolButton;
class QVBoxLayout;

namespace kolvik {

class TFormMain;
class TFrameTegevused;
class TMyScrollBox;

// One task of the open work: its frame in the task list (owned by the list
// widget), which owns the task's solving session.
struct TStudentTask {
    TFrameUlesanneListis* Frame = nullptr;
    TTaskSession* Session = nullptr;  // the frame's session
};

// The main window of the student program: the tasks of the open work in the
// task list, the active task's text, solution area and instruction, the
// error and help records with their counters in the status bar, and the
// commands New, Open, Save and Save as.
class TFormMain : public TFormTemplate, public TSessionHost, public TMessagePort {
    Q_OBJECT
public:
    explicit TFormMain(const TAppPaths& paths, QWidget* parent = nullptr);
    explicit TFormMain(QWidget* parent = nullptr);
    ~TFormMain() override;

    // ---- The open work ----
    std::vector<std::unique_ptr<TStudentTask>> TaskFrames;
    std::vector<std::unique_ptr<TUserError>> UserErrorList;
    std::vector<std::unique_ptr<TUserHelp>> UserHelpList;
    TFileBlock Block;  // the block of the task file the work came from
    std::string LahFileName;
    bool FileSaved = true;
    std::string YlsFileName;
    std::string SolverName;
    // The learner chooses the input mode (a plain task list); the rule panel
    // shows its mode choice while this is set.
    bool ModeChoiceVisible = false;

    void AddUserError(std::unique_ptr<TUserError> record);
    void AddUserHelp(std::unique_ptr<TUserHelp> record);
    // The task's last record of solving to the end takes where another
    // press of it has now reached.
    void ContinueAutoSolveHelp(int32_t taskIndex, const std::string& finalExpression);
    int32_t FindActivatedUlesanne() const;
    TTaskSession* ActiveSession() const;

    // ---- Opening and saving ----
    // By extension (case ignored): ".yls" task file, ".txt" plain task list,
    // ".lah" solution file; any other shows "Tundmatu faili formaat!".
    // True when the work now comes from the file.
    bool OpenFile(const std::string& fileName);
    bool OpenUlesanded2(const std::string& fileName);
    bool OpenUlesanded(const std::string& fileName);
    bool OpenLahendus(const std::string& fileName);
    bool SalvestaLahendus(const std::string& fileName);
    // The work as a solution file would hold it.
    TSolutionFile CurrentWork();

    // ---- Commands ----
    void MnUus1Click();
    void MnAva1Click();
    void MnSalvesta1Click();
    void MnSalvestakui1Click();
    void MnEelmine1Click();
    void MnJargmine1Click();
    void MnUlesanded1Show();
    void SpeedButtonSisseClick();
    // The unsaved-work question; true when the command may go on.
    bool AskToSave();

    // ---- The active task and the instruction ----
    void UlesanneActivate(int32_t index);
    // The task list scrolls up or down so that the task's frame is in view.
    void UlesanneOnFocus(TFrameUlesanneListis* frame);
    // The index of the task whose frame it is; -1 for none.
    int32_t IndexOfFrame(const TFrameUlesanneListis* frame) const;
    void DeactivateAll();
    void UpdateTegevused() override;
    void UpdateJuhis();
    void SetJuhis(const std::string& text);
    // A step's editor's note of a key its box did not take shows in the
    // instruction line in place of the instruction, which comes back when
    // the note goes (the caret left the box, the input was confirmed or
    // cancelled) or at any action that updates it.
    void ShowKeyRefusal(const std::string& refusal);
    // JUHIS_RULE[rule][group][mode]; no instruction for an index outside the table.
    void SetRuleJuhis(int32_t ruleCode, int32_t group, int32_t inputMode);
    void UpdateErrorAndHelpCounters();
    void SetFileSaved(bool flag);
    void SetFileName(const std::string& name);
    void SetYlsName(const std::string& name);
    void SetSolverName(const std::string& name);
    void ShowFileNames();
    void FreeUlesanded();
    void NewFile();
    void RakendaKeel() override;
    // Sets every session's clock to now (whole seconds of day numbers).
    void TickClocks();
    // The active unsolved task's seconds so far are added to its SecondsSpent
    // and its clock runs on from now (before saving and the statistics).
    void BringActiveClockUpToDate();

    // ---- TSessionHost ----
    void MarkUnsaved() override { SetFileSaved(false); }
    void StepsChanged() override { UpdateTegevused(); }
    bool InputModeChoice() const override { return ModeChoiceVisible; }
    int32_t ChosenInputMode() const override;
    // A session's long work (solving to the end) runs on the opening thread,
    // the progress window shown when it takes longer than a moment.
    void RunSessionWork(const std::function<void(const TWorkReport& report)>& work) override;
    // ---- TMessagePort (the sessions' messages go to the message forms) ----
    void ShowErrorMessage(const std::string& text, int32_t waitSeconds) override;
    bool ShowWarningMessage(const std::string& text) override;
    void ShowHelpMessage(const std::string& text) override;
    bool AskQuestion(const std::string& text) override;

    // ---- Hooks ----
    // How the tasks of an opened file are built: CreateProblemByType unless
    // replaced.
    TTaskOpening Opening;
    // The file dialogs (by default TFileDialog): the chosen file name, empty
    // when cancelled; the filter is written "caption|pattern|...".
    std::function<std::string(const std::string& folder, const std::string& filter)> ChooseOpenFile;
    std::function<std::string(const std::string& folder, const std::string& filter)> ChooseSaveFile;
    // The password form; by default FormParool.
    std::function<std::optional<TPasswordAnswer>(TPasswordVerifier)> AskPassword;
    // The record windows of the "Vaated" menu, by item 0..4.
    std::function<void(TFormMain&, int32_t item)> ShowRecordView;
    // The learner's "now" in seconds (day number × 86400); by default the clock.
    std::function<int64_t()> Now;

    // ---- Controls ----
    QWidget* TaskListWidget = nullptr;
    QVBoxLayout* TaskListLayout = nullptr;
    QLabel* LabelYlTekst = nullptr;
    QLabel* LabelJuhis = nullptr;
    TMyScrollBox* ScrollBoxLahendus = nullptr;
    QPlainTextEdit* MemoTekstOpilasele = nullptr;
    QFrame* PanelTegevused = nullptr;
    TFrameTegevused* FrameTegevused = nullptr;  // the rule panel in PanelTegevused
    QToolButton* SpeedButtonSisse = nullptr;
    QMenu* MnVaated1 = nullptr;
    std::vector<QAction*> VaatedItems;
    TFormParoolMain* FormParool = nullptr;

protected:
    bool FormCloseQuery() override;
    // A press anywhere on a task's entry in the list picks the task.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void FormShow() override;

private:
    void Build();
    TStudentTask& AppendTask(TTaskRecord record, std::unique_ptr<TProblem> problem);
    // The width the task list gives a task's text, and its use by every task.
    int TaskTextWidthLimit() const;
    void FitTaskTextsToList();
    // The active task's frame gets a stronger border.
    void MarkActiveFrame();
    TFrameUlesanneListis* ActiveFrame() const;
    // The frames go before the window: each is deactivated while its host lives.
    void DeleteFrames();
    void FinishOpening(const std::string& fileName);
    void LogOpenFile(const std::string& fileName);
    void StoreFolder(const char* key, const std::string& fileName);
    std::string Folder(const char* key) const;

    TSessionRecordAdapter records_;
    QTimer* clock_ = nullptr;
    bool keyRefusalShown_ = false;  // the instruction line shows a key's refusal
    // Who recorded a parameter window's input help before this window
    // (ParamWindow.h), put back when it goes.
    std::function<void(const TParamWindowPort&, const TParamWindowHelp&)> formerParamWindowHelpRecorder_;
};

}  // namespace kolvik
