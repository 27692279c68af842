#include "teacher/OpetajaMain.h"
#include "session/SolutionPreview.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

#include "editor/FormulaEditorWidget.h"
#include "files/ReadFaultText.h"
#include "files/SettingsFile.h"
#include "files/SettingsKeys.h"
#include "files/TaskFileOpening.h"
#include "teacher/OpetajaPageHelpers.h"
#include "teacher/TeacherTaskFrame.h"
#include "teacher/WordExport.h"
#include "texts/keeled.h"
#include "workspace/FileDialog.h"
#include "workspace/FormRestorer.h"
#include "workspace/MessageService.h"
#include "workspace/Progress.h"
#include "workspace/QtText.h"

namespace kolvik {

namespace {

constexpr int kListGap = 10;
constexpr int kButtonSize = 25;
constexpr const char* kYlsExtension = "yls";

QToolButton* NewListButton(QWidget* parent, const char* name, QStyle::StandardPixmap icon)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setIcon(parent->style()->standardIcon(icon));
    button->setFixedSize(kButtonSize, kButtonSize);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);  // the focused task keeps the focus
    return button;
}

QAction* NewMenuAction(QMenu* menu, const char* name)
{
    QAction* action = menu->addAction(QString());
    action->setObjectName(name);
    return action;
}

// The dialogs' filter: "Ülesannete failid (*.yls)|*.yls" in the dialog's form.
QString YlsFilter()
{
    const std::string caption = Msg(271);
    if (caption.empty())
        return QString();
    return ToQString(caption) + " (*." + kYlsExtension + ")";
}

}  // namespace

TFormOpetajaMain::TFormOpetajaMain(QWidget* parent)
    : TFormOpetajaMain(DetectAppPaths(QCoreApplication::applicationDirPath().toStdString()), parent)
{
}

TFormOpetajaMain::TFormOpetajaMain(const TAppPaths& paths, QWidget* parent)
    : TFormTemplate(paths, parent), WordExport(std::make_unique<TWordExport>())
{
    setObjectName("FormOpetajaMain");
    // The small windows are the student program's by name: in the settings
    // file the two programs share, they keep places of their own.
    SetActiveSettingsFile(&IniFile(), TeacherWindowPrefix);
    setMinimumSize(810, 701);
    resize(900, 701);
    SetStatusPanels({300, 150, 150, 50});
    FileDialog = [this](TFileDialogKind kind, const QString& folder) { return StandardFileDialog(kind, folder); };
    BuildListControls();
    BuildMenus();
    BuildPages();
    RakendaKeel();
    UusFail();
}

TFormOpetajaMain::~TFormOpetajaMain() = default;

// ---- building -------------------------------------------------------------

