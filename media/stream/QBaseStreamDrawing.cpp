// The stream base's drawing: a decoded picture into the bound tile (with
// deinterlacing and the snapshot it may ask for), the output buffers sized
// for it, and the digital zoom of the stream's pictures.

#include "media/stream/QBaseStream.h"

#include "core/DebugLog.h"
#include "media/frame/MediaFrame.h"
#include "media/picture/Deinterlace.h"
#include "media/snapshot/SnapshotSink.h"
#include "media/stream/MediaServices.h"
#include "media/stream/MyVideoUpdateEvent.h"
#include "media/stream/StreamBaseFacts.h"
#include "media/stream/VideoTileSink.h"

#include <QCoreApplication>

#include <algorithm>

using streambase::elapsedUs;
using streambase::MaxBytesPerPixel;

void QBaseStream::doSnapshot(MediaFrameData* frame)
{
    // The exchange clears the request as it reads it, so one request gives one snapshot however
    // many pictures follow. takeSnapshotDone is emitted even when no sink is there, so whoever
    // waits for it is not left hanging.
    if (!m_snapshotRequested.exchange(false))
        return;
    if (SnapshotSink* sink = MediaServices::snapshotSink())
        sink->saveSnapshot(*frame, *this);
    emit takeSnapshotDone();
}

QRect QBaseStream::tileRect() const
{
    // Callers must not hold m_tileLock already. With no tile the rectangle is empty, so its width
    // and height count as 0 in the sizes worked out from it.
    std::lock_guard<std::mutex> locker(m_tileLock);
    VideoTileSink* tile = m_tile;
    return tile ? tile->pictureRect() : QRect();
}

void QBaseStream::drawOnTile(const LastPicture& picture)
{
    // The lock is held through display, so a thread that needs m_tileLock to change the tile waits
    // until the picture is drawn. A redraw comes here with m_lastPictureLock held: take that lock
    // before this one, never the other way round.
    std::lock_guard<std::mutex> locker(m_tileLock);
    VideoTileSink* tile = m_tile;
    if (!tile || !m_enabled)
        return;
    const uint32_t start = GetTimer();
    tile->display(picture.format, picture.width, picture.height, picture.picture, picture.timeStamp,
                  picture.channelName);
    drawTimeUs += elapsedUs(start);
    ++framesDrawn;
}

void QBaseStream::displayVideo(MediaFrameData* frame, QBaseStream*, bool redraw)
{
    if (frame) {
        LastPicture picture;
        picture.format = frame->outputFormat;
        picture.width = int(frame->header.width);
        picture.height = int(frame->header.height);
        picture.picture = frame->output;
        picture.timeStamp = frame->header.timeStamp;
        MediaFrame::channelName(*frame, picture.channelName);
        drawOnTile(picture);
        std::lock_guard<std::mutex> locker(m_lastPictureLock);
        // Only the pointer to the pixels is kept, not a copy. It stays usable because
        // setVideoOutputBuffer clears it under the same lock before it reallocates the buffers.
        m_lastPicture = picture;
    } else {
        // Without a frame the remembered picture is drawn again. A stream that is not connected
        // does so only when redraw is true, and otherwise leaves before any update is posted.
        if (!redraw && m_connectionStatus != Connected)
            return;
        // Held while drawing, so the buffers cannot be reallocated under it.
        std::lock_guard<std::mutex> locker(m_lastPictureLock);
        if (m_lastPicture.picture)
            drawOnTile(m_lastPicture);
    }
    // One update waiting in the GUI thread's queue serves every picture shown
    // before it is handled; a connected stream with nothing left for
    // postDecode to do is not told at all.
    const bool wanted = m_pictureNoticeWanted || m_connectionStatus != Connected;
    // The flag is touched only when a notice is wanted. Whoever finds it already set posts
    // nothing, as an update is still on its way.
    if (wanted && !m_updatePosted.exchange(true)) {
        auto* update = new MyVideoUpdateEvent(this);
        ThreadHandOver::release(update);
        // postEvent takes ownership of the event, so it must be on the heap and is not deleted
        // here.
        QCoreApplication::postEvent(this, update);
    }
}

