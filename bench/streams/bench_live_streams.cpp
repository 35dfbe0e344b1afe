// Receiving and parsing cost of 16 live channels: the simulator's 352x240
// Z264 at 30 fps into 16 live streams for a while (60 s unless given in
// seconds as the first argument). The codec pool has no decoders, so the
// frames are queued and dropped without decoding. Prints the client's CPU
// time (all threads but the simulator's) and the simulator's, as a share of
// one core.

#include "RecorderSim.h"
#include "media/decode/QCodecPool.h"
#include "media/stream/QHttpMonitorStream.h"
#include "media/stream/VideoTileSink.h"
#include "recorder/KeloAgent.h"
#include "recorder/KeloAgentAccess.h"

#include "bench/support/ThreadTimes.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMutexLocker>
#include <QTimer>

#include <cstdio>
#include <memory>
#include <unistd.h>
#include <vector>

namespace {
class NullTile : public VideoTileSink {
public:
    void display(int, int, int, const unsigned char*, long long, const char*) override {}
    QRect pictureRect() const override { return QRect(0, 0, 352, 240); }
    void updateVideoStatus(bool) override {}
};

struct CpuSeconds {
    double simulator = 0;  // the simulator's threads
    double decoding = 0;   // the streams' decoding threads (no decoder here)
    double receiving = 0;  // every other thread: the event loop with the streams
};

// CPU seconds of this process's threads, by thread name.
CpuSeconds threadTimes()
{
    CpuSeconds cpu;
    for (const ThreadCpu& thread : threadCpuTimes()) {
        const QByteArray& name = thread.name;
        if (name.startsWith("recorder-sim") || name.startsWith("ClipCache") || name.startsWith("Thread (pooled)"))
            cpu.simulator += thread.seconds;
        else if (name.startsWith("QHttpMonitorSt"))
            cpu.decoding += thread.seconds;
        else
            cpu.receiving += thread.seconds;
    }
    return cpu;
}
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int seconds = argc > 1 ? qMax(1, atoi(argv[1])) : 60;
    constexpr int Channels = 16;

    recsim::RecorderSim sim;
    sim.setCredentials("admin", "bench");
    sim.setChannelCount(Channels);
    recsim::StreamInfo info;
    info.id = 0;
    info.resolution = 2;
    info.width = 352;
    info.height = 240;
    info.fps = 30;
    for (int ch = 0; ch < Channels; ++ch)
        sim.setStreams(ch, {info});
    recsim::MediaOptions media = sim.mediaOptions();
    media.audio = false;
    sim.setMediaOptions(media);
    if (!sim.start() || !sim.prepareMedia(120000)) {
        fprintf(stderr, "the simulator did not start\n");
        return 1;
    }

    QCodecPool pool{QString()};
    KeloAgent agent("127.0.0.1", sim.port(), "admin", "bench");
    {
        QMutexLocker guard(&agent.m_dataMutex);
        KeloAgentAccess::remakeChannels(&agent, Channels);
        for (KeloChannelStatus* record : agent.m_vChannels)
            record->m_bConfigured = true;
    }
    NullTile tile;
    std::vector<std::unique_ptr<QHttpMonitorStream>> streams;
    for (int ch = 0; ch < Channels; ++ch) {
        auto stream = std::make_unique<QHttpMonitorStream>(nullptr, &pool, ch);
        if (stream->init() != 0)
            return 1;
        stream->m_pAgent = &agent;
        stream->setHost(QStringLiteral("127.0.0.1"), sim.port());
        stream->setUser(QStringLiteral("admin"), QStringLiteral("bench"));
        stream->setAllPermission(true, true, true);
        stream->setVideoWin(&tile);
        stream->setEnable(true);
        stream->setChannelId(ch);
        streams.push_back(std::move(stream));
    }

    // Settle for two seconds, then measure.
    QTimer::singleShot(2000, &app, &QCoreApplication::quit);
    app.exec();
    const CpuSeconds start = threadTimes();
    int framesStart = 0;
    for (auto& s : streams)
        framesStart += s->framesReceived;
    QElapsedTimer clock;
    clock.start();
    QTimer::singleShot(seconds * 1000, &app, &QCoreApplication::quit);
    app.exec();
    const double wall = clock.elapsed() / 1000.0;
    const CpuSeconds end = threadTimes();
    int frames = 0;
    for (auto& s : streams)
        frames += s->framesReceived;
    frames -= framesStart;

    printf("live streams: %d channels, 352x240 Z264 at 30 fps, %.1f s\n", Channels, wall);
    printf("frames received and parsed: %d (%.1f per second)\n", frames, frames / wall);
    const double receiving = end.receiving - start.receiving;
    const double decoding = end.decoding - start.decoding;
    const double simulator = end.simulator - start.simulator;
    printf("client CPU, receiving and parsing (event loop): %.2f s = %.2f%% of one core\n", receiving,
           100.0 * receiving / wall);
    printf("client CPU, decoding threads taking and dropping frames: %.2f s = %.2f%% of one core\n", decoding,
           100.0 * decoding / wall);
    printf("client CPU in all: %.2f%% of one core\n", 100.0 * (receiving + decoding) / wall);
    printf("simulator CPU: %.2f s = %.2f%% of one core\n", simulator, 100.0 * simulator / wall);
    streams.clear();
    sim.stop();
    return 0;
}