void TFormOpetajaMain::BuildListControls()
{
    // The list of task frames, stacked by hand (UlesanneResize).
    ScrollBoxYlesanded->setWidgetResizable(false);
    ListBox = new QWidget;
    ListBox->setObjectName("ListBox");
    ListBox->setAutoFillBackground(true);
    QPalette white = ListBox->palette();
    white.setColor(QPalette::Window, Qt::white);
    ListBox->setPalette(white);
    ScrollBoxYlesanded->setWidget(ListBox);
    ScrollBoxYlesanded->viewport()->installEventFilter(this);
    // A click in the list does not take the focus from the selected task;
    // a click on a task selects it (eventFilter).
    ScrollBoxYlesanded->setFocusPolicy(Qt::TabFocus);
    // The list scrolls sideways only when the teacher scrolls it (the bar,
    // its keys, the wheel): a task whose formula is wider than the list
    // taking the focus, or the scroll area showing a focused formula, leaves
    // every task's number and text in view.
    QScrollBar* side = ScrollBoxYlesanded->horizontalScrollBar();
    connect(side, &QScrollBar::actionTriggered, this, [this, side] { listSideScroll_ = side->sliderPosition(); });
    connect(side, &QScrollBar::valueChanged, this, [this, side](int value) {
        if (listSideScroll_ < side->minimum() || listSideScroll_ > side->maximum())
            listSideScroll_ = value;  // the list became narrower
        else if (value != listSideScroll_)
            side->setValue(listSideScroll_);
    });

    // The button column at the right of the list.
    PanelLeftRightBut = new QFrame(PanelLeftIlmaUlemBut);
    PanelLeftRightBut->setObjectName("PanelLeftRightBut");
    PanelLeftRightBut->setFixedWidth(kButtonSize + 2);
    SpeedButtonEsimeseks = NewListButton(PanelLeftRightBut, "SpeedButtonEsimeseks", QStyle::SP_ArrowUp);
    SpeedButtonEsimeseks->setIcon(QIcon());
    SpeedButtonEsimeseks->setText(QString::fromUtf8("\u2912"));  // up to the bar
    SpeedButtonUlesse = NewListButton(PanelLeftRightBut, "SpeedButtonUlesse", QStyle::SP_ArrowUp);
    SpeedButtonAlla = NewListButton(PanelLeftRightBut, "SpeedButtonAlla", QStyle::SP_ArrowDown);
    SpeedButtonViimaseks = NewListButton(PanelLeftRightBut, "SpeedButtonViimaseks", QStyle::SP_ArrowDown);
    SpeedButtonViimaseks->setIcon(QIcon());
    SpeedButtonViimaseks->setText(QString::fromUtf8("\u2913"));  // down to the bar
    SpeedButtonLisa = NewListButton(PanelLeftRightBut, "SpeedButtonLisa", QStyle::SP_FileDialogNewFolder);
    SpeedButtonLisa->setIcon(QIcon());
    SpeedButtonLisa->setText("+");
    SpeedButtonParanda = NewListButton(PanelLeftRightBut, "SpeedButtonParanda", QStyle::SP_FileDialogDetailedView);
    SpeedButtonKustuta = NewListButton(PanelLeftRightBut, "SpeedButtonKustuta", QStyle::SP_TrashIcon);
    // The glyphs drawn as text are as large as the pictures beside them.
    for (QToolButton* button : {SpeedButtonEsimeseks, SpeedButtonViimaseks, SpeedButtonLisa}) {
        QFont glyph = button->font();
        glyph.setPointSize(14);
        glyph.setBold(true);
        button->setFont(glyph);
    }
    auto* column = new QVBoxLayout(PanelLeftRightBut);
    column->setContentsMargins(1, 0, 1, 4);
    column->setSpacing(0);
    column->addStretch(1);
    column->addWidget(SpeedButtonEsimeseks);
    column->addWidget(SpeedButtonUlesse);
    column->addWidget(SpeedButtonAlla);
    column->addWidget(SpeedButtonViimaseks);
    column->addStretch(1);
    column->addWidget(SpeedButtonLisa);
    column->addWidget(SpeedButtonParanda);
    column->addWidget(SpeedButtonKustuta);

    auto* listAndButtons = new QWidget(PanelLeftIlmaUlemBut);
    auto* row = new QHBoxLayout(listAndButtons);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // The layout hands back the list's old item, which is ours to delete.
    delete PanelLeftIlmaUlemBut->layout()->replaceWidget(ScrollBoxYlesanded, listAndButtons);
    row->addWidget(ScrollBoxYlesanded, 1);
    row->addWidget(PanelLeftRightBut);

    connect(SpeedButtonEsimeseks, &QToolButton::clicked, this, &TFormOpetajaMain::SpeedButtonEsimeseksClick);
    connect(SpeedButtonUlesse, &QToolButton::clicked, this, &TFormOpetajaMain::SpeedButtonUlesseClick);
    connect(SpeedButtonAlla, &QToolButton::clicked, this, &TFormOpetajaMain::SpeedButtonAllaClick);
    connect(SpeedButtonViimaseks, &QToolButton::clicked, this, &TFormOpetajaMain::SpeedButtonViimaseksClick);
    connect(SpeedButtonLisa, &QToolButton::clicked, this, &TFormOpetajaMain::SpeedButtonLisaClick);
    connect(SpeedButtonParanda, &QToolButton::clicked, this, &TFormOpetajaMain::SpeedButtonParandaClick);
    connect(SpeedButtonKustuta, &QToolButton::clicked, this, &TFormOpetajaMain::SpeedButtonKustutaClick);
    for (QToolButton* button : {SpeedButtonUus, SpeedButtonAva, SpeedButtonSave})
        button->setFocusPolicy(Qt::NoFocus);
}

void TFormOpetajaMain::BuildMenus()
{
    MnSalvesta1->setVisible(true);
    MnSalvestakui1->setVisible(true);
    MnEkspordiWordi1 = new QAction(MnFail1);
    MnEkspordiWordi1->setObjectName("MnEkspordiWordi1");
    MnFail1->insertAction(N2, MnEkspordiWordi1);

    MnUlesanded1->addSeparator();
    MnLisa1 = NewMenuAction(MnUlesanded1, "MnLisa1");
    MnParanda1 = NewMenuAction(MnUlesanded1, "MnParanda1");
    MnKustuta1 = NewMenuAction(MnUlesanded1, "MnKustuta1");
    MnUlesanded1->addSeparator();
    MnLiigutaEsimeseks1 = NewMenuAction(MnUlesanded1, "MnLiigutaEsimeseks1");
    MnLiigutaUlesse1 = NewMenuAction(MnUlesanded1, "MnLiigutaUlesse1");
    MnLiigutaAlla1 = NewMenuAction(MnUlesanded1, "MnLiigutaAlla1");
    MnLiigutaViimaseks1 = NewMenuAction(MnUlesanded1, "MnLiigutaViimaseks1");

    connect(MnUus1, &QAction::triggered, this, &TFormOpetajaMain::MnUus1Click);
    connect(MnAva1, &QAction::triggered, this, &TFormOpetajaMain::MnAva1Click);
    connect(MnSalvesta1, &QAction::triggered, this, &TFormOpetajaMain::MnSalvesta1Click);
    connect(MnSalvestakui1, &QAction::triggered, this, &TFormOpetajaMain::MnSalvestakui1Click);
    connect(MnEkspordiWordi1, &QAction::triggered, this, &TFormOpetajaMain::MnEkspordiWordi1Click);
    connect(MnEelmine1, &QAction::triggered, this, &TFormOpetajaMain::MnEelmine1Click);
    connect(MnJargmine1, &QAction::triggered, this, &TFormOpetajaMain::MnJargmine1Click);
    connect(MnLisa1, &QAction::triggered, this, &TFormOpetajaMain::SpeedButtonLisaClick);
    connect(MnParanda1, &QAction::triggered, this, &TFormOpetajaMain::SpeedButtonParandaClick);
    connect(MnKustuta1, &QAction::triggered, this, &TFormOpetajaMain::SpeedButtonKustutaClick);
    connect(MnLiigutaEsimeseks1, &QAction::triggered, this, &TFormOpetajaMain::SpeedButtonEsimeseksClick);
    connect(MnLiigutaUlesse1, &QAction::triggered, this, &TFormOpetajaMain::SpeedButtonUlesseClick);
    connect(MnLiigutaAlla1, &QAction::triggered, this, &TFormOpetajaMain::SpeedButtonAllaClick);
    connect(MnLiigutaViimaseks1, &QAction::triggered, this, &TFormOpetajaMain::SpeedButtonViimaseksClick);
    // Opening a menu refreshes the items' enabled state.
    connect(MnFail1, &QMenu::aboutToShow, this, &TFormOpetajaMain::UpdateTegevused);
    connect(MnUlesanded1, &QMenu::aboutToShow, this, &TFormOpetajaMain::UpdateTegevused);
}

