// The task page of the teacher window: composing, checking and storing one task.
#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <chrono>
#include <exception>
#include <memory>

#include "editor/FormulaEditorWidget.h"
#include "editor/ReportingScrollBox.h"
#include "model/AvaldisStrings.h"
#include "problems/Problem.h"
#include "problems/ProblemDescriptor.h"
#include "teacher/OpetajaMain.h"
#include "teacher/OpetajaPageHelpers.h"
#include "teacher/TaskPageText.h"
#include "teacher/TeacherTaskFrame.h"
#include "teacher/TopicTypeTable.h"
#include "texts/keeled.h"
#include "workspace/MessageService.h"
#include "workspace/Progress.h"
#include "workspace/QtText.h"

namespace kolvik {

namespace {

// The names of the four help kinds' group boxes and their captions.
constexpr const char* kHelpGroupNames[4] = {"RadioGroupUlAbiReegel", "RadioGroupUlAbiMarkimine",
                                            "RadioGroupUlAbiVastus", "RadioGroupUlAbiLahendus"};
// Each number is the first of three consecutive texts: the title, the "allowed" caption and the
// "forbidden" caption. The first kind takes 154, 155 and 156, so the next starts at 157. The order
// must match kHelpGroupNames and the RadioButtonAbi arrays.
constexpr std::size_t kHelpCaptions[4] = {154, 157, 160, 163};

void SetGroupBoxEnabled(QGroupBox* box, bool enabled) { box->setEnabled(enabled); }


// The task expression's box is at least this high.
constexpr int kExpressionBoxHeight = 110;

// The box has room from the start for a formula of two levels (a fraction,
// a power) drawn `twoLevel` pixels high, and the button panel
// under it, so that the buttons below the box keep their place while such a
// formula is typed; only a taller formula grows the box, which is then seen
// whole without scrolling up and down. Room for a horizontal scroll bar is
// kept for a formula wider than the box.
void FitBoxHeight(TMyScrollBox* box, const TFrameAvaldis* formula, int minimum, int twoLevel)
{
    // What the present formula lacks of the two-level height. With `twoLevel` 60, a formula 20
    // high adds 40 and one 70 high adds 0, not -10, so a tall formula doesn't shrink the box.
    const int reserve = std::max(0, twoLevel - formula->PictureSize().height());
    // The frame counts twice, for the top and the bottom edge.
    const int needed = box->ContentWidget()->height() + reserve + 2 * box->frameWidth() +
                       box->horizontalScrollBar()->sizeHint().height();
    // Only the minimum is set, so the layout may still make the box higher. The value is computed
    // anew at each call, so it also falls back when the formula gets lower.
    box->setMinimumHeight(std::max(minimum, needed));
}

// The picture height of the tallest of `samples` drawn in the formula, which is left
// empty again.
int DrawnHeight(TFrameAvaldis* formula, std::initializer_list<const char*> samples)
{
    // The samples overwrite the formula's text and nothing restores it, so measure only while the
    // formula holds nothing worth keeping.
    int height = 0;
    for (const char* sample : samples) {
        formula->SetText(sample);
        formula->RedrawDetached();
        height = std::max(height, formula->PictureSize().height());
    }
    // The empty text is drawn too, so that the picture size read later belongs to the empty
    // formula and not to the last sample.
    formula->SetText({});
    formula->RedrawDetached();
    return height;
}

}  // namespace

// Builds the tab widget and its pages. The builders run first because SetPageKeys, the event
// filter loop and the signal handler use the pages and buttons they create. Captions come later,
// from ApplyPageTexts.
void TFormOpetajaMain::BuildPages()
{
    PageControl1 = new QTabWidget(PanelRightIlmaBut);
    PageControl1->setObjectName("PageControl1");
    auto* layout = new QVBoxLayout(PanelRightIlmaBut);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(PageControl1);
    BuildTaskPage();
    BuildFilePage();
    BuildParameterPage();
    BuildGeneratedPage();
    BuildSolutionPage();
    BuildJuhisPage();
    // The second argument is the button for Enter and the third the one for Escape. The solution
    // page has one button for both.
    SetPageKeys(TabSheetUlesanne, SpeedButtonUlNous, SpeedButtonUlTuhista);
    SetPageKeys(TabSheetJuhuslik, SpeedButtonJuhNous, SpeedButtonJuhTuhista);
    SetPageKeys(TabSheetFailiUldised, SpeedButtonFailNous, SpeedButtonFailTuhista);
    SetPageKeys(TabSheetLahendus, SpeedButtonLahTagasi, SpeedButtonLahTagasi);
    // The parameter page's Enter stays the formula's.
    SetPageKeys(TabSheetParameetrid, nullptr, SpeedButtonParTuhista);
    for (int i = 0; i < PageControl1->count(); ++i)
        PageControl1->widget(i)->installEventFilter(this);  // a page hidden with the focus (eventFilter)
    // Connected last on purpose: QTabWidget emits currentChanged already when its first page is
    // added, and the handler would then run while the other pages and their buttons don't exist.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int index) {
        // A page that opens takes the keyboard, so that its keys (Escape
        // above all) and typing reach it rather than the list behind it.
        QWidget* page = PageControl1->widget(index);
        // The page is null when no tab is current (index -1). The instruction page holds just
        // labels, so it gets no focus, and neither does a page whose tab is hidden.
        // UpdateTegevused follows in all these cases.
        if (page != nullptr && page != TabSheetJuhis && PageControl1->isTabVisible(index))
            opetaja::FocusPageStart(page);
        UpdateTegevused();
    });
}

