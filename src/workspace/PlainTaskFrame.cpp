/*
 * Draws one task as a frame with its numbered text and formula, and lists that task's solution
 * steps as rows in the main window's solution area. The constructor makes the frame the target of
 * the task's views. Steps are kept in steps_ under their index, and ShowStep, UpdateStep and
 * HideStep work on that map. The rows live in the window's scroll area, not in this frame, so the
 * frame removes them itself when it goes.
 */
#include "workspace/PlainTaskFrame.h"

#include <QHBoxLayout>
#include <algorithm>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include "editor/FormulaEditorWidget.h"
#include "session/SolutionStep.h"
#include "workspace/QtText.h"
#include "workspace/StudentMainWindow.h"

namespace kolvik {

namespace {

TFrameAvaldis* ViewFormula(const std::string& text, QWidget* parent)
{
    auto* formula = new TFrameAvaldis(parent);
    formula->SetEditMode(EditModeView);
    formula->SetText(text);
    // Clicks pass through the formula to the widget under it, so a click on the task's formula
    // still reaches mousePressEvent and picks the task.
    formula->setAttribute(Qt::WA_TransparentForMouseEvents);
    return formula;
}

}  // namespace

TPlainTaskFrame::TPlainTaskFrame(TFormMain& window, int32_t index, QWidget* parent)
    : QFrame(parent), window_(window), index_(index)
{
    setFrameShape(QFrame::StyledPanel);
    auto* layout = new QVBoxLayout(this);
    TStudentTask& task = *window.TaskFrames[static_cast<size_t>(index)];
    const TTaskRecord& record = task.Session->Record();
    auto* label = new QLabel(ToQString(std::to_string(index + 1) + ". " + record.TaskText), this);
    label->setWordWrap(true);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    layout->addWidget(label);
    Formula = ViewFormula(record.InitialExpression, this);
    layout->addWidget(Formula);
    task.Views.Target = this;
}

TPlainTaskFrame::~TPlainTaskFrame()
{
    // The rows are children of the scroll area's holder and would outlive this frame. If the
    // holder went first, the QPointer is null and the delete does nothing.
    for (auto& [index, widget] : steps_)
        delete widget;
}

void TPlainTaskFrame::mousePressEvent(QMouseEvent* event)
{
    QFrame::mousePressEvent(event);
    window_.UlesanneActivate(index_);
}

QVBoxLayout* TPlainTaskFrame::StepsLayout()
{
    QScrollArea* area = window_.ScrollBoxLahendus;
    if (!area->widget()) {
        auto* holder = new QWidget();
        auto* layout = new QVBoxLayout(holder);
        // The stretch stays last and pushes the rows to the top.
        layout->addStretch(1);
        area->setWidget(holder);
    }
    return qobject_cast<QVBoxLayout*>(area->widget()->layout());
}

void TPlainTaskFrame::ShowStep(int32_t index, const TSolutionStep& step)
{
    // A step shown again replaces its old row instead of adding a second one, which is why
    // UpdateStep can simply call this.
    HideStep(index);
    QVBoxLayout* layout = StepsLayout();
    auto* row = new QWidget(window_.ScrollBoxLahendus->widget());
    auto* rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(4, 2, 4, 2);
    auto* caption = new QLabel(ToQString(step.InfoText()), row);
    caption->setObjectName("Caption");
    caption->setMinimumWidth(160);
    rowLayout->addWidget(caption);
    rowLayout->addWidget(new QLabel(ToQString(step.StartSign), row));
    auto* formula = ViewFormula(step.ExpressionText, row);
    rowLayout->addWidget(formula, 1);
    rowLayout->addWidget(new QLabel(ToQString(step.EndSign), row));
    // Keeps the row above the stretch: with two rows the count is 3, so index 5 goes in at 2.
    layout->insertWidget(std::min<int>(index, layout->count() - 1), row);
    row->show();
    steps_[index] = row;
}

void TPlainTaskFrame::UpdateStep(int32_t index, const TSolutionStep& step) { ShowStep(index, step); }

void TPlainTaskFrame::HideStep(int32_t index)
{
    auto found = steps_.find(index);
    if (found == steps_.end())
        return;
    delete found->second;
    steps_.erase(found);
}

}  // namespace kolvik
