/*
 * Paints a scroll bar in two passes: the application's style draws everything except the handle,
 * then the handle is painted over it as a rounded, bordered rectangle in a shade taken from the
 * palette's button colour. Other controls, and bars drawn without a handle, go to the base style
 * as they come. UseFor gives one style object to both bars of a box.
 */
#include "workspace/ScrollHandleStyle.h"

#include <QAbstractScrollArea>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionSlider>

namespace kolvik {

TScrollHandleStyle::TScrollHandleStyle() : QProxyStyle(static_cast<QStyle*>(nullptr)) {}

void TScrollHandleStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                            QPainter* painter, const QWidget* widget) const
{
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (control != CC_ScrollBar || bar == nullptr || (bar->subControls & SC_ScrollBarSlider) == 0) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    // The option is const, and the original is still needed below for the handle's place and the
    // pointer's state, so the handle is masked out in a copy.
    QStyleOptionSlider rest(*bar);
    rest.subControls &= ~SC_ScrollBarSlider;
    QProxyStyle::drawComplexControl(control, &rest, painter, widget);
    if (bar->maximum == bar->minimum)
        return;  // nothing to scroll: no handle

    const QRect handle = subControlRect(CC_ScrollBar, bar, SC_ScrollBarSlider, widget).adjusted(1, 1, -1, -1);
    if (handle.isEmpty())
        return;
    const QColor button = bar->palette.color(QPalette::Button);
    int shade = 140;  // the groove is the button colour a little darker
    if ((bar->state & State_Enabled) == 0)
        shade = 115;
    else if ((bar->activeSubControls & SC_ScrollBarSlider) != 0 &&
             (bar->state & (State_MouseOver | State_Sunken)) != 0)
        shade = 165;
    // darker divides the colour's value by shade/100: a grey of 210 becomes 150 at 140, and its
    // border, darker again by 125, 120.
    const QColor fill = button.darker(shade);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(fill.darker(125));
    painter->setBrush(fill);
    // The half pixel centres the one-pixel border on whole pixels, so antialiasing does not smear
    // it over two.
    painter->drawRoundedRect(QRectF(handle).adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
    painter->restore();
}

void TScrollHandleStyle::UseFor(QAbstractScrollArea& box)
{
    if (qobject_cast<TScrollHandleStyle*>(box.verticalScrollBar()->style()) != nullptr)
        return;
    // A child of the box: the bars, made before it, go before it.
    auto* style = new TScrollHandleStyle;
    // setStyle takes no ownership, hence the parent.
    style->setParent(&box);
    box.verticalScrollBar()->setStyle(style);
    box.horizontalScrollBar()->setStyle(style);
}

}  // namespace kolvik
