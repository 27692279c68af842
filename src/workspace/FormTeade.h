#pragma once

#include "workspace/PlacedDialog.h"

#include <QSize>

#include <string>

#include "workspace/LanguageAware.h"

class QFrame;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QScrollArea;
class QTimer;

namespace kolvik {

// Base of the three message boxes (error, warning, help): a picture and a
// word-wrapped message above an OK button. When shown with a wait of n > 0
// seconds every button is disabled and OK counts n, n - 1, ..., 0 once a
// second; the buttons become usable one second after the count reaches 0.
// While the buttons are disabled the box cannot be closed at all.
class TFormTeade1 : public TPlacedDialog, public TLanguageAware {
    Q_OBJECT

public:
    enum class TLook { Error, Warning, Help };

    TFormTeade1(TLook look, QWidget* parent = nullptr);

    void SetMessage(const std::string& text);
    std::string Message() const;

    // Applies the current language's character set and captions.
    void RakendaKeel() override;

    // One tick of the countdown (the timer calls it every second).
    void TimerOKTimer();
    // Enables every button; OK gets its plain caption, its hint and the focus.
    void EnableAll();
    // Starts showing the current fields again (a box shown anew while it is
    // already on screen).
    void Restart();

    // Seconds to wait before the buttons are enabled; counts down to -1.
    int WaitSeconds = 0;
    std::string OkText;
    std::string OkHint;
    std::string CaptionText;

    QFrame* GroupBoxViga = nullptr;
    QLabel* ImageTeade = nullptr;
    QScrollArea* ScrollBoxViga = nullptr;
    QLabel* LabelTeade = nullptr;
    QPushButton* BitBtnOK = nullptr;
    QTimer* TimerOK = nullptr;

protected:
    // Sets the four fields from the current language before the box shows.
    virtual void PrepareFields() = 0;
    void FormShow() override;
    void FormClose() override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    // A box still in the size it grew to for its message stores the
    // placement it was given.
    QRect PlacementToStore() const override;
    void reject() override;

    // Every button of the box (OK first).
    QList<QPushButton*> Buttons() const;
    QHBoxLayout* ButtonRow = nullptr;
    // Whether Esc (reject) closes the box: only with an enabled Cancel button.
    QPushButton* EscapeButton = nullptr;

private:
    void ShowOkCount();
    // A message longer than the box shows makes the box taller, up to the
    // screen's height; the text is shown from its start.
    void FitToMessage();

    // The size the box grew to for the message shown (invalid: not grown).
    QSize grownTo_;
};

}  // namespace kolvik
