/*
 * Measures the text and drops the font by one point at a time until it fits; a font sized in
 * pixels reports -1 points and comes back unchanged.
 */
#include "widgets/panel/FittedFont.h"

#include <QFontMetrics>

QFont fittedFont(const QFont& font, const QString& text, int width, int minimumPoints)
{
    QFont fitted = font;
    for (int points = font.pointSize(); points > minimumPoints; --points) {
        if (QFontMetrics(fitted).horizontalAdvance(text) <= width)
            break;
        fitted.setPointSize(points - 1);
    }
    return fitted;
}
