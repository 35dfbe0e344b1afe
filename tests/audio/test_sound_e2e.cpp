// End to end: the simulated recorder's live stream of channel 0 is read by
// the program's frame reader, its ZAAC frames go through the audio player,
// libZAAC and PortAudio to ALSA's file device, and the captured WAV file is
// checked with sox.

#include "PlainSocket.h"
#include "RecorderSim.h"
#include "SimRequests.h"

#include "core/SessionGlobals.h"
#include "media/audio/AudioPlay.h"
#include "media/frame/FrameReader.h"
#include "tests/aac/SoundAnalysis.h"
#include "tests/audio/AlsaTestHome.h"
#include "tests/audio/TestPluginPool.h"

#include <QtTest>

namespace {
// Sound is driven by pulling: the test reads bytes from the socket and feeds them to the frame
// reader, which hands records to the feeder through frameReady, and the feeder passes AAC frames
// to the player. A frame the player refuses is offered again, so playback sets the pace. The sound
// home, plugins and recorder are set up before the player, reader and socket, which live in an
// inner scope. The capture is measured only after that scope has closed.
constexpr int Channel = 0;
constexpr int PlaySeconds = 5;
constexpr int SamplesPerAacFrame = 1024;

// Hands the audio records of a stream to the player until it has enough.
class AudioFeeder : public FrameReaderClient {
public:
    AudioFeeder(QCodecPool& pool, AudioPlay& player) : m_pool(pool), m_player(player) {}

    int wanted = 0;
    int fed = 0;
    int sampleRate = 0;
    int channels = 0;

    int queryKnownFCC(const char* tag) override { return m_pool.queryKnownFCC(tag); }
    void frameReady(MediaFrameData*& record) override
    {
        // Audio beyond the quota is dropped, so fed stops exactly at wanted even when one piece of
        // data holds several records.
        if (CodecId::isVideo(record->codecId) || fed >= wanted)
            return;
        if (record->codecId != CodecId::AAC)
            return;
        sampleRate = int(record->sampleRate);
        channels = record->channels;
        // A non-zero result means the frame was not taken. Offering the same one again keeps the
        // order, and fed counts only accepted frames.
        while (m_player.appendFrame(*record, Channel) != 0)
            QThread::msleep(5);
        ++fed;
    }

private:
    QCodecPool& m_pool;
    AudioPlay& m_player;
};
}

class TestSoundE2e : public QObject {
    Q_OBJECT

private slots:
    void simulatorToneIsHeardAtOneKilohertz();
};

void TestSoundE2e::simulatorToneIsHeardAtOneKilohertz()
{
    AlsaTestHome home(AlsaTestHome::FileDevice);
    QVERIFY(home.ok());
    TestPluginPool plugins({POMIX_BUILD_PLUGIN_DIR "/libZAAC.so"});
    QVERIFY(plugins.ok);
    QCodecPool& pool = *plugins.pool;
    nCurrentMode = 0;

    recsim::RecorderSim sim;
    QVERIFY(sim.start());
    sim.setStreams(Channel, {recsim::StreamInfo{0, 1, "ZIKL"}});
    QVERIFY(sim.prepareMedia());
    const recsim::MediaOptions options = sim.mediaOptions();
    QCOMPARE(options.audioTag, QByteArray("ZAAC"));
    QCOMPARE(options.toneHz, 1000);

    {
        AudioPlay player;
        QCOMPARE(player.init(), 0);
        player.setCodecPool(&pool);
        player.setCurrentChannel(Channel);
        player.startProcess();

        // At 16000 Hz, five seconds are 80000 samples, which round up to 79 frames; the extra one
        // makes wanted 80.
        AudioFeeder feeder(pool, player);
        // A fresh decoder gives no samples for its first frame.
        feeder.wanted = (PlaySeconds * options.audioRate + SamplesPerAacFrame - 1) / SamplesPerAacFrame + 1;
        FrameReader reader(FrameReader::Source::Live, feeder);
        reader.setChannel(Channel);

        PlainSocket socket(sim.port());
        QVERIFY(socket.isConnected());
        QVERIFY(socket.send(simreq::library(sim.port(), "/cgi-bin/getstream.cgi?ch=0&stream_id=0")));
        QByteArray data = socket.readUntilMarker("\r\n\r\n", 10000);
        const qsizetype headEnd = data.indexOf("\r\n\r\n");
        QVERIFY(headEnd > 0);
        QVERIFY(data.startsWith("HTTP/1.1 200"));
        // Bytes that arrived behind the head are already stream data, so only the head and its 4
        // marker bytes are cut.
        data.remove(0, headEnd + 4);
        QElapsedTimer timer;
        timer.start();
        // If the stream stalls, the time limit ends the loop and the count check below fails.
        while (feeder.fed < feeder.wanted && timer.elapsed() < 30000) {
            reader.feed(reinterpret_cast<const unsigned char*>(data.constData()), size_t(data.size()));
            data = socket.readFor(100);
        }
        QCOMPARE(feeder.fed, feeder.wanted);
        QCOMPARE(feeder.sampleRate, options.audioRate);
        // Accepted frames may still be waiting to be played, so the queue has to run empty before
        // the scope ends.
        QTRY_COMPARE_WITH_TIMEOUT(player.queuedEntries(), 0, 10000);
        QCOMPARE(player.lastError(), 0);
    }  // the player ends and closes the output: the WAV file is complete

    QCOMPARE(plugins.log.count("create audio codec for channel0: 1, 16000, 16, "), 1);
    QCOMPARE(plugins.log.count("decode audio failed"), 0);
    const SoundAnalysis::WavInfo info = SoundAnalysis::readWavInfo(home.capturePath());
    QVERIFY(info.ok);
    QCOMPARE(info.sampleRate, options.audioRate);
    QCOMPARE(info.channels, 1);
    QCOMPARE(info.bits, 16);
    // 16-bit mono, as just checked, takes 2 bytes a sample.
    const qint64 samples = info.dataBytes / 2;
    const qint64 wantedSamples = qint64(PlaySeconds) * options.audioRate;
    // 79 frames give 80896 samples, 896 over the 80000 wanted, so rounding to whole frames stays
    // within one frame.
    QVERIFY2(qAbs(samples - wantedSamples) <= SamplesPerAacFrame, qPrintable(QString::number(samples)));
    const double frequency = SoundAnalysis::soxDominantFrequency(home.capturePath());
    QVERIFY2(qAbs(frequency - 1000.0) < 10.0, qPrintable(QString::number(frequency)));
}

QTEST_GUILESS_MAIN(TestSoundE2e)
#include "test_sound_e2e.moc"
