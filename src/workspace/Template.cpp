#include "workspace/Template.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScrollArea>
#include <QShowEvent>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

#include "files/ErrorsLog.h"
#include "files/SettingsFile.h"
#include "files/SettingsKeys.h"
#include "texts/keeled.h"
#include "workspace/About.h"
#include "workspace/CloseUnderModal.h"
#include "workspace/FormRestorer.h"
#include "workspace/LanguageMenuPlan.h"
#include "workspace/Progress.h"
#include "workspace/QtText.h"
#include "workspace/RandomSeed.h"

namespace kolvik {

int TFormTemplate::SavedLeftWidth = 0;

namespace {

constexpr int kMinimumWidth = 652;
constexpr int kMinimumHeight = 492;
constexpr int kLeftWidth = 201;
constexpr int kPanelMinimum = 150;  // each panel, and the splitter's limit
constexpr int kStripWidth = 9;
constexpr int kToolHeight = 25;
constexpr int kSplitterWidth = 3;
constexpr int kButtonHintMilliseconds = 5000;

QFrame* NewPanel(QWidget* parent, const char* name) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setFrameShape(QFrame::NoFrame);
    return panel;
}

QToolButton* NewToolButton(QWidget* parent, const char* name, QStyle::StandardPixmap icon) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setIcon(parent->style()->standardIcon(icon));
    button->setFixedSize(kToolHeight, kToolHeight);
    button->setAutoRaise(true);
    return button;
}

QToolButton* NewHideButton(QWidget* parent, const char* name, Qt::ArrowType arrow) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setFixedWidth(kStripWidth);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    button->setToolTipDuration(kButtonHintMilliseconds);
    button->setArrowType(arrow);  // where the panel border moves
    // No Tab stop while both panels show (HideButtonsFollowPanels).
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

// A status-bar panel: its given width while the bar has room; in a narrow
// window the panels give way together, each cutting its text, rather than
// lying over one another.
class TStatusPanel : public QLabel {
public:
    TStatusPanel(QWidget* parent, int width) : QLabel(parent), width_(width) {
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        setMaximumWidth(width);
    }
    QSize sizeHint() const override { return {width_, QLabel::sizeHint().height()}; }
    QSize minimumSizeHint() const override {
        int width = std::min(width_, kShrunkPanel);
        if (!end_.isEmpty()) {
            width = std::max(width, fontMetrics().horizontalAdvance(Ellipsis() + " " + end_) + 2 * Inset());
        }
        return {width, QLabel::minimumSizeHint().height()};
    }

    // Shows "caption end"; when the panel is too narrow for both, the
    // caption is shortened and the end stays whole. text() stays the whole.
    void SetTextKeepingEnd(const QString& caption, const QString& end) {
        caption_ = caption;
        end_ = end;
        setText(caption + " " + end);
        updateGeometry();
    }

    // What the panel shows at its present width.
    QString ShownText() const {
        if (end_.isEmpty()) {
            return text();
        }
        const int room = contentsRect().width() - 2 * Inset();
        if (fontMetrics().horizontalAdvance(text()) <= room) {
            return text();
        }
        const int captionRoom = room - fontMetrics().horizontalAdvance(" " + end_);
        QString caption = fontMetrics().elidedText(caption_, Qt::ElideRight, std::max(captionRoom, 0));
        return (caption.isEmpty() ? Ellipsis() : caption) + " " + end_;
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        if (end_.isEmpty()) {
            QLabel::paintEvent(event);
            return;
        }
        QPainter painter(this);
        drawFrame(&painter);
        painter.setPen(palette().color(foregroundRole()));
        painter.drawText(contentsRect().adjusted(Inset(), 0, -Inset(), 0), Qt::AlignLeft | Qt::AlignVCenter,
                         ShownText());
    }

private:
    static QString Ellipsis() { return QString(QChar(0x2026)); }
    int Inset() const { return margin() + 2; }

    static constexpr int kShrunkPanel = 40;
    int width_;
    QString caption_;
    QString end_;
};

QAction* NewAction(QMenu* menu, const char* name, bool visible = true) {
    QAction* action = menu->addAction(QString());
    action->setObjectName(name);
    action->setVisible(visible);
    return action;
}

}  // namespace

