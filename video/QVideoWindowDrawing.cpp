// Drawing pictures into a tile: the picture path of the decoding thread, the
// layout pass, the border, the selection frame and the copy to the screen.

#include "video/QVideoWindow.h"

#include "media/stream/LiveTileStream.h"
#include "media/stream/QBaseStream.h"
#include "video/QXvVideoEngine.h"
#include "video/TileCanvasImage.h"
#include "video/TileColours.h"
#include "video/TilePictureLayout.h"
#include "video/TileScalingTestHook.h"

#include <QPainter>
#include <QWidget>

#include <atomic>
#include <utility>

namespace {
std::atomic<void (*)()> scalingHook{nullptr};
}

void setTileScalingHookForTest(void (*hook)()) { scalingHook.store(hook); }

// Every drawing into the canvas but a picture's coming in goes through
// here, with the area it draws in: the spare no longer matches the canvas
// there.
QImage& QVideoWindow::canvasToDrawLocked(const QRect& area)
{
    m_drawnSinceSpare |= area;
    return m_canvas;
}

void QVideoWindow::fillLocked(const QRect& rect, const QColor& colour)
{
    if (m_canvas.isNull() || rect.isEmpty())
        return;
    QPainter painter(&canvasToDrawLocked(rect));
    painter.fillRect(rect, colour);
}

bool QVideoWindow::liveViewAllowed()
{
    LiveTileStream* live = liveStream();
    const int rights = live ? live->permissionBits() : int(LiveTileStream::LiveViewRight);
    return (rights & LiveTileStream::LiveViewRight) && getConnectionStatus() != QBaseStream::NotConfigured;
}

void QVideoWindow::emitFrameDone(long long timeStamp)
{
    if (timeStamp > 0 && isSelected())
        emit displayPlaybackOneFrameDone(timeStamp);
}

void QVideoWindow::display(int format, int width, int height, const unsigned char* picture, long long timeStamp,
                           const char* channelName)
{
    QBaseStream* stream = m_stream;
    const bool playback = m_mode == PlaybackMode;
    if (playback && stream) {
        const int status = stream->connectionStatus();
        if (status == QBaseStream::SizeNotSupported || status == QBaseStream::FormatNotSupported) {
            drawTitleBar(timeStamp, channelName, -1);
            emitFrameDone(timeStamp);
            return;
        }
    }
    if (!playback && stream && !liveViewAllowed())
        return;
    if (!stream || !picture || width <= 0 || height <= 0)
        return;
    if (playback) {
        // The title goes with the picture: the one shown before keeps its own.
        holdUnshownPicture();
        drawTitleBar(timeStamp, channelName, -1);
        emitFrameDone(timeStamp);
    }

    bool relayout = false;
    {
        // A picture of another size than the last is placed anew: drawn into
        // the last one's place it would show stretched, or at the old size.
        QMutexLocker locker(&m_mutex);
        relayout = m_layoutPending || width != m_pictureWidth || height != m_pictureHeight;
        m_pictureWidth = width;
        m_pictureHeight = height;
        m_layoutPending = false;
    }
    if (relayout)
        displayMAC();

    bool zoom = false;
    QRect zoomRect;
    if (stream->isDigitalZoomEnabled()) {
        stream->checkDZRectPos();
        zoomRect = stream->digitalZoomRect();
        zoom = zoomRect.width() > 0 && zoomRect.height() > 0 && zoomRect.left() >= 0 && zoomRect.top() >= 0;
    }
    SpareCanvas spare;
    QSize canvasSize;
    {
        QMutexLocker locker(&m_mutex);
        if (!m_painter || m_pictureRect.isEmpty() || m_canvas.isNull())
            return;
        spare = takeSpareLocked();
        canvasSize = m_canvas.size();
    }
    if (spare.image.size() != canvasSize) {
        spare.image = newUnfilledTileCanvas(canvasSize);
        spare.matched = false;
    }
    ScaledPicture scaled =
        scalePicture(format, width, height, picture, zoom ? zoomRect : QRect(), std::move(spare.image));
    QMutexLocker locker(&m_mutex);
    if (!scaled.drawn || scaled.canvas.size() != m_canvas.size() || scaled.target != engineDestination()) {
        // Nothing drawn, or the tile was placed or laid out anew meanwhile.
        keepSpareLocked(std::move(scaled.canvas), QRect(), false);
        return;
    }
    holdUnshownPictureLocked();
    if (!spare.matched || spare.around != scaled.target)
        copyAroundHole(scaled.canvas, m_canvas, scaled.target);
    else if (!m_drawnSinceSpare.isEmpty())
        copyAroundHole(scaled.canvas, m_canvas, scaled.target, m_drawnSinceSpare);
    std::swap(m_canvas, scaled.canvas);
    m_newFrame = true;
    m_pictureUnshown = true;
    m_picturesPerPaint.pictureDrawn();
    // The canvas it took the place of is the same around the picture.
    keepSpareLocked(std::move(scaled.canvas), scaled.target, true);
}

