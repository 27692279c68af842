#include "editor/ReportingScrollBox.h"

#include <QMouseEvent>
#include <QResizeEvent>
#include <QScrollBar>

#include <algorithm>

#include "editor/FormulaEditorWidget.h"

namespace kolvik {

TMyScrollBox::TMyScrollBox(QWidget* parent) : QScrollArea(parent)
{
    setWidgetResizable(false);
    // The box is no stop of the keyboard (it shows no focus): Tab goes
    // straight to what it holds.
    setFocusPolicy(Qt::NoFocus);
    auto* content = new QWidget;
    content->resize(1, 1);
    setWidget(content);
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        if (OnHScroll) {
            OnHScroll(this);
        }
        AlignFrames();
    });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        if (OnVScroll) {
            OnVScroll(this);
        }
        AlignFrames();
    });
}

void TMyScrollBox::FitContent(int margin)
{
    QWidget* content = widget();
    int width = 1;
    int height = 1;
    for (const QWidget* child : content->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isHidden()) {
            width = std::max(width, child->geometry().right() + 1 + margin);
            height = std::max(height, child->geometry().bottom() + 1 + margin);
        }
    }
    if (content->size() != QSize(width, height)) {
        content->resize(width, height);
    }
}

void TMyScrollBox::AlignFrames()
{
    for (TFrameAvaldis* frame : widget()->findChildren<TFrameAvaldis*>()) {
        frame->AlignNupud();
    }
}

void TMyScrollBox::GiveClicksTo(TFrameAvaldis* frame)
{
    clickTarget_ = frame;
    viewport()->installEventFilter(this);
    widget()->installEventFilter(this);
}

bool TMyScrollBox::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress && !clickTarget_.isNull() &&
        (watched == viewport() || watched == widget()) &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        clickTarget_->FocusAtEnd();
    }
    return QScrollArea::eventFilter(watched, event);
}

TMyScrollBox* TMyScrollBox::Enclosing(const QWidget* widget)
{
    for (QWidget* w = widget != nullptr ? widget->parentWidget() : nullptr; w != nullptr; w = w->parentWidget()) {
        if (auto* box = qobject_cast<TMyScrollBox*>(w)) {
            return box;
        }
    }
    return nullptr;
}

void TMyScrollBox::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    AlignFrames();
}

}  // namespace kolvik