void TFormOpetajaMain::RakendaKeel()
{
    TFormTemplate::RakendaKeel();
    if (MnEkspordiWordi1 == nullptr)
        return;  // called by the base before this window's controls exist
    setWindowTitle(opetaja::QMsg(117));
    MnEkspordiWordi1->setText(opetaja::QMsg(337));
    MnLisa1->setText(opetaja::QMsg(118));
    MnParanda1->setText(opetaja::QMsg(119));
    MnKustuta1->setText(opetaja::QMsg(120));
    MnLiigutaEsimeseks1->setText(opetaja::QMsg(121));
    MnLiigutaUlesse1->setText(opetaja::QMsg(122));
    MnLiigutaAlla1->setText(opetaja::QMsg(123));
    MnLiigutaViimaseks1->setText(opetaja::QMsg(124));
    SpeedButtonUus->setToolTip(opetaja::QMsg(125));
    SpeedButtonAva->setToolTip(opetaja::QMsg(126));
    SpeedButtonSave->setToolTip(opetaja::QMsg(127));
    SpeedButtonEsimeseks->setToolTip(opetaja::QMsg(132));
    SpeedButtonUlesse->setToolTip(opetaja::QMsg(133));
    SpeedButtonAlla->setToolTip(opetaja::QMsg(134));
    SpeedButtonViimaseks->setToolTip(opetaja::QMsg(135));
    SpeedButtonLisa->setToolTip(opetaja::QMsg(136));
    SpeedButtonParanda->setToolTip(opetaja::QMsg(137));
    SpeedButtonKustuta->setToolTip(opetaja::QMsg(138));
    ApplyPageTexts();
    ShowStatusFileName();
}

// ---- showing and closing ----------------------------------------------------

void TFormOpetajaMain::FormShow()
{
    TFormTemplate::FormShow();
    RakendaKeel();
    UusFail();
}

bool TFormOpetajaMain::FormCloseQuery()
{
    if (!TFormTemplate::FormCloseQuery())
        return false;
    // An edit on an open page, not yet stored: the same question covers it.
    return PageEdited() ? AskSaveOpenPage() : AskSaveChanges();
}

QString TFormOpetajaMain::PageEdits() const
{
    // What the teacher can change on the task page, the generated-task page
    // and the file-parameters page; the answer and the examples only show.
    QString edits;
    for (QWidget* page : {TabSheetUlesanne, TabSheetJuhuslik, TabSheetFailiUldised}) {
        for (const QLineEdit* line : page->findChildren<QLineEdit*>())
            edits += line->text() + '\x1f';
        for (const QPlainTextEdit* memo : page->findChildren<QPlainTextEdit*>())
            edits += memo->toPlainText() + '\x1f';
        for (const QComboBox* box : page->findChildren<QComboBox*>())
            edits += QString::number(box->currentIndex()) + '\x1f';
        for (const QListWidget* list : page->findChildren<QListWidget*>())
            edits += QString::number(list->currentRow()) + '\x1f';
        for (const QAbstractButton* button : page->findChildren<QAbstractButton*>())
            if (button->isCheckable())
                edits += button->isChecked() ? "1" : "0";
        edits += '\x1e';
    }
    for (const TFrameAvaldis* formula : {FrameAvaldisUlesanne, FrameAvaldisParameetrid2})
        edits += ToQString(formula->Text()) + '\x1f';
    return edits;
}

void TFormOpetajaMain::RememberPageEdits() { pageEditsAtOpen_ = PageEdits(); }

bool TFormOpetajaMain::PageEdited() const
{
    if (!AnyYlsTabVisible())
        return false;
    // The parameter page open is its values being typed.
    return PageControl1->isTabVisible(PageControl1->indexOf(TabSheetParameetrid)) ||
           PageEdits() != pageEditsAtOpen_;
}

bool TFormOpetajaMain::AskSaveOpenPage()
{
    return AskSaveQuestion(true);
}

bool TFormOpetajaMain::AcceptOpenPage()
{
    const auto shown = [this](QWidget* page) { return PageControl1->isTabVisible(PageControl1->indexOf(page)); };
    if (shown(TabSheetFailiUldised)) {
        SpeedButtonFailNousClick();
    } else if (shown(TabSheetUlesanne)) {
        if (shown(TabSheetParameetrid))
            SpeedButtonParNousClick();
        if (shown(TabSheetLahendus))
            SpeedButtonLahTagasiClick();
        SpeedButtonUlNousClick();
    }
    return !AnyYlsTabVisible();
}