QVideoWindow::SpareCanvas QVideoWindow::takeSpareLocked()
{
    SpareCanvas spare;
    spare.image = std::exchange(m_spare, QImage());
    spare.around = m_spareAround;
    spare.matched = m_spareMatched;
    m_spareMatched = false;
    return spare;
}

// An image no paint needs any more is the next picture's, unless a held
// canvas still shows it or there is one already.
void QVideoWindow::keepSpareLocked(QImage image, const QRect& around, bool matched)
{
    if (image.isNull() || !image.isDetached() || !m_spare.isNull() || image.size() != m_canvas.size())
        return;
    m_spare = std::move(image);
    // Only a matched spare starts the count afresh: one taken for a picture
    // meanwhile still needs what was drawn since it was kept.
    if (matched)
        m_drawnSinceSpare = QRect();
    m_spareAround = around;
    m_spareMatched = matched;
}

// The picture is scaled outside the tile's lock, into an image of the
// canvas's size at the picture's place, which then takes the canvas's
// place under the lock: a repaint never waits for a decoding thread's
// scaling, and a picture is there for a repaint only once it is whole.
QVideoWindow::ScaledPicture QVideoWindow::scalePicture(int format, int width, int height, const unsigned char* picture,
                                                       const QRect& zoomRect, QImage into)
{
    QMutexLocker engine(&m_engineMutex);
    ScaledPicture scaled;
    if (m_painter) {
        const bool zoom = !zoomRect.isEmpty();
        if (zoom) {
            m_painter->setSrcDZStartPoint(unsigned(zoomRect.left()), unsigned(zoomRect.top()));
            m_painter->setSrcDZSize(unsigned(zoomRect.width()), unsigned(zoomRect.height()));
        }
        scaled.target = m_painter->destinationRect();
        if (!scaled.target.isEmpty() && !into.isNull()) {
            scaled.drawn = m_painter->drawInto(&into, scaled.target, unsigned(format), unsigned(width),
                                               unsigned(height), picture, zoom)
                == 0;
            if (void (*hook)() = scalingHook.load())
                hook();
        }
    }
    scaled.canvas = std::move(into);
    return scaled;
}

QRect QVideoWindow::engineDestination() const
{
    QMutexLocker engine(&m_engineMutex);
    return m_painter ? m_painter->destinationRect() : QRect();
}

// The screens repaint once a tick, and a camera's pictures do not keep to
// the ticks: two may come between two ticks while the tick after brings
// none. The first of the two is held for the next paint instead of being
// drawn over unseen; the paint after shows the second (the live view paints
// a tile left behind so once more between two ticks). A third before the
// held one is shown is drawn over the second, and so is a picture that
// would keep the tile behind its camera for more than
// kMostHeldPaintsInARow paints. Pictures that come faster than the paints
// as a rule (fast play) are never held: each paint shows the newest, so the
// recording moves on evenly.
void QVideoWindow::holdUnshownPicture()
{
    QMutexLocker locker(&m_mutex);
    holdUnshownPictureLocked();
}

// The picture in the canvas, about to be drawn over, is dealt with once: held,
// or counted as drawn over (a playback picture comes here twice, before and
// after its title is drawn).
void QVideoWindow::holdUnshownPictureLocked()
{
    if (!m_pictureUnshown)
        return;
    m_pictureUnshown = false;
    if (m_heldCanvas.isNull() && m_heldPaintsInARow < kMostHeldPaintsInARow && !m_picturesPerPaint.fasterThanPaints())
        m_heldCanvas = m_canvas;
    else
        ++m_picturesDrawnOver;
}

