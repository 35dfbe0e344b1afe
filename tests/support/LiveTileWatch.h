#pragma once
// Watching the live tiles of the real program on the virtual display: which
// simulated picture each tile shows, whether its pictures move on, whether it
// shows a connection problem, and when the simulator saw each channel's live
// request. Plain functions with results (no test macros), so that a test and
// a long-running bench program can share them.

#include "RecorderSim.h"
#include "tests/support/ScreenFrameCodes.h"
#include "tests/support/TimerBounds.h"
#include "tests/support/VirtualDisplay.h"

#include <QElapsedTimer>
#include <QImage>
#include <QList>
#include <QRect>
#include <QThread>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

// What a live tile's recovery may take after the recorder ended its stream
// or the connection failed.
namespace LiveRecovery {
// The stream asks again this long after the stream ended or failed.
constexpr qint64 kReplayMs = 300;
// What a loaded machine adds to a reconnect before the simulator logs it:
// the lateness the tests allow a timer at twice the cores' work.
constexpr qint64 kRequestSlackMs = kLoadedLatenessMs;
// Moving pictures on every tile again: the new request, a key frame (at most
// one second), decoding and drawing by sixteen streams and the screen grabs
// that see them, at twice the cores' work; still well inside the stream's
// 20 s watchdog, so a tile that only came back through the watchdog misses
// it.
constexpr int kPicturesBackMs = 15000;
}

// The background a live tile paints under "Connecting", "Disconnected" and
// the other connection and picture problems.
inline bool showsProblemBackground(const QImage& screen, const QRect& cell)
{
    const QRgb problem = qRgb(0, 26, 63);
    // Three points along the bottom of the video area, below the text band.
    const int y = cell.bottom() - 12;
    for (const int x : {cell.left() + 12, cell.center().x(), cell.right() - 12}) {
        if (!screen.rect().contains(x, y) || (screen.pixel(x, y) & 0xFFFFFF) != (problem & 0xFFFFFF))
            return false;
    }
    return true;
}

// How many cells show the problem background.
inline int problemTileCount(const QImage& screen, const QList<QRect>& cells)
{
    int count = 0;
    for (const QRect& cell : cells)
        count += showsProblemBackground(screen, cell) ? 1 : 0;
    return count;
}

// The live requests of one channel the simulator has logged, oldest first.
inline QList<recsim::LoggedRequest> liveRequestsFor(const recsim::RecorderSim& sim, int channel)
{
    const QByteArray prefix = "/cgi-bin/getstream.cgi?ch=" + QByteArray::number(channel) + "&";
    QList<recsim::LoggedRequest> found;
    for (const recsim::LoggedRequest& request : sim.requests("/cgi-bin/getstream.cgi"))
        if (request.target.startsWith(prefix))
            found << request;
    return found;
}

// The simulator's time of the first live request of channel at or after
// sinceMs (simulator milliseconds); -1 when there is none yet.
inline qint64 firstLiveRequestSince(const recsim::RecorderSim& sim, int channel, qint64 sinceMs)
{
    for (const recsim::LoggedRequest& request : liveRequestsFor(sim, channel))
        if (request.msecs >= sinceMs)
            return request.msecs;
    return -1;
}

// Waits until every channel has made a live request at or after sinceMs;
// the latest of those first requests, in simulator milliseconds after
// sinceMs, or -1 when some channel made none within timeoutMs.
inline qint64 waitLiveRequestsSince(const recsim::RecorderSim& sim, int channels, qint64 sinceMs, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        qint64 latest = 0;
        bool all = true;
        for (int channel = 0; channel < channels && all; ++channel) {
            const qint64 at = firstLiveRequestSince(sim, channel, sinceMs);
            all = at >= 0;
            latest = qMax(latest, at - sinceMs);
        }
        if (all)
            return latest;
        if (clock.elapsed() > timeoutMs)
            return -1;
        QThread::msleep(20);
    }
}

class LiveTileWatch {
public:
    LiveTileWatch(const VirtualDisplay& display, QList<QRect> cells) : m_display(display), m_cells(std::move(cells)) {}

