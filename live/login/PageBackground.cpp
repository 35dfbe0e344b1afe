#include "live/login/PageBackground.h"

#include <QImage>
#include <QPainter>

void PageBackground::take()
{
    if (held())
        return;
    // QPixmap::load would put the picture in the pixmap cache as well.
    m_picture = QPixmap::fromImage(QImage(m_path));
}

void PageBackground::paint(QPainter& painter, const QRect& target) const
{
    if (held())
        painter.drawPixmap(target, m_picture);
}
