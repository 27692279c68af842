#pragma once

#include <QFrame>

#include <string>

#include "files/TaskRecord.h"

class QLabel;

namespace kolvik {

class TFrameAvaldis;

// One task of the teacher's task list: its number and text above its
// formula (a view-only formula frame). It holds the task's record as the
// task file stores it; the editor page copies the record in and out.
class TFrameUlesanneListisOpetaja : public QFrame {
    Q_OBJECT

public:
    explicit TFrameUlesanneListisOpetaja(QWidget* parent = nullptr);

    TTaskRecord Record;

    // The number shown before the text (1-based; -1 shows none).
    int Number() const { return number_; }
    void SetNumber(int number);
    // Shows the record's text and its initial expression (for a generated
    // task its level mark "§" + level number).
    void ShowRecord();
    // The label's text: the number and the task text.
    void SetTaskText(const std::string& text);
    // Sizes the frame to `width` (at least as wide as its formula).
    void FitWidth(int width);

    TFrameAvaldis* Formula() const { return formula_; }
    QLabel* TextLabel() const { return label_; }

    // Why the task cannot be built (the student program would refuse the
    // file); empty for a sound task. A task with a fault is marked in red,
    // the message as its hint.
    const std::string& Fault() const { return fault_; }
    void SetFault(const std::string& message);

    // Whether the task is open in the editor page.
    bool IsActive() const { return active_; }
    void ActivateTask();
    void DeactivateTask();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void UpdateLabel();

    QLabel* label_ = nullptr;
    TFrameAvaldis* formula_ = nullptr;
    int number_ = -1;
    bool active_ = false;
    std::string fault_;
};

}  // namespace kolvik