void TFormOpetajaMain::FormClose()
{
    TFormTemplate::FormClose();
    ClearTasks();
}

// ---- the open file ------------------------------------------------------------

void TFormOpetajaMain::SetSalvestamata(bool value)
{
    salvestamata_ = value;
    ShowStatusFileName();
}

void TFormOpetajaMain::SetUlesanneFailName(const std::string& name)
{
    ulesanneFailName_ = name;
    ShowStatusFileName();
}

void TFormOpetajaMain::ShowStatusFileName()
{
    if (StatusPanels.empty())
        return;
    QString text = QFileInfo(ToQString(ulesanneFailName_)).fileName();
    if (salvestamata_)
        text += " (*)";
    StatusPanels[0]->setText(text);
}

void TFormOpetajaMain::ClearTasks()
{
    for (TFrameUlesanneListisOpetaja* frame : TaskFrames)
        delete frame;
    TaskFrames.clear();
    FocusedTaskFormula = nullptr;
    if (ListBox != nullptr)
        ListBox->resize(0, 0);
}

void TFormOpetajaMain::UusFail()
{
    SetSalvestamata(false);
    ClearTasks();
    SetUlesanneFailName({});
    FileBlock = TFileBlock{};
    FileBlock.PasswordOff = 1;
    FileBlock.FilePassword.clear();
    FileBlock.TextForLearner.clear();
    FileBlock.TextForTeacher.clear();
    for (std::size_t i = 379; i <= 385; ++i)
        FileBlock.TextForTeacher += Msg(i) + "||";
    if (EditFailParool != nullptr)
        LugedaYldisedVormile();
    HideAllTabs();
    FocusedTaskFormula = nullptr;
}

bool TFormOpetajaMain::AskSaveChanges()
{
    return !salvestamata_ || AskSaveQuestion(false);
}

bool TFormOpetajaMain::AskSaveQuestion(bool openPage)
{
    for (;;) {
        switch (MessageDlg(Msg(288), TMsgDlgType::Confirmation, mbYes | mbNo | mbCancel)) {
        case TModalResult::Yes:
            // An open page is stored as its "Nõus" stores it; a refusal keeps
            // the page open with its message, and the window with it.
            if (openPage && !AcceptOpenPage())
                return false;
            MnSalvesta1Click();
            return !salvestamata_;
        case TModalResult::No:
            return true;
        case TModalResult::Cancel:
            return false;
        default:
            break;  // asked again
        }
    }
}

std::string TFormOpetajaMain::AskFolder(const char* key) const
{
    return IniFile().ReadString(SectionDirectories, key, Paths().ProgramDirText());
}

QString TFormOpetajaMain::FolderOf(const QString& file)
{
    QString folder = QFileInfo(file).absolutePath();
    if (!folder.endsWith('/'))
        folder += '/';
    return folder;
}

void TFormOpetajaMain::StoreFolder(const char* key, const QString& file)
{
    // A settings file that cannot be written only forgets the folder.
    try {
        IniFile().WriteString(SectionDirectories, key, FromQString(FolderOf(file)));
    } catch (...) {
    }
}

std::optional<QString> TFormOpetajaMain::StandardFileDialog(TFileDialogKind kind, const QString& folder)
{
    std::string file;
    switch (kind) {
    case TFileDialogKind::OpenTasks:
        file = ChooseFile(this, TFileDialogMode::Open, FromQString(folder), FromQString(YlsFilter()), kYlsExtension);
        break;
    case TFileDialogKind::SaveTasks:
        file = ChooseFile(this, TFileDialogMode::Save, FromQString(folder), FromQString(YlsFilter()), kYlsExtension);
        break;
    case TFileDialogKind::ExportDocument:
        file = ChooseFile(this, TFileDialogMode::Save, FromQString(folder), "Word (*.docx)", "docx", Msg(337),
                          ExportDocumentName(ulesanneFailName_));
        break;
    }
    if (file.empty())
        return std::nullopt;
    return ToQString(file);
}

void TFormOpetajaMain::MnUus1Click()
{
    if (!AskSaveChanges())
        return;
    UusFail();
    // A new file starts with its parameters.
    if (SpeedButtonFailiPar->isEnabled())
        SpeedButtonFailiParClick();
}

void TFormOpetajaMain::MnAva1Click()
{
    if (!AskSaveChanges())
        return;
    const std::optional<QString> file =
        FileDialog(TFileDialogKind::OpenTasks, ToQString(AskFolder(KeyOpenYlsDir)));
    if (!file)
        return;
    StoreFolder(KeyOpenYlsDir, *file);
    LoadYlsFile(FromQString(*file));
}

void TFormOpetajaMain::MnSalvesta1Click()
{
    if (!ConfirmSaveUnbuildable())
        return;
    // A file open under another extension (a plain list) is not written
    // over with a task file: it is saved as a new one.
    const bool taskFile =
        QFileInfo(ToQString(ulesanneFailName_)).suffix().compare(kYlsExtension, Qt::CaseInsensitive) == 0;
    if (ulesanneFailName_.empty() || !taskFile)
        SaveAs();
    else
        SaveYlsFile(ulesanneFailName_);
}

