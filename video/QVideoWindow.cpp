/*
 * Holds a tile's placement and drawing state and passes what concerns the channel on to the bound
 * stream. init makes the painter and setGeometry the canvas; no picture is drawn until both exist.
 * A new placement or a relayout request sets m_layoutPending, so the next picture is laid out
 * before it is drawn. Rectangles are kept in the owner's coordinates while the painter's
 * destination is in the canvas's own, so the tile's origin is taken off on the way there. Calls
 * meant for the stream load its atomic pointer and, with nothing bound, do nothing or return a
 * fixed value.
 */
#include "video/QVideoWindow.h"

#include "core/DebugLog.h"
#include "media/stream/LiveTileStream.h"
#include "media/stream/PlaybackTileStream.h"
#include "media/stream/QBaseStream.h"
#include "video/QXvVideoEngine.h"
#include "video/TileCanvasImage.h"

#include <QWidget>

#include <new>

namespace {

// Keeps the font sizes even, as both bases are: q = 3 gives 12 + 3 + 1 = 16. The remainder of a
// negative odd q is -1, which also counts as odd, so q = -1 gives 12.
int plusOneWhenOdd(int base, int q) { return base + q + (q % 2 != 0 ? 1 : 0); }

// An owner 1920 wide gives 1792 / 896 = 2 and so size 14; without an owner the width is 0, the
// quotient -2 and the size 10.
int titleFontSizeFor(int ownerWidth) { return plusOneWhenOdd(12, (2 * ownerWidth - 2048) / 896); }

// A tile 183 wide gets 14, one 1920 wide 14 + 42 = 56, and one 100 wide, whose quotient is -2,
// gets 12.
int statusFontSizeFor(int tileWidth) { return plusOneWhenOdd(14, (42 * tileWidth - 7686) / 1737); }

}

QVideoWindow::QVideoWindow(QWidget* owner, int mode)
    : QObject(nullptr), m_mode(mode), m_titleFontSize(titleFontSizeFor(owner ? owner->width() : 0)), m_owner(owner)
{
}

QVideoWindow::~QVideoWindow()
{
    // A stream still bound to this tile must not draw into it any more;
    // unbinding waits for a picture its decoding thread is drawing here.
    QBaseStream* stream = m_stream;
    // The stream may have been bound to another tile since; that binding must stay.
    if (stream && stream->videoWin() == this)
        stream->setVideoWin(nullptr);
}

// Clears the pointer only while it still names this stream, in one atomic step, so a late call for
// a stream already replaced by setStream leaves the new one bound.
void QVideoWindow::streamUnbound(QBaseStream* stream)
{
    QBaseStream* expected = stream;
    m_stream.compare_exchange_strong(expected, nullptr);
}

int QVideoWindow::init()
{
    // The nothrow form gives null instead of an exception, which is what the test below relies on.
    // A tile placed before this point has told the painter nothing of its video area; the next
    // placement or layout pass does.
    m_painter.reset(new (std::nothrow) QXvVideoEngine);
    if (!m_painter)
        return -1;
    return m_painter->init();
}

