// The generated-task page and the parameter page of the teacher window.
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <exception>
#include <string>
#include <vector>

#include "model/AvaldisParser.h"
#include "model/AvaldisStrings.h"
#include "problems/Problem.h"
#include "teacher/OpetajaMain.h"
#include "teacher/OpetajaPageHelpers.h"
#include "workspace/MessageService.h"
#include "workspace/Progress.h"

namespace kolvik {


namespace {

// Both the number of texts asked for and the number of frames shown; the two loops and the resize
// between them rely on it being the same.
constexpr int kExampleCount = 10;

// The template with the k-th empty box holding the k-th value.
std::string FillTemplate(const std::string& templ, const TStrings& values)
{
    std::string result;
    std::string rest = templ;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::size_t q = rest.find('?');
        // Values beyond the last box are dropped. With too few values the loop ends earlier and
        // the remaining boxes stay empty.
        if (q == std::string::npos)
            break;
        result += rest.substr(0, q + 1) + values[i] + "?";
        rest.erase(0, std::min(rest.size(), q + 2));
    }
    return result + rest;
}

QPushButton* NewButton(QWidget* parent, const char* name)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    return button;
}

}  // namespace

// Builds the page hidden and without captions. The caption label and the layouts are kept in no
// member; ApplyExtraPageTexts finds the label by its object name.
void TFormOpetajaMain::BuildGeneratedPage()
{
    TabSheetJuhuslik = new QWidget;
    TabSheetJuhuslik->setObjectName("TabSheetJuhuslik");
    PageControl1->addTab(TabSheetJuhuslik, QString());
    auto* page = new QVBoxLayout(TabSheetJuhuslik);
    auto* levelLabel = new QLabel(TabSheetJuhuslik);
    levelLabel->setObjectName("LabelLiikValik");
    page->addWidget(levelLabel);
    ListBoxJuhuslikLiikValik = new QListWidget(TabSheetJuhuslik);
    ListBoxJuhuslikLiikValik->setObjectName("ListBoxJuhuslikLiikValik");
    // The list keeps to this height, and the box of examples, added with a stretch, takes the room
    // left over.
    ListBoxJuhuslikLiikValik->setMaximumHeight(150);
    page->addWidget(ListBoxJuhuslikLiikValik);
    LabelLiikJuhis = new QLabel(TabSheetJuhuslik);
    LabelLiikJuhis->setObjectName("LabelLiikJuhis");
    LabelLiikJuhis->setWordWrap(true);
    page->addWidget(LabelLiikJuhis);
    auto* generateRow = new QHBoxLayout;
    SpeedButtonJuhGenereeri = NewButton(TabSheetJuhuslik, "SpeedButtonJuhGenereeri");
    SpeedButtonJuhVali = NewButton(TabSheetJuhuslik, "SpeedButtonJuhVali");
    generateRow->addWidget(SpeedButtonJuhGenereeri);
    generateRow->addStretch(1);
    generateRow->addWidget(SpeedButtonJuhVali);
    page->addLayout(generateRow);
    ScrollBoxJuhNaited = opetaja::NewFormulaBox(TabSheetJuhuslik, "ScrollBoxJuhNaited", 200);
    page->addWidget(ScrollBoxJuhNaited, 1);
    auto* buttons = new QHBoxLayout;
    SpeedButtonJuhNous = NewButton(TabSheetJuhuslik, "SpeedButtonJuhNous");
    SpeedButtonJuhTuhista = NewButton(TabSheetJuhuslik, "SpeedButtonJuhTuhista");
    buttons->addStretch(1);
    buttons->addWidget(SpeedButtonJuhNous);
    buttons->addWidget(SpeedButtonJuhTuhista);
    page->addLayout(buttons);
    PageControl1->setTabVisible(PageControl1->indexOf(TabSheetJuhuslik), false);

    // A click on the row that is already current sends no currentRowChanged, so clicks are handled
    // on their own. A click on another row runs both handlers, and the second writes the same mark
    // again.
    connect(ListBoxJuhuslikLiikValik, &QListWidget::itemClicked, this,
            [this] { ListBoxJuhuslikLiikValikClick(); });
    // A level chosen with the keys (or by the program) is shown as one
    // clicked: its explanation and its mark in the task's formula.
    connect(ListBoxJuhuslikLiikValik, &QListWidget::currentRowChanged, this, [this] {
        ShowLiikJuhis();
        ShowJuhuslikLiik();
    });
    connect(ListBoxJuhuslikLiikValik, &QListWidget::itemDoubleClicked, this,
            [this] { SpeedButtonJuhGenereeriClick(); });
    connect(SpeedButtonJuhGenereeri, &QPushButton::clicked, this, &TFormOpetajaMain::SpeedButtonJuhGenereeriClick);
    connect(SpeedButtonJuhVali, &QPushButton::clicked, this, &TFormOpetajaMain::SpeedButtonJuhValiClick);
    connect(SpeedButtonJuhNous, &QPushButton::clicked, this, &TFormOpetajaMain::SpeedButtonJuhNousClick);
    connect(SpeedButtonJuhTuhista, &QPushButton::clicked, this, &TFormOpetajaMain::SpeedButtonJuhTuhistaClick);
    // Entering the page refills the list for the present problem type, and going to any other page
    // frees the examples. Handlers that switch pages rely on this and need not free them.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int index) {
        if (PageControl1->widget(index) == TabSheetJuhuslik)
            TabSheetJuhuslikEnter();
        else
            FreeNaited();
    });
}

