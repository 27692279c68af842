/*
 * Asks a question with radio button answers, optionally beside a formula, and reports which answer
 * is chosen. A TAnswerLayout describes the window: AnswerLayoutOfType makes one from a problem
 * type, AnswerLayoutOfSpec from an answer description, and the constructor turns it into widgets
 * once. The radio buttons and captions are stored in the order of layout_.Options, so one index
 * serves all three. ChosenOption translates that index back to the numbering of the answer
 * description.
 */
#include "workspace/AnswerWindow.h"

#include <QEvent>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

#include "editor/FormulaEditorWidget.h"
#include "editor/ReportingScrollBox.h"
#include "texts/keeled.h"
#include "workspace/QtText.h"

namespace kolvik {

namespace {

constexpr int ClientWidth = 388;
constexpr int PanelHeight = 41;
constexpr int FormulaAreaHeight = 141;
constexpr int PlainAreaHeight = 66;

}  // namespace

// The braces fill TAnswerLayout by position, so a change in the order of its fields must be
// carried into each case here.
TAnswerLayout AnswerLayoutOfType(int32_t problemType, const std::string& finalText, const std::string& valueText)
{
    TAnswerLayout layout;
    switch (problemType) {
    case 11:
        // The final expression is itself an answer here. When finalText is empty, the constructor
        // makes neither the formula nor its radio button, yet FormulaChoice stays true and
        // ChosenOption still counts the formula's place.
        layout = {"FormVastusWindowLahendaVorrand", 80, "", finalText, true, 79, {{75, 76}, {77, 78}}, 0, {}};
        break;
    case 32:
        layout = {"FormVastusWindowVorratusLahenda", 277, "", finalText, true, 276, {{272, 273}, {274, 275}}, 0, {}};
        break;
    case 12:
        // The value is shown as a view-only formula after a leading message. The joining blank
        // keeps this text from being empty, so the formula area appears even for an empty
        // valueText.
        layout = {"FormVastusWindowKontrolliLahend", 85, "", Msg(86) + " " + valueText, false, -1, {{81, 82}, {83, 84}}, 0, {}};
        break;
    case 34:
        layout = {"FormVastusWindowVorratusKontrolliLahend", 293, "", Msg(294) + " " + valueText, false, -1, {{289, 290}, {291, 292}}, 0, {}};
        break;
    case 35:
        layout = {"FormVastusWindowVorratusKontrolliKehtimise", 299, "", "", false, -1, {{295, 296}, {297, 298}}, 0, {}};
        break;
    default:
        break;
    }
    return layout;
}

TFormVastusWindow::TFormVastusWindow(const TAnswerLayout& layout, QWidget* parent)
    : TPlacedDialog(parent), layout_(layout)
{
    setObjectName(ToQString(layout_.FormName));
    // CustomizeWindowHint drops the default title bar buttons, and only the title is asked for;
    // the answer is meant to be ended with the buttons below.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QStringLiteral("Kolvik"));
    const bool withFormula = !layout_.FormulaText.empty();
    const int areaHeight = withFormula ? FormulaAreaHeight : PlainAreaHeight;
    // Gives 2 * 41 + 141 = 223 pixels of height with a formula and 2 * 41 + 66 = 148 without one.
    resize(ClientWidth, 2 * PanelHeight + areaHeight);

    auto* layoutBox = new QVBoxLayout(this);
    layoutBox->setContentsMargins(0, 0, 0, 0);
    layoutBox->setSpacing(0);

    auto* panelLabel = new QFrame(this);
    panelLabel->setObjectName(QStringLiteral("PanelLabel"));
    panelLabel->setFixedHeight(PanelHeight);
    panelLabel->setFrameShape(QFrame::StyledPanel);
    auto* labelLayout = new QVBoxLayout(panelLabel);
    labelLayout->setContentsMargins(6, 2, 6, 2);
    label_ = new QLabel(panelLabel);
    label_->setObjectName(QStringLiteral("LabelTekst"));
    QFont bold = label_->font();
    bold.setPixelSize(13);
    bold.setBold(true);
    label_->setFont(bold);
    label_->setWordWrap(true);
    labelLayout->addWidget(label_);
    layoutBox->addWidget(panelLabel);

    answerBox_ = new TMyScrollBox(this);
    answerBox_->setObjectName(QStringLiteral("ScrollBoxAvaldis"));
    answerBox_->setFrameShape(QFrame::NoFrame);
    MakeWhite(*answerBox_->viewport());
    MakeWhite(*answerBox_->ContentWidget());
    layoutBox->addWidget(answerBox_, 1);
    QWidget* area = answerBox_->ContentWidget();

    int optionTop = 12;
    if (withFormula) {
        int left = 10;
        int top = 10;
        if (layout_.FormulaChoice) {
            formulaRadio_ = new QRadioButton(area);
            formulaRadio_->setObjectName(QStringLiteral("RadioButton3"));
            formulaRadio_->setGeometry(8, 8, 17, 17);
            // The formula starts at 35, clear of the radio button, which covers 8 to 25.
            left = 8 + 17 + 10;
            top = 8;
        }
        frame_ = new TFrameAvaldis(area);
        frame_->setObjectName(QStringLiteral("FrameAvaldis"));
        frame_->move(left, top);
        frame_->SetEditMode(EditModeView);
        frame_->SetText(layout_.FormulaText);
        frame_->SetCursorShown(false);
        frame_->RedrawFormula(false);
        // The height is read after the text is set and redrawn. At top 8, a frame 30 high keeps
        // the options at the minimum of 80, and one 90 high moves them to 106.
        optionTop = std::max(80, top + frame_->height() + 8);
    }
    for (size_t i = 0; i < layout_.Options.size(); ++i) {
        // All radio buttons, the formula's included, share the parent area, so Qt keeps them
        // exclusive: checking one clears the others. A different parent for any of them would
        // break that.
        auto* radio = new QRadioButton(area);
        radio->setObjectName(QStringLiteral("RadioButton%1").arg(i + 1));
        radio->setGeometry(8, optionTop + 24 * static_cast<int>(i), 17, 17);
        auto* label = new QLabel(area);
        label->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        label->setGeometry(26, optionTop + 2 + 24 * static_cast<int>(i), 351, 15);
        label->setBuddy(radio);
        // The caption is a separate label, so clicks on it reach the radio button only through
        // eventFilter.
        label->installEventFilter(this);
        radios_.push_back(radio);
        labels_.push_back(label);
    }
    // The rows are placed by hand and not by a layout, so the area is fitted once they all exist.
    answerBox_->FitContent(8);

    auto* panelButtons = new QFrame(this);
    panelButtons->setObjectName(QStringLiteral("Panel1"));
    panelButtons->setFixedHeight(PanelHeight);
    panelButtons->setFrameShape(QFrame::StyledPanel);
    confirm_ = new QPushButton(panelButtons);
    confirm_->setObjectName(QStringLiteral("BitBtnKinnita"));
    confirm_->setGeometry(120, 8, 75, 25);
    confirm_->setDefault(true);
    cancel_ = new QPushButton(panelButtons);
    cancel_->setObjectName(QStringLiteral("BitBtnKatkesta"));
    cancel_->setGeometry(208, 8, 75, 25);
    connect(confirm_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    layoutBox->addWidget(panelButtons);

    // The question is set here and not in RakendaKeel, so a text given later through
    // SetQuestionText survives the window being shown again.
    SetQuestionText(layout_.QuestionSuffix.empty() ? Msg(layout_.QuestionIndex)
                                                   : Msg(layout_.QuestionIndex) + " " + layout_.QuestionSuffix);
    RakendaKeel();
}

TFormVastusWindow::~TFormVastusWindow() = default;

bool TFormVastusWindow::ShowModal()
{
    // Qt applies a change of modality only to a hidden window, so one shown non-modally has to be
    // hidden before exec, which then blocks until the window is closed.
    if (isVisible())
        hide();
    return exec() == QDialog::Accepted;
}

void TFormVastusWindow::ShowNonModal()
{
    show();
}

bool TFormVastusWindow::IsVisible() const
{
    return isVisible();
}

void TFormVastusWindow::Close()
{
    close();
}

void TFormVastusWindow::SetQuestionText(const std::string& text)
{
    label_->setText(ToQString(text));
}

void TFormVastusWindow::Hide()
{
    hide();
}

// Without a stored mapping the formula choice takes place 0 and shifts the options: in type 11 the
// second option, index 1, gives 2, while in type 12 it gives 1.
int32_t TFormVastusWindow::ChosenOption() const
{
    if (FormulaChosen())
        return layout_.FormulaSpecIndex;
    const int32_t chosen = ChosenLayoutOption();
    // Has to come before the casts below, which would turn -1 into a huge index.
    if (chosen < 0)
        return NoAnswerChosen;
    if (static_cast<size_t>(chosen) < layout_.SpecIndexOfOption.size())
        return layout_.SpecIndexOfOption[static_cast<size_t>(chosen)];
    return chosen + (layout_.FormulaChoice ? 1 : 0);
}

int32_t TFormVastusWindow::ChosenLayoutOption() const
{
    for (size_t i = 0; i < radios_.size(); ++i)
        if (radios_[i]->isChecked())
            return static_cast<int32_t>(i);
    return -1;
}

bool TFormVastusWindow::FormulaChosen() const
{
    return formulaRadio_ != nullptr && formulaRadio_->isChecked();
}

std::string TFormVastusWindow::GetAnswerText() const
{
    if (FormulaChosen())
        return frame_ != nullptr ? frame_->Text() : std::string();
    const int32_t chosen = ChosenLayoutOption();
    return chosen >= 0 ? Msg(layout_.Options[static_cast<size_t>(chosen)].CaptionIndex) : std::string();
}

void TFormVastusWindow::RakendaKeel()
{
    confirm_->setText(ToQString(Msg(71)));
    confirm_->setToolTip(ToQString(Msg(72)));  // an empty hint shows none
    cancel_->setText(ToQString(Msg(73)));
    cancel_->setToolTip(ToQString(Msg(74)));
    // The constructor makes one radio button and one caption per option, so i is valid in all
    // three lists.
    for (size_t i = 0; i < radios_.size(); ++i) {
        const TAnswerOption& option = layout_.Options[i];
        labels_[i]->setText(ToQString(Msg(option.CaptionIndex)));
        labels_[i]->setToolTip(ToQString(Msg(option.HintIndex)));
        radios_[i]->setToolTip(ToQString(Msg(option.HintIndex)));
    }
    if (formulaRadio_ != nullptr)
        formulaRadio_->setToolTip(ToQString(Msg(layout_.FormulaHintIndex)));
    if (frame_ != nullptr)
        frame_->ApplyLanguageHints();
}

QRadioButton* TFormVastusWindow::OptionRadio(int32_t index) const
{
    return index >= 0 && static_cast<size_t>(index) < radios_.size() ? radios_[static_cast<size_t>(index)] : nullptr;
}

QLabel* TFormVastusWindow::OptionLabel(int32_t index) const
{
    return index >= 0 && static_cast<size_t>(index) < labels_.size() ? labels_[static_cast<size_t>(index)] : nullptr;
}

void TFormVastusWindow::FormShow()
{
    RakendaKeel();
    if (frame_ != nullptr) {
        frame_->SetCursorShown(false);
        frame_->RedrawFormula(false);
    }
}

bool TFormVastusWindow::eventFilter(QObject* watched, QEvent* event)
{
    // A disabled radio button ignores its caption too. The event is still passed to the base
    // class, so the label handles it as usual.
    if (event->type() == QEvent::MouseButtonRelease) {
        for (size_t i = 0; i < labels_.size(); ++i)
            if (watched == labels_[i] && radios_[i]->isEnabled())
                radios_[i]->setChecked(true);
    }
    return TPlacedDialog::eventFilter(watched, event);
}

std::unique_ptr<TFormVastusWindow> CreateAnswerWindowOfType(int32_t problemType, const std::string& finalText,
                                                            const std::string& valueText)
{
    TAnswerLayout layout = AnswerLayoutOfType(problemType, finalText, valueText);
    // A layout without options is the sign that the type has no window.
    if (layout.Options.empty())
        return nullptr;
    return std::make_unique<TFormVastusWindow>(layout);
}

std::string AnswerFormName(const TAnswerSpec& spec)
{
    // Each problem type asks its own question: the question names the window.
    for (const int32_t type : {11, 12, 32, 34, 35}) {
        // Empty texts will do, because neither the name nor the question index depends on them.
        // The five question indexes differ, so at most one type matches; a new type must be added
        // to this list as well as to the switch.
        TAnswerLayout known = AnswerLayoutOfType(type, std::string(), std::string());
        if (known.QuestionIndex == spec.QuestionIndex)
            return known.FormName;
    }
    return TAnswerLayout().FormName;
}

TAnswerLayout AnswerLayoutOfSpec(const TAnswerSpec& spec)
{
    TAnswerLayout layout;
    layout.FormName = AnswerFormName(spec);
    layout.QuestionIndex = spec.QuestionIndex;
    layout.FormulaText = spec.FormulaText;
    layout.FormulaSpecIndex = NoAnswerChosen;
    for (size_t i = 0; i < spec.Options.size(); ++i) {
        const TAnswerOption& option = spec.Options[i];
        // A negative caption index marks the formula choice. If it stands second of three,
        // FormulaSpecIndex becomes 1 and SpecIndexOfOption {0, 2}; if several are negative, the
        // last one counts.
        if (option.CaptionIndex < 0) {
            layout.FormulaChoice = true;
            layout.FormulaHintIndex = option.HintIndex;
            layout.FormulaSpecIndex = static_cast<int32_t>(i);
        } else {
            layout.Options.push_back(option);
            layout.SpecIndexOfOption.push_back(static_cast<int32_t>(i));
        }
    }
    return layout;
}

void InstallAnswerWindowCreator()
{
    // Each call makes a new parentless window owned by the caller. The layout holds copies, so the
    // window doesn't depend on spec afterwards.
    SetAnswerWindowCreator([](const TAnswerSpec& spec) -> std::unique_ptr<TAnswerWindowPort> {
        return std::make_unique<TFormVastusWindow>(AnswerLayoutOfSpec(spec));
    });
}

}  // namespace kolvik
