#pragma once
#include "Manifest.h"

#include <QImage>
#include <QList>

// The drawers the manifest names. Each draws one manifest line; the argument
// says which variant. A drawer returns an empty list for an argument it does
// not know.
namespace drawers {

QImage blankPicture(const PictureEntry& entry);

QList<QImage> cursor(const PictureEntry& entry);
QList<QImage> titleIcon(const PictureEntry& entry);
QList<QImage> buttonStrip(const PictureEntry& entry);
QList<QImage> panel(const PictureEntry& entry);
QList<QImage> padSkin(const PictureEntry& entry);
QList<QImage> logo(const PictureEntry& entry);
QList<QImage> treeIcon(const PictureEntry& entry);
QList<QImage> dragTile(const PictureEntry& entry);
QList<QImage> warning(const PictureEntry& entry);
QList<QImage> speedScale(const PictureEntry& entry);
QList<QImage> spinner(const PictureEntry& entry);
QList<QImage> loginBackground(const PictureEntry& entry);
QList<QImage> transparent(const PictureEntry& entry);
QList<QImage> textButton(const PictureEntry& entry);
QList<QImage> setButton(const PictureEntry& entry);
QList<QImage> checkBox(const PictureEntry& entry);
QList<QImage> arrow(const PictureEntry& entry);
QList<QImage> key(const PictureEntry& entry);
QList<QImage> glyphKey(const PictureEntry& entry);
QList<QImage> padKey(const PictureEntry& entry);

}  // namespace drawers