TFormTemplate::TFormTemplate(QWidget* parent)
    : TFormTemplate(DetectAppPaths(QCoreApplication::applicationDirPath().toStdString()), parent) {}

TFormTemplate::TFormTemplate(const TAppPaths& paths, QWidget* parent)
    : QMainWindow(parent), paths_(paths), iniFile_(std::make_unique<TSettingsFile>(paths.SettingsFile)),
      closeUnderModal_(std::make_unique<TCloseUnderModal>(*this, [this] {
          if (isVisible() && ModalWindowOver())
              CloseUnderModal();
      })) {
    // Creating the window: the settings file, the log, the random source.
    // Dates and times are written in one fixed form (files/DateTimeText.h).
    SetActiveSettingsFile(iniFile_.get());
    SetErrorsLogPath(paths.ErrorsLog);
    SeedRandomOnce();

    setMinimumSize(kMinimumWidth, kMinimumHeight);
    resize(800, 560);
    BuildPanels();
    BuildMenus();
    SetStatusPanels({150, 150, 150, 50});
    AboutBox = new TAboutBox(this);
    FormProgress = new TFormProgress(this);
    connect(FormProgress, &TFormProgress::ProgramCloseAsked, this, &TFormTemplate::HoldClose);
    RakendaKeel();
}

TFormTemplate::~TFormTemplate() {
    if (ActiveSettingsFile() == iniFile_.get()) {
        SetActiveSettingsFile(nullptr);
    }
}

void TFormTemplate::BuildPanels() {
    Splitter1 = new QSplitter(Qt::Horizontal, this);
    Splitter1->setObjectName("Splitter1");
    Splitter1->setChildrenCollapsible(false);
    Splitter1->setHandleWidth(kSplitterWidth);
    setCentralWidget(Splitter1);

    // The task list: tool strip and list, with the hide button's strip at its right edge.
    PanelLeft = NewPanel(Splitter1, "PanelLeft");
    PanelLeft->setMinimumWidth(kPanelMinimum);
    PanelLeftIlmaBut = NewPanel(PanelLeft, "PanelLeftIlmaBut");
    PanelUlemBut = NewPanel(PanelLeftIlmaBut, "PanelUlemBut");
    PanelUlemBut->setFixedHeight(kToolHeight);
    SpeedButtonUus = NewToolButton(PanelUlemBut, "SpeedButtonUus", QStyle::SP_FileIcon);
    SpeedButtonAva = NewToolButton(PanelUlemBut, "SpeedButtonAva", QStyle::SP_DialogOpenButton);
    SpeedButtonSave = NewToolButton(PanelUlemBut, "SpeedButtonSave", QStyle::SP_DialogSaveButton);
    auto* tools = new QHBoxLayout(PanelUlemBut);
    tools->setContentsMargins(0, 0, 0, 0);
    tools->setSpacing(0);
    tools->addWidget(SpeedButtonUus);
    tools->addWidget(SpeedButtonAva);
    tools->addWidget(SpeedButtonSave);
    tools->addStretch(1);

    PanelLeftIlmaUlemBut = NewPanel(PanelLeftIlmaBut, "PanelLeftIlmaUlemBut");
    PanelLeftIlmaUlemBut->setAutoFillBackground(true);
    QPalette white = PanelLeftIlmaUlemBut->palette();
    white.setColor(QPalette::Window, Qt::white);
    PanelLeftIlmaUlemBut->setPalette(white);
    ScrollBoxYlesanded = new QScrollArea(PanelLeftIlmaUlemBut);
    ScrollBoxYlesanded->setObjectName("ScrollBoxYlesanded");
    ScrollBoxYlesanded->setFrameShape(QFrame::NoFrame);
    ScrollBoxYlesanded->setWidgetResizable(true);
    ScrollBoxYlesanded->setPalette(white);
    auto* listLayout = new QVBoxLayout(PanelLeftIlmaUlemBut);
    listLayout->setContentsMargins(0, 0, 0, 0);
    listLayout->addWidget(ScrollBoxYlesanded);

    auto* leftInner = new QVBoxLayout(PanelLeftIlmaBut);
    leftInner->setContentsMargins(0, 0, 0, 0);
    leftInner->setSpacing(0);
    leftInner->addWidget(PanelUlemBut);
    leftInner->addWidget(PanelLeftIlmaUlemBut, 1);

    PanelLeftBut = NewPanel(PanelLeft, "PanelLeftBut");
    PanelLeftBut->setFixedWidth(kStripWidth);
    ButtonHideYl = NewHideButton(PanelLeftBut, "ButtonHideYl", Qt::LeftArrow);
    auto* leftStrip = new QVBoxLayout(PanelLeftBut);
    leftStrip->setContentsMargins(0, 0, 0, 0);
    leftStrip->addWidget(ButtonHideYl);

    auto* left = new QHBoxLayout(PanelLeft);
    left->setContentsMargins(0, 0, 0, 0);
    left->setSpacing(0);
    left->addWidget(PanelLeftIlmaBut, 1);
    left->addWidget(PanelLeftBut);

    // The work area, with the hide button's strip at its left edge.
    PanelRight = NewPanel(Splitter1, "PanelRight");
    PanelRight->setMinimumWidth(kPanelMinimum);
    PanelRightBut = NewPanel(PanelRight, "PanelRightBut");
    PanelRightBut->setFixedWidth(kStripWidth);
    ButtonHideLah = NewHideButton(PanelRightBut, "ButtonHideLah", Qt::RightArrow);
    auto* rightStrip = new QVBoxLayout(PanelRightBut);
    rightStrip->setContentsMargins(0, 0, 0, 0);
    rightStrip->addWidget(ButtonHideLah);
    PanelRightIlmaBut = NewPanel(PanelRight, "PanelRightIlmaBut");
    auto* right = new QHBoxLayout(PanelRight);
    right->setContentsMargins(0, 0, 0, 0);
    right->setSpacing(0);
    right->addWidget(PanelRightBut);
    right->addWidget(PanelRightIlmaBut, 1);

    Splitter1->addWidget(PanelLeft);
    Splitter1->addWidget(PanelRight);
    // A wider window widens the work area; the task list keeps its width.
    Splitter1->setStretchFactor(0, 0);
    Splitter1->setStretchFactor(1, 1);
    Splitter1->setSizes({kLeftWidth, width() - kLeftWidth - kSplitterWidth});

    connect(ButtonHideYl, &QToolButton::clicked, this, &TFormTemplate::ButtonHideYlClick);
    connect(ButtonHideLah, &QToolButton::clicked, this, &TFormTemplate::ButtonHideLahClick);
}