void QVideoWindow::setGeometry(int x, int y, int width, int height)
{
    QMutexLocker locker(&m_mutex);
    // A held canvas shows the tile as it was before, and the next paint would put it at the new
    // place. If it becomes the spare here, a change of size clears that spare as well.
    dropHeldPictureLocked();
    if (width != m_width || height != m_height || m_canvas.isNull()) {
        m_canvas = QImage();
        m_spare = QImage();
        if (width > 0 && height > 0) {
            m_canvas = newTileCanvas(QSize(width, height));
            if (m_canvas.isNull())
                DebugOutput("setGeometry--no canvas for a tile of %dx%d\n", width, height);
        }
        // A picture may just now be being scaled into a spare that matched the old canvas. Should
        // the new canvas have the same size, as after releaseCanvas, marking the whole tile as
        // drawn makes display copy in everything around that picture.
        m_drawnSinceSpare = QRect(0, 0, width, height);
    }
    m_x = x;
    m_y = y;
    m_width = width;
    m_height = height;
    // A tile of 640x480 at (100, 50) has its video area at (104, 79), 632 wide and 480 - 29 - 4 =
    // 447 high. A tile smaller than its borders gets a negative size here, which makes an empty
    // picture rectangle, so display draws nothing.
    m_videoX = x + Margin;
    m_videoY = y + TitleBarRows;
    m_videoWidth = width - 2 * Margin;
    m_videoHeight = height - TitleBarRows - Margin;
    wholeAreaForPictureLocked();
    m_titleRect = QRect(QPoint(x, y), QPoint(x + width - 1, y + TitleBarRows - 1));
    m_statusFontSize = statusFontSizeFor(width);
    m_layoutPending = true;
}

void QVideoWindow::releaseCanvas()
{
    QMutexLocker locker(&m_mutex);
    m_canvas = QImage();
    m_spare = QImage();
    // Comes after the canvas is cleared: keepSpareLocked takes only an image of the canvas's size,
    // so the held one is let go instead of becoming a spare again.
    dropHeldPictureLocked();
}

// The picture takes the whole video area.
void QVideoWindow::wholeAreaForPictureLocked()
{
    if (m_painter) {
        QMutexLocker engine(&m_engineMutex);
        m_painter->setDstStartPoint(unsigned(m_videoX - m_x), unsigned(m_videoY - m_y));
        // A negative size turned into unsigned would become a huge one, hence the lower bound of
        // zero.
        m_painter->setDstSize(unsigned(qMax(m_videoWidth, 0)), unsigned(qMax(m_videoHeight, 0)));
    }
    m_pictureRect = QRect(m_videoX, m_videoY, m_videoWidth, m_videoHeight);
}

void QVideoWindow::setStream(QBaseStream* stream)
{
    // A stream stays bound to at most one tile and a tile knows only a live
    // stream: the stream this tile showed before stops drawing into it.
    QBaseStream* previous = m_stream.exchange(stream);
    if (previous && previous != stream && previous->videoWin() == this)
        previous->setVideoWin(nullptr);
    if (!stream)
        return;
    stream->setVideoWin(this);
    if (!stream->keepOriginalSize && !stream->keepAspectRatio) {
        QMutexLocker locker(&m_mutex);
        wholeAreaForPictureLocked();
    }
    if (!stream->listed && stream->highlight) {
        DebugOutput("setStream--isHighlightEnable=%d\n", int(stream->highlight.load()));
        // Called before m_mutex is taken, since it may lock that mutex itself in
        // wholeAreaIfLastOptionOff and a QMutex is not recursive: the thread would wait for
        // itself.
        setHighlightEnable(false);
        QMutexLocker locker(&m_mutex);
        if (m_shown) {
            m_highlightRed = false;
            m_layoutPending = true;
        }
        m_highlightRed = false;
    }
    if (LiveTileStream* live = liveStream())
        live->selectStream(m_videoWidth, m_videoHeight, m_layoutIndex == 0);
}

LiveTileStream* QVideoWindow::liveStream() const
{
    // The mode is tested before the type, so a playback tile gets null whatever stream it shows.
    // Callers treat null as having no live stream and use their fallback.
    if (m_mode != LiveMode)
        return nullptr;
    return dynamic_cast<LiveTileStream*>(m_stream.load());
}

PlaybackTileStream* QVideoWindow::playbackStream() const
{
    if (m_mode != PlaybackMode)
        return nullptr;
    return dynamic_cast<PlaybackTileStream*>(m_stream.load());
}

QRect QVideoWindow::pictureRect() const
{
    QMutexLocker locker(&m_mutex);
    return m_pictureRect;
}