void TFormOpetajaMain::BuildParameterPage()
{
    TabSheetParameetrid = new QWidget;
    TabSheetParameetrid->setObjectName("TabSheetParameetrid");
    PageControl1->addTab(TabSheetParameetrid, QString());
    auto* page = new QVBoxLayout(TabSheetParameetrid);
    // The caption is reachable later only by its object name, while the value label is handed back
    // through the reference into a member.
    auto addCaptioned = [&](const char* captionName, QLabel*& value, const char* valueName) {
        auto* row = new QHBoxLayout;
        auto* caption = new QLabel(TabSheetParameetrid);
        caption->setObjectName(captionName);
        caption->setMinimumWidth(120);
        value = new QLabel(TabSheetParameetrid);
        value->setObjectName(valueName);
        value->setWordWrap(true);
        row->addWidget(caption);
        row->addWidget(value, 1);
        page->addLayout(row);
    };
    addCaptioned("LabelParTuup", LabelParTuupIse, "LabelParTuupIse");
    addCaptioned("LabelParTekst", LabelParTekstIse, "LabelParTekstIse");
    auto* expressionCaption = new QLabel(TabSheetParameetrid);
    expressionCaption->setObjectName("LabelParAvaldis");
    page->addWidget(expressionCaption);
    ScrollBox4 = opetaja::NewFormulaBox(TabSheetParameetrid, "ScrollBox4", 60);
    page->addWidget(ScrollBox4);
    FrameAvaldisUlesanne2 = opetaja::NewFormula(ScrollBox4, "FrameAvaldisUlesanne2", 2);
    LabelParVaartused = new QLabel(TabSheetParameetrid);
    LabelParVaartused->setObjectName("LabelParVaartused");
    LabelParVaartused->setWordWrap(true);
    page->addWidget(LabelParVaartused);
    ScrollBox5 = opetaja::NewFormulaBox(TabSheetParameetrid, "ScrollBox5", 170);
    page->addWidget(ScrollBox5);
    FrameAvaldisParameetrid = opetaja::NewFormula(ScrollBox5, "FrameAvaldisParameetrid", 6);
    // The formula changes its size while values are typed, and the scroll area has to follow it.
    FrameAvaldisParameetrid->OnResize = [this](TFrameAvaldis*) { ScrollBox5->FitContent(2); };
    // A key a box of the template does not take is said where the page
    // explains the values, until the next key.
    FrameAvaldisParameetrid->OnKeyHandled = [this](TFrameAvaldis*, const std::string& refusal) {
        // A refused key puts its reason in the label and sets the flag. The next accepted key
        // finds the flag set, restores parValuesText_ and clears it; later accepted keys leave the
        // label alone.
        if (!refusal.empty())
            LabelParVaartused->setText(ToQString(refusal));
        else if (parKeyRefusalShown_)
            LabelParVaartused->setText(parValuesText_);
        parKeyRefusalShown_ = !refusal.empty();
    };
    auto* buttons = new QHBoxLayout;
    SpeedButtonParNous = NewButton(TabSheetParameetrid, "SpeedButtonParNous");
    SpeedButtonParTuhista = NewButton(TabSheetParameetrid, "SpeedButtonParTuhista");
    buttons->addStretch(1);
    buttons->addWidget(SpeedButtonParNous);
    buttons->addWidget(SpeedButtonParTuhista);
    page->addLayout(buttons);
    page->addStretch(1);
    PageControl1->setTabVisible(PageControl1->indexOf(TabSheetParameetrid), false);
    connect(SpeedButtonParNous, &QPushButton::clicked, this, &TFormOpetajaMain::SpeedButtonParNousClick);
    connect(SpeedButtonParTuhista, &QPushButton::clicked, this, &TFormOpetajaMain::SpeedButtonParTuhistaClick);
    // Going to another page closes the parameter page as its "Tühista" does.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int index) {
        // SpeedButtonParameetridClick shows the tab before making it current, so this handler then
        // sees the parameter page itself and does not hide it again.
        if (PageControl1->widget(index) != TabSheetParameetrid)
            SetPageTab(TabSheetParameetrid, false);
    });
}