void TFormTemplate::BuildMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName("MainMenu1");
    MnFail1 = bar->addMenu(QString());
    MnFail1->setObjectName("MnFail1");
    MnUus1 = NewAction(MnFail1, "MnUus1");
    MnAva1 = NewAction(MnFail1, "MnAva1");
    MnSalvesta1 = NewAction(MnFail1, "MnSalvesta1", false);
    MnSalvestakui1 = NewAction(MnFail1, "MnSalvestakui1", false);
    N2 = MnFail1->addSeparator();
    N2->setObjectName("N2");
    MnLopeta1 = NewAction(MnFail1, "MnLopeta1");

    MnUlesanded1 = bar->addMenu(QString());
    MnUlesanded1->setObjectName("MnUlesanded1");
    MnGenereeri1 = NewAction(MnUlesanded1, "MnGenereeri1", false);
    MnEelmine1 = NewAction(MnUlesanded1, "MnEelmine1");
    MnJargmine1 = NewAction(MnUlesanded1, "MnJargmine1");

    MnKeel1 = bar->addMenu(QString());
    MnKeel1->setObjectName("MnKeel1");

    MnSeaded1 = bar->addMenu(QString());
    MnSeaded1->setObjectName("MnSeaded1");
    MnAvaldisesuurus1 = NewAction(MnSeaded1, "MnAvaldisesuurus1", false);
    // A menu with no visible item is not worth showing.
    MnSeaded1->menuAction()->setVisible(false);

    MnAbi1 = bar->addMenu(QString());
    MnAbi1->setObjectName("MnAbi1");
    MnAbi2 = NewAction(MnAbi1, "MnAbi2", false);
    MnProgrammist1 = NewAction(MnAbi1, "MnProgrammist1");

    connect(MnLopeta1, &QAction::triggered, this, &QWidget::close);
    connect(MnProgrammist1, &QAction::triggered, this, &TFormTemplate::ShowAboutBox);
    connect(SpeedButtonUus, &QToolButton::clicked, MnUus1, &QAction::trigger);
    connect(SpeedButtonAva, &QToolButton::clicked, MnAva1, &QAction::trigger);
    connect(SpeedButtonSave, &QToolButton::clicked, MnSalvesta1, &QAction::trigger);
}