QRect QVideoWindow::geometry() const
{
    // The four numbers are read under one lock, so a caller never gets the old position with the
    // new size while setGeometry runs.
    QMutexLocker locker(&m_mutex);
    return QRect(m_x, m_y, m_width, m_height);
}

QRect QVideoWindow::titleRect() const
{
    QMutexLocker locker(&m_mutex);
    return m_titleRect;
}

QRect QVideoWindow::tileRect() const
{
    QMutexLocker locker(&m_mutex);
    return QRect(m_x, m_y, m_width, m_height);
}

QRect QVideoWindow::videoRect() const
{
    QMutexLocker locker(&m_mutex);
    return QRect(m_videoX, m_videoY, m_videoWidth, m_videoHeight);
}

int QVideoWindow::statusFontSize() const
{
    QMutexLocker locker(&m_mutex);
    return m_statusFontSize;
}

bool QVideoWindow::hasTitleDetails() const
{
    QMutexLocker locker(&m_mutex);
    return m_titleDetails;
}

void QVideoWindow::setTitleDetails(bool on)
{
    QMutexLocker locker(&m_mutex);
    m_titleDetails = on;
}

bool QVideoWindow::isSelected() const
{
    QMutexLocker locker(&m_mutex);
    return m_selected;
}

void QVideoWindow::requestRelayout()
{
    QMutexLocker locker(&m_mutex);
    m_layoutPending = true;
}

void QVideoWindow::clearLayoutPending()
{
    QMutexLocker locker(&m_mutex);
    m_layoutPending = false;
}

bool QVideoWindow::isLayoutPending() const
{
    QMutexLocker locker(&m_mutex);
    return m_layoutPending;
}

bool QVideoWindow::isHighlightRed() const
{
    QMutexLocker locker(&m_mutex);
    return m_highlightRed;
}

QRect QVideoWindow::paintedRect() const
{
    QMutexLocker locker(&m_mutex);
    return m_canvas.isNull() ? QRect() : QRect(QPoint(m_x, m_y), m_canvas.size());
}

QImage QVideoWindow::canvasCopy() const
{
    QMutexLocker locker(&m_mutex);
    // A deep copy on purpose: an image sharing the canvas's pixels would force the next drawing
    // into m_canvas to detach them first, and keepSpareLocked turns down an image that is still
    // shared.
    return m_canvas.copy();
}

// ---- Display options ----

// Turning off the only one of the three options that is on gives the picture
// the whole video area at once.
void QVideoWindow::wholeAreaIfLastOptionOff(bool turningOffOn, bool otherA, bool otherB)
{
    if (!turningOffOn || otherA || otherB)
        return;
    QMutexLocker locker(&m_mutex);
    wholeAreaForPictureLocked();
}

void QVideoWindow::setAspectRatio(bool on)
{
    QBaseStream* stream = m_stream;
    if (!stream)
        return;
    // Must come before the new value is stored, because the helper needs the option's old one: an
    // option that was off already changes nothing, nor does one turned off while another stays on.
    if (!on)
        wholeAreaIfLastOptionOff(stream->keepAspectRatio, stream->keepOriginalSize, stream->highlight);
    stream->keepAspectRatio = on;
    requestRelayout();
}

bool QVideoWindow::isAspectRatioEnable() const
{
    QBaseStream* stream = m_stream;
    return stream && stream->keepAspectRatio;
}

void QVideoWindow::setOriginalSize(bool on)
{
    QBaseStream* stream = m_stream;
    if (!stream)
        return;
    if (!on)
        wholeAreaIfLastOptionOff(stream->keepOriginalSize, stream->keepAspectRatio, stream->highlight);
    stream->keepOriginalSize = on;
    requestRelayout();
}

bool QVideoWindow::isOriginalSizeEnable() const
{
    QBaseStream* stream = m_stream;
    return stream && stream->keepOriginalSize;
}

void QVideoWindow::setDeinterlace(bool on)
{
    QBaseStream* stream = m_stream;
    if (!stream)
        return;
    stream->deinterlace = on;
    requestRelayout();
}

