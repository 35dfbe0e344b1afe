#pragma once
#include "Manifest.h"

#include <QImage>
#include <QList>

// One review picture of every picture with its name, on a chequered ground
// so transparent parts show. Large pictures are scaled down to fit a cell,
// small ones enlarged; title-bar icons sit on their bar's colour.
QImage drawContactSheet(const QList<PictureEntry>& entries, const QList<QImage>& pictures);
