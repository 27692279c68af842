/*
 * Shows one task as a word-wrapped label above a formula frame and marks it when it has a fault.
 * The public Record is the source of what is shown: after changing it directly, ShowRecord must be
 * called to refresh label, formula and size. Number, fault and active state are kept beside the
 * record and are not part of it.
 */
#include "teacher/TeacherTaskFrame.h"

#include <QLabel>
#include <QPainter>
#include <QPen>

#include <algorithm>

#include "editor/FormulaEditorWidget.h"
#include "files/ActionLog.h"
#include "files/ErrorsLog.h"
#include "workspace/QtText.h"

namespace kolvik {

namespace {
constexpr int kMargin = 4;
constexpr int kGap = 2;
}  // namespace

TFrameUlesanneListisOpetaja::TFrameUlesanneListisOpetaja(QWidget* parent) : QFrame(parent)
{
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    label_ = new QLabel(this);
    label_->setObjectName("LabelTekst");
    label_->setWordWrap(true);
    // Plain text keeps Qt from reading characters such as "<" in a task text as markup.
    label_->setTextFormat(Qt::PlainText);
    formula_ = new TFrameAvaldis(this);
    formula_->setObjectName("FrameAvaldis");
    formula_->SetEditMode(2);
}

void TFrameUlesanneListisOpetaja::SetNumber(int number)
{
    number_ = number;
    UpdateLabel();
}

void TFrameUlesanneListisOpetaja::SetTaskText(const std::string& text)
{
    // This changes the record itself, not just the label. The frame is not resized, so a text that
    // wraps to more lines needs FitWidth afterwards.
    Record.TaskText = text;
    UpdateLabel();
}

void TFrameUlesanneListisOpetaja::UpdateLabel()
{
    // Number 3 with the text "Simplify" shows as "3. Simplify"; zero and negative numbers give no
    // prefix.
    const QString prefix = number_ > 0 ? QString("%1. ").arg(number_) : QString();
    label_->setText(prefix + ToQString(Record.TaskText));
}

void TFrameUlesanneListisOpetaja::ShowRecord()
{
    UpdateLabel();
    formula_->SetText(Record.InitialExpression);  // a generated task's level mark "§n"
    formula_->SetCursorShown(false);  // a view: no caret until it has the focus
    formula_->RedrawDetached();
    // Fits again at the present width, because the label's wrapping and the formula's size may
    // both have changed.
    FitWidth(width());
}

void TFrameUlesanneListisOpetaja::FitWidth(int width)
{
    // The formula is never cut off: for a width of 200 the inner width is 192, but a formula 300
    // wide makes it 300 and the frame 308.
    const int inner = std::max(width - 2 * kMargin, formula_->width());
    // heightForWidth gives -1 when the height does not depend on the width; the size hint serves
    // then.
    const int labelHeight = label_->heightForWidth(inner) > 0 ? label_->heightForWidth(inner)
                                                              : label_->sizeHint().height();
    label_->setGeometry(kMargin, kMargin, inner, labelHeight);
    formula_->move(kMargin, kMargin + labelHeight + kGap);
    resize(inner + 2 * kMargin, kMargin + labelHeight + kGap + formula_->height() + kMargin);
}

void TFrameUlesanneListisOpetaja::SetFault(const std::string& message)
{
    if (fault_ == message)
        return;
    fault_ = message;
    QPalette palette = label_->palette();
    // Clearing the fault takes the text colour from the frame's own palette, as the label's may
    // still hold the red.
    palette.setColor(QPalette::WindowText, fault_.empty() ? this->palette().color(QPalette::WindowText) : Qt::red);
    label_->setPalette(palette);
    setToolTip(ToQString(fault_));
    update();
}

void TFrameUlesanneListisOpetaja::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    if (fault_.empty())
        return;
    QPainter painter(this);
    painter.setPen(QPen(Qt::red, 2));
    // The pen is 2 pixels wide and centred on the rectangle's edge, so the inset of 1 keeps the
    // whole border inside the frame.
    painter.drawRect(rect().adjusted(1, 1, -1, -1));
}

void TFrameUlesanneListisOpetaja::ActivateTask()
{
    // Opening a task for editing is logged as the student program logs
    // activating one.
    WriteErrorsLog(ActivateTaskLogText(Record.InitialExpression));
    active_ = true;
    formula_->SetActivated(true);
}

void TFrameUlesanneListisOpetaja::DeactivateTask()
{
    active_ = false;
    formula_->SetActivated(false);
}

}  // namespace kolvik
