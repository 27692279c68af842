#include "editor/ReportingScrollBox.h"

#include <QMouseEvent>
#include <QResizeEvent>
#include <QScrollBar>

#include <algorithm>
#include <utility>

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

void TMyScrollBox::GiveClicksTo(std::function<void()> action)
{
    clickAction_ = std::move(action);
    // A press the content widget or an editor does not take goes on to the
    // parent up to the view, so the view's filter alone sees each press once.
    viewport()->installEventFilter(this);
}

bool TMyScrollBox::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress && clickAction_ && watched == viewport() &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        clickAction_();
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
