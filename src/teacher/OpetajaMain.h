#pragma once

#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "files/FileBlock.h"
#include "files/TaskFile.h"
#include "problems/AcceptedWork.h"
#include "problems/TaskCheck.h"
#include "workspace/Template.h"

class QButtonGroup;
class QComboBox;
class QKeyEvent;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QWidget;

namespace kolvik {

class TFrameAvaldis;
class TFrameUlesanneListisOpetaja;
class TMyScrollBox;
class TPreviewSteps;
class TProblem;
class TSolutionPreview;
class TWordExport;

// The teacher program's main window: the task list of one task file on the
// left (with the move, add, edit and delete buttons beside it) and the pages
// on the right, of which the task page composes one task. The File menu makes
// a new file, opens, saves, saves as and exports the tasks to a document.
class TFormOpetajaMain : public TFormTemplate {
    Q_OBJECT

public:
    // What the file dialogs ask for.
    enum class TFileDialogKind { OpenTasks, SaveTasks, ExportDocument };
    // Asks for a file name; nothing when the user cancels. `folder` is the
    // dialog's first folder.
    using TFileDialog = std::function<std::optional<QString>(TFileDialogKind kind, const QString& folder)>;

    explicit TFormOpetajaMain(const TAppPaths& paths, QWidget* parent = nullptr);
    explicit TFormOpetajaMain(QWidget* parent = nullptr);
    ~TFormOpetajaMain() override;

    // --- The open file ---
    bool Salvestamata() const { return salvestamata_; }
    void SetSalvestamata(bool value);
    const std::string& UlesanneFailName() const { return ulesanneFailName_; }
    void SetUlesanneFailName(const std::string& name);
    TFileBlock FileBlock;
    std::vector<TFrameUlesanneListisOpetaja*> TaskFrames;  // owned (children of the list)
    TFrameAvaldis* FocusedTaskFormula = nullptr;

    // How tasks are checked: CreateProblemByType unless replaced.
    TTaskOpening Opening;
    // The file dialogs; the standard ones unless replaced.
    TFileDialog FileDialog;
    // The standard file dialogs (the export's offers the task file's name
    // with the document's ending).
    std::optional<QString> StandardFileDialog(TFileDialogKind kind, const QString& folder);
    // The document export; replaceable.
    std::unique_ptr<TWordExport> WordExport;

    // --- File commands ---
    void UusFail();
    void MnUus1Click();
    void MnAva1Click();
    void MnSalvesta1Click();
    void MnSalvestakui1Click();
    void MnEkspordiWordi1Click();
    // Reads the file and, when it reads, lists its tasks in place of the
    // open file's; a file that cannot be read is told and leaves the open
    // file, its name and its changes as they were. True when it was read.
    bool LoadYlsFile(const std::string& fileName);
    void SaveYlsFile(const std::string& fileName);
    // The records of the list, in list order.
    std::vector<TTaskRecord> TaskRecords() const;
    // The question about unsaved changes: true to go on.
    bool AskSaveChanges();
    // The same question while a page is open (its edit not yet stored):
    // Yes stores the page as its "Nõus" does and saves the file, No goes on
    // without either, Cancel keeps the page; true to go on.
    bool AskSaveOpenPage();
    // The question itself, asked again at an answer it does not know; with
    // openPage, Yes stores the open page first.
    bool AskSaveQuestion(bool openPage);
    // Before a file with such tasks is saved: true to save all the same.
    bool ConfirmSaveUnbuildable();

    // --- The task list ---
    int FindActivatedUlesanne() const;
    int FindFocusedUlesanne() const;
    void UlesanneOnFocus(TFrameAvaldis* formula);
    void UlesanneOnFocusLost(TFrameAvaldis* formula);
    // Gives the task's formula the focus; the list scrolls it into view.
    void FocusTask(TFrameUlesanneListisOpetaja* task);
    void UlesanneActivate(TFrameAvaldis* formula);
    void UlesanneResize();
    void MnEelmine1Click();
    void MnJargmine1Click();
    void SpeedButtonEsimeseksClick();
    void SpeedButtonUlesseClick();
    void SpeedButtonAllaClick();
    void SpeedButtonViimaseksClick();
    void SpeedButtonKustutaClick();
    void UpdateTegevused() override;
    bool AnyYlsTabVisible() const;
    void HideAllTabs();

