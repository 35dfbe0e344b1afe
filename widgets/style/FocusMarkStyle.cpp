/*
 * Passes drawing through to a private copy of the application's style, except for the focus
 * rectangle.
 */
#include "widgets/style/FocusMarkStyle.h"

#include "widgets/style/FocusMark.h"
#include "widgets/style/StyleByName.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOption>

// QProxyStyle takes ownership of its base style, so it gets a new instance, not the application's
// own.
FocusMarkStyle::FocusMarkStyle() : QProxyStyle(createStyleByName(QApplication::style()->name().toLatin1().constData()))
{
}

void FocusMarkStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                   const QWidget* widget) const
{
    if (element == PE_FrameFocusRect && option && painter) {
        // Without focus nothing is drawn, and the base style is still skipped.
        if (option->state & State_HasFocus)
            FocusMark::draw(*painter, option->rect);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}
