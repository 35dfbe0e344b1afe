// The tile's title bar: state icons from the right edge, the channel name
// (live), the frame's date, time and speed (playback) or the debug title,
// and the frame-rate figure of the debug title. Channel names are read in
// the code page of the interface language, as the camera tree reads them.

#include "video/QVideoWindow.h"

#include "core/RecorderText.h"
#include "core/SessionGlobals.h"
#include "core/TimeFunctions.h"
#include "media/stream/LiveTileStream.h"
#include "media/stream/PlaybackTileStream.h"
#include "media/stream/QBaseStream.h"
#include "video/EventHighlightHost.h"
#include "video/TileColours.h"
#include "video/TileTitleText.h"
#include "video/TitleBarIcons.h"

#include <QPainter>

#include <vector>

namespace {

// The bar's background fills rows 4 to 28.
constexpr int BarTop = 4;
constexpr int BarRows = 25;
constexpr int TextLeft = 6;
// The text rectangle runs from row 3 to row 27, one row higher than the background.
constexpr int TextTop = 3;

// The icons a live tile's state calls for, from the right edge.
std::vector<TitleIcon> liveIcons(QBaseStream& stream, LiveTileStream* live)
{
    std::vector<TitleIcon> icons;
    // Without a live stream no right is held, so a stream with audio gets the icon for audio
    // without the right.
    const int rights = live ? live->permissionBits() : 0;
    if (live && live->getPTZCapability() != 0)
        icons.push_back(rights & LiveTileStream::PtzRight ? TitleIcon::Ptz : TitleIcon::PtzNoRight);
    // The magnifier needs a connected stream here, unlike in playbackIcons(), where the zoom
    // setting alone decides.
    const int status = live ? live->getConnectionStatus() : stream.connectionStatus();
    if (stream.isDigitalZoomEnabled() && status == QBaseStream::Connected)
        icons.push_back(TitleIcon::Magnifier);
    if (stream.hasAudioCapability())
        icons.push_back(rights & LiveTileStream::AudioRight ? TitleIcon::Audio : TitleIcon::AudioNoRight);
    // The remaining icons depend on states that only a LiveTileStream can report.
    if (!live)
        return icons;
    if (live->isManualRecordingOn())
        icons.push_back(TitleIcon::ManualRecording);
    if (live->isRecordingOn())
        icons.push_back(TitleIcon::Recording);
    if (live->isAlarmRecordingOn())
        icons.push_back(TitleIcon::AlarmRecording);
    if (live->isMotionEnabled())
        icons.push_back(TitleIcon::Motion);
    if (live->IsGPI1Enabled())
        icons.push_back(TitleIcon::AlarmInput1);
    if (live->IsGPI2Enabled())
        icons.push_back(TitleIcon::AlarmInput2);
    if (live->IsGPI3Enabled())
        icons.push_back(TitleIcon::AlarmInput3);
    return icons;
}

std::vector<TitleIcon> playbackIcons(QBaseStream& stream)
{
    std::vector<TitleIcon> icons;
    if (stream.isDigitalZoomEnabled())
        icons.push_back(TitleIcon::Magnifier);
    if (stream.hasAudioCapability())
        icons.push_back(TitleIcon::Audio);
    return icons;
}

}

// Collects icons and text first, paints them under the lock, and calls the highlight host once the
// lock is released. The time stamp and name are used only in playback, the frame rate only in the
// live debug title, so callers pass 0, null or -1 for what they lack.
void QVideoWindow::drawTitleBar(long long timeStamp, const char* name, float framesPerSecond)
{
    QBaseStream* stream = m_stream;
    const bool playback = m_mode == PlaybackMode;

    // The stream is asked before the tile's lock is taken.
    std::vector<TitleIcon> icons;
    QString text;
    if (stream) {
        if (playback) {
            icons = playbackIcons(*stream);
            PlaybackTileStream* session = playbackStream();
            // Without a session the title is made for level 0, playing forward.
            const int level = session ? session->speedLevel() : 0;
            const bool backward = session && session->playDirection() != 0;
            text = TileTitleText::playbackTitle(name, timeStamp, level, backward);
        } else {
            icons = liveIcons(*stream, liveStream());
            const char* channel = stream->getChannelName();
            const QString channelName = channel ? decodeRecorderText(QByteArray(channel)) : QString();
            if (showDebugMode)
                text = TileTitleText::debugTitle(channelName, m_videoWidth, m_videoHeight, stream->lastCodecId,
                                                 int(stream->lastWidth), int(stream->lastHeight), framesPerSecond);
            else
                text = channelName;
        }
    }

    bool alarm = false;
    {
        QMutexLocker locker(&m_mutex);
        // This also leaves out the alarm highlight below, since no icon was drawn.
        if (m_canvas.isNull())
            return;
        const int w = m_width;
        QPainter painter(&canvasToDrawLocked(QRect(0, 0, w, TitleBarRows)));
        // The background is filled even when the details are off, which wipes the previous icons
        // and text.
        painter.fillRect(QRect(Margin, BarTop, w - 2 * Margin, BarRows), TileColours::titleBar(m_selected));
        if (stream && m_titleDetails) {
            // Width taken by the icons so far, counted from the right edge. Two icons 20 wide land
            // at w - Margin - 20 and w - Margin - 40.
            int total = 0;
            for (TitleIcon icon : icons) {
                const QImage& image = titleIconImage(icon, m_selected);
                // An icon without an image takes no room and cannot raise the alarm either.
                if (image.isNull())
                    continue;
                const int x = w - Margin - (total + image.width());
                // Centres the icon in the same rows as the text: a height of 15 gives (25 - 15) /
                // 2 + 3 = 8.
                const int y = (BarRows - image.height()) / 2 + 3;
                painter.drawImage(QPoint(x, y), image);
                total += image.width();
                alarm = alarm || isAlarmIcon(icon);
            }
            QFont font;
            // QFont accepts only point sizes above 0.
            font.setPointSize(qMax(m_titleFontSize, 1));
            font.setWeight(QFont::Bold);
            painter.setFont(font);
            painter.setPen(TileColours::titleText(m_selected));
            // The text gives way to the icons. With w = 100 and icons 90 wide the right edge is 5,
            // left of TextLeft, so the rectangle is invalid and no text is drawn.
            const QRect textRect(QPoint(TextLeft, TextTop), QPoint(w - 5 - total, TextTop + BarRows - 1));
            if (textRect.isValid())
                painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, text);
        }
        painter.end();
        m_newFrame = true;
    }

    // The alarm flag is set only while icons of an existing stream are drawn, so stream cannot be
    // null here. The host is called on every such redraw, not just when the highlight starts.
    if (alarm && !playback && m_highlightHost && m_highlightHost->isEventHighlightOptionOn()) {
        if (!stream->highlight)
            stream->highlight = true;
        m_highlightHost->displayHighlightChannel();
    }
}

void QVideoWindow::showFPS(unsigned start, unsigned now)
{
    // A zero end time, or one not after the start, is replaced by the current timer: start 5000
    // with now 6000 measures 1000 ms, while now 0 measures up to the present.
    const uint32_t end = (now != 0 && now > start) ? now : GetTimerMS();
    QBaseStream* stream = m_stream;
    // If the timer is not past the start either, the title bar stays as it is, and measure() only
    // ever gets an interval above zero.
    if (!stream || !(end > start))
        return;
    const float rate = m_frameRate.measure(uint32_t(stream->framesDrawn.load()), start, end);
    drawTitleBar(0, nullptr, rate);
}
