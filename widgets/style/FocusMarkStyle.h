#pragma once
#include <QProxyStyle>

// The application's style with a focus rectangle that always shows: the
// toolkit's styles draw it only after the focus was moved with Tab, while
// the program moves the focus with the arrow keys and on its own (a box
// that opens focuses its button). The rectangle becomes the program's
// focus mark (FocusMark). Widgets share the one of SharedStyles::focusMark.
class FocusMarkStyle : public QProxyStyle {
    Q_OBJECT
public:
    FocusMarkStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
};