// Rebuilds the list of levels for the problem type of the page, keeping the chosen row by its
// number. For another type the same number stands for that type's level.
void TFormOpetajaMain::FillJuhuslikLiigid()
{
    // May be called before the page is built, and then there is nothing to fill.
    if (ListBoxJuhuslikLiikValik == nullptr)
        return;
    const int remembered = ListBoxJuhuslikLiikValik->currentRow();
    const int32_t type = PageProblemType();
    {
        // Clearing and filling move the current row, and each move would run the currentRowChanged
        // handler and rewrite the task's formula. The signals are held back, and the two calls
        // after the block bring the page up to date once.
        const QSignalBlocker blocker(ListBoxJuhuslikLiikValik);
        ListBoxJuhuslikLiikValik->clear();
        // A negative type, or one beyond the table, leaves the list empty.
        if (type >= 0 && static_cast<std::size_t>(type) < PROBLEM_TYPE_GENER_TEKST.size()) {
            for (const std::string& name : PROBLEM_TYPE_GENER_TEKST[static_cast<std::size_t>(type)])
                ListBoxJuhuslikLiikValik->addItem(ToQString(name));
        }
        // With 3 levels in the new list, row 1 stays chosen and row 5 becomes -1, no choice. A
        // remembered -1 passes through unchanged.
        ListBoxJuhuslikLiikValik->setCurrentRow(remembered < ListBoxJuhuslikLiikValik->count() ? remembered : -1);
    }
    ShowLiikJuhis();
    ShowJuhuslikLiik();
}

void TFormOpetajaMain::ShowLiikJuhis()
{
    const int level = ListBoxJuhuslikLiikValik->currentRow();
    const int32_t type = PageProblemType();
    std::string explanation;
    // Type 0 gets no explanation, although FillJuhuslikLiigid accepts it. Without a level or an
    // explanation the label is emptied, so no text of an earlier choice remains.
    if (level >= 0 && type >= 1 && static_cast<std::size_t>(type) < PROBLEM_TYPE_GENER_SELETUS.size())
        explanation = opetaja::TextAt(PROBLEM_TYPE_GENER_SELETUS[static_cast<std::size_t>(type)], level);
    LabelLiikJuhis->setText(ToQString(explanation));
}