    // --- The task page ---
    void SpeedButtonLisaClick();
    void SpeedButtonParandaClick();
    void SpeedButtonUlNousClick();
    void SpeedButtonLisaUuenaClick();
    void SpeedButtonUlTuhistaClick();
    // The page's task checked; `then` follows an accepted check of a task
    // typed on the page (not of a generated one), on the opening thread: it
    // may touch no widget.
    bool CheckYlesanneCorrect(const TAcceptedWork& then = {});
    // The task check (CheckTask) run on the opening thread with the page's
    // builder, with the progress window when it takes long; `then` follows
    // when the task is accepted, in the same work, on the problem the check
    // built. The verdict comes without its problem.
    TTaskVerdict CheckOnOpeningThread(int32_t type, const std::string& expression, const std::string& parameters,
                                      const TAcceptedWork& then = {});
    void RakendaKeelTyybid();
    void ComboBoxTuupChange();
    void OverrideUldised();
    void ShowTaskInEditor(const TFrameUlesanneListisOpetaja& task);
    void ReadTaskFromEditor(TFrameUlesanneListisOpetaja& task);
    // The problem type the page shows; -1 when topic or type is not chosen.
    int32_t PageProblemType() const;


    // --- Generated tasks and the parameter page ---
    void FillJuhuslikLiigid();
    // The explanation of the current level under the level list.
    void ShowLiikJuhis();
    void ShowJuhuslikLiik();
    void FreeNaited();
    void UpdateParameters();
    void RadioGroupSisGenClick();
    void TabSheetJuhuslikEnter();
    void ListBoxJuhuslikLiikValikClick();
    void SpeedButtonJuhGenereeriClick();
    void NaidisOnFocus(TFrameAvaldis* example);
    void SpeedButtonJuhValiClick();
    void SpeedButtonJuhNousClick();
    void SpeedButtonJuhTuhistaClick();
    void SpeedButtonParameetridClick();
    void SpeedButtonParNousClick();
    void SpeedButtonParTuhistaClick();
    std::vector<TFrameAvaldis*> ExampleFrames;  // children of ScrollBoxJuhNaited
    TFrameAvaldis* FocusedExample = nullptr;

    // --- The file parameters page ---
    void SpeedButtonFailiParClick();
    void LugedaYldisedVormile();
    void SpeedButtonFailNousClick();
    void SpeedButtonFailTuhistaClick();
    void RadioGroupFailParoolClick();

    // --- Answer and solution preview ---
    void SpeedButtonNaitaVastusClick();
    void SpeedButtonNaitaLahendusClick();
    void SpeedButtonLahTagasiClick();
    void FreeLahenduskaik();
    // The steps of the solution preview (empty while the page is closed).
    std::vector<std::string> SolutionStepTexts() const;
    // The preview's steps as the page shows them.
    TPreviewSteps* PreviewSteps = nullptr;

    void RakendaKeel() override;

    // Controls added to the base window.
    QWidget* ListBox = nullptr;  // holds the task frames
    QFrame* PanelLeftRightBut = nullptr;
    QToolButton* SpeedButtonEsimeseks = nullptr;
    QToolButton* SpeedButtonUlesse = nullptr;
    QToolButton* SpeedButtonAlla = nullptr;
    QToolButton* SpeedButtonViimaseks = nullptr;
    QToolButton* SpeedButtonLisa = nullptr;
    QToolButton* SpeedButtonParanda = nullptr;
    QToolButton* SpeedButtonKustuta = nullptr;
    QAction* MnEkspordiWordi1 = nullptr;
    QAction* MnLisa1 = nullptr;
    QAction* MnParanda1 = nullptr;
    QAction* MnKustuta1 = nullptr;
    QAction* MnLiigutaEsimeseks1 = nullptr;
    QAction* MnLiigutaUlesse1 = nullptr;
    QAction* MnLiigutaAlla1 = nullptr;
    QAction* MnLiigutaViimaseks1 = nullptr;

