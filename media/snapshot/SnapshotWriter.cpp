/*
 * Saves one decoded picture as a BMP or JPEG file. save checks the frame, then chooses the pixels,
 * converting YCbCr formats into a temporary buffer, and only then builds the name, opens the
 * folder and creates the file inside it. Other formats are written straight from the frame, so its
 * output must stay unchanged until save returns.
 */
#include "media/snapshot/SnapshotWriter.h"

#include "core/SessionGlobals.h"
#include "media/file/SafeFileCreate.h"
#include "media/picture/PictureConversion.h"
#include "media/snapshot/SnapshotFiles.h"
#include "media/stream/QBaseStream.h"

#include <cstring>
#include <fcntl.h>
#include <memory>
#include <new>
#include <unistd.h>

namespace {

constexpr int ServerNameSize = 256;
constexpr char TmpPrefix[] = "/tmp/";

// pixels points either into the frame or into converted, which owns the temporary copy and frees
// it when save returns.
struct Source {
    const unsigned char* pixels = nullptr;
    int bytesPerPixel = 0;
    std::unique_ptr<unsigned char[]> converted;
};

}

std::string SnapshotWriter::folder() const
{
    if (!m_folder.empty())
        return m_folder;
    std::unique_ptr<char[]> base(get_nvr_rec_folder());
    const char* address = base.get();
    // The prefix is taken off before cleaning, which would turn its slashes into "_": "/tmp/abc"
    // gives "/tmp/abc/record_nvr".
    if (std::strncmp(address, TmpPrefix, sizeof TmpPrefix - 1) == 0)
        address += sizeof TmpPrefix - 1;
    return TmpPrefix + SnapshotFiles::sanitizeComponent(address) + "/record_nvr";
}

void SnapshotWriter::saveSnapshot(const MediaFrameData& frame, QBaseStream& stream) { save(frame, stream.channelId()); }

int SnapshotWriter::save(const MediaFrameData& frame, int channel)
{
    const bool jpeg = m_type == JpegType;
    const int32_t format = frame.outputFormat;
    const uint32_t w = frame.header.width;
    const uint32_t h = frame.header.height;
    if (!PictureConversion::outputReadable(frame))
        return Dropped;
    Source source;
    switch (format) {
    case MediaOutputFormat::I420:
    case MediaOutputFormat::YUY2: {
        // The JPEG writer takes 24-bit BGR, while a BMP of these formats is stored with 16 bits
        // per pixel.
        source.bytesPerPixel = jpeg ? 3 : 2;
        source.converted.reset(new (std::nothrow) unsigned char[size_t(w) * h * size_t(source.bytesPerPixel)]);
        if (!source.converted)
            return Dropped;
        const bool converted = jpeg ? PictureConversion::toBgr24(format, frame.output, w, h, source.converted.get())
                                    : PictureConversion::toBgr555(format, frame.output, w, h, source.converted.get());
        if (!converted)
            return Dropped;
        source.pixels = source.converted.get();
        break;
    }
    case MediaOutputFormat::BGR24:
        source.pixels = frame.output;
        source.bytesPerPixel = 3;
        break;
    case MediaOutputFormat::Bits32:
    case MediaOutputFormat::RGB16:
        // The JPEG writer has no input for 16-bit or 32-bit pixels, so nothing is written.
        if (jpeg)
            return KeepPending;
        source.pixels = frame.output;
        source.bytesPerPixel = format == MediaOutputFormat::Bits32 ? 4 : 2;
        break;
    default:
        return Dropped;
    }

    const std::string where = folder();
    char recorder[ServerNameSize];
    Get_Server_Name(recorder, sizeof recorder);
    char path[SnapshotFiles::NameLimit + 1];
    GetSnapshotFilename(where.c_str(), recorder, channel, jpeg, path, sizeof path);
    // The path may have been cut to 255 characters. If the folder used them up, no file name is
    // left, and the offset used below would not point at one. From here on Saved is returned
    // whether or not a file results.
    if (std::strlen(path) <= where.size() + 1)
        return Saved;
    const int folderFd = SafeFileCreate::openOwnedFolder(where.c_str());
    if (folderFd < 0)
        return Saved;
    // The name is resolved against the opened folder, so only the part after the folder and its
    // slash is passed.
    const int fd = SafeFileCreate::createNewAt(folderFd, path + where.size() + 1, O_WRONLY, 0600);
    ::close(folderFd);
    if (fd < 0)
        return Saved;
    if (jpeg)
        SnapshotFiles::writeJpeg(fd, source.pixels, int(w), int(h));
    else
        SnapshotFiles::writeBmp(fd, source.pixels, int(w), int(h), 0, source.bytesPerPixel);
    ::close(fd);
    return Saved;
}