void TFormOpetajaMain::ShowJuhuslikLiik()
{
    // While an expression is entered by hand, the formula belongs to the user and a change of row
    // must not overwrite it.
    if (!RadioButtonGen->isChecked())
        return;
    const int level = ListBoxJuhuslikLiikValik->currentRow();
    // The mark counts levels from 1: row 0 gives "§1". With no row chosen the formula is empty.
    // RadioGroupSisGenClick knows a generated task by this leading sign.
    FrameAvaldisUlesanne->SetText(level >= 0 ? "§" + std::to_string(level + 1) : std::string());
    FrameAvaldisUlesanne->RedrawDetached();
}

void TFormOpetajaMain::FreeNaited()
{
    // The pointer is dropped before the frame it points to is deleted. The frames are children of
    // the scroll box's content; deleting a child takes it off its parent, so none is freed twice.
    FocusedExample = nullptr;
    for (TFrameAvaldis* frame : ExampleFrames)
        delete frame;
    ExampleFrames.clear();
}

void TFormOpetajaMain::UpdateParameters()
{
    // May run before the button exists.
    if (SpeedButtonParameetrid == nullptr)
        return;
    const std::string expression = FrameAvaldisUlesanne->Text();
    // The button needs a chosen topic, an expression entered by hand and a template with at least
    // one code. SpeedButtonParameetridClick tests the topic and the codes again, because it uses
    // the template itself.
    const bool enabled = ComboBoxTeema->currentIndex() >= 0 && !RadioButtonGen->isChecked() &&
                         !opetaja::PageTemplate(PageProblemType(), expression).Codes.empty();
    SpeedButtonParameetrid->setEnabled(enabled);
}

// Switches the task between entered and generated. It reads the choice from the radio button, so
// code that changes the choice must check the button first and call this afterwards.
void TFormOpetajaMain::RadioGroupSisGenClick()
{
    const bool generated = RadioButtonGen->isChecked();
    FreeNaited();
    SetPageTab(TabSheetJuhuslik, generated);
    FrameAvaldisUlesanne->SetEditMode(generated ? 2 : 0);
    ScrollBoxAvaldis->setEnabled(!generated);
    SpeedButtonNaitaVastus->setEnabled(!generated);
    SpeedButtonNaitaLahendus->setEnabled(!generated);
    if (generated) {
        // The parameters and the answer belong to an entered expression, so a generated task
        // starts with both empty.
        opetaja::ShowInView(FrameAvaldisParameetrid2, ScrollBoxParameetrid, {});
        opetaja::ShowInView(FrameAvaldisLahendus, ScrollBoxVastus, {});
        ShowJuhuslikLiik();
    } else if (FrameAvaldisUlesanne->Text().rfind("§", 0) == 0) {
        // Only a level mark is removed. The rfind from position 0 tests whether the text begins
        // with the sign, so an expression entered by hand survives the switch.
        FrameAvaldisUlesanne->SetText({});
        FrameAvaldisUlesanne->RedrawFormula(false);
    }
    // Must follow the changes above, since it reads the formula's text.
    UpdateParameters();
    // The level is chosen on the generated-task page; an entered expression
    // on the task page.
    PageControl1->setCurrentWidget(generated ? TabSheetJuhuslik : TabSheetUlesanne);
}

void TFormOpetajaMain::TabSheetJuhuslikEnter()
{
    ListBoxJuhuslikLiikValik->setToolTip(opetaja::QMsg(229));
    // The problem type may have changed since the page was last open.
    FillJuhuslikLiigid();
}

void TFormOpetajaMain::ListBoxJuhuslikLiikValikClick()
{
    RakendaKeel();
    ShowJuhuslikLiik();
}

