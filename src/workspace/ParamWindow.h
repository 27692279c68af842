#pragma once

#include <functional>
#include <string>

#include "rules/ParamWindowPort.h"
#include "workspace/LanguageAware.h"
#include "workspace/PlacedDialog.h"

class QFrame;
class QLabel;

namespace kolvik {

class TFrameAvaldis;
class TMyScrollBox;

// The small modal window in which the learner gives a rule's parameter: the
// rule's prompt on top and a formula editor below, in edit mode 1, whose
// input boxes take the parameter. The rule configures it through the port
// (prompt, box template, constraint codes, help switch); the editor's
// Kinnita closes it with OK, Katkesta (after its question) with Cancel, and
// Abi fills the boxes with the right parameter when the rule has one and
// reports that help to the installed recorder. The window takes its
// placement from the settings file when shown and stores it when closed.
class TFormParamWindow : public TPlacedDialog, public TParamWindowPort, public TLanguageAware {
    Q_OBJECT

public:
    explicit TFormParamWindow(QWidget* parent = nullptr);
    ~TFormParamWindow() override;

    // The port.
    void SetLabelText(const std::string& text) override;
    void SetEditorText(const std::string& text) override;
    void SetConstraintCodes(const TConstraintCodes& codes) override;
    void SetAbiEnabledInput(bool enabled) override;
    std::string GetEditorText() const override;
    TConstraintCodes GetConstraintCodes() const override;
    std::string DroppedKeysText() const override;
    bool ShowModal() override;
    void ShowNonModal() override;
    bool IsVisible() const override;
    void Hide() override;
    void Close() override;
    void RakendaKeel() override;

    // The editor's input help: the right parameter into the boxes.
    void InputHelp();

    TFrameAvaldis* FrameAvaldis() const { return frame_; }
    QLabel* LabelTekst() const { return label_; }
    TMyScrollBox* ScrollBoxAvaldis() const { return boxAvaldis_; }

protected:
    void FormShow() override;

private:
    // Puts a text into the label and fits the label's box to it.
    void ShowLabel(const std::string& text);

    QFrame* panelLabel_ = nullptr;
    TMyScrollBox* boxLabel_ = nullptr;
    QLabel* label_ = nullptr;
    std::string labelText_;  // the rule's text, shown again once the key note goes
    std::string droppedKeysText_;  // of the keys dropped before the last OK
    TMyScrollBox* boxAvaldis_ = nullptr;
    TFrameAvaldis* frame_ = nullptr;
};

// Who records the learner's input help in a parameter window (the window's
// rule is window.Rule). Installed by the program that keeps the learner's
// records; without one the help is given and not recorded. Returns the
// recorder replaced.
using TParamWindowHelpRecorder = std::function<void(const TParamWindowPort& window, const TParamWindowHelp& help)>;
TParamWindowHelpRecorder SetParamWindowHelpRecorder(TParamWindowHelpRecorder recorder);

// Makes the rules' parameter windows TFormParamWindow windows.
void InstallParamWindowCreator();

}  // namespace kolvik