// Creates the widgets of the page without captions, then connects them. A formula needs its scroll
// box first, and the heights are measured from formulas that are still empty. Object names matter
// where ApplyPageTexts looks a widget up by name.
void TFormOpetajaMain::BuildTaskPage()
{
    TabSheetUlesanne = new QWidget;
    TabSheetUlesanne->setObjectName("TabSheetUlesanne");
    PageControl1->addTab(TabSheetUlesanne, QString());
    // The page scrolls when a tall formula makes it higher than the window.
    auto* scroller = new QScrollArea(TabSheetUlesanne);
    scroller->setObjectName("ScrollBoxUlesanne");
    scroller->setFrameShape(QFrame::NoFrame);
    // The content takes the width of the viewport, so the page itself scrolls only up and down. A
    // wide formula scrolls inside its own box.
    scroller->setWidgetResizable(true);
    scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* content = new QWidget;
    scroller->setWidget(content);
    // QScrollArea::setWidget switches the content's background filling on, so both calls must come
    // after it. With the filling off, the background of the tab shows through.
    scroller->viewport()->setAutoFillBackground(false);
    content->setAutoFillBackground(false);
    auto* outer = new QVBoxLayout(TabSheetUlesanne);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroller);
    // `outer` holds just the scroller. What is added to `page` scrolls with the content.
    auto* page = new QVBoxLayout(content);

    auto* form = new QFormLayout;
    ComboBoxTeema = new QComboBox(TabSheetUlesanne);
    ComboBoxTeema->setObjectName("ComboBoxTeema");
    ComboBoxTuup = new QComboBox(TabSheetUlesanne);
    ComboBoxTuup->setObjectName("ComboBoxTuup");
    EditTekst = new QLineEdit(TabSheetUlesanne);
    EditTekst->setObjectName("EditTekst");
    for (QWidget* field : {static_cast<QWidget*>(ComboBoxTeema), static_cast<QWidget*>(ComboBoxTuup)})
        field->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The three labels have no names: ApplyPageTexts finds them by row, so the order topic, type,
    // text must stay in step with its formCaptions.
    form->addRow(new QLabel(TabSheetUlesanne), ComboBoxTeema);
    form->addRow(new QLabel(TabSheetUlesanne), ComboBoxTuup);
    form->addRow(new QLabel(TabSheetUlesanne), EditTekst);
    // Adding the layout moves its widgets from the tab to the scrolled content, which becomes
    // their parent. They remain descendants of TabSheetUlesanne, so findChild, which searches
    // recursively, still finds them there.
    page->addLayout(form);

    auto* expressionGroup = new QGroupBox(TabSheetUlesanne);
    expressionGroup->setObjectName("RadioGroupSisGen");
    auto* expression = new QVBoxLayout(expressionGroup);
    RadioButtonSis = new QRadioButton(expressionGroup);
    RadioButtonSis->setObjectName("RadioButtonSis");
    RadioButtonSis->setChecked(true);
    RadioButtonGen = new QRadioButton(expressionGroup);
    RadioButtonGen->setObjectName("RadioButtonGen");
    auto* sisGen = new QHBoxLayout;
    sisGen->addWidget(RadioButtonSis);
    sisGen->addWidget(RadioButtonGen);
    sisGen->addStretch(1);
    expression->addLayout(sisGen);
    // Id 0 is the typed expression, 1 the generated one. The group keeps exactly one of the two
    // checked once RadioButtonSis has been set above.
    sisGenGroup_ = new QButtonGroup(expressionGroup);
    sisGenGroup_->addButton(RadioButtonSis, 0);
    sisGenGroup_->addButton(RadioButtonGen, 1);
    ScrollBoxAvaldis = opetaja::NewFormulaBox(expressionGroup, "ScrollBoxAvaldis", kExpressionBoxHeight);
    expression->addWidget(ScrollBoxAvaldis);
    auto* parametersRow = new QHBoxLayout;
    auto* parametersLabel = new QLabel(expressionGroup);
    parametersLabel->setObjectName("LabelParameetrid");
    parametersRow->addWidget(parametersLabel);
    parametersLabel->setVisible(false);  // the "Parameetrid" button names the row
    ScrollBoxParameetrid = opetaja::NewFormulaBox(expressionGroup, "ScrollBoxParameetrid", 40);
    parametersRow->addWidget(ScrollBoxParameetrid, 1);
    SpeedButtonParameetrid = new QPushButton(expressionGroup);
    SpeedButtonParameetrid->setObjectName("SpeedButtonParameetrid");
    // Index 1 puts the button between the hidden label at 0 and the formula box, although the box
    // was added earlier.
    parametersRow->insertWidget(1, SpeedButtonParameetrid);
    ScrollBoxParameetrid->setMaximumHeight(60);
    expression->addLayout(parametersRow);
    auto* answerRow = new QHBoxLayout;
    SpeedButtonNaitaVastus = new QPushButton(expressionGroup);
    SpeedButtonNaitaVastus->setObjectName("SpeedButtonNaitaVastus");
    SpeedButtonNaitaLahendus = new QPushButton(expressionGroup);
    SpeedButtonNaitaLahendus->setObjectName("SpeedButtonNaitaLahendus");
    ScrollBoxVastus = opetaja::NewFormulaBox(expressionGroup, "ScrollBoxVastus", 40);
    answerRow->addWidget(SpeedButtonNaitaVastus);
    answerRow->addWidget(ScrollBoxVastus, 1);
    answerRow->addWidget(SpeedButtonNaitaLahendus);
    expression->addLayout(answerRow);
    page->addWidget(expressionGroup);

    FrameAvaldisUlesanne = opetaja::NewFormula(ScrollBoxAvaldis, "FrameAvaldisUlesanne", 0);
    // A click anywhere in the box, also below a short formula, is for typing.
    ScrollBoxAvaldis->GiveClicksTo([frame = QPointer<TFrameAvaldis>(FrameAvaldisUlesanne)] {
        if (frame)
            frame->FocusAtEnd();
    });
    // The entered expression is typed on white.
    QPalette white = ScrollBoxAvaldis->palette();
    // Window is the role a widget's own background is filled with. The content widget covers the
    // viewport, so it needs the palette as well as its own background filling.
    white.setColor(QPalette::Window, Qt::white);
    ScrollBoxAvaldis->setPalette(white);
    ScrollBoxAvaldis->ContentWidget()->setAutoFillBackground(true);
    ScrollBoxAvaldis->ContentWidget()->setPalette(white);
    FrameAvaldisParameetrid2 = opetaja::NewFormula(ScrollBoxParameetrid, "FrameAvaldisParameetrid2", 2);
    FrameAvaldisParameetrid2->RedrawDetached();
    FrameAvaldisLahendus = opetaja::NewFormula(ScrollBoxVastus, "FrameAvaldisLahendus", 2);
    // The answer box holds the answer of a system, two equations, whole.
    const int answerHeight = DrawnHeight(FrameAvaldisLahendus, {"x=1&y=2"}) + 2 * 2 +
                             2 * ScrollBoxVastus->frameWidth() +
                             ScrollBoxVastus->horizontalScrollBar()->sizeHint().height();
    // Equal minimum and maximum fix the height, so the page doesn't jump when an answer appears.
    // For a sample drawn 40 high, a frame of 1 and a scroll bar of 15 this gives 40 + 4 + 2 + 15 =
    // 61 pixels.
    ScrollBoxVastus->setMinimumHeight(answerHeight);
    ScrollBoxVastus->setMaximumHeight(answerHeight);
    ScrollBoxVastus->FitContent(2);

    auto* options = new QHBoxLayout;
    GroupBoxUlAbi = new QGroupBox(TabSheetUlesanne);
    GroupBoxUlAbi->setObjectName("GroupBoxUlAbi");
    auto* help = new QGridLayout(GroupBoxUlAbi);
    // Pointers to the members, so that the loop can both create the boxes and store them. The
    // order is that of kHelpGroupNames.
    QGroupBox** helpBoxes[4] = {&RadioGroupUlAbiReegel, &RadioGroupUlAbiMarkimine, &RadioGroupUlAbiVastus,
                                &RadioGroupUlAbiLahendus};
    for (int i = 0; i < 4; ++i) {
        QGroupBox* box = new QGroupBox(GroupBoxUlAbi);
        box->setObjectName(kHelpGroupNames[i]);
        *helpBoxes[i] = box;
        auto* row = new QHBoxLayout(box);
        row->setContentsMargins(6, 2, 6, 2);
        RadioButtonAbiLubatud[i] = new QRadioButton(box);
        RadioButtonAbiKeelatud[i] = new QRadioButton(box);
        row->addWidget(RadioButtonAbiLubatud[i]);
        row->addWidget(RadioButtonAbiKeelatud[i]);
        row->addStretch(1);
        // Each kind has its own group, so a choice in one doesn't uncheck a button of another. No
        // ids are given, since the code reads the buttons themselves.
        helpGroups_[i] = new QButtonGroup(box);
        helpGroups_[i]->addButton(RadioButtonAbiLubatud[i]);
        helpGroups_[i]->addButton(RadioButtonAbiKeelatud[i]);
        // Two boxes to a row: kinds 0 and 1 go to row 0, kinds 2 and 3 to row 1.
        help->addWidget(box, i / 2, i % 2);
    }
    options->addWidget(GroupBoxUlAbi, 1);
    RadioGroupUlReziim = new QGroupBox(TabSheetUlesanne);
    RadioGroupUlReziim->setObjectName("RadioGroupUlReziim");
    auto* modes = new QVBoxLayout(RadioGroupUlReziim);
    modeGroup_ = new QButtonGroup(RadioGroupUlReziim);
    for (int i = 0; i < 3; ++i) {
        RadioButtonReziim[i] = new QRadioButton(RadioGroupUlReziim);
        RadioButtonReziim[i]->setObjectName(QString("RadioButtonReziim%1").arg(i + 1));
        modes->addWidget(RadioButtonReziim[i]);
        // The id equals the stored mode, 0 to 2, so ReadTaskFromEditor can take checkedId() as it
        // is.
        modeGroup_->addButton(RadioButtonReziim[i], i);
    }
    options->addWidget(RadioGroupUlReziim);
    page->addLayout(options);

    auto* buttons = new QHBoxLayout;
    SpeedButtonUlNous = new QPushButton(TabSheetUlesanne);
    SpeedButtonUlNous->setObjectName("SpeedButtonUlNous");
    SpeedButtonUlNous->setDefault(true);
    SpeedButtonUlNous->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    SpeedButtonLisaUuena = new QPushButton(TabSheetUlesanne);
    SpeedButtonLisaUuena->setObjectName("SpeedButtonLisaUuena");
    SpeedButtonUlTuhista = new QPushButton(TabSheetUlesanne);
    SpeedButtonUlTuhista->setObjectName("SpeedButtonUlTuhista");
    SpeedButtonUlTuhista->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    buttons->addStretch(1);
    buttons->addWidget(SpeedButtonUlNous);
    buttons->addWidget(SpeedButtonLisaUuena);
    buttons->addWidget(SpeedButtonUlTuhista);
    page->addLayout(buttons);
    page->addStretch(1);

    // A change of topic runs a chain: RakendaKeelTyybid refills the types and calls
    // ComboBoxTuupChange, which sets the text, the parameters and the levels. The signal also
    // comes from setCurrentIndex in code, hence the blockers where the lists are refilled.
    connect(ComboBoxTeema, &QComboBox::currentIndexChanged, this, [this] { RakendaKeelTyybid(); });
    connect(ComboBoxTuup, &QComboBox::currentIndexChanged, this, [this] { ComboBoxTuupChange(); });
    connect(SpeedButtonUlNous, &QPushButton::clicked, this, &TFormOpetajaMain::SpeedButtonUlNousClick);
    connect(SpeedButtonLisaUuena, &QPushButton::clicked, this, &TFormOpetajaMain::SpeedButtonLisaUuenaClick);
    connect(SpeedButtonUlTuhista, &QPushButton::clicked, this, &TFormOpetajaMain::SpeedButtonUlTuhistaClick);
    // idClicked comes from a user's click but not from setChecked. Code that switches the choice
    // itself must therefore call RadioGroupSisGenClick afterwards, as SpeedButtonLisaClick and
    // ShowTaskInEditor do.
    connect(sisGenGroup_, &QButtonGroup::idClicked, this, [this] { RadioGroupSisGenClick(); });
    connect(SpeedButtonParameetrid, &QPushButton::clicked, this, &TFormOpetajaMain::SpeedButtonParameetridClick);
    connect(SpeedButtonNaitaVastus, &QPushButton::clicked, this, &TFormOpetajaMain::SpeedButtonNaitaVastusClick);
    connect(SpeedButtonNaitaLahendus, &QPushButton::clicked, this,
            &TFormOpetajaMain::SpeedButtonNaitaLahendusClick);
    // "Parameetrid" follows the expression as it is typed.
    FrameAvaldisUlesanne->OnFocusLost = [this](TFrameAvaldis*) { UpdateParameters(); };
    FrameAvaldisUlesanne->OnChange = [this](TFrameAvaldis*) { UpdateParameters(); };
    // Measured once, with a fraction and a power side by side, and before OnResize is set, so that
    // drawing the sample doesn't refit the box.
    const int twoLevel = DrawnHeight(FrameAvaldisUlesanne, {"{1/2}+x^{2}"});
    FrameAvaldisUlesanne->RedrawFormula(false);
    // `twoLevel` is captured by value because the callback outlives this method. The content is
    // fitted first, since FitBoxHeight reads its height.
    FrameAvaldisUlesanne->OnResize = [this, twoLevel](TFrameAvaldis*) {
        ScrollBoxAvaldis->FitContent(2);
        FitBoxHeight(ScrollBoxAvaldis, FrameAvaldisUlesanne, kExpressionBoxHeight, twoLevel);
    };
    // The first fit is made by hand, as the callback was installed only after the formula had been
    // drawn.
    ScrollBoxAvaldis->FitContent(2);
    FitBoxHeight(ScrollBoxAvaldis, FrameAvaldisUlesanne, kExpressionBoxHeight, twoLevel);
}