void TFormOpetajaMain::MnSalvestakui1Click()
{
    if (ConfirmSaveUnbuildable())
        SaveAs();
}

void TFormOpetajaMain::SaveAs()
{
    const std::optional<QString> file =
        FileDialog(TFileDialogKind::SaveTasks, ToQString(AskFolder(KeySaveYlsDir)));
    if (!file)
        return;
    StoreFolder(KeySaveYlsDir, *file);
    SetUlesanneFailName(FromQString(*file));
    SaveYlsFile(FromQString(*file));
}

void TFormOpetajaMain::MnEkspordiWordi1Click()
{
    if (TaskFrames.empty()) {
        MessageDlg(AddedMsg(TAddedMsg::NothingToExport), TMsgDlgType::Information, mbOK);
        return;
    }
    // The document goes beside its task file unless the teacher chooses
    // otherwise; a list not yet saved starts where task files are saved.
    const QString folder =
        ulesanneFailName_.empty() ? ToQString(AskFolder(KeySaveYlsDir)) : FolderOf(ToQString(ulesanneFailName_));
    const std::optional<QString> file = FileDialog(TFileDialogKind::ExportDocument, folder);
    if (!file)
        return;
    std::vector<TWordExportTask> tasks;
    for (const TFrameUlesanneListisOpetaja* frame : TaskFrames)
        tasks.push_back({frame->Record.TaskText, frame->Record.InitialExpression});  // "§n" for a generated one
    WordExport->Export(tasks, *file);
}

std::vector<TTaskRecord> TFormOpetajaMain::TaskRecords() const
{
    std::vector<TTaskRecord> records;
    for (const TFrameUlesanneListisOpetaja* frame : TaskFrames)
        records.push_back(frame->Record);
    return records;
}

bool TFormOpetajaMain::LoadYlsFile(const std::string& fileName)
{
    // The file is read and each task checked once on the opening thread; a
    // task that fails is listed, named and marked, not refused.
    TOpenedTaskFile opened;
    try {
        FormProgress->RunWork([this, &fileName, &opened](const TFormProgress::TReport& report) {
            opened = OpenTaskFile(std::filesystem::path(fileName), TTaskCheckMode::CheckEveryTask, Opening, report);
            // The checked problems are not kept (the teacher's tasks are
            // edited, not solved): they go where they were made.
            for (TTaskOutcome& outcome : opened.Outcomes)
                outcome.Task.Problem.reset();
        });
    } catch (const std::exception& fault) {
        if (FormProgress->isVisible())
            FormProgress->close();
        // The file open before, its name and its changes stay as they were.
        ShowErrorMessage(ReadFaultText(Msg(34), fault), 0);
        UpdateTegevused();
        return false;
    }
    UusFail();
    SetUlesanneFailName(fileName);
    ListBox->hide();
    FileBlock = opened.File.Block;
    std::string list;
    for (std::size_t i = 0; i < opened.File.Tasks.size(); ++i) {
        TFrameUlesanneListisOpetaja* frame = NewTaskFrame();
        frame->Record = opened.File.Tasks[i];
        frame->ShowRecord();
        TaskFrames.push_back(frame);
        NameAndNumber(static_cast<int>(TaskFrames.size()) - 1);
        frame->show();
        const std::string& reason = i < opened.Outcomes.size() ? opened.Outcomes[i].Reason : std::string();
        frame->SetFault(reason);
        if (!reason.empty())
            list += "\n" + std::to_string(i + 1) + ". " + frame->Record.TaskText + ": " + reason;
    }
    Restack();
    ListBox->show();
    if (FormProgress->isVisible())
        FormProgress->close();
    if (!list.empty())
        ShowErrorMessage(AddedMsg(TAddedMsg::UnbuildableTasks) + list, 0);
    SetSalvestamata(false);
    UpdateTegevused();
    return true;
}

bool TFormOpetajaMain::ConfirmSaveUnbuildable()
{
    std::string numbers;
    for (std::size_t i = 0; i < TaskFrames.size(); ++i) {
        if (!TaskFrames[i]->Fault().empty())
            numbers += (numbers.empty() ? " " : ", ") + std::to_string(i + 1);
    }
    if (numbers.empty())
        return true;
    return MessageDlg(AddedMsg(TAddedMsg::SaveUnbuildable) + numbers, TMsgDlgType::Confirmation, mbYes | mbNo) ==
           TModalResult::Yes;
}

void TFormOpetajaMain::SaveYlsFile(const std::string& fileName)
{
    try {
        TTaskFile file;
        file.Block = FileBlock;
        file.Tasks = TaskRecords();
        WriteTaskFile(std::filesystem::path(fileName), file);
        SetSalvestamata(false);
    } catch (const std::exception&) {
        ShowErrorMessage(Msg(302), 0);
    }
}

// ---- the task list ----------------------------------------------------------------

TFrameUlesanneListisOpetaja* TFormOpetajaMain::NewTaskFrame()
{
    auto* frame = new TFrameUlesanneListisOpetaja(ListBox);
    frame->setObjectName(QString("FrameUlesanneListis%1").arg(TaskFrames.size()));
    frame->move(kListGap, kListGap);
    frame->Formula()->OnActivated = [this](TFrameAvaldis* formula) { UlesanneActivate(formula); };
    frame->Formula()->OnFocused = [this](TFrameAvaldis* formula) { UlesanneOnFocus(formula); };
    frame->Formula()->OnFocusLost = [this](TFrameAvaldis* formula) { UlesanneOnFocusLost(formula); };
    frame->installEventFilter(this);  // a click on its text selects the task
    return frame;
}