// Generates the texts first, away from the widgets, and builds the frames only after RunWork has
// returned.
void TFormOpetajaMain::SpeedButtonJuhGenereeriClick()
{
    // The old examples go even when no level is chosen; the box is then simply left empty.
    FreeNaited();
    const int level = ListBoxJuhuslikLiikValik->currentRow();
    const int32_t type = PageProblemType();
    if (level < 0 || type < 0)
        return;
    // Each example is checked as it is generated (the one task check, which
    // solves it): on the opening thread, as a task of the page is checked.
    std::vector<std::string> texts;
    // The work uses this copy and the level and type read above, so it touches neither the form's
    // own member nor a widget.
    const TTaskOpening opening = Opening;
    try {
        FormProgress->RunWork(
            [&](const TFormProgress::TReport& report) {
                for (int n = 0; n < kExampleCount; ++n) {
                    // Reported before each example is made, so the count runs from 0 to 9 of 10.
                    report(static_cast<uint64_t>(n), kExampleCount);
                    texts.push_back(opening.GenerateText(type, level));
                }
            },
            std::chrono::milliseconds(500));
    } catch (const std::exception&) {
        // The program's own generation never throws; a generator given in
        // its place (TTaskOpening::Generate) may.
        texts.clear();
    }
    if (FormProgress->isVisible())
        FormProgress->close();
    // After a failure the list is empty, and this fills it with ten empty strings, so the loop
    // below can read every index and shows empty frames.
    texts.resize(kExampleCount);
    int top = 2;
    for (int n = 0; n < kExampleCount; ++n) {
        auto* frame = new TFrameAvaldis(ScrollBoxJuhNaited->ContentWidget());
        frame->setObjectName(QString("FrameAvaldisUlesanneNaide%1").arg(n));
        frame->SetText(texts[static_cast<std::size_t>(n)]);
        frame->move(2, top);
        frame->SetEditMode(2);
        frame->SetCursorShown(false);
        // The frame has to be drawn before its height is read below, because the next one is
        // placed by it.
        frame->RedrawDetached();
        frame->OnFocused = [this](TFrameAvaldis* example) { NaidisOnFocus(example); };
        // A widget added to a parent that is already visible stays hidden until it is shown.
        frame->show();
        // With frames 30 pixels high the tops are 2, 34 and 66.
        top += frame->height() + 2;
        ExampleFrames.push_back(frame);
    }
    // Comes after the last frame, so that the scroll area takes in all of them.
    ScrollBoxJuhNaited->FitContent(2);
}

// The choice outlives the focus: pressing SpeedButtonJuhVali may take the focus from the example,
// but the pointer stays until FreeNaited or another example replaces it.
void TFormOpetajaMain::NaidisOnFocus(TFrameAvaldis* example) { FocusedExample = example; }

void TFormOpetajaMain::SpeedButtonJuhValiClick()
{
    // The search compares addresses only, so a pointer to a frame no longer in the list is refused
    // without being read.
    if (FocusedExample == nullptr ||
        std::find(ExampleFrames.begin(), ExampleFrames.end(), FocusedExample) == ExampleFrames.end())
        return;
    // Copied now, because RadioGroupSisGenClick below deletes the frame it comes from.
    const std::string text = FocusedExample->Text();
    RadioButtonSis->setChecked(true);
    RadioGroupSisGenClick();  // frees the examples and hides their page
    PageControl1->setCurrentWidget(TabSheetUlesanne);
    // An example holds the expression and, after the first semicolon, its parameters: "x+a;3"
    // gives "x+a" and "3". Without a semicolon, substr takes the whole text and the parameters are
    // emptied.
    const std::size_t semicolon = text.find(';');
    FrameAvaldisUlesanne->SetText(text.substr(0, semicolon));
    FrameAvaldisUlesanne->RedrawFormula(false);
    opetaja::ShowInView(FrameAvaldisParameetrid2, ScrollBoxParameetrid,
               semicolon == std::string::npos ? std::string() : text.substr(semicolon + 1));
    // RadioGroupSisGenClick has already called this, but before the chosen expression was in
    // place.
    UpdateParameters();
}

