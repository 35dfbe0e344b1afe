/*
 * Builds a live stream that talks to the recorder simulator over loopback and waits until it
 * reports itself connected. LiveRig gives each simulated channel a small stream; connect() then
 * has make() configure the client, and waitConnected() serves the event loop until the status
 * changes or the time runs out. The stream borrows the rig's pool and agent and the tile, so these
 * have to outlive it.
 */
#pragma once
// Making a connected live stream against the simulator.

#include "StreamTestRig.h"
#include "media/stream/QHttpMonitorStream.h"

#include <QTest>
#include <memory>

namespace LiveStreamFixture {
// One small stream per channel (id 0, 352x288) with the given codec tag.
inline void useSmallStream(recsim::RecorderSim& sim, int ch, const QByteArray& fcc = "Z264")
{
    recsim::StreamInfo info;
    info.id = 0;
    info.resolution = 2;
    info.fcc = fcc;
    sim.setStreams(ch, {info});
}

inline std::unique_ptr<QHttpMonitorStream> make(StreamTestRig& rig, VideoTileSink* tile, int ch, bool start = true)
{
    auto stream = std::make_unique<QHttpMonitorStream>(nullptr, rig.pool.get(), ch);
    if (stream->init() != 0)
        return nullptr;
    stream->m_pAgent = rig.agent.get();
    stream->setHost(QStringLiteral("127.0.0.1"), rig.port());
    stream->setUser(QString::fromLatin1(StreamTestRig::User), QString::fromLatin1(StreamTestRig::Password));
    stream->setAllPermission(true, true, true);
    if (tile) {
        stream->setVideoWin(tile);
        stream->setEnable(true);
    }
    // The channel id goes in last, after host, user, rights and tile; with start false that call
    // is left to the caller.
    if (start)
        stream->setChannelId(ch);
    return stream;
}

inline bool waitConnected(QHttpMonitorStream& stream, int ms = 15000)
{
    const bool ok = QTest::qWaitFor([&] { return stream.connectionStatus() == QBaseStream::Connected; }, ms);
    if (!ok)
        qWarning(
            "not connected: status %d, reached %d, dropped %d, received %d, decoded %d, drawn %d, state %d, active %d",
            stream.connectionStatus(), int(stream.framesReachedQueue), int(stream.framesDropped),
            int(stream.framesReceived), int(stream.framesDecoded), int(stream.framesDrawn),
            int(stream.connection(stream.activeConnection())->state()), stream.activeConnection());
    return ok;
}

// One channel's stream against its own simulator.
struct LiveRig {
    explicit LiveRig(int channels = 1) : rig(channels)
    {
        for (int ch = 0; ch < channels; ++ch)
            useSmallStream(rig.sim, ch);
    }
    bool connect(int ch = 0)
    {
        // On a second call the new stream is set up before the assignment destroys the old one.
        stream = make(rig, &tile, ch);
        return stream && waitConnected(*stream);
    }
    void stall(int ch = 0)
    {
        recsim::StreamFault fault;
        fault.stall = true;
        rig.sim.setStreamFault(ch, fault);
    }

    StreamTestRig rig;
    CodeReadingTile tile;
    // Declared last so that it is destroyed first, while the tile and rig it points to still
    // exist.
    std::unique_ptr<QHttpMonitorStream> stream;
};
}
