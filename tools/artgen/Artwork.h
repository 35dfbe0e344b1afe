#pragma once
#include "Manifest.h"

#include <QImage>
#include <QList>

// Draws the pictures of the manifest. A PNG comes back as one image (a strip
// holds all its frames side by side); the animation comes back frame by frame.
namespace artwork {

QList<QImage> draw(const PictureEntry& entry, QString* error);
bool knowsDrawer(const QString& drawer);

}  // namespace artwork