    // An entry of `expected` that takes a picture of any channel.
    static constexpr int kAnyChannel = -2;

    const QList<QRect>& cells() const { return m_cells; }

    // One picture of the screen (also kept at pngPath unless it is empty).
    QImage look(const QString& pngPath = QString()) const
    {
        return pngPath.isEmpty() ? m_display.grab() : m_display.grab(pngPath);
    }

    // Waits until tile i shows channel expected[i] with its frame number
    // changing between two looks, for every tile at once (kAnyChannel takes
    // any channel, another negative entry leaves that tile unwatched). The milliseconds it took, or -1 after
    // timeoutMs. The last look is kept at pngPath.
    qint64 waitAllAdvancing(const std::vector<int>& expected, int timeoutMs, const QString& pngPath = QString()) const
    {
        QElapsedTimer clock;
        clock.start();
        std::vector<std::optional<int>> firstFrame(size_t(m_cells.size()));
        std::vector<int> firstChannel(size_t(m_cells.size()), -1);
        std::vector<bool> advanced(size_t(m_cells.size()), false);
        QImage screen;
        for (;;) {
            screen = m_display.grab();
            int moving = 0;
            for (int i = 0; i < m_cells.size(); ++i) {
                const int wanted = expected[size_t(i)];
                if (wanted < 0 && wanted != kAnyChannel)
                    advanced[size_t(i)] = true;
                const std::optional<recsim::FrameCode> code = tileFrameCode(screen, m_cells[i]);
                if (code && (code->channel == wanted || wanted == kAnyChannel)) {
                    // A tile that changes channel starts over.
                    if (!firstFrame[size_t(i)] || firstChannel[size_t(i)] != code->channel) {
                        firstFrame[size_t(i)] = code->frame;
                        firstChannel[size_t(i)] = code->channel;
                    } else if (*firstFrame[size_t(i)] != code->frame) {
                        advanced[size_t(i)] = true;
                    }
                }
                moving += advanced[size_t(i)] ? 1 : 0;
            }
            if (moving == m_cells.size() || clock.elapsed() > timeoutMs)
                break;
            QThread::msleep(40);
        }
        if (!pngPath.isEmpty() && !screen.isNull())
            screen.save(pngPath);
        return std::count(advanced.begin(), advanced.end(), true) == m_cells.size() ? clock.elapsed() : -1;
    }

    // Waits until tile i shows channel expected[i] with the same frame in
    // two looks half a second apart, for every tile at once; false after
    // timeoutMs.
    bool waitAllStill(const std::vector<int>& expected, int timeoutMs) const
    {
        QElapsedTimer clock;
        clock.start();
        QImage before = m_display.grab();
        while (clock.elapsed() < timeoutMs) {
            QThread::msleep(500);
            const QImage now = m_display.grab();
            bool still = true;
            for (int i = 0; i < m_cells.size() && still; ++i) {
                const std::optional<int> frame = frameOf(now, i, expected[size_t(i)]);
                still = frame && frame == frameOf(before, i, expected[size_t(i)]);
            }
            if (still)
                return true;
            before = now;
        }
        return false;
    }

    // Waits until every tile shows the problem background; the
    // milliseconds it took, or -1 after timeoutMs.
    qint64 waitAllProblem(int timeoutMs) const
    {
        QElapsedTimer clock;
        clock.start();
        while (problemTileCount(m_display.grab(), m_cells) != m_cells.size()) {
            if (clock.elapsed() > timeoutMs)
                return -1;
            QThread::msleep(40);
        }
        return clock.elapsed();
    }

    // The frame number tile i shows now, or nothing when it shows no
    // simulated picture of channel.
    std::optional<int> frameOf(const QImage& screen, int tile, int channel) const
    {
        const std::optional<recsim::FrameCode> code = tileFrameCode(screen, m_cells[tile]);
        if (!code || code->channel != channel)
            return std::nullopt;
        return code->frame;
    }

private:
    const VirtualDisplay& m_display;
    QList<QRect> m_cells;
};
