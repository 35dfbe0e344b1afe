#pragma once
#include "Manifest.h"

#include <QByteArray>
#include <QImage>
#include <QList>

// Turns drawn pictures into file contents and writes them below a folder
// under their resource names.
namespace picturefiles {

// PNG for a .png name, the GIF animation (100 ms a frame) for a .gif name.
QByteArray encode(const PictureSpec& spec, const QList<QImage>& frames);

// Writes the bytes to folder/spec.path, making folders as needed; the file
// is replaced only once it is complete.
bool write(const QString& folder, const PictureSpec& spec, const QByteArray& bytes, QString* error);

} // namespace picturefiles
