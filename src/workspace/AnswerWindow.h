#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "problems/AnswerWindowPort.h"
#include "session/SessionPorts.h"
#include "workspace/LanguageAware.h"
#include "workspace/PlacedDialog.h"

class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;

namespace kolvik {

class TFrameAvaldis;
class TMyScrollBox;

// What an answer window shows: the question (MSG index, followed by a blank
// and QuestionSuffix when that is not empty), optionally a view-only formula
// (with a radio button beside it when the formula itself may be chosen as the
// answer) and the answers to choose from, one radio button each.
struct TAnswerLayout {
    // The window's name, under which its placement is stored.
    std::string FormName = "FormVastusWindow";
    int32_t QuestionIndex = -1;
    std::string QuestionSuffix;
    std::string FormulaText;      // empty: no formula
    bool FormulaChoice = false;   // the formula can be chosen
    int32_t FormulaHintIndex = -1;
    std::vector<TAnswerOption> Options;
    // Where the formula choice and each option stand in the problem's answer
    // description (the port's ChosenOption); empty: the formula choice first,
    // then the options in order.
    int32_t FormulaSpecIndex = 0;
    std::vector<int32_t> SpecIndexOfOption;
};

// The layout of a problem's answer description: its choice without a caption
// is the formula beside the question, the others are radio options. The
// window is named after its problem type, so each type's window keeps its
// own placement.
TAnswerLayout AnswerLayoutOfSpec(const TAnswerSpec& spec);
// The name of the window that asks the description's question (the question
// differs by problem type); "FormVastusWindow" for a question of no type.
std::string AnswerFormName(const TAnswerSpec& spec);
// Installs the creator through which problems get their answer windows.
void InstallAnswerWindowCreator();

// The answer windows of the problem types: solving an equation (11) or an
// inequality (32): the final relation, "every number" or "no solution";
// checking a value (12, 34): "is a solution" or "is not"; whether a numerical
// inequality holds (35): "true" or "false". finalText is the learner's last
// expression, valueText the task's value. Other types have no window: the
// layout has no options.
TAnswerLayout AnswerLayoutOfType(int32_t problemType, const std::string& finalText, const std::string& valueText);

// The answer window: the question on top, the answer area with its radio
// buttons and formula, and the confirm and cancel buttons below. Confirm
// closes it with OK, cancel or closing with Cancel; the choice stays while
// the window is shown again. A caption click checks its radio button. The
// window takes its placement from the settings file when shown and stores it
// when closed.
class TFormVastusWindow : public TPlacedDialog, public TAnswerWindowPort, public TAnswerTextSource,
                          public TLanguageAware {
    Q_OBJECT

public:
    explicit TFormVastusWindow(const TAnswerLayout& layout, QWidget* parent = nullptr);
    ~TFormVastusWindow() override;

    // The port: a visible window is hidden first and then shown modally.
    bool ShowModal() override;
    void ShowNonModal() override;
    bool IsVisible() const override;
    void Hide() override;
    void Close() override;
    // The chosen answer as the index into the problem's answer description;
    // NoAnswerChosen without a choice.
    int32_t ChosenOption() const override;
    std::string AnswerWindowText() const override { return GetAnswerText(); }

    void SetQuestionText(const std::string& text);
    // The chosen answer as text: the option's caption, the formula's text
    // when the formula is chosen, empty without a choice.
    std::string GetAnswerText() const;
    // The chosen radio option's index, -1 when none (or the formula) is chosen.
    int32_t ChosenLayoutOption() const;
    bool FormulaChosen() const;
    const TAnswerLayout& Layout() const { return layout_; }

    void RakendaKeel() override;

    QLabel* LabelTekst() const { return label_; }
    TFrameAvaldis* FrameAvaldis() const { return frame_; }
    QRadioButton* FormulaRadio() const { return formulaRadio_; }
    QRadioButton* OptionRadio(int32_t index) const;
    QLabel* OptionLabel(int32_t index) const;
    QPushButton* BitBtnKinnita() const { return confirm_; }
    QPushButton* BitBtnKatkesta() const { return cancel_; }

protected:
    void FormShow() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TAnswerLayout layout_;
    QLabel* label_ = nullptr;
    TMyScrollBox* answerBox_ = nullptr;
    TFrameAvaldis* frame_ = nullptr;
    QRadioButton* formulaRadio_ = nullptr;
    std::vector<QRadioButton*> radios_;
    std::vector<QLabel*> labels_;
    QPushButton* confirm_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

// The window of a problem type, or null when the type has none.
std::unique_ptr<TFormVastusWindow> CreateAnswerWindowOfType(int32_t problemType, const std::string& finalText,
                                                            const std::string& valueText);

}  // namespace kolvik