void TFormOpetajaMain::SpeedButtonJuhNousClick()
{
    // Without a level there would be no mark to put in the task, so the page stays open and the
    // focus goes to the list.
    if (ListBoxJuhuslikLiikValik->currentRow() < 0) {
        if (ListBoxJuhuslikLiikValik->isVisible())
            ListBoxJuhuslikLiikValik->setFocus();
        ShowErrorMessage(Msg(398), 0);
        return;
    }
    // Leaving the page frees the examples but keeps the chosen row, which ShowJuhuslikLiik then
    // writes into the task.
    PageControl1->setCurrentWidget(TabSheetUlesanne);
    ShowJuhuslikLiik();
}

void TFormOpetajaMain::SpeedButtonJuhTuhistaClick()
{
    RadioButtonSis->setChecked(true);
    RadioGroupSisGenClick();
    // RadioGroupSisGenClick empties the formula only when it holds a level mark; here it ends up
    // empty in every case.
    FrameAvaldisUlesanne->SetText({});
    FrameAvaldisUlesanne->RedrawFormula(false);
    PageControl1->setCurrentWidget(TabSheetUlesanne);
}

// Opens the parameter page for the present expression. Without a topic or a template with codes it
// returns before the page is shown.
void TFormOpetajaMain::SpeedButtonParameetridClick()
{
    const std::string expression = FrameAvaldisUlesanne->Text();
    opetaja::ShowInView(FrameAvaldisUlesanne2, ScrollBox4, expression);
    LabelParTuupIse->setText(ComboBoxTuup->currentText());
    LabelParTekstIse->setText(EditTekst->text());
    if (ComboBoxTeema->currentIndex() < 0)
        return;
    const TParamTemplate templ = opetaja::PageTemplate(PageProblemType(), expression);
    if (templ.Codes.empty())
        return;
    // Kept in a member as well, so that the label can be restored after a refused key.
    parValuesText_ = ToQString(opetaja::TextAt(PROBLEM_PARAM_TEXT, templ.CaptionIndex));
    parKeyRefusalShown_ = false;
    LabelParVaartused->setText(parValuesText_);
    // The values already set for the task are poured into the empty boxes in order, so opening the
    // page again shows them for editing.
    FrameAvaldisParameetrid->SetText(FillTemplate(templ.Text, BoxContents(FrameAvaldisParameetrid2->Text())));
    FrameAvaldisParameetrid->SetConstraintCodes(templ.Codes);
    FrameAvaldisParameetrid->RedrawDetached();
    ScrollBox5->FitContent(2);
    SetPageTab(TabSheetParameetrid, true);
    PageControl1->setCurrentWidget(TabSheetParameetrid);
    if (FrameAvaldisParameetrid->CanFocus())
        FrameAvaldisParameetrid->FocusEditor();
}

void TFormOpetajaMain::SpeedButtonParNousClick()
{
    // Must come before the text is read: boxes left empty do not get into the task's parameters.
    FrameAvaldisParameetrid->RemoveEmptyBoxes();
    opetaja::ShowInView(FrameAvaldisParameetrid2, ScrollBoxParameetrid, FrameAvaldisParameetrid->Text());
    SetPageTab(TabSheetParameetrid, false);
    PageControl1->setCurrentWidget(TabSheetUlesanne);
}

// FrameAvaldisParameetrid2 is not touched, so the earlier values stay in force; what was typed
// here is replaced when the page is next opened.
void TFormOpetajaMain::SpeedButtonParTuhistaClick()
{
    SetPageTab(TabSheetParameetrid, false);
    PageControl1->setCurrentWidget(TabSheetUlesanne);
}

}  // namespace kolvik
