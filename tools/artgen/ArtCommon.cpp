#include "Drawers.h"

namespace drawers {

QImage blankPicture(const PictureSpec& spec)
{
    QImage image(spec.width(), spec.height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QList<QImage> transparent(const PictureSpec& spec)
{
    return {blankPicture(spec)};
}

} // namespace drawers
