#pragma once

#include <QFrame>
#include <QPointer>
#include <cstdint>
#include <map>

#include "session/SessionPorts.h"

class QVBoxLayout;

namespace kolvik {

class TFormMain;
class TFrameAvaldis;

// The task frame the main window uses while no solving frame is installed:
// the task's number, text and drawn formula; a click picks the task, and the
// task's steps are drawn one under the other in the solution area, for
// viewing only.
class TPlainTaskFrame : public QFrame, public TStepViewPort {
public:
    TPlainTaskFrame(TFormMain& window, int32_t index, QWidget* parent);
    ~TPlainTaskFrame() override;

    void ShowStep(int32_t index, const TSolutionStep& step) override;
    void UpdateStep(int32_t index, const TSolutionStep& step) override;
    void HideStep(int32_t index) override;
    void ShowErrorPlace(int32_t, const TErrorPlace&) override {}
    void FocusStep(int32_t, int32_t) override {}

    TFrameAvaldis* Formula = nullptr;

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    QVBoxLayout* StepsLayout();

    TFormMain& window_;
    int32_t index_;
    std::map<int32_t, QPointer<QWidget>> steps_;
};

}  // namespace kolvik
