#pragma once
#include "Manifest.h"

#include <QByteArray>
#include <QImage>
#include <QList>

// Turns drawn pictures into file contents and writes them below a folder
// under their resource names.
namespace picturefiles {

// PNG for a .png name, the GIF animation (100 ms a frame) for a .gif name.
QByteArray encode(const PictureEntry& entry, const QList<QImage>& frames);

// Writes the bytes to folder/entry.path, making folders as needed; the file
// is replaced only once it is complete.
bool write(const QString& folder, const PictureEntry& entry, const QByteArray& bytes, QString* error);

}  // namespace picturefiles
