// The busy animation: eight dots on a ring, the lit one moving clockwise and
// leaving a fading trail. Colours are solid so the GIF needs no blending.
#include "Drawers.h"
#include "Palette.h"

#include <QPainter>
#include <QtMath>

namespace drawers {

QList<QImage> spinner(const PictureEntry& entry)
{
    const int dots = 8;
    const QColor lit = palette::orange();
    const QColor rest(150, 156, 164);
    QList<QImage> frames;
    for (int frame = 0; frame < entry.frames; ++frame) {
        QImage image = blankPicture(entry);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(Qt::NoPen);
        const QPointF centre(entry.width() / 2.0, entry.height / 2.0);
        const qreal ring = qMin(entry.width(), entry.height) * 0.34;
        const qreal dotRadius = qMin(entry.width(), entry.height) * 0.1;
        for (int d = 0; d < dots; ++d) {
            const int age = ((frame * dots / entry.frames) - d + dots) % dots;
            const qreal t = qMin(1.0, age / 3.0);
            const QColor colour = QColor::fromRgbF(lit.redF() + (rest.redF() - lit.redF()) * t,
                                                   lit.greenF() + (rest.greenF() - lit.greenF()) * t,
                                                   lit.blueF() + (rest.blueF() - lit.blueF()) * t);
            const qreal angle = qDegreesToRadians(-90.0 + d * 360.0 / dots);
            p.setBrush(colour);
            p.drawEllipse(centre + QPointF(qCos(angle), qSin(angle)) * ring, dotRadius, dotRadius);
        }
        frames.append(image);
    }
    return frames;
}

}  // namespace drawers