    // The pages.
    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheetUlesanne = nullptr;
    QWidget* TabSheetJuhis = nullptr;
    QComboBox* ComboBoxTeema = nullptr;
    QComboBox* ComboBoxTuup = nullptr;
    QLineEdit* EditTekst = nullptr;
    QRadioButton* RadioButtonSis = nullptr;
    TMyScrollBox* ScrollBoxAvaldis = nullptr;
    TFrameAvaldis* FrameAvaldisUlesanne = nullptr;
    TMyScrollBox* ScrollBoxParameetrid = nullptr;
    TFrameAvaldis* FrameAvaldisParameetrid2 = nullptr;
    QGroupBox* GroupBoxUlAbi = nullptr;
    QGroupBox* RadioGroupUlAbiReegel = nullptr;
    QGroupBox* RadioGroupUlAbiMarkimine = nullptr;
    QGroupBox* RadioGroupUlAbiVastus = nullptr;
    QGroupBox* RadioGroupUlAbiLahendus = nullptr;
    QGroupBox* RadioGroupUlReziim = nullptr;
    // Per help kind (rule, marking, input, solution): allowed and forbidden.
    QRadioButton* RadioButtonAbiLubatud[4] = {};
    QRadioButton* RadioButtonAbiKeelatud[4] = {};
    QRadioButton* RadioButtonReziim[3] = {};
    QPushButton* SpeedButtonUlNous = nullptr;
    QPushButton* SpeedButtonUlTuhista = nullptr;
    QPushButton* SpeedButtonLisaUuena = nullptr;
    // Generated-task page.
    QRadioButton* RadioButtonGen = nullptr;
    QPushButton* SpeedButtonParameetrid = nullptr;
    QWidget* TabSheetJuhuslik = nullptr;
    QListWidget* ListBoxJuhuslikLiikValik = nullptr;
    QLabel* LabelLiikJuhis = nullptr;
    QPushButton* SpeedButtonJuhGenereeri = nullptr;
    TMyScrollBox* ScrollBoxJuhNaited = nullptr;
    QPushButton* SpeedButtonJuhVali = nullptr;
    QPushButton* SpeedButtonJuhNous = nullptr;
    QPushButton* SpeedButtonJuhTuhista = nullptr;
    // Parameter page.
    QWidget* TabSheetParameetrid = nullptr;
    QLabel* LabelParTuupIse = nullptr;
    QLabel* LabelParTekstIse = nullptr;
    QLabel* LabelParVaartused = nullptr;
    TMyScrollBox* ScrollBox4 = nullptr;
    TFrameAvaldis* FrameAvaldisUlesanne2 = nullptr;
    TMyScrollBox* ScrollBox5 = nullptr;
    TFrameAvaldis* FrameAvaldisParameetrid = nullptr;
    QPushButton* SpeedButtonParNous = nullptr;
    QPushButton* SpeedButtonParTuhista = nullptr;
    // File parameters page.
    QToolButton* SpeedButtonFailiPar = nullptr;
    QWidget* TabSheetFailiUldised = nullptr;
    QGroupBox* GroupBoxFailAbi = nullptr;
    QGroupBox* RadioGroupFailAbi[4] = {};
    QRadioButton* RadioButtonFailAbiLubatud[4] = {};
    QRadioButton* RadioButtonFailAbiKeelatud[4] = {};
    QGroupBox* RadioGroupFailReziim = nullptr;
    QRadioButton* RadioButtonFReziim[3] = {};
    QGroupBox* RadioGroupFailKoikidele = nullptr;
    QRadioButton* RadioButtonYldJah = nullptr;
    QRadioButton* RadioButtonYldEi = nullptr;
    QGroupBox* RadioGroupFailParool = nullptr;
    QRadioButton* RadioButtonPwdJah = nullptr;
    QRadioButton* RadioButtonPwdEi = nullptr;
    QLabel* LabelFailParool = nullptr;
    QLineEdit* EditFailParool = nullptr;
    QLabel* LabelTekstOpilasele = nullptr;
    QPlainTextEdit* MemoTekstOpilasele = nullptr;
    QLabel* LabelTekstOpetajale = nullptr;
    QPlainTextEdit* MemoTekstOpetajale = nullptr;
    QPushButton* SpeedButtonFailNous = nullptr;
    QPushButton* SpeedButtonFailTuhista = nullptr;
    // Answer and solution.
    QPushButton* SpeedButtonNaitaVastus = nullptr;
    QPushButton* SpeedButtonNaitaLahendus = nullptr;
    TMyScrollBox* ScrollBoxVastus = nullptr;
    TFrameAvaldis* FrameAvaldisLahendus = nullptr;
    QWidget* TabSheetLahendus = nullptr;
    TMyScrollBox* ScrollBoxLahendus = nullptr;
    QPushButton* SpeedButtonLahTagasi = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool FormCloseQuery() override;
    void FormShow() override;
    void FormClose() override;

private:
    void SaveAs();
    // Presses the open page's "Nõus" (the task page's after its parameter
    // or solution page); true when no page is left open.
    bool AcceptOpenPage();
    // The state of every field a page opened for editing offers, remembered
    // as the page opens; an open page whose fields differ from it (or the
    // parameter page open) holds an edit not yet stored.
    QString PageEdits() const;
    void RememberPageEdits();
    bool PageEdited() const;
    // Enter (outside a multi-line memo) clicks the page's `ok` button and
    // Escape its `cancel` button, as in a dialog; a focused push button
    // takes Enter itself. Without an `ok` button Enter stays the widget's.
    void SetPageKeys(QWidget* page, QPushButton* ok, QPushButton* cancel);
    bool PageKeyPress(QObject* watched, QKeyEvent* event);
    void BuildListControls();
    void BuildMenus();
    void BuildPages();
    void BuildTaskPage();
    void BuildJuhisPage();
    void BuildGeneratedPage();
    void BuildParameterPage();
    void BuildFilePage();
    void BuildSolutionPage();
    void ApplyExtraPageTexts();
    void ApplyPageTexts();
    TFrameUlesanneListisOpetaja* NewTaskFrame();
    void LisaUusYlesanne(TFrameUlesanneListisOpetaja* frame);
    void CreateAndAppendFromPage();
    void ClearTasks();
    void Restack();
    void NameAndNumber(int index);
    void MoveTask(int from, int to);
    void FinishListChange();
    void SetHelpAndModeFromBlock();
    void SetHelpAndMode(const int32_t (&helpOff)[4], int32_t mode);
    void SetPageTab(QWidget* page, bool visible);
    void ShowStatusFileName();
    void DeactivateActivated();
    // The task that had the focus when a page opened gets it back when the
    // page closes without storing a task; without one the list itself takes
    // the focus, so that it does not fall to whichever task comes first.
    void RememberListFocus();
    void ReturnListFocus();
    // Scrolls the list up or down so that the task's frame is in view (its
    // top, when it is taller than the list).
    void KeepTaskInView(const QWidget* frame);
    std::string AskFolder(const char* key) const;
    void StoreFolder(const char* key, const QString& file);
    // The folder of a file, ending with "/" as the stored folders do.
    static QString FolderOf(const QString& file);

    bool salvestamata_ = false;
    std::string ulesanneFailName_;
    QPointer<TFrameAvaldis> pageOpenedFrom_;
    QString pageEditsAtOpen_;
    // Where the teacher scrolled the list sideways.
    int listSideScroll_ = 0;
    // The parameter page's explanation, shown again after a key's refusal.
    QString parValuesText_;
    bool parKeyRefusalShown_ = false;
    QButtonGroup* helpGroups_[4] = {};
    QButtonGroup* modeGroup_ = nullptr;
    QButtonGroup* sisGenGroup_ = nullptr;
    QButtonGroup* failModeGroup_ = nullptr;
    // The solution preview the page shows.
    std::unique_ptr<TSolutionPreview> walkThrough_;
    struct TPageKeys {
        QWidget* Page;
        QPushButton* Ok;
        QPushButton* Cancel;
    };
    std::vector<TPageKeys> pageKeys_;
};

}  // namespace kolvik