void TFormOpetajaMain::LisaUusYlesanne(TFrameUlesanneListisOpetaja* frame)
{
    TaskFrames.push_back(frame);
    NameAndNumber(static_cast<int>(TaskFrames.size()) - 1);
    frame->show();
    Restack();
    QScrollBar* bar = ScrollBoxYlesanded->verticalScrollBar();
    if (bar->isVisible())
        bar->setValue(bar->maximum());
}

void TFormOpetajaMain::NameAndNumber(int index)
{
    TFrameUlesanneListisOpetaja* frame = TaskFrames[static_cast<std::size_t>(index)];
    frame->setObjectName(QString("FrameUlesanneListis%1").arg(index));
    frame->SetNumber(index + 1);
}

void TFormOpetajaMain::UlesanneResize() { Restack(); }

void TFormOpetajaMain::SetPageKeys(QWidget* page, QPushButton* ok, QPushButton* cancel)
{
    pageKeys_.push_back({page, ok, cancel});
    page->installEventFilter(this);
    // The formulas take every key; their Enter and Escape are the page's.
    for (TFrameAvaldis* formula : page->findChildren<TFrameAvaldis*>())
        formula->installEventFilter(this);
}

bool TFormOpetajaMain::PageKeyPress(QObject* watched, QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool escape = event->key() == Qt::Key_Escape;
    if ((!enter && !escape) || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr)
        return false;
    for (const TPageKeys& keys : pageKeys_) {
        if (widget != keys.Page && !keys.Page->isAncestorOf(widget))
            continue;
        if (PageControl1->currentWidget() != keys.Page)
            return false;
        QPushButton* button = escape ? keys.Cancel : keys.Ok;
        if (button == nullptr)
            return false;  // the key is not the page's
        // Enter on a button is that button's: the button the window's focus
        // is on, asked of the window, which keeps it while it is not the
        // active window (no widget has the application's focus then).
        if (auto* focused = qobject_cast<QPushButton*>(keys.Page->window()->focusWidget());
            enter && focused != nullptr && keys.Page->isAncestorOf(focused))
            button = focused;
        if (button->isVisible() && button->isEnabled()) {
            // Escape closes the page: the focus leaves its formula first, as
            // when the button is clicked, not while the page goes.
            if (escape)
                button->setFocus(Qt::OtherFocusReason);
            button->click();
        }
        return true;
    }
    return false;
}

bool TFormOpetajaMain::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Hide && PageControl1 != nullptr && PageControl1->isVisible()) {
        // A page going with the focus in it gives the focus to the pages
        // themselves (the next page or the list then takes it on purpose),
        // not to the next widget in the window's Tab order: that would be
        // the list's first task, and the list would scroll to it.
        auto* page = qobject_cast<QWidget*>(watched);
        QWidget* focused = QApplication::focusWidget();
        if (page != nullptr && PageControl1->indexOf(page) >= 0 && focused != nullptr && page->isAncestorOf(focused))
            PageControl1->setFocus();
    }
    if (event->type() == QEvent::KeyPress && PageKeyPress(watched, static_cast<QKeyEvent*>(event)))
        return true;
    if (event->type() == QEvent::MouseButtonPress) {
        // A press on a task's text or margin (its formula takes its own).
        for (TFrameUlesanneListisOpetaja* frame : TaskFrames) {
            if (watched == frame) {
                FocusTask(frame);
                break;
            }
        }
    }
    if (event->type() == QEvent::Resize && ScrollBoxYlesanded != nullptr && watched == ScrollBoxYlesanded->viewport()) {
        // The frames follow the list's width, and the focused task stays in
        // view when a scroll bar comes or goes.
        Restack();
        const int a = FindFocusedUlesanne();
        if (a >= 0)
            KeepTaskInView(TaskFrames[static_cast<std::size_t>(a)]);
    }
    return TFormTemplate::eventFilter(watched, event);
}

void TFormOpetajaMain::Restack()
{
    const int width = std::max(100, ScrollBoxYlesanded->viewport()->width() - 2 * kListGap);
    int top = kListGap;
    int widest = 0;
    for (TFrameUlesanneListisOpetaja* frame : TaskFrames) {
        frame->FitWidth(width);
        if (frame->pos() != QPoint(kListGap, top))
            frame->move(kListGap, top);
        top += frame->height() + kListGap;
        widest = std::max(widest, frame->width() + 2 * kListGap);
    }
    if (TaskFrames.empty())
        ListBox->resize(0, 0);
    else
        ListBox->resize(widest, top);
}

void TFormOpetajaMain::KeepTaskInView(const QWidget* frame)
{
    // Up and down only, never sideways.
    QScrollBar* bar = ScrollBoxYlesanded->verticalScrollBar();
    const int top = frame->y() - kListGap;
    const int bottom = frame->y() + frame->height() + kListGap;
    const int height = ScrollBoxYlesanded->viewport()->height();
    if (top < bar->value() || bottom - top > height)
        bar->setValue(top);
    else if (bottom > bar->value() + height)
        bar->setValue(bottom - height);
}