void TFormOpetajaMain::BuildJuhisPage()
{
    TabSheetJuhis = new QWidget;
    TabSheetJuhis->setObjectName("TabSheetJuhis");
    PageControl1->addTab(TabSheetJuhis, QString());
    // Column 0 takes the pictures. Column 1, the hints, gets the spare width.
    auto* legend = new QGridLayout(TabSheetJuhis);
    legend->setColumnStretch(1, 1);
    // Filled with the tool buttons' pictures and hints by ApplyPageTexts.
}

// Sets all captions and hints of the page in the current texts. It may run again on built pages:
// it replaces the topics, the types and the legend instead of adding to them.
void TFormOpetajaMain::ApplyPageTexts()
{
    // Before BuildPages there is nothing to caption.
    if (PageControl1 == nullptr)
        return;
    PageControl1->setTabText(PageControl1->indexOf(TabSheetUlesanne), opetaja::QMsg(139));
    PageControl1->setTabText(PageControl1->indexOf(TabSheetJuhis), opetaja::QMsg(278));
    // Searched by type alone, so the task page must hold a single QFormLayout for the right one to
    // be found.
    auto* form = TabSheetUlesanne->findChild<QFormLayout*>();
    const std::size_t formCaptions[3] = {140, 142, 144};
    for (int row = 0; row < 3 && form != nullptr; ++row) {
        if (auto* label = qobject_cast<QLabel*>(form->itemAt(row, QFormLayout::LabelRole)->widget()))
            label->setText(opetaja::QMsg(formCaptions[row]));
    }
    ComboBoxTeema->setToolTip(opetaja::QMsg(141));
    ComboBoxTuup->setToolTip(opetaja::QMsg(143));
    EditTekst->setToolTip(opetaja::QMsg(145));
    // The topics, keeping the chosen one (which refills the types).
    const int topic = ComboBoxTeema->currentIndex();
    {
        // Without the blocker, clearing and refilling would start the chain of refills at each
        // change of index. An empty combo box selects its first item when one is added, so the
        // remembered index must be set again, also when it is -1 for no choice.
        const QSignalBlocker blocker(ComboBoxTeema);
        ComboBoxTeema->clear();
        for (int i = 0; i < TopicCount; ++i)
            ComboBoxTeema->addItem(ToQString(opetaja::TextAt(TOPIC_TEKST, i)));
        ComboBoxTeema->setCurrentIndex(topic);
    }
    // Called by hand because the blocked signal didn't do it. It reaches ComboBoxTuupChange, so
    // EditTekst is set to the standard text of the type as well.
    RakendaKeelTyybid();
    TabSheetUlesanne->findChild<QGroupBox*>("RadioGroupSisGen")->setTitle(opetaja::QMsg(146));
    RadioButtonSis->setText(opetaja::QMsg(147));
    RadioButtonGen->setText(opetaja::QMsg(148));
    TabSheetUlesanne->findChild<QLabel*>("LabelParameetrid")->setText(opetaja::QMsg(150));
    SpeedButtonParameetrid->setText(opetaja::QMsg(150));
    SpeedButtonParameetrid->setToolTip(opetaja::QMsg(151));
    SpeedButtonNaitaVastus->setText(opetaja::QMsg(181));
    SpeedButtonNaitaVastus->setToolTip(opetaja::QMsg(182));
    SpeedButtonNaitaLahendus->setText(opetaja::QMsg(183));
    SpeedButtonNaitaLahendus->setToolTip(opetaja::QMsg(184));
    FrameAvaldisUlesanne->setToolTip(opetaja::QMsg(152));
    GroupBoxUlAbi->setTitle(opetaja::QMsg(153));
    QGroupBox* helpBoxes[4] = {RadioGroupUlAbiReegel, RadioGroupUlAbiMarkimine, RadioGroupUlAbiVastus,
                               RadioGroupUlAbiLahendus};
    for (int i = 0; i < 4; ++i) {
        helpBoxes[i]->setTitle(opetaja::QMsg(kHelpCaptions[i]));
        // The hints are texts 170 to 173, one for each kind in the same order. Number 174 is the
        // hint of the mode box.
        helpBoxes[i]->setToolTip(opetaja::QMsg(170 + static_cast<std::size_t>(i)));
        RadioButtonAbiLubatud[i]->setText(opetaja::QMsg(kHelpCaptions[i] + 1));
        RadioButtonAbiKeelatud[i]->setText(opetaja::QMsg(kHelpCaptions[i] + 2));
    }
    RadioGroupUlReziim->setTitle(opetaja::QMsg(166));
    RadioGroupUlReziim->setToolTip(opetaja::QMsg(174));
    for (int i = 0; i < 3; ++i)
        RadioButtonReziim[i]->setText(opetaja::QMsg(167 + static_cast<std::size_t>(i)));
    SpeedButtonUlNous->setText(opetaja::QMsg(175));
    SpeedButtonUlNous->setToolTip(opetaja::QMsg(176));
    SpeedButtonUlTuhista->setText(opetaja::QMsg(177));
    SpeedButtonUlTuhista->setToolTip(opetaja::QMsg(178));
    SpeedButtonLisaUuena->setText(opetaja::QMsg(179));
    SpeedButtonLisaUuena->setToolTip(opetaja::QMsg(180));
    ApplyExtraPageTexts();

    // The instruction page: a legend of the tool buttons.
    auto* legend = static_cast<QGridLayout*>(TabSheetJuhis->layout());
    // takeAt hands over the layout item but leaves the label a child of the page, so both are
    // deleted. The widget goes first because it is reached through the item. The loop ends when
    // takeAt returns null on the empty layout.
    while (QLayoutItem* item = legend->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    // The legend copies icons, texts and hints as they are now, so the tool buttons must have
    // theirs before this point. A later change shows only after the next call.
    const QToolButton* tools[] = {SpeedButtonUus,     SpeedButtonAva,     SpeedButtonSave, SpeedButtonFailiPar,
                                  SpeedButtonEsimeseks, SpeedButtonUlesse, SpeedButtonAlla,
                                  SpeedButtonViimaseks, SpeedButtonLisa,  SpeedButtonParanda,
                                  SpeedButtonKustuta};
    int row = 0;
    for (const QToolButton* tool : tools) {
        auto* picture = new QLabel(TabSheetJuhis);
        // A button without an icon is shown by its own text in its own font.
        if (!tool->icon().isNull())
            picture->setPixmap(tool->icon().pixmap(20, 20));
        else {
            picture->setFont(tool->font());
            picture->setText(tool->text());
        }
        picture->setAlignment(Qt::AlignCenter);
        picture->setFixedWidth(28);
        auto* hint = new QLabel(tool->toolTip(), TabSheetJuhis);
        legend->addWidget(picture, row, 0);
        legend->addWidget(hint, row, 1);
        ++row;
    }
    // `row` is now one past the last tool, 11 for the eleven buttons. This empty row takes the
    // spare height and keeps the legend together at the top.
    legend->setRowStretch(row, 1);
}

// The second combo box holds a position within the topic, not a type number, so both indexes are
// needed to find the type. Callers take a negative result to mean that no type is chosen.
int32_t TFormOpetajaMain::PageProblemType() const
{
    return TopicProblemType(ComboBoxTeema->currentIndex(), ComboBoxTuup->currentIndex());
}

// Refills the types of the chosen topic and keeps the position, not the type: position 3 stays 3
// in a topic of five types, though it may name another type there. In a topic of two types the
// choice becomes -1.
void TFormOpetajaMain::RakendaKeelTyybid()
{
    const int remembered = ComboBoxTuup->currentIndex();
    {
        const QSignalBlocker blocker(ComboBoxTuup);
        ComboBoxTuup->clear();
        for (int32_t type : TopicProblemTypes(ComboBoxTeema->currentIndex()))
            ComboBoxTuup->addItem(ToQString(opetaja::TextAt(PROBLEM_TYPE, type)));
        ComboBoxTuup->setCurrentIndex(remembered < ComboBoxTuup->count() ? remembered : -1);
    }
    // Runs even when the position hasn't changed, because the same position can now mean another
    // type.
    ComboBoxTuupChange();
}

// Replaces whatever EditTekst held with the standard text of the type, or empties it when no type
// is chosen. Code that wants its own text there must set it after the type, as ShowTaskInEditor
// does.
void TFormOpetajaMain::ComboBoxTuupChange()
{
    const int32_t type = PageProblemType();
    EditTekst->setText(type >= 0 ? ToQString(opetaja::TextAt(PROBLEM_TYPE_TEKST, type)) : QString());
    UpdateParameters();
    FillJuhuslikLiigid();
}

// The four flags come in the order rule, mark, input, solve to end, and nonzero means the help is
// forbidden. ReadTaskFromEditor writes them back in the same order.
void TFormOpetajaMain::SetHelpAndMode(const int32_t (&helpOff)[4], int32_t mode)
{
    for (int i = 0; i < 4; ++i)
        (helpOff[i] != 0 ? RadioButtonAbiKeelatud[i] : RadioButtonAbiLubatud[i])->setChecked(true);
    // An exclusive group refuses to uncheck its checked button. With exclusiveness off, a mode
    // outside 0 to 2, such as -1, can leave all three unchecked, which is read back as -1.
    modeGroup_->setExclusive(false);
    for (int i = 0; i < 3; ++i)
        RadioButtonReziim[i]->setChecked(i == mode);
    modeGroup_->setExclusive(true);
}

void TFormOpetajaMain::SetHelpAndModeFromBlock()
{
    const int32_t helpOff[4] = {FileBlock.FileRuleHelpOff, FileBlock.FileMarkHelpOff, FileBlock.FileInputHelpOff,
                                FileBlock.FileSolveToEndOff};
    SetHelpAndMode(helpOff, FileBlock.FileInputMode);
}

// When PerTaskSettings is 0, the file's own settings apply to all tasks: they are shown here and
// locked. Call it after a task's values have been shown, or those would replace the file's.
void TFormOpetajaMain::OverrideUldised()
{
    const bool fileWide = FileBlock.PerTaskSettings == 0;
    if (fileWide)
        SetHelpAndModeFromBlock();
    // Disabling a group box disables the buttons in it too. Their checked state can still be read,
    // so a task stored now takes the file's values into its record.
    for (QGroupBox* box : {RadioGroupUlAbiReegel, RadioGroupUlAbiMarkimine, RadioGroupUlAbiVastus,
                           RadioGroupUlAbiLahendus, RadioGroupUlReziim})
        SetGroupBoxEnabled(box, !fileWide);
}

// Opens the page for a new task, unless AnyYlsTabVisible() reports one in use. Expression,
// parameters and answer are emptied, and help and mode come from the file. Topic, type and text
// stay as they were left.
void TFormOpetajaMain::SpeedButtonLisaClick()
{
    if (AnyYlsTabVisible())
        return;
    // Must come before the page takes the focus. SpeedButtonUlTuhistaClick relies on it through
    // ReturnListFocus when no task was being edited.
    RememberListFocus();
    RadioButtonSis->setChecked(true);
    RadioGroupSisGenClick();
    FrameAvaldisUlesanne->SetText({});
    FrameAvaldisUlesanne->RedrawFormula(false);
    opetaja::ShowInView(FrameAvaldisParameetrid2, ScrollBoxParameetrid, {});
    opetaja::ShowInView(FrameAvaldisLahendus, ScrollBoxVastus, {});
    UpdateParameters();
    SetHelpAndModeFromBlock();
    // There is no task being edited to keep beside the new one, so the ordinary store button is
    // enough.
    SpeedButtonLisaUuena->setVisible(false);
    OverrideUldised();
    SetPageTab(TabSheetJuhis, false);
    SetPageTab(TabSheetUlesanne, true);
    PageControl1->setCurrentWidget(TabSheetUlesanne);
    ComboBoxTeema->setFocus();
    UpdateTegevused();
    // Comes last, when the fields hold their starting values.
    RememberPageEdits();
}

void TFormOpetajaMain::SpeedButtonParandaClick()
{
    // Negative when no task has the focus, and there is then nothing to edit.
    const int a = FindFocusedUlesanne();
    if (a < 0 || AnyYlsTabVisible())
        return;
    UlesanneActivate(TaskFrames[static_cast<std::size_t>(a)]->Formula());
    // After the activation, so that settings valid for the whole file win over the task's own.
    OverrideUldised();
    ComboBoxTeema->setFocus();
}

// Fills the page from a stored record; ReadTaskFromEditor is the way back. The order counts: the
// topic decides the list of types, and choosing a type overwrites the text and refills the levels,
// so those are set afterwards.
void TFormOpetajaMain::ShowTaskInEditor(const TFrameUlesanneListisOpetaja& task)
{
    const TTaskRecord& record = task.Record;
    // The task's own type is shown whatever topic the file stored with it.
    const int topic = TaskTopic(record.TopicIndex, record.ProblemType);
    ComboBoxTeema->setCurrentIndex(topic);
    // setCurrentIndex signals only when the index changes. This call makes sure the types fit the
    // topic also when it was already chosen.
    RakendaKeelTyybid();
    ComboBoxTuup->setCurrentIndex(TopicTypePosition(topic, record.ProblemType));
    EditTekst->setText(ToQString(TaskTextWithPlaceholder(record.ProblemType, record.TaskText, record.ParameterText)));
    // An answer from the task shown before doesn't belong to this one.
    opetaja::ShowInView(FrameAvaldisLahendus, ScrollBoxVastus, {});
    (record.Generated != 0 ? RadioButtonGen : RadioButtonSis)->setChecked(true);
    RadioGroupSisGenClick();
    if (record.Generated != 0) {
        int level = -1;
        try {
            // std::stoi throws for text that doesn't start with a number and for a number too
            // large. Both become -1, meaning no level.
            level = std::stoi(record.GeneratorLevel);
        } catch (const std::exception&) {
            level = -1;
        }
        // The level is the row itself, counted from 0. One outside the list leaves the selected
        // row as it is.
        if (level >= 0 && level < ListBoxJuhuslikLiikValik->count())
            ListBoxJuhuslikLiikValik->setCurrentRow(level);
        FillJuhuslikLiigid();
    } else {
        FrameAvaldisUlesanne->SetText(record.InitialExpression);
        FrameAvaldisUlesanne->RedrawFormula(false);
    }
    opetaja::ShowInView(FrameAvaldisParameetrid2, ScrollBoxParameetrid, record.ParameterText);
    UpdateParameters();
    const int32_t helpOff[4] = {record.RuleHelpOff, record.MarkHelpOff, record.InputHelpOff, record.SolveToEndOff};
    SetHelpAndMode(helpOff, record.TaskInputMode);
}

// Copies the page into the record without checking anything, so callers run CheckYlesanneCorrect
// first. With no type chosen, the record keeps the type it had.
void TFormOpetajaMain::ReadTaskFromEditor(TFrameUlesanneListisOpetaja& task)
{
    TTaskRecord& record = task.Record;
    record.TopicIndex = ComboBoxTeema->currentIndex();
    const int32_t type = PageProblemType();
    if (type >= 0)
        record.ProblemType = type;
    record.TaskText = FromQString(EditTekst->text());
    const int level = ListBoxJuhuslikLiikValik->currentRow();
    // Without a selected level the task is stored as a typed one. CheckYlesanneCorrect refuses
    // that state before it gets here.
    if (RadioButtonGen->isChecked() && level >= 0) {
        // The student program generates the task anew at this level.
        record.Generated = 1;
        // The expression counts levels from 1 and GeneratorLevel from 0: row 2 is stored as "§3"
        // and "2". ShowTaskInEditor reads the latter.
        record.InitialExpression = "§" + std::to_string(level + 1);
        record.SetParameterText({});
        record.GeneratorLevel = std::to_string(level);
    } else {
        record.Generated = 0;
        record.InitialExpression = FrameAvaldisUlesanne->Text();
        record.SetParameterText(FrameAvaldisParameetrid2->Text());
        record.GeneratorLevel = "-1";
    }
    int32_t* flags[4] = {&record.RuleHelpOff, &record.MarkHelpOff, &record.InputHelpOff, &record.SolveToEndOff};
    for (int i = 0; i < 4; ++i)
        *flags[i] = RadioButtonAbiKeelatud[i]->isChecked() ? 1 : 0;
    record.TaskInputMode = modeGroup_->checkedId();  // -1 when none
    // Comes last, once all fields of the record are set.
    task.ShowRecord();
}

// Tests go from the cheap to the costly and stop at the first failure, with a message. The page
// may be changed on the way: the expression is cleaned, unused parameters are emptied and the text
// is filled in. `then` is handed to the check and isn't run for a generated task or after an
// earlier refusal.
bool TFormOpetajaMain::CheckYlesanneCorrect(const TAcceptedWork& then)
{
    if (ComboBoxTeema->currentIndex() < 0) {
        ShowErrorMessage(Msg(243), 0);
        ComboBoxTeema->setFocus();
        return false;
    }
    if (PageProblemType() < 0) {
        ShowErrorMessage(Msg(244), 0);
        ComboBoxTuup->setFocus();
        return false;
    }
    if (EditTekst->text().isEmpty()) {
        ShowErrorMessage(Msg(245), 0);
        EditTekst->setFocus();
        return false;
    }
    // The answer shown may belong to an earlier expression, so it goes before the new check.
    opetaja::ShowInView(FrameAvaldisLahendus, ScrollBoxVastus, {});
    if (RadioButtonGen->isChecked()) {
        // A generated task: only its level is needed.
        if (ListBoxJuhuslikLiikValik->currentRow() < 0) {
            ShowErrorMessage(Msg(398), 0);
            return false;
        }
        return true;
    }
    // The expression as it will be stored: empty templates and double spaces gone.
    const std::string expression = CleanTaskExpression(FrameAvaldisUlesanne->Text());
    if (expression != FrameAvaldisUlesanne->Text()) {
        FrameAvaldisUlesanne->SetText(expression);
        FrameAvaldisUlesanne->RedrawFormula(false);
    }
    // Tested after the cleaning, so a formula made up of nothing but empty templates is refused as
    // empty too.
    if (expression.empty()) {
        ShowErrorMessage(Msg(246), 0);
        FrameAvaldisUlesanne->FocusEditor();
        return false;
    }
    const int32_t type = PageProblemType();
    // A type of this build without a parameter template takes no parameters.
    if (!FrameAvaldisParameetrid2->Text().empty() && FindProblemDescriptor(type) != nullptr &&
        opetaja::PageTemplate(type, expression).Codes.empty())
        opetaja::ShowInView(FrameAvaldisParameetrid2, ScrollBoxParameetrid, {});
    // Read after the possible emptying above, so that the check sees the parameters that will be
    // stored.
    const std::string parameters = FrameAvaldisParameetrid2->Text();
    const TTaskVerdict check = CheckOnOpeningThread(type, expression, parameters, then);
    if (!check.Accepted) {
        // A start of 0 or more gives the place of the faulty power. It is selected and the formula
        // focused before the message appears; otherwise the focus follows the message.
        if (check.BadPowerStart >= 0) {
            FrameAvaldisUlesanne->SetEditSelection(EditSelection{check.BadPowerStart, check.BadPowerEnd,
                                                                 check.BadPowerEnd});
            if (FrameAvaldisUlesanne->CanFocus())
                FrameAvaldisUlesanne->FocusEditor();
            FrameAvaldisUlesanne->SetShowError(true);
        }
        ShowErrorMessage(check.Reason, 0);
        if (check.BadPowerStart < 0 && FrameAvaldisUlesanne->CanFocus())
            FrameAvaldisUlesanne->FocusEditor();
        return false;
    }
    // The value of the parameters in place of the text's "...".
    TTaskRecord filled;
    // A scratch record with just the type, text and parameters, so that no stored task is touched.
    // ShowTaskInEditor goes the other way with TaskTextWithPlaceholder when the task is opened
    // again.
    filled.ProblemType = type;
    filled.TaskText = FromQString(EditTekst->text());
    filled.SetParameterText(parameters);
    FillTaskTextPlaceholder(filled);
    if (filled.TaskText != FromQString(EditTekst->text()))
        EditTekst->setText(ToQString(filled.TaskText));
    return true;
}

TTaskVerdict TFormOpetajaMain::CheckOnOpeningThread(int32_t type, const std::string& expression,
                                                    const std::string& parameters, const TAcceptedWork& then)
{
    // As a file's tasks are checked: on the opening thread, the windows
    // repainting meanwhile, the progress window shown when the check takes
    // longer than a moment, its bar following the work bound spent and then
    // what the work that follows reports (CheckTaskThen). The check turns
    // whatever its building throws into a refusal, and the works that
    // follow catch their own faults, so nothing is caught here.
    TTaskVerdict check;
    // The work uses this copy and not the member, which belongs to the window.
    const TTaskOpening opening = Opening;
    FormProgress->RunWork(
        [&](const TFormProgress::TReport& report) {
            // The result goes into a local captured by reference, so RunWork must not return
            // before the work has ended.
            check = CheckTaskThen(type, expression, parameters, opening.CreateProblem, then, report);
            // The page stores the task, not its problem: freed here, on the
            // thread that built it, unless the work that followed took it
            // (the solution preview keeps it and goes on the windows'
            // thread, which is safe: a freed node joins the free list of the
            // thread that frees it).
            check.Problem.reset();
            report(1, 1);
        },
        std::chrono::milliseconds(500), TFormProgress::TWorkTitle::CheckingTask);
    // A quick check ends before the window's delay of 500 ms, and then there is nothing to close.
    if (FormProgress->isVisible())
        FormProgress->close();
    return check;
}

// The frame is filled before it joins the list. Callers count on it being the last of TaskFrames
// afterwards.
void TFormOpetajaMain::CreateAndAppendFromPage()
{
    TFrameUlesanneListisOpetaja* frame = NewTaskFrame();
    ReadTaskFromEditor(*frame);
    LisaUusYlesanne(frame);
}

// Stores the page into the activated task, or as a new one when there is none. A failed check
// leaves the page open and the records untouched.
void TFormOpetajaMain::SpeedButtonUlNousClick()
{
    FreeLahenduskaik();
    FrameAvaldisUlesanne->RemoveEmptyBoxes();
    if (!CheckYlesanneCorrect())
        return;
    // Found before anything is appended. A negative value later stands for the new task at the
    // end: with five frames after the append, that is index 4.
    const int a = FindActivatedUlesanne();
    if (a < 0) {
        CreateAndAppendFromPage();
    } else {
        TFrameUlesanneListisOpetaja* task = TaskFrames[static_cast<std::size_t>(a)];
        ReadTaskFromEditor(*task);
        task->SetFault({});  // built by the check just passed
        task->DeactivateTask();
        Restack();
    }
    // The stored task keeps the focus and stays in view when the page closes.
    FocusTask(TaskFrames[static_cast<std::size_t>(a < 0 ? static_cast<int>(TaskFrames.size()) - 1 : a)]);
    HideAllTabs();
    // Reached only when a task was really stored.
    SetSalvestamata(true);
}

// Stores the page as an additional task at the end. The activated task isn't written to, so it
// keeps its record, and it is deactivated once the page has closed.
void TFormOpetajaMain::SpeedButtonLisaUuenaClick()
{
    FreeLahenduskaik();
    if (!CheckYlesanneCorrect())
        return;
    CreateAndAppendFromPage();
    FocusTask(TaskFrames.back());
    HideAllTabs();
    DeactivateActivated();
    UpdateTegevused();
    SetSalvestamata(true);
}

// Closes the page without reading it, so no record changes and the file isn't marked as unsaved.
void TFormOpetajaMain::SpeedButtonUlTuhistaClick()
{
    FreeLahenduskaik();
    // Looked up before DeactivateActivated, after which the task that was edited could no longer
    // be found this way.
    const int a = FindActivatedUlesanne();
    if (a >= 0)
        FocusTask(TaskFrames[static_cast<std::size_t>(a)]);
    else
        ReturnListFocus();
    HideAllTabs();
    DeactivateActivated();
    UpdateTegevused();
}

}  // namespace kolvik
