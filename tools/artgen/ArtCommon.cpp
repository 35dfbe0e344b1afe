/*
 * Makes fully transparent pictures in an entry's listed size, as a canvas or a finished frame.
 */
#include "Drawers.h"

namespace drawers {

QImage blankPicture(const PictureEntry& entry)
{
    QImage image(entry.width(), entry.height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QList<QImage> transparent(const PictureEntry& entry) { return {blankPicture(entry)}; }

}  // namespace drawers