void TFormTemplate::SetStatusPanels(const std::vector<int>& widths) {
    for (QLabel* panel : StatusPanels) {
        statusBar()->removeWidget(panel);
        delete panel;
    }
    StatusPanels.clear();
    statusBar()->setObjectName("StatusBar1");
    // The window frame resizes the window; a grip would sit over the panels.
    statusBar()->setSizeGripEnabled(false);
    for (std::size_t i = 0; i < widths.size(); ++i) {
        auto* panel = new TStatusPanel(statusBar(), widths[i]);
        panel->setObjectName(QString("StatusPanel%1").arg(i));
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Sunken);
        statusBar()->addWidget(panel);
        StatusPanels.push_back(panel);
    }
}

void TFormTemplate::SetStatusTextKeepingEnd(std::size_t panel, const std::string& caption, const std::string& end) {
    if (panel >= StatusPanels.size()) {
        return;
    }
    if (auto* shown = dynamic_cast<TStatusPanel*>(StatusPanels[panel])) {
        shown->SetTextKeepingEnd(ToQString(caption), ToQString(end));
    }
}

std::string TFormTemplate::ShownStatusText(std::size_t panel) const {
    if (panel >= StatusPanels.size()) {
        return {};
    }
    if (const auto* shown = dynamic_cast<const TStatusPanel*>(StatusPanels[panel])) {
        return FromQString(shown->ShownText());
    }
    return FromQString(StatusPanels[panel]->text());
}

void TFormTemplate::ShowAboutBox() {
    if (AboutBox->isVisible()) {
        AboutBox->hide();
    }
    AboutBox->exec();
}

// ---- showing and closing ------------------------------------------------

void TFormTemplate::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!event->spontaneous()) {
        FormShow();
    }
}

void TFormTemplate::closeEvent(QCloseEvent* event) {
    // Asked to close while a work runs (the window system's close passes the
    // work's hold on the mouse and the keys), the window waits for the work:
    // its question would open inside the work's wait, and the work's result
    // would be lost with the window.
    if (TFormProgress::WorkRunning()) {
        event->ignore();
        HoldClose();
        return;
    }
    // The window system's close while a modal window is over this one: as
    // where the person closes the two in turn.
    if (event->spontaneous() && ModalWindowOver()) {
        event->ignore();
        CloseUnderModal();
        return;
    }
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    FormClose();
    event->accept();
}

bool TFormTemplate::ModalWindowOver() const {
    const QWidget* modal = QApplication::activeModalWidget();
    return modal != nullptr && modal != this;
}

void TFormTemplate::CloseUnderModal() {
    // Each modal window closes as its own close does (a rule's window ends
    // its step, a question is cancelled), the topmost first; one that does
    // not close so stays, and the close waits for the person to end it.
    while (ModalWindowOver()) {
        QWidget* modal = QApplication::activeModalWidget();
        modal->close();
        if (QApplication::activeModalWidget() == modal)
            break;
    }
    HoldClose();
}

void TFormTemplate::HoldClose() {
    if (heldClose_)
        return;
    // The close is acted on when the program is back in its own event loop,
    // the work over and its caller done (the result taken in, the progress
    // window closed) and no modal window or menu open: each turn of an event
    // loop that is about to wait asks, and one done with no work and nothing
    // modal on top is the program's own.
    heldClose_ = connect(QAbstractEventDispatcher::instance(thread()), &QAbstractEventDispatcher::aboutToBlock, this,
                         [this] {
                             if (TFormProgress::WorkRunning() || QApplication::activeModalWidget() != nullptr ||
                                 QApplication::activePopupWidget() != nullptr)
                                 return;
                             disconnect(heldClose_);
                             heldClose_ = {};
                             QMetaObject::invokeMethod(
                                 this,
                                 [this] {
                                     if (isVisible())  // not closed meanwhile
                                         close();
                                 },
                                 Qt::QueuedConnection);
                         });
}

