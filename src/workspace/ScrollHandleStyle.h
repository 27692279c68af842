#pragma once

#include <QProxyStyle>

class QAbstractScrollArea;

namespace kolvik {

// A scroll bar whose handle stands out from its groove at any length. The
// common desktop style draws the handle lighter than the groove: when a box's
// content is only a little taller than the box, the handle fills nearly the
// whole groove and the short grey rest of the groove reads as the handle,
// moving against the content. Here the groove and the arrows stay the
// application style's, and the handle is drawn darker than the groove, with
// a border, darker still while the pointer is on it or it is dragged.
class TScrollHandleStyle : public QProxyStyle {
    Q_OBJECT

public:
    // Follows the application's style for everything but the handle.
    TScrollHandleStyle();

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;

    // The box's two scroll bars take the style; it lives as long as the box.
    static void UseFor(QAbstractScrollArea& box);
};

}  // namespace kolvik