int QBaseStream::setVideoOutputBuffer(unsigned width, unsigned height, QBaseStream*)
{
    const QRect view = tileRect();
    // Each side takes the larger of picture and tile: a 704x576 picture in a 1920x1080 tile gets
    // room for 1920x1080 pixels. A negative view size is raised to 0 first, as it would become a
    // huge number when made a size_t.
    const size_t w = std::max<size_t>(width, size_t(std::max(view.width(), 0)));
    const size_t h = std::max<size_t>(height, size_t(std::max(view.height(), 0)));
    std::lock_guard<std::mutex> queueLocker(m_queueMutex);
    std::lock_guard<std::mutex> pictureLocker(m_lastPictureLock);
    // Forgotten before the reallocation, since it may point into the old buffers. Until the next
    // picture is shown, a redraw finds null and draws nothing.
    m_lastPicture.picture = nullptr;
    return m_buffers.reallocate(w * h * MaxBytesPerPixel) ? 0 : -1;
}

int QBaseStream::doDeinterlace(MediaFrameData* frame, QBaseStream*)
{
    if (!deinterlace || !m_tile)
        return -1;
    const long width = long(frame->header.width);
    // Bytes from one row to the next, without padding: a 704 pixel wide picture gives 2112 for
    // BGR24, 2816 for 32 bits and 1408 for the 16-bit formats.
    long rowBytes = 0;
    switch (frame->outputFormat) {
    case MediaOutputFormat::BGR24:
        rowBytes = width * 3;
        break;
    case MediaOutputFormat::Bits32:
        rowBytes = width * 4;
        break;
    case MediaOutputFormat::RGB16:
    case MediaOutputFormat::YUY2:
        rowBytes = width * 2;
        break;
    case MediaOutputFormat::I420:
        rowBytes = width;  // the luma plane only
        break;
    default:
        return -1;
    }
    // When zoomed in, only the zoom rectangle's lines fill the tile, so its height is compared and
    // not the whole picture's.
    const int sourceHeight = m_zoom.level() > 0 ? m_zoom.zoomRect().height() : int(frame->header.height);
    const int shownHeight = tileRect().height();
    // Filter B is used when the lines are stretched to more than twice their number: 288 source
    // lines in a tile 576 high still take filter A, in one 600 high filter B. The filter itself
    // runs over the full picture in place.
    if (2 * sourceHeight >= shownHeight)
        DeinterlaceFilterA(width, long(frame->header.height), rowBytes, frame->output);
    else
        DeinterlaceFilterB(width, long(frame->header.height), rowBytes, frame->output);
    return 0;
}

void QBaseStream::enableDigitalZoom(bool on) { m_zoom.setEnabled(on); }

void QBaseStream::dZZoom(int steps)
{
    if (!m_tile || !m_zoom.enabled())
        return;
    m_zoom.zoom(steps, tileRect());
}

void QBaseStream::dZMoveToPicPos(QPoint picturePoint)
{
    if (!m_tile || !m_zoom.enabled())
        return;
    m_zoom.moveToPicPos(picturePoint, true);
}

int QBaseStream::dZTouchAndGo(QPoint viewPoint)
{
    if (!m_tile)
        return 0;
    return m_zoom.touchAndGo(viewPoint, tileRect());
}

int QBaseStream::dZDragMove(bool start, QPoint viewPoint)
{
    // A start is answered with 1 even when zoom is off or no tile is bound. Only a later move
    // gives 0, and only a move that was carried out draws the picture again.
    if (!m_tile || !m_zoom.enabled())
        return start ? 1 : 0;
    m_zoom.dragMove(start, viewPoint, tileRect());
    if (start)
        return 1;
    displayVideo(nullptr, this, false);
    return 0;
}

int QBaseStream::dZPTZFunction(int command)
{
    if (!m_tile)
        return DigitalZoom::RightTop;
    // The pad's code is returned whether or not a redraw follows; without a tile the answer is
    // RightTop.
    const DigitalZoom::PadResult result = m_zoom.padCommand(command, tileRect());
    if (result.redraw)
        displayVideo(nullptr, this, false);
    return result.code;
}

QPoint QBaseStream::getPicPosViaViewPos(QPoint viewPoint)
{
    if (!m_tile)
        return QPoint(0, 0);
    return m_zoom.picturePosition(viewPoint, tileRect());
}

int QBaseStream::checkDZRectPos() { return m_zoom.check(m_tile != nullptr); }

int QBaseStream::checkDZRectPos(QRect& r, bool) { return m_zoom.check(r, m_tile != nullptr); }