void TFormTemplate::FormShow() {
    RestoreFormPlacement(*this, iniFile_.get());
    if (QLayout* mainLayout = layout()) {
        mainLayout->activate();
    }
    const std::string name = objectName().toStdString();
    // The stored width is taken even when a panel stays hidden, so that it
    // comes back with its width.
    SetLeftPanelWidth(iniFile_->ReadInteger(SectionPanels, PanelKey(name, TPanelValue::LeftWidth), PanelLeft->width()));
    if (!iniFile_->ReadBool(SectionPanels, PanelKey(name, TPanelValue::LeftVisible), !PanelLeft->isHidden())) {
        ButtonHideYlClick();
    }
    if (!iniFile_->ReadBool(SectionPanels, PanelKey(name, TPanelValue::RightVisible), !PanelRight->isHidden())) {
        ButtonHideLahClick();
    }
    const std::string last = iniFile_->ReadString(SectionKeel, KeyLast, BuiltInLanguage);
    LoadLanguage(LanguageFilePath(paths_.LanguageDirs, last));
    ActivateKeeled();
    RakendaKeel();
}

void TFormTemplate::FormClose() {
    SaveFormPlacement(*this, iniFile_.get());
    const std::string name = objectName().toStdString();
    // While one panel is hidden the other fills the window: the task list's
    // width is then the one remembered for bringing the panel back.
    const int leftWidth = BothPanelsVisible() || SavedLeftWidth <= 0 ? PanelLeft->width() : SavedLeftWidth;
    iniFile_->WriteInteger(SectionPanels, PanelKey(name, TPanelValue::LeftWidth), leftWidth);
    iniFile_->WriteBool(SectionPanels, PanelKey(name, TPanelValue::LeftVisible), !PanelLeft->isHidden());
    iniFile_->WriteBool(SectionPanels, PanelKey(name, TPanelValue::RightVisible), !PanelRight->isHidden());
}

// ---- the language -------------------------------------------------------

void TFormTemplate::ActivateKeeled() {
    RebuildLanguageMenu(iniFile_->ReadString(SectionKeel, KeyLast, BuiltInLanguage));
}

void TFormTemplate::RebuildLanguageMenu(const std::string& last) {
    const TLanguageMenuPlan plan = PlanLanguageMenu(FindLanguageFiles(paths_.LanguageDirs), last);
    // The item being clicked may be among the old ones: they go once the
    // click is over.
    for (QAction* action : MnKeel1->actions()) {
        MnKeel1->removeAction(action);
        action->deleteLater();
    }
    if (languageGroup_ != nullptr) {
        languageGroup_->deleteLater();
    }
    languageGroup_ = new QActionGroup(this);
    languageGroup_->setExclusive(true);
    LanguageFileNames.clear();
    LanguageItemCharsets.clear();
    const bool builtInOnly = plan.Items.size() == 1 && plan.Items.front().FileName == BuiltInLanguage;
    for (std::size_t i = 0; i < plan.Items.size(); ++i) {
        const TLanguageMenuItem& item = plan.Items[i];
        QAction* action = MnKeel1->addAction(ToQString(item.Caption));
        action->setObjectName(QString("Keel%1").arg(i));
        action->setCheckable(true);
        action->setChecked(static_cast<int>(i) == plan.Checked);
        languageGroup_->addAction(action);
        LanguageFileNames.push_back(item.FileName);
        LanguageItemCharsets.push_back(item.Charset);
        if (!builtInOnly) {
            const int index = static_cast<int>(i);
            connect(action, &QAction::triggered, this, [this, index] { SubKeeledClick(index); });
        }
    }
    if (plan.SelectChecked) {
        SubKeeledClick(plan.Checked);
    }
}

void TFormTemplate::SubKeeledClick(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= LanguageFileNames.size()) {
        return;
    }
    const std::string fileName = LanguageFileNames[static_cast<std::size_t>(index)];
    iniFile_->WriteString(SectionKeel, KeyLast, fileName);  // a failure is ignored
    LoadLanguage(LanguageFilePath(paths_.LanguageDirs, fileName));
    // The menu is rebuilt with the choice just made, not with what the
    // settings file says: a settings file that cannot be written must not
    // make the rebuild choose again and again.
    RebuildLanguageMenu(fileName);
    ApplyLanguageToAllWindows();
}