bool QVideoWindow::isDeinterlaceEnable() const
{
    QBaseStream* stream = m_stream;
    return stream && stream->deinterlace;
}

// Asks for no layout pass itself: the bands appear or go with the next one, which
// setHighlightSelected requests on a shown tile.
void QVideoWindow::setHighlightEnable(bool on)
{
    QBaseStream* stream = m_stream;
    if (!stream)
        return;
    if (!on)
        wholeAreaIfLastOptionOff(stream->highlight, stream->keepAspectRatio, stream->keepOriginalSize);
    stream->highlight = on;
}

bool QVideoWindow::isHighlightEnable() const
{
    QBaseStream* stream = m_stream;
    return stream && stream->highlight;
}

void QVideoWindow::setHighlightSelected(bool red)
{
    if (!m_shown)
        return;
    QMutexLocker locker(&m_mutex);
    m_highlightRed = red;
    m_layoutPending = true;
}

// Only stores the colour, shown tile or not; the bands take it at the next layout pass, whereas
// setHighlightSelected also asks for that pass.
void QVideoWindow::setHighlightColor(bool red)
{
    QMutexLocker locker(&m_mutex);
    m_highlightRed = red;
}

void QVideoWindow::takeSnapshot()
{
    if (QBaseStream* stream = m_stream)
        stream->requestSnapshot();
}

// ---- Stream selection ----

void QVideoWindow::setStreamSelection(int manual)
{
    if (QBaseStream* stream = m_stream)
        stream->streamSelection = manual;
}

int QVideoWindow::getStreamSelection() const
{
    QBaseStream* stream = m_stream;
    return stream ? stream->streamSelection.load() : 0;
}

void QVideoWindow::reSelectStream()
{
    if (LiveTileStream* live = liveStream())
        live->selectStream(m_videoWidth, m_videoHeight, m_layoutIndex == 0);
}

int QVideoWindow::getAutoStreamID()
{
    LiveTileStream* live = liveStream();
    return live ? live->getAutoStreamID(m_videoWidth, m_videoHeight, m_layoutIndex == 0) : -1;
}

std::vector<StreamInfo> QVideoWindow::getStreamInfo()
{
    LiveTileStream* live = liveStream();
    return live ? live->getStreamInfo() : std::vector<StreamInfo>();
}

bool QVideoWindow::getNowStreamSelect(StreamInfo* info)
{
    LiveTileStream* live = liveStream();
    return live && live->getNowStreamSelect(info);
}

bool QVideoWindow::setNowStreamSelect(int index)
{
    LiveTileStream* live = liveStream();
    return live && live->setNowStreamSelect(index) != 0;
}

int QVideoWindow::getConnectionStatus()
{
    // A live stream is asked through its own call and any other through the base class's; -1 means
    // that nothing is bound.
    if (LiveTileStream* live = liveStream())
        return live->getConnectionStatus();
    QBaseStream* stream = m_stream;
    return stream ? stream->connectionStatus() : -1;
}

// ---- Digital zoom ----

void QVideoWindow::enableDigitalZoom(bool on)
{
    if (QBaseStream* stream = m_stream)
        stream->enableDigitalZoom(on);
}

bool QVideoWindow::isDigitalZoomEnable() const
{
    QBaseStream* stream = m_stream;
    return stream && stream->isDigitalZoomEnabled();
}

bool QVideoWindow::isDigitalZoomIn() const
{
    QBaseStream* stream = m_stream;
    return stream && stream->digitalZoomLevel() != 0;
}

bool QVideoWindow::dZDragMove(bool start, QPoint viewPoint)
{
    QBaseStream* stream = m_stream;
    return stream && stream->dZDragMove(start, viewPoint) != 0;
}

