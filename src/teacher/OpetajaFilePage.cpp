// The file parameters page of the teacher window: the file-wide helps, input
// mode, password and the two texts.
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "files/PasswordHash.h"
#include "teacher/OpetajaMain.h"
#include "teacher/OpetajaPageHelpers.h"
#include "workspace/MessageService.h"

namespace kolvik {


namespace {

// Whether the file has no password of its own to keep: none stored, or the
// empty text's (a file saved so opens with an empty field).
bool NoStoredPassword(const TFileBlock& block)
{
    // The empty test comes first, so PasswordMatches is asked only about a stored value that is
    // there.
    return block.FilePassword.empty() || PasswordMatches(block.FilePassword, "");
}

// The index of a name here is the index of its pair everywhere: in RadioGroupFailAbi, in the flag
// arrays of LugedaYldisedVormile and SpeedButtonFailNousClick, and in the message numbers of
// ApplyExtraPageTexts. A new order has to be made in all of them.
constexpr const char* kFileHelpNames[4] = {"RadioGroupFailAbiReegel", "RadioGroupFailAbiMarkimine",
                                           "RadioGroupFailAbiVastus", "RadioGroupFailAbiLahendus"};

// Two radio buttons side by side in a titled group, one group of their own.
QGroupBox* NewPairGroup(QWidget* parent, const char* name, QRadioButton*& first, QRadioButton*& second)
{
    // The box owns both buttons; first and second only hand the caller pointers to them. They
    // carry no text until Caption gives it.
    auto* box = new QGroupBox(parent);
    box->setObjectName(name);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(6, 2, 6, 2);
    first = new QRadioButton(box);
    second = new QRadioButton(box);
    row->addWidget(first);
    row->addWidget(second);
    row->addStretch(1);
    // The group is a child of the box and goes with it. Being exclusive by default, it keeps
    // exactly one of the two checked once either has been.
    auto* group = new QButtonGroup(box);
    group->addButton(first);
    group->addButton(second);
    return box;
}

// The memo's text as the file keeps it: every line followed by "||".
std::string MemoToText(const QPlainTextEdit* memo)
{
    const QString text = memo->toPlainText();
    // Splitting an empty string still gives one empty line, which would be stored as "||"; an
    // empty memo has to stay an empty text.
    if (text.isEmpty())
        return {};
    std::string result;
    // The lines "a" and "b" become "a||b||". The mark also follows the last line, because
    // TextToMemo drops whatever has no mark after it.
    for (const QString& line : text.split('\n'))
        result += FromQString(line) + "||";
    return result;
}

// The lines of a stored text: the parts before each "||"; a rest after the
// last one is not shown.
void TextToMemo(const std::string& text, QPlainTextEdit* memo)
{
    QStringList lines;
    std::size_t from = 0;
    // For "a||b||" the marks are found at 1 and 4, giving "a" and "b"; from then equals the
    // length, the next find fails and the loop ends. Two marks in a row give an empty line, so
    // blank lines survive saving and reading.
    for (std::size_t bar = text.find("||"); bar != std::string::npos; bar = text.find("||", from)) {
        lines << ToQString(text.substr(from, bar - from));
        from = bar + 2;
    }
    memo->setPlainText(lines.join('\n'));
}

// Takes three consecutive messages starting at title: the box's title, the first button, the
// second button. The hint is one message shared by all three widgets.
void Caption(QGroupBox* box, QRadioButton* first, QRadioButton* second, std::size_t title, std::size_t hint)
{
    box->setTitle(opetaja::QMsg(title));
    first->setText(opetaja::QMsg(title + 1));
    second->setText(opetaja::QMsg(title + 2));
    for (QWidget* widget : {static_cast<QWidget*>(box), static_cast<QWidget*>(first), static_cast<QWidget*>(second)})
        widget->setToolTip(opetaja::QMsg(hint));
}

}  // namespace

// Builds the page hidden and without captions; ApplyExtraPageTexts fills those in and
// LugedaYldisedVormile the values. SpeedButtonSave and PageControl1 must exist before this runs,
// since the tool button is placed beside the one and the page is added to the other.
void TFormOpetajaMain::BuildFilePage()
{
    SpeedButtonFailiPar = new QToolButton(SpeedButtonSave->parentWidget());
    SpeedButtonFailiPar->setObjectName("SpeedButtonFailiPar");
    SpeedButtonFailiPar->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    // A click must not take the keyboard focus, so that it is still where the user left it when
    // the click handler calls RememberListFocus.
    SpeedButtonFailiPar->setFocusPolicy(Qt::NoFocus);
    SpeedButtonFailiPar->setAutoRaise(SpeedButtonSave->autoRaise());
    // The button goes right after SpeedButtonSave. In a toolbar whose layout is not a box layout
    // it is left out of the layout and stays only a child of the toolbar.
    if (auto* tools = qobject_cast<QBoxLayout*>(SpeedButtonSave->parentWidget()->layout()))
        tools->insertWidget(tools->indexOf(SpeedButtonSave) + 1, SpeedButtonFailiPar);
    connect(SpeedButtonFailiPar, &QToolButton::clicked, this, &TFormOpetajaMain::SpeedButtonFailiParClick);

    TabSheetFailiUldised = new QWidget;
    TabSheetFailiUldised->setObjectName("TabSheetFailiUldised");
    PageControl1->addTab(TabSheetFailiUldised, QString());
    auto* page = new QVBoxLayout(TabSheetFailiUldised);

    auto* options = new QHBoxLayout;
    GroupBoxFailAbi = new QGroupBox(TabSheetFailiUldised);
    GroupBoxFailAbi->setObjectName("GroupBoxFailAbi");
    auto* help = new QGridLayout(GroupBoxFailAbi);
    for (int i = 0; i < 4; ++i) {
        RadioGroupFailAbi[i] = NewPairGroup(GroupBoxFailAbi, kFileHelpNames[i], RadioButtonFailAbiLubatud[i],
                                            RadioButtonFailAbiKeelatud[i]);
        // Fills a grid of two by two row by row: pair 1 lands in row 0, column 1 and pair 2 in row
        // 1, column 0.
        help->addWidget(RadioGroupFailAbi[i], i / 2, i % 2);
    }
    options->addWidget(GroupBoxFailAbi, 1);
    RadioGroupFailReziim = new QGroupBox(TabSheetFailiUldised);
    RadioGroupFailReziim->setObjectName("RadioGroupFailReziim");
    auto* modes = new QVBoxLayout(RadioGroupFailReziim);
    failModeGroup_ = new QButtonGroup(RadioGroupFailReziim);
    for (int i = 0; i < 3; ++i) {
        RadioButtonFReziim[i] = new QRadioButton(RadioGroupFailReziim);
        RadioButtonFReziim[i]->setObjectName(QString("RadioButtonFReziim%1").arg(i + 1));
        modes->addWidget(RadioButtonFReziim[i]);
        // The ids 0 to 2 are the very values kept in FileBlock.FileInputMode, so checkedId can be
        // stored as it is. The object names count from 1 instead.
        failModeGroup_->addButton(RadioButtonFReziim[i], i);
    }
    options->addWidget(RadioGroupFailReziim);
    page->addLayout(options);

    auto* flags = new QHBoxLayout;
    RadioGroupFailKoikidele =
        NewPairGroup(TabSheetFailiUldised, "RadioGroupFailKoikidele", RadioButtonYldJah, RadioButtonYldEi);
    RadioGroupFailParool =
        NewPairGroup(TabSheetFailiUldised, "RadioGroupFailParool", RadioButtonPwdJah, RadioButtonPwdEi);
    flags->addWidget(RadioGroupFailKoikidele, 1);
    flags->addWidget(RadioGroupFailParool, 1);
    page->addLayout(flags);

    auto* passwordRow = new QHBoxLayout;
    LabelFailParool = new QLabel(TabSheetFailiUldised);
    LabelFailParool->setObjectName("LabelFailParool");
    EditFailParool = new QLineEdit(TabSheetFailiUldised);
    EditFailParool->setObjectName("EditFailParool");
    EditFailParool->setEchoMode(QLineEdit::Password);
    // Makes a shortcut letter in the label's text move the focus to the edit.
    LabelFailParool->setBuddy(EditFailParool);
    passwordRow->addWidget(LabelFailParool);
    passwordRow->addWidget(EditFailParool, 1);
    page->addLayout(passwordRow);

    LabelTekstOpilasele = new QLabel(TabSheetFailiUldised);
    LabelTekstOpilasele->setObjectName("LabelTekstOpilasele");
    MemoTekstOpilasele = new QPlainTextEdit(TabSheetFailiUldised);
    MemoTekstOpilasele->setObjectName("MemoTekstOpilasele");
    LabelTekstOpetajale = new QLabel(TabSheetFailiUldised);
    LabelTekstOpetajale->setObjectName("LabelTekstOpetajale");
    MemoTekstOpetajale = new QPlainTextEdit(TabSheetFailiUldised);
    MemoTekstOpetajale->setObjectName("MemoTekstOpetajale");
    for (QWidget* widget : {static_cast<QWidget*>(LabelTekstOpilasele), static_cast<QWidget*>(MemoTekstOpilasele),
                            static_cast<QWidget*>(LabelTekstOpetajale), static_cast<QWidget*>(MemoTekstOpetajale)})
        page->addWidget(widget);

    auto* buttons = new QHBoxLayout;
    SpeedButtonFailNous = new QPushButton(TabSheetFailiUldised);
    SpeedButtonFailNous->setObjectName("SpeedButtonFailNous");
    SpeedButtonFailNous->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    SpeedButtonFailTuhista = new QPushButton(TabSheetFailiUldised);
    SpeedButtonFailTuhista->setObjectName("SpeedButtonFailTuhista");
    SpeedButtonFailTuhista->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    buttons->addStretch(1);
    buttons->addWidget(SpeedButtonFailNous);
    buttons->addWidget(SpeedButtonFailTuhista);
    page->addLayout(buttons);
    // The page stays in the tab widget and is only hidden. Its index is looked up at each use,
    // because it depends on the pages added before it.
    PageControl1->setTabVisible(PageControl1->indexOf(TabSheetFailiUldised), false);

    // One button of the pair is enough to watch: they exclude each other, so choosing either one
    // toggles this one.
    connect(RadioButtonPwdJah, &QRadioButton::toggled, this, [this] { RadioGroupFailParoolClick(); });
    connect(SpeedButtonFailNous, &QPushButton::clicked, this, &TFormOpetajaMain::SpeedButtonFailNousClick);
    connect(SpeedButtonFailTuhista, &QPushButton::clicked, this, &TFormOpetajaMain::SpeedButtonFailTuhistaClick);
}

// Opens the page in place of TabSheetJuhis; the two handlers that close it put that tab back.
// While AnyYlsTabVisible says yes, the click does nothing.
void TFormOpetajaMain::SpeedButtonFailiParClick()
{
    if (AnyYlsTabVisible())
        return;
    RememberListFocus();
    // The fields are filled while the page is still hidden, so RadioGroupFailParoolClick finds the
    // password edit invisible and does not pull the focus to it.
    LugedaYldisedVormile();
    SetPageTab(TabSheetJuhis, false);
    SetPageTab(TabSheetFailiUldised, true);
    PageControl1->setCurrentWidget(TabSheetFailiUldised);
    UpdateTegevused();
    // Comes last, when the fields already hold the values of FileBlock.
    RememberPageEdits();
}

// Copies FileBlock into the widgets and changes nothing in the block. It serves both the opening
// of the page and its cancelling, where it throws the edits away.
void TFormOpetajaMain::LugedaYldisedVormile()
{
    // These fields say what is off, so a nonzero value checks the Keelatud button. The order is
    // that of kFileHelpNames.
    const int32_t helpOff[4] = {FileBlock.FileRuleHelpOff, FileBlock.FileMarkHelpOff, FileBlock.FileInputHelpOff,
                                FileBlock.FileSolveToEndOff};
    for (int i = 0; i < 4; ++i)
        (helpOff[i] != 0 ? RadioButtonFailAbiKeelatud[i] : RadioButtonFailAbiLubatud[i])->setChecked(true);
    // An exclusive group refuses to uncheck its checked button. With the rule lifted, a
    // FileInputMode outside 0 to 2, such as the -1 saved when none was chosen, clears all three
    // instead of leaving the previous choice standing.
    failModeGroup_->setExclusive(false);
    for (int i = 0; i < 3; ++i)
        RadioButtonFReziim[i]->setChecked(i == FileBlock.FileInputMode);
    failModeGroup_->setExclusive(true);
    (FileBlock.PerTaskSettings != 0 ? RadioButtonYldEi : RadioButtonYldJah)->setChecked(true);
    (FileBlock.PasswordOff != 0 ? RadioButtonPwdEi : RadioButtonPwdJah)->setChecked(true);
    // The stored password is a hash: the edit starts empty, and leaving it
    // empty keeps the stored password.
    EditFailParool->clear();
    // Called by hand because toggled is sent only when the state changes; if the same button was
    // checked before, the label and the edit would keep their old enabled state.
    RadioGroupFailParoolClick();
    TextToMemo(FileBlock.TextForLearner, MemoTekstOpilasele);
    TextToMemo(FileBlock.TextForTeacher, MemoTekstOpetajale);
}

// Checks first and writes afterwards: a refused save returns before any field of FileBlock is
// touched and leaves the page open with what was typed.
void TFormOpetajaMain::SpeedButtonFailNousClick()
{
    // A file put under a password needs one: an empty field keeps the
    // stored password, and with none stored the file would open to anyone.
    if (RadioButtonPwdJah->isChecked() && EditFailParool->text().isEmpty() && NoStoredPassword(FileBlock)) {
        ShowErrorMessage(opetaja::TextAt(FILE_PARAMETERS, 0), 0);
        EditFailParool->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Pointers to the fields in the order of kFileHelpNames, the same as helpOff in
    // LugedaYldisedVormile; the two lists must stay in step.
    int32_t* flags[4] = {&FileBlock.FileRuleHelpOff, &FileBlock.FileMarkHelpOff, &FileBlock.FileInputHelpOff,
                         &FileBlock.FileSolveToEndOff};
    for (int i = 0; i < 4; ++i)
        *flags[i] = RadioButtonFailAbiKeelatud[i]->isChecked() ? 1 : 0;
    FileBlock.FileInputMode = failModeGroup_->checkedId();  // -1 when none
    // Stored the other way round from the button: Jah gives 0 and Ei gives 1. PasswordOff below
    // follows the same rule.
    FileBlock.PerTaskSettings = RadioButtonYldJah->isChecked() ? 0 : 1;
    const std::string typed = FromQString(EditFailParool->text());
    if (!typed.empty())
        FileBlock.SetPassword(typed);
    // Choosing Ei sets only this flag and leaves FilePassword alone, so the password can be put
    // back in force later without being typed again.
    FileBlock.PasswordOff = RadioButtonPwdJah->isChecked() ? 0 : 1;
    // The typed text is not left behind in the hidden page.
    EditFailParool->clear();
    FileBlock.TextForLearner = MemoToText(MemoTekstOpilasele);
    FileBlock.TextForTeacher = MemoToText(MemoTekstOpetajale);
    ReturnListFocus();
    SetPageTab(TabSheetFailiUldised, false);
    UpdateTegevused();
    SetPageTab(TabSheetJuhis, true);
    PageControl1->setCurrentWidget(TabSheetJuhis);
    // Only this handler marks the file as unsaved; cancelling leaves the mark as it was, since
    // FileBlock has not changed.
    SetSalvestamata(true);
}

void TFormOpetajaMain::SpeedButtonFailTuhistaClick()
{
    // Reloading also empties the password edit. With Jah stored, it may put the focus there while
    // the page is still visible, so ReturnListFocus has to come after it.
    LugedaYldisedVormile();
    ReturnListFocus();
    SetPageTab(TabSheetFailiUldised, false);
    UpdateTegevused();
    SetPageTab(TabSheetJuhis, true);
    PageControl1->setCurrentWidget(TabSheetJuhis);
}

// Makes the label and the edit follow the Jah button. The typed text is kept when they are
// disabled, so switching to Ei and back loses nothing.
void TFormOpetajaMain::RadioGroupFailParoolClick()
{
    const bool on = RadioButtonPwdJah->isChecked();
    LabelFailParool->setEnabled(on);
    EditFailParool->setEnabled(on);
    // At opening the page is filled before it is shown, and a hidden edit must not claim the
    // focus.
    if (on && EditFailParool->isVisible())
        EditFailParool->setFocus();
}

// Sets the captions and hints of four pages, not only the file page. All of them must be built by
// then, as their widgets are used without a check.
void TFormOpetajaMain::ApplyExtraPageTexts()
{
    auto tab = [this](QWidget* page, std::size_t caption) {
        PageControl1->setTabText(PageControl1->indexOf(page), opetaja::QMsg(caption));
    };
    tab(TabSheetFailiUldised, 185);
    tab(TabSheetJuhuslik, 222);
    tab(TabSheetLahendus, 239);
    tab(TabSheetParameetrid, 250);
    SpeedButtonFailiPar->setToolTip(opetaja::QMsg(131));

    GroupBoxFailAbi->setTitle(opetaja::QMsg(186));
    // Each pair takes three messages in a row and one hint: pair 2 has its title at 187 + 6 = 193,
    // its buttons at 194 and 195, and its hint at 205. Pair 3 ends at 198, just before the title
    // of the modes.
    for (int i = 0; i < 4; ++i)
        Caption(RadioGroupFailAbi[i], RadioButtonFailAbiLubatud[i], RadioButtonFailAbiKeelatud[i],
                187 + 3 * static_cast<std::size_t>(i), 203 + static_cast<std::size_t>(i));
    RadioGroupFailReziim->setTitle(opetaja::QMsg(199));
    RadioGroupFailReziim->setToolTip(opetaja::QMsg(207));
    // The buttons take messages 200 to 202 and share the hint of their box.
    for (int i = 0; i < 3; ++i) {
        RadioButtonFReziim[i]->setText(opetaja::QMsg(200 + static_cast<std::size_t>(i)));
        RadioButtonFReziim[i]->setToolTip(opetaja::QMsg(207));
    }
    // Message 208 is the title, 209 and 210 are the two buttons, and 211 is the hint; the password
    // pair continues in the same way from 212.
    Caption(RadioGroupFailKoikidele, RadioButtonYldJah, RadioButtonYldEi, 208, 211);
    Caption(RadioGroupFailParool, RadioButtonPwdJah, RadioButtonPwdEi, 212, 215);
    LabelFailParool->setText(opetaja::QMsg(216));
    EditFailParool->setToolTip(opetaja::QMsg(217));
    SpeedButtonFailNous->setText(opetaja::QMsg(218));
    SpeedButtonFailNous->setToolTip(opetaja::QMsg(219));
    SpeedButtonFailTuhista->setText(opetaja::QMsg(220));
    SpeedButtonFailTuhista->setToolTip(opetaja::QMsg(221));
    LabelTekstOpilasele->setText(opetaja::QMsg(375));
    MemoTekstOpilasele->setToolTip(opetaja::QMsg(376));
    LabelTekstOpetajale->setText(opetaja::QMsg(377));
    MemoTekstOpetajale->setToolTip(opetaja::QMsg(378));

    LabelLiikJuhis->setToolTip(opetaja::QMsg(397));
    // This label has no member and is reached by its object name. The string must match the one
    // set in BuildGeneratedPage, or findChild returns null and the call on it fails.
    TabSheetJuhuslik->findChild<QLabel*>("LabelLiikValik")->setText(opetaja::QMsg(223));
    ListBoxJuhuslikLiikValik->setToolTip(opetaja::QMsg(229));
    SpeedButtonJuhGenereeri->setText(opetaja::QMsg(230));
    SpeedButtonJuhGenereeri->setToolTip(opetaja::QMsg(231));
    ScrollBoxJuhNaited->setToolTip(opetaja::QMsg(232));
    SpeedButtonJuhVali->setText(opetaja::QMsg(233));
    SpeedButtonJuhVali->setToolTip(opetaja::QMsg(234));
    SpeedButtonJuhNous->setText(opetaja::QMsg(235));
    SpeedButtonJuhNous->setToolTip(opetaja::QMsg(236));
    SpeedButtonJuhTuhista->setText(opetaja::QMsg(237));
    SpeedButtonJuhTuhista->setToolTip(opetaja::QMsg(238));
    // The level names come from a table of their own, so the list is filled again here; the chosen
    // row is kept where it still exists.
    FillJuhuslikLiigid();

    ScrollBoxLahendus->setToolTip(opetaja::QMsg(240));
    SpeedButtonLahTagasi->setText(opetaja::QMsg(241));
    SpeedButtonLahTagasi->setToolTip(opetaja::QMsg(242));

    // These three captions are also found by the object names given to them, in
    // BuildParameterPage.
    TabSheetParameetrid->findChild<QLabel*>("LabelParTuup")->setText(opetaja::QMsg(251));
    TabSheetParameetrid->findChild<QLabel*>("LabelParTekst")->setText(opetaja::QMsg(252));
    TabSheetParameetrid->findChild<QLabel*>("LabelParAvaldis")->setText(opetaja::QMsg(253));
    SpeedButtonParNous->setText(opetaja::QMsg(254));
    SpeedButtonParNous->setToolTip(opetaja::QMsg(255));
    SpeedButtonParTuhista->setText(opetaja::QMsg(256));
    SpeedButtonParTuhista->setToolTip(opetaja::QMsg(257));
}

}  // namespace kolvik
