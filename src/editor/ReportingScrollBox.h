#pragma once

#include <QScrollArea>

#include <functional>

namespace kolvik {

// The scroll box that formula editors are placed in. It reports its
// horizontal and vertical scrolling, and after every scroll and resize it
// keeps the button panel of each editor inside it at the visible left edge,
// so the buttons stay in view while a wide formula is scrolled sideways.
// The editors go into the box's content widget (ContentWidget()).
class TMyScrollBox : public QScrollArea {
    Q_OBJECT

public:
    explicit TMyScrollBox(QWidget* parent = nullptr);

    // The widget the editors are placed on; it grows with what it holds.
    QWidget* ContentWidget() const { return widget(); }
    // Sizes the content widget to hold its children with the given margin
    // to their right and below them.
    void FitContent(int margin = 0);
    // Every editor inside the box aligns its button panel.
    void AlignFrames();

    // A press of the left button on the box's empty area (the content widget,
    // the view around it and whatever of the editors' own background a press
    // passes on) calls action once. For a box that holds one editor to type
    // in: the action gives the editor the keyboard with the caret at its end
    // (TFrameAvaldis::FocusAtEnd).
    void GiveClicksTo(std::function<void()> action);

    // The box that a widget lies in, walking up from its parent; null when none.
    static TMyScrollBox* Enclosing(const QWidget* widget);

    // Events fired after the box scrolled; unassigned events are skipped.
    std::function<void(TMyScrollBox*)> OnHScroll;
    std::function<void(TMyScrollBox*)> OnVScroll;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> clickAction_;
};

}  // namespace kolvik
