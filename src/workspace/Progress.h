#pragma once

#include "workspace/PlacedDialog.h"

#include "workspace/LanguageAware.h"

class QLabel;
class QProgressBar;
class QTimer;

namespace kolvik {

// The progress window shown while the tasks of a file are opened; it closes
// itself when the bar is full.
class TFormProgress : public TPlacedDialog, public TLanguageAware {
    Q_OBJECT

public:
    explicit TFormProgress(QWidget* parent = nullptr);

    // Takes the language, empties the bar and sets its maximum (1 when
    // `count` <= 0); starts the timer that closes the full window.
    void StartProgress(int count);
    // Sets the bar, shows the window in front, repaints it at once, and
    // closes it when the bar is full.
    void SetProgress(int position);
    void RakendaKeel() override;
    // One tick of the timer: closes the window when the bar is full.
    void Timer1Timer();

    QLabel* Label1 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QTimer* Timer1 = nullptr;

protected:
    void FormClose() override;

private:
    bool Full() const;
};

}  // namespace kolvik
