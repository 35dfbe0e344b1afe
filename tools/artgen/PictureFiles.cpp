/*
 * Encodes drawn frames in memory and stores the bytes on disk as a separate step, so a caller can
 * tell a failed encoding (empty bytes) from a failed write (false plus an error text).
 */
#include "PictureFiles.h"

#include "GifWriter.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>

namespace picturefiles {

QByteArray encode(const PictureEntry& entry, const QList<QImage>& frames)
{
    if (frames.isEmpty())
        return {};
    if (entry.isAnimation())
        return encodeGifAnimation(frames, 10);
    // A still picture uses only the first frame; further frames are ignored.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(frames.first().convertToFormat(QImage::Format_ARGB32)))
        return {};
    return bytes;
}

bool write(const QString& folder, const PictureEntry& entry, const QByteArray& bytes, QString* error)
{
    const QString fileName = QDir(folder).filePath(entry.path);
    if (!QDir().mkpath(QFileInfo(fileName).absolutePath())) {
        *error = QStringLiteral("cannot make the folder of %1").arg(fileName);
        return false;
    }
    QSaveFile file(fileName);
    // The tests run in this order so that commit() is reached only after a full write. Without a
    // commit, QSaveFile drops its temporary file.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        *error = QStringLiteral("cannot write %1: %2").arg(fileName, file.errorString());
        return false;
    }
    return true;
}

}  // namespace picturefiles
