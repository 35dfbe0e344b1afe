/*
 * Keeps design geometry and fonts by object name and works out real ones from them for a given
 * screen. Widgets are recorded first, then apply or applyCentring sets them. Both start from the
 * stored values, not the current ones, so repeated calls do not add up rounding or shifts.
 */
#include "widgets/style/DesignScaler.h"

#include <QWidget>
#include <cmath>

int DesignScaler::roundScaled(int value, float factor) { return int(std::lround(float(value) * factor)); }

// On a 1280x720 screen both factors are 2/3, so a width of 491 becomes 327.
QRect DesignScaler::scaleRect(const QRect& rect, QSize screen)
{
    const float sx = factorX(screen);
    const float sy = factorY(screen);
    return QRect(roundScaled(rect.x(), sx), roundScaled(rect.y(), sy), roundScaled(rect.width(), sx),
                 roundScaled(rect.height(), sy));
}

QFont DesignScaler::scaleFont(const QFont& font, QSize screen)
{
    QFont scaled(font);
    // A font sized in pixels reports -1 points and is left alone; the lower limit of 1 keeps a
    // tiny font valid for setPointSize.
    if (font.pointSize() > 0)
        scaled.setPointSize(qMax(1, roundScaled(font.pointSize(), factorX(screen))));
    return scaled;
}

QSize DesignScaler::scaleSizeTruncated(QSize size, QSize screen)
{
    return QSize(int(float(size.width()) * factorX(screen)), int(float(size.height()) * factorY(screen)));
}

// Names must be unique among recorded widgets, since a second one with the same name overwrites
// the first one's values. The pointers are not owned and must stay valid for apply.
void DesignScaler::record(QWidget* widget)
{
    m_widgets.append(widget);
    m_geometries.insert(widget->objectName(), widget->geometry());
    m_fonts.insert(widget->objectName(), widget->font());
}

void DesignScaler::setDesignGeometry(const QString& objectName, const QRect& geometry)
{
    if (m_geometries.contains(objectName))
        m_geometries.insert(objectName, geometry);
}

void DesignScaler::apply(QSize screen, QPoint shiftOnLargerScreen) const
{
    const bool smaller = isSmallerThanDesign(screen);
    for (QWidget* widget : m_widgets) {
        const QRect design = m_geometries.value(widget->objectName());
        const QFont font = m_fonts.value(widget->objectName());
        if (smaller) {
            widget->setGeometry(scaleRect(design, screen));
            widget->setFont(scaleFont(font, screen));
        } else {
            widget->setGeometry(design.translated(shiftOnLargerScreen));
            widget->setFont(font);
        }
    }
}

QPoint DesignScaler::centringShift(QSize screen)
{
    // A 2560x1024 screen is larger in width but smaller in height; it counts as smaller, gets
    // scaled and is not centred. A 2560x1440 screen gives (320, 180).
    if (isSmallerThanDesign(screen) || !isLargerThanDesign(screen))
        return QPoint();
    return QPoint((screen.width() - kDesignWidth) / 2, (screen.height() - kDesignHeight) / 2);
}

void DesignScaler::applyCentring(QSize screen, QWidget* centred) const
{
    apply(screen);
    const QPoint shift = centringShift(screen);
    if (centred && !shift.isNull() && m_widgets.contains(centred))
        centred->move(m_geometries.value(centred->objectName()).topLeft() + shift);
}