int TFormOpetajaMain::FindActivatedUlesanne() const
{
    for (std::size_t i = 0; i < TaskFrames.size(); ++i) {
        if (TaskFrames[i]->Formula()->Activated())
            return static_cast<int>(i);
    }
    return -1;
}

int TFormOpetajaMain::FindFocusedUlesanne() const
{
    if (FocusedTaskFormula == nullptr)
        return -1;
    for (std::size_t i = 0; i < TaskFrames.size(); ++i) {
        if (TaskFrames[i]->Formula() == FocusedTaskFormula)
            return static_cast<int>(i);
    }
    return -1;
}

void TFormOpetajaMain::UlesanneOnFocus(TFrameAvaldis* formula)
{
    FocusedTaskFormula = formula;
    for (TFrameUlesanneListisOpetaja* frame : TaskFrames) {
        if (frame->Formula() == formula)
            KeepTaskInView(frame);
    }
    UpdateTegevused();
}

void TFormOpetajaMain::FocusTask(TFrameUlesanneListisOpetaja* task)
{
    TFrameAvaldis* formula = task->Formula();
    if (formula->CanFocus())
        formula->FocusEditor();
    UlesanneOnFocus(formula);
}

void TFormOpetajaMain::RememberListFocus()
{
    pageOpenedFrom_ = FindFocusedUlesanne() >= 0 ? FocusedTaskFormula : nullptr;
}

void TFormOpetajaMain::ReturnListFocus()
{
    for (TFrameUlesanneListisOpetaja* frame : TaskFrames) {
        if (frame->Formula() == pageOpenedFrom_) {
            FocusTask(frame);
            return;
        }
    }
    ScrollBoxYlesanded->setFocus();
}

void TFormOpetajaMain::UlesanneOnFocusLost(TFrameAvaldis* formula)
{
    if (FocusedTaskFormula == formula)
        FocusedTaskFormula = nullptr;
    UpdateTegevused();
}

void TFormOpetajaMain::MnEelmine1Click()
{
    const int a = FindFocusedUlesanne();
    if (a > 0) {
        TFrameAvaldis* formula = TaskFrames[static_cast<std::size_t>(a - 1)]->Formula();
        if (formula->CanFocus())
            formula->FocusEditor();
        UlesanneOnFocus(formula);
    }
}

void TFormOpetajaMain::MnJargmine1Click()
{
    if (TaskFrames.empty())
        return;
    const int a = FindFocusedUlesanne();
    std::size_t next;
    if (a < 0)
        next = 0;
    else if (static_cast<std::size_t>(a) + 1 < TaskFrames.size())
        next = static_cast<std::size_t>(a) + 1;
    else
        return;
    TFrameAvaldis* formula = TaskFrames[next]->Formula();
    if (formula->CanFocus())
        formula->FocusEditor();
    UlesanneOnFocus(formula);
}

void TFormOpetajaMain::MoveTask(int from, int to)
{
    TFrameUlesanneListisOpetaja* frame = TaskFrames[static_cast<std::size_t>(from)];
    // Names stay unique while the frames change places.
    frame->setObjectName("zzzz0");
    TaskFrames.erase(TaskFrames.begin() + from);
    TaskFrames.insert(TaskFrames.begin() + to, frame);
    const int low = std::min(from, to);
    const int high = std::max(from, to);
    for (int k = low; k <= high; ++k)
        TaskFrames[static_cast<std::size_t>(k)]->setObjectName(QString("zzzz%1").arg(k + 1));
    for (int k = low; k <= high; ++k)
        NameAndNumber(k);
    FinishListChange();
}

void TFormOpetajaMain::FinishListChange()
{
    Restack();
    // The moved task stays in view.
    const int a = FindFocusedUlesanne();
    if (a >= 0)
        KeepTaskInView(TaskFrames[static_cast<std::size_t>(a)]);
    UpdateTegevused();
    SetSalvestamata(true);
}

void TFormOpetajaMain::SpeedButtonEsimeseksClick()
{
    const int a = FindFocusedUlesanne();
    if (a > 0 && !AnyYlsTabVisible())
        MoveTask(a, 0);
}

void TFormOpetajaMain::SpeedButtonUlesseClick()
{
    const int a = FindFocusedUlesanne();
    if (a > 0 && !AnyYlsTabVisible())
        MoveTask(a, a - 1);
}

void TFormOpetajaMain::SpeedButtonAllaClick()
{
    const int a = FindFocusedUlesanne();
    if (a >= 0 && static_cast<std::size_t>(a) + 1 < TaskFrames.size() && !AnyYlsTabVisible())
        MoveTask(a, a + 1);
}

void TFormOpetajaMain::SpeedButtonViimaseksClick()
{
    const int a = FindFocusedUlesanne();
    if (a >= 0 && static_cast<std::size_t>(a) + 1 < TaskFrames.size() && !AnyYlsTabVisible())
        MoveTask(a, static_cast<int>(TaskFrames.size()) - 1);
}