void QVideoWindow::dZMoveToPicPos(QPoint picturePoint)
{
    if (QBaseStream* stream = m_stream)
        stream->dZMoveToPicPos(picturePoint);
}

int QVideoWindow::dZPTZFunction(int command)
{
    QBaseStream* stream = m_stream;
    return stream ? stream->dZPTZFunction(command) : 12;
}

void QVideoWindow::dZZoom(int steps)
{
    if (QBaseStream* stream = m_stream)
        stream->dZZoom(steps);
}

int QVideoWindow::dZTouchAndGo(QPoint viewPoint)
{
    QBaseStream* stream = m_stream;
    return stream ? stream->dZTouchAndGo(viewPoint) : 0;
}

QPoint QVideoWindow::getPicPosViaViewPos(QPoint viewPoint)
{
    QBaseStream* stream = m_stream;
    return stream ? stream->getPicPosViaViewPos(viewPoint) : QPoint(0, 0);
}

// ---- Hit tests ----

bool QVideoWindow::isCursorInValidArea(int x, int y) const
{
    // The picture rectangle outlives the stream, so without this test an empty tile would still
    // report hits. Black bars beside the picture lie outside that rectangle and do not count.
    if (!m_stream)
        return false;
    return pictureRect().contains(x, y);
}

bool QVideoWindow::isCursorInTitleBarArea(int x, int y) const { return titleRect().contains(x, y); }

// ---- Painter forwarders ----

void QVideoWindow::setColorFormat(unsigned format)
{
    QMutexLocker locker(&m_mutex);
    QMutexLocker engine(&m_engineMutex);
    if (m_painter)
        m_painter->setColorFormat(format);
}

void QVideoWindow::setSrcSize(unsigned width, unsigned height)
{
    QMutexLocker locker(&m_mutex);
    QMutexLocker engine(&m_engineMutex);
    if (m_painter)
        m_painter->setSrcSize(width, height);
}

void QVideoWindow::setSrcStartPoint(unsigned x, unsigned y)
{
    QMutexLocker locker(&m_mutex);
    QMutexLocker engine(&m_engineMutex);
    // Unsigned subtraction wraps around, so a tile left of the owner's origin works too: x = 5
    // with m_x = -10 gives 15.
    if (m_painter)
        m_painter->setSrcStartPoint(x - unsigned(m_x), y - unsigned(m_y));
}

void QVideoWindow::setSrcDZSize(unsigned width, unsigned height)
{
    QMutexLocker locker(&m_mutex);
    QMutexLocker engine(&m_engineMutex);
    if (m_painter)
        m_painter->setSrcDZSize(width, height);
}

void QVideoWindow::setSrcDZStartPoint(unsigned x, unsigned y)
{
    QMutexLocker locker(&m_mutex);
    QMutexLocker engine(&m_engineMutex);
    if (m_painter)
        m_painter->setSrcDZStartPoint(x, y);
}

void QVideoWindow::setDstSize(unsigned width, unsigned height)
{
    QMutexLocker locker(&m_mutex);
    QMutexLocker engine(&m_engineMutex);
    // The picture rectangle follows only when the painter accepts the size, so hit tests agree
    // with what is drawn. A picture being scaled to the old size meanwhile is discarded by
    // display, which compares its target with the painter's destination.
    if (m_painter && m_painter->setDstSize(width, height) == 0)
        m_pictureRect.setSize(QSize(int(width), int(height)));
}

void QVideoWindow::setDstStartPoint(unsigned x, unsigned y)
{
    QMutexLocker locker(&m_mutex);
    QMutexLocker engine(&m_engineMutex);
    if (m_painter)
        m_painter->setDstStartPoint(x - unsigned(m_x), y - unsigned(m_y));
    // The rectangle keeps the owner's coordinates and its size: for a tile at (100, 50) and the
    // point (104, 79) the painter gets (4, 29), the rectangle (104, 79).
    m_pictureRect.moveTopLeft(QPoint(int(x), int(y)));
}
