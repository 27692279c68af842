#include "workspace/Progress.h"

#include <algorithm>

#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

#include "texts/keeled.h"
#include "workspace/QtText.h"

namespace kolvik {

TFormProgress::TFormProgress(QWidget* parent)
    : TPlacedDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName("FormProgress");
    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName("ProgressBar1");
    ProgressBar1->setTextVisible(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(ProgressBar1);
    setFixedSize(320, 80);
    Timer1 = new QTimer(this);
    Timer1->setInterval(500);
    connect(Timer1, &QTimer::timeout, this, &TFormProgress::Timer1Timer);
    RakendaKeel();
}

void TFormProgress::RakendaKeel() {
    setWindowTitle(ToQString(MSG[35]));
    Label1->setText(ToQString(MSG[36]));
}

void TFormProgress::StartProgress(int count) {
    RakendaKeel();
    ProgressBar1->setMinimum(0);
    ProgressBar1->setMaximum(count <= 0 ? 1 : count);
    ProgressBar1->setValue(0);
    Timer1->start();
}

bool TFormProgress::Full() const { return ProgressBar1->value() >= ProgressBar1->maximum(); }

void TFormProgress::SetProgress(int position) {
    ProgressBar1->setValue(std::clamp(position, ProgressBar1->minimum(), ProgressBar1->maximum()));
    show();
    raise();
    repaint();
    if (Full() && isVisible()) {
        close();
    }
}

void TFormProgress::Timer1Timer() {
    if (Full() && isVisible()) {
        close();
    }
}

void TFormProgress::FormClose() {
    RakendaKeel();
    Timer1->stop();
}

}  // namespace kolvik