void TFormOpetajaMain::SpeedButtonKustutaClick()
{
    const int a = FindFocusedUlesanne();
    if (a < 0 || AnyYlsTabVisible())
        return;
    if (MessageDlg(Msg(287), TMsgDlgType::Confirmation, mbYes | mbNo) != TModalResult::Yes)
        return;
    FocusedTaskFormula = nullptr;
    TFrameUlesanneListisOpetaja* frame = TaskFrames[static_cast<std::size_t>(a)];
    TaskFrames.erase(TaskFrames.begin() + a);
    delete frame;
    for (std::size_t k = static_cast<std::size_t>(a); k < TaskFrames.size(); ++k)
        NameAndNumber(static_cast<int>(k));
    FinishListChange();
    // The task that took the deleted one's place is chosen (the new last one
    // after the last was deleted), so that the list's buttons stay on.
    if (!TaskFrames.empty())
        FocusTask(TaskFrames[std::min(static_cast<std::size_t>(a), TaskFrames.size() - 1)]);
}

bool TFormOpetajaMain::AnyYlsTabVisible() const
{
    for (int i = 0; i < PageControl1->count(); ++i) {
        if (PageControl1->widget(i) != TabSheetJuhis && PageControl1->isTabVisible(i))
            return true;
    }
    return false;
}

void TFormOpetajaMain::SetPageTab(QWidget* page, bool visible)
{
    const int index = PageControl1->indexOf(page);
    if (index < 0)
        return;
    PageControl1->setTabVisible(index, visible);
    // A page shown where the pages already stood (its tab was made current
    // while hidden) takes the keyboard as one brought to the front does.
    if (visible && page != TabSheetJuhis && PageControl1->currentIndex() == index)
        opetaja::FocusPageStart(page);
}

void TFormOpetajaMain::HideAllTabs()
{
    // The instructions come to the front before the other pages go: a page
    // hidden while in front would bring the next shown page forward for a
    // moment (the generated-task page behind a generated task's page), and
    // that page would take the keyboard from the task chosen in the list.
    SetPageTab(TabSheetJuhis, true);
    PageControl1->setCurrentWidget(TabSheetJuhis);
    for (int i = 0; i < PageControl1->count(); ++i) {
        if (PageControl1->widget(i) != TabSheetJuhis)
            PageControl1->setTabVisible(i, false);
    }
    UpdateTegevused();
}

void TFormOpetajaMain::UpdateTegevused()
{
    if (PageControl1 == nullptr)
        return;
    const bool editing = AnyYlsTabVisible();
    const int a = FindFocusedUlesanne();
    const int last = static_cast<int>(TaskFrames.size()) - 1;
    SpeedButtonUus->setEnabled(!editing);
    SpeedButtonAva->setEnabled(!editing);
    SpeedButtonSave->setEnabled(!editing);
    SpeedButtonLisa->setEnabled(!editing);
    SpeedButtonFailiPar->setEnabled(!editing);
    SpeedButtonEsimeseks->setEnabled(!editing && a > 0);
    SpeedButtonUlesse->setEnabled(!editing && a > 0);
    SpeedButtonAlla->setEnabled(!editing && a >= 0 && a < last);
    SpeedButtonViimaseks->setEnabled(!editing && a >= 0 && a < last);
    SpeedButtonParanda->setEnabled(!editing && a >= 0);
    SpeedButtonKustuta->setEnabled(!editing && a >= 0);

    MnUus1->setEnabled(SpeedButtonUus->isEnabled());
    MnAva1->setEnabled(SpeedButtonAva->isEnabled());
    MnSalvesta1->setEnabled(SpeedButtonSave->isEnabled());
    MnSalvestakui1->setEnabled(SpeedButtonSave->isEnabled());
    MnEkspordiWordi1->setEnabled(SpeedButtonSave->isEnabled());
    MnLiigutaEsimeseks1->setEnabled(SpeedButtonEsimeseks->isEnabled());
    MnLiigutaUlesse1->setEnabled(SpeedButtonUlesse->isEnabled());
    MnLiigutaAlla1->setEnabled(SpeedButtonAlla->isEnabled());
    MnLiigutaViimaseks1->setEnabled(SpeedButtonViimaseks->isEnabled());
    MnLisa1->setEnabled(SpeedButtonLisa->isEnabled());
    MnParanda1->setEnabled(SpeedButtonParanda->isEnabled());
    MnKustuta1->setEnabled(SpeedButtonKustuta->isEnabled());

    MnEelmine1->setEnabled(!TaskFrames.empty() && a > 0);
    MnJargmine1->setEnabled(!TaskFrames.empty() && !(a == last && a > 0));
}

void TFormOpetajaMain::UlesanneActivate(TFrameAvaldis* formula)
{
    if (FindActivatedUlesanne() >= 0 || AnyYlsTabVisible() || TaskFrames.empty())
        return;
    TFrameUlesanneListisOpetaja* target = nullptr;
    for (TFrameUlesanneListisOpetaja* frame : TaskFrames) {
        if (frame->Formula() == formula)
            target = frame;
        else
            frame->DeactivateTask();
    }
    if (target == nullptr)
        return;
    UlesanneOnFocus(formula);
    target->ActivateTask();
    // The task page for it.
    ShowTaskInEditor(*target);
    OverrideUldised();
    SetPageTab(TabSheetJuhis, false);
    SetPageTab(TabSheetUlesanne, true);
    PageControl1->setCurrentWidget(TabSheetUlesanne);
    SpeedButtonLisaUuena->setVisible(true);
    UpdateTegevused();
    RememberPageEdits();
}

void TFormOpetajaMain::DeactivateActivated()
{
    const int a = FindActivatedUlesanne();
    if (a >= 0)
        TaskFrames[static_cast<std::size_t>(a)]->DeactivateTask();
}

}  // namespace kolvik