void TFormTemplate::RakendaKeel() {
    MnFail1->setTitle(ToQString(Msg(3)));
    MnUus1->setText(ToQString(Msg(33)));
    MnAva1->setText(ToQString(Msg(4)));
    MnSalvesta1->setText(ToQString(Msg(5)));
    MnSalvestakui1->setText(ToQString(Msg(6)));
    MnLopeta1->setText(ToQString(Msg(7)));
    MnUlesanded1->setTitle(ToQString(Msg(8)));
    MnGenereeri1->setText(ToQString(Msg(9)));
    MnEelmine1->setText(ToQString(Msg(10)));
    MnJargmine1->setText(ToQString(Msg(11)));
    MnKeel1->setTitle(ToQString(Msg(12)));
    MnSeaded1->setTitle(ToQString(Msg(13)));
    MnAvaldisesuurus1->setText(ToQString(Msg(14)));
    MnAbi1->setTitle(ToQString(Msg(15)));
    MnAbi2->setText(ToQString(Msg(16)));
    MnProgrammist1->setText(ToQString(Msg(17)));
    // The standard message boxes take their captions from the current texts
    // each time they are made (QtMessageService).
    emit OnRakendaKeel(this);
    RakendaKeelButtons();
}

void TFormTemplate::RakendaKeelButtons() {
    const bool both = BothPanelsVisible();
    ButtonHideYl->setToolTip(ToQString(both ? Msg(111) : Msg(112)));
    ButtonHideLah->setToolTip(ToQString(both ? Msg(113) : Msg(114)));
}

// ---- panels -------------------------------------------------------------

bool TFormTemplate::BothPanelsVisible() const { return !PanelLeft->isHidden() && !PanelRight->isHidden(); }

int TFormTemplate::LimitedLeftWidth(int width) const {
    const int limit = Splitter1->width() - kPanelMinimum - Splitter1->handleWidth();
    return std::max(kPanelMinimum, std::min(width, limit));
}

void TFormTemplate::SetLeftPanelWidth(int width) {
    if (PanelRight->isHidden() || PanelLeft->isHidden()) {
        return;
    }
    const int left = LimitedLeftWidth(width);
    Splitter1->setSizes({left, std::max(0, Splitter1->width() - left - Splitter1->handleWidth())});
}

void TFormTemplate::ButtonHideYlClick() {
    const bool hiding = BothPanelsVisible();
    if (hiding) {
        SavedLeftWidth = PanelLeft->width();
        PanelLeft->hide();
    } else {
        PanelRight->show();
        SetLeftPanelWidth(SavedLeftWidth);
    }
    RakendaKeelButtons();
    HideButtonsFollowPanels(hiding ? nullptr : PanelRight);
}

void TFormTemplate::ButtonHideLahClick() {
    const bool hiding = BothPanelsVisible();
    if (hiding) {
        SavedLeftWidth = PanelLeft->width();
        PanelRight->hide();
    } else {
        PanelLeft->show();
        SetLeftPanelWidth(SavedLeftWidth);
    }
    RakendaKeelButtons();
    HideButtonsFollowPanels(hiding ? nullptr : PanelLeft);
}

void TFormTemplate::HideButtonsFollowPanels(QWidget* shown) {
    const bool both = BothPanelsVisible();
    const bool keysOnButton = ButtonHideYl->hasFocus() || ButtonHideLah->hasFocus();
    for (QToolButton* button : {ButtonHideYl, ButtonHideLah}) {
        button->setFocusPolicy(both ? Qt::NoFocus : Qt::TabFocus);
    }
    // The keys that brought a panel back go on in it, off the button, where
    // Space would hide a panel again.
    if (both && keysOnButton && shown != nullptr) {
        for (QWidget* next = shown->nextInFocusChain(); next != shown; next = next->nextInFocusChain()) {
            if (shown->isAncestorOf(next) && (next->focusPolicy() & Qt::TabFocus) == Qt::TabFocus &&
                next->isVisibleTo(this) && next->isEnabled()) {
                next->setFocus(Qt::TabFocusReason);
                return;
            }
        }
        focusNextChild();
    }
}

}  // namespace kolvik
