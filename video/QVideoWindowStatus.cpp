// The status shown over a tile's video area while no picture can be shown,
// chosen by the stream's state, and the panel signals that follow it.

#include "video/QVideoWindow.h"

#include "core/DebugLog.h"
#include "media/stream/LiveTileStream.h"
#include "media/stream/PlaybackTileStream.h"
#include "media/stream/QBaseStream.h"
#include "video/StatusFontFit.h"
#include "video/TileColours.h"

#include <QCoreApplication>
#include <QPainter>

#include <optional>

namespace {

// Last row of the status text's rectangle when the font fit reports no band height.
constexpr int FixedTextBottom = 188;

struct TileStatus {
    QColor background;
    QString text;
};

// An empty result means the state has no message of its own. updateVideoStatus() takes that as
// leave to show the picture in live mode, so a state added to the stream without a case here never
// hides the picture.
std::optional<TileStatus> problemStatus(int status)
{
    switch (status) {
    case QBaseStream::Disconnected:
        return TileStatus{TileColours::statusProblem(), QCoreApplication::translate("QVideoWindow", "Disconnected")};
    case QBaseStream::Connecting:
        return TileStatus{TileColours::statusProblem(), QCoreApplication::translate("QVideoWindow", "Connecting")};
    case QBaseStream::SizeNotSupported:
        return TileStatus{TileColours::statusProblem(),
                          QCoreApplication::translate("QVideoWindow", "The video size is not supported")};
    case QBaseStream::FormatNotSupported:
        return TileStatus{TileColours::statusProblem(),
                          QCoreApplication::translate("QVideoWindow", "The video format is not supported")};
    default:
        return std::nullopt;
    }
}

}

// Settles on at most one status, paints it or asks the stream for its picture again, then redraws
// the title bar and tells the panel. The title bar comes after the choice because drawTitleBar()
// reads m_titleDetails, which the choice may have switched off.
void QVideoWindow::updateVideoStatus(bool redisplay)
{
    setTitleDetails(true);
    QBaseStream* stream = m_stream;
    std::optional<TileStatus> status;
    bool redraw = false;

    if (m_mode == LiveMode) {
        LiveTileStream* live = liveStream();
        bool details = true;
        // The order of these tests matters: the stream must exist before its connection is looked
        // at, and missing settings are reported ahead of missing rights. A stream that is no
        // LiveTileStream skips the rights test.
        if (!stream || !stream->listed) {
            status = TileStatus{TileColours::statusIdle(), QString()};
            details = false;
        } else if (getConnectionStatus() == QBaseStream::NotConfigured) {
            status = TileStatus{TileColours::statusIdle(), QCoreApplication::translate("QVideoWindow", "No Settings")};
            details = false;
        } else if (live && !(live->permissionBits() & LiveTileStream::LiveViewRight)) {
            status =
                TileStatus{TileColours::statusIdle(), QCoreApplication::translate("QVideoWindow", "No Permission")};
            details = false;
        } else {
            // A connection problem keeps the title details on, so the channel name and icons stay
            // readable above the message. The picture is redrawn only when there is no problem and
            // the caller asked for it.
            status = problemStatus(getConnectionStatus());
            redraw = !status && redisplay;
        }
        if (status) {
            // The lock ends with this block, before paintStatus() and drawTitleBar() take the same
            // mutex themselves.
            QMutexLocker locker(&m_mutex);
            m_titleDetails = details;
            m_layoutPending = false;
        }
    } else if (!stream) {
        status = TileStatus{TileColours::statusIdle(), QString()};
        setTitleDetails(false);
    } else {
        PlaybackTileStream* session = playbackStream();
        // Without a session the tile counts as closed and gets the idle background.
        const int state = session ? session->sessionState() : PlaybackTileStream::Closed;
        const int connection = stream->connectionStatus();
        if (state == PlaybackTileStream::Playing || state == PlaybackTileStream::Paused) {
            DebugOutput("playback updatevideo: %d %d\n", state, connection);
            // An unsupported size or format wins over the paused background. Any other
            // combination, such as paused while not connected, leaves the picture in place and
            // asks for a redraw.
            if (connection == QBaseStream::SizeNotSupported || connection == QBaseStream::FormatNotSupported)
                status = problemStatus(connection);
            else if (state == PlaybackTileStream::Paused && connection == QBaseStream::Connected)
                status = TileStatus{TileColours::statusPaused(), QString()};
            else
                redraw = true;
        } else {
            status = TileStatus{TileColours::statusIdle(), QString()};
        }
        if (!status)
            markDrawnWithoutPainting();
    }

    if (status)
        paintStatus(status->background, status->text);
    if (redraw && stream)
        stream->displayVideo(nullptr, stream, true);

    drawTitleBar(0, nullptr, -1);
    if (!isSelected())
        return;
    if (m_mode == LiveMode)
        emit updateMonitorPanel();
    else
        emit updatePlaybackPanel();
}

// Raises the new-frame flag although the canvas was not touched.
void QVideoWindow::markDrawnWithoutPainting()
{
    QMutexLocker locker(&m_mutex);
    m_newFrame = true;
}

void QVideoWindow::paintStatus(const QColor& background, const QString& text)
{
    QMutexLocker locker(&m_mutex);
    // The status covers the picture: nothing of it is left to show.
    dropHeldPictureLocked();
    m_pictureUnshown = false;
    // With no canvas the held picture is already dropped, but m_newFrame stays as it was.
    if (m_canvas.isNull())
        return;
    const int w = m_width, h = m_height;
    // A status covers the video area and more may follow: the whole canvas
    // counts as drawn (statuses are rare).
    QPainter painter(&canvasToDrawLocked(m_canvas.rect()));
    // A QRect made from two points includes both corners. With w = 320 the last filled column is
    // 315, which leaves columns 316 to 319 untouched, and likewise four rows at the bottom.
    painter.fillRect(QRect(QPoint(Margin, TitleBarRows), QPoint(w - 5, h - 5)), background);
    QFont font;
    font.setWeight(QFont::Bold);
    const StatusFontFit fit = fitStatusFont(font, text, m_statusFontSize, m_videoWidth, &m_canvas);
    // No usable font size means the background is shown without text.
    if (fit.pointSize > 0) {
        font.setPointSize(fit.pointSize);
        painter.setFont(font);
        painter.setPen(TileColours::statusText());
        // The -1 makes up for the inclusive corner: a band of 40 ends at TitleBarRows + 39 and so
        // is exactly 40 rows high.
        const int bottom = fit.bandHeight > 0 ? TitleBarRows - 1 + fit.bandHeight : FixedTextBottom;
        painter.drawText(QRect(QPoint(Margin, TitleBarRows), QPoint(w - 5, bottom)), Qt::AlignCenter, text);
    }
    painter.end();
    m_newFrame = true;
}
