#pragma once
#include "Manifest.h"

#include <QImage>
#include <QList>

// The drawers the manifest names. Each draws one manifest line; the argument
// says which variant. A drawer returns an empty list for an argument it does
// not know.
namespace drawers {

QImage blankPicture(const PictureSpec& spec);

QList<QImage> cursor(const PictureSpec& spec);
QList<QImage> titleIcon(const PictureSpec& spec);
QList<QImage> buttonStrip(const PictureSpec& spec);
QList<QImage> panel(const PictureSpec& spec);
QList<QImage> padSkin(const PictureSpec& spec);
QList<QImage> logo(const PictureSpec& spec);
QList<QImage> treeIcon(const PictureSpec& spec);
QList<QImage> dragTile(const PictureSpec& spec);
QList<QImage> warning(const PictureSpec& spec);
QList<QImage> speedScale(const PictureSpec& spec);
QList<QImage> spinner(const PictureSpec& spec);
QList<QImage> loginBackground(const PictureSpec& spec);
QList<QImage> transparent(const PictureSpec& spec);
QList<QImage> textButton(const PictureSpec& spec);
QList<QImage> setButton(const PictureSpec& spec);
QList<QImage> checkBox(const PictureSpec& spec);
QList<QImage> arrow(const PictureSpec& spec);
QList<QImage> key(const PictureSpec& spec);
QList<QImage> glyphKey(const PictureSpec& spec);
QList<QImage> padKey(const PictureSpec& spec);

} // namespace drawers