bool QVideoWindow::behindItsCamera() const
{
    QMutexLocker locker(&m_mutex);
    return m_heldPaintsInARow > 0 && m_pictureUnshown;
}

void QVideoWindow::setCatchingUp(bool on)
{
    QMutexLocker locker(&m_mutex);
    m_catchingUp = on;
}

int QVideoWindow::picturesDrawnOver() const
{
    QMutexLocker locker(&m_mutex);
    return m_picturesDrawnOver;
}

void QVideoWindow::dropHeldPictureLocked() { keepSpareLocked(std::exchange(m_heldCanvas, QImage()), QRect(), false); }

void QVideoWindow::displayMAC()
{
    QBaseStream* stream = m_stream;
    if (!stream)
        return;
    TileLayoutOptions options;
    options.highlight = stream->highlight;
    options.originalSize = stream->keepOriginalSize;
    options.aspectRatio = stream->keepAspectRatio;

    QMutexLocker locker(&m_mutex);
    dropHeldPictureLocked();
    const QRect area(Margin, TitleBarRows, m_videoWidth, m_videoHeight);
    if (area.isEmpty())
        return;
    const TilePictureLayout layout = layOutPicture(area, m_pictureWidth, m_pictureHeight, options);
    for (const QRect& band : layout.highlightBands)
        fillLocked(band, TileColours::highlight(m_highlightRed));
    for (const QRect& bar : layout.blackBars)
        fillLocked(bar, TileColours::bar());
    // A picture too thin for the area keeps an empty rectangle: not drawn.
    m_pictureRect = layout.destination.translated(m_x, m_y);
    if (m_painter && !layout.destination.isEmpty()) {
        QMutexLocker engine(&m_engineMutex);
        m_painter->setDstStartPoint(unsigned(layout.destination.x()), unsigned(layout.destination.y()));
        m_painter->setDstSize(unsigned(layout.destination.width()), unsigned(layout.destination.height()));
    }
    m_newFrame = true;
}

void QVideoWindow::paint(QWidget* widget)
{
    if (!widget)
        return;
    QPainter painter(widget);
    paint(painter);
}

void QVideoWindow::paint(QPainter& painter)
{
    QMutexLocker locker(&m_mutex);
    if (!m_catchingUp)
        m_picturesPerPaint.painted();
    if (!m_heldCanvas.isNull()) {
        // The newer picture waits for the next paint.
        painter.drawImage(QPoint(m_x, m_y), m_heldCanvas);
        dropHeldPictureLocked();
        ++m_heldPaintsInARow;
        return;
    }
    if (!m_canvas.isNull())
        painter.drawImage(QPoint(m_x, m_y), m_canvas);
    m_newFrame = false;
    m_pictureUnshown = false;
    m_heldPaintsInARow = 0;
}

void QVideoWindow::drawBorder()
{
    QMutexLocker locker(&m_mutex);
    dropHeldPictureLocked();
    const int w = m_width, h = m_height;
    const QColor colour = TileColours::border();
    fillLocked(QRect(0, 0, w, 1), colour);
    fillLocked(QRect(0, h - 1, w, 1), colour);
    fillLocked(QRect(0, 1, 1, h - 2), colour);
    fillLocked(QRect(w - 1, 1, 1, h - 2), colour);
    m_newFrame = true;
}

void QVideoWindow::setSelected(bool selected, bool redrawTitle)
{
    if (!m_shown)
        return;
    {
        QMutexLocker locker(&m_mutex);
        dropHeldPictureLocked();
        m_selected = selected;
        const QColor colour = selected ? TileColours::selectedFrame() : TileColours::otherFrame();
        const int w = m_width, h = m_height;
        fillLocked(QRect(2, 2, w - 4, 2), colour);
        fillLocked(QRect(2, h - 4, w - 4, 2), colour);
        fillLocked(QRect(2, 4, 2, h - 8), colour);
        fillLocked(QRect(w - 4, 4, 2, h - 8), colour);
        m_newFrame = true;
    }
    if (redrawTitle)
        drawTitleBar(0, nullptr, -1);
}
