// The audio player through a recording output device: how blocks are cut
// into writes, the ring's limits, channel switches, the PCM road of G.726,
// decoder resets, format changes, the export road and the pause handshake.

#include "core/SessionGlobals.h"
#include "core/ThreadHandOver.h"
#include "media/audio/AudioPlay.h"
#include "media/audio/AudioRing.h"
#include "media/stream/MediaServices.h"
#include "tests/aac/SoundFixtures.h"
#include "tests/audio/AudioTestDoubles.h"
#include "tests/audio/AudioTestRecord.h"
#include "tests/audio/RecordingOutputDevice.h"
#include "tests/audio/TestPluginPool.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestAppTree.h"
#include "tests/support/TimerBounds.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {
const QString AacPluginPath = QStringLiteral(POMIX_BUILD_PLUGIN_DIR "/libZAAC.so");
const QString PcmPluginPath = QStringLiteral(POMIX_TEST_PCM_PLUGIN);

using Record = AudioTestRecord;

QByteArray pattern(int length, int seed)
{
    QByteArray bytes(length, Qt::Uninitialized);
    for (int i = 0; i < length; ++i)
        bytes[i] = char((i * 7 + seed) & 0xFF);
    return bytes;
}

// One player on a recording device, its plug-ins, log and session state.
struct Bench {
    TestPluginPool plugins{{AacPluginPath, PcmPluginPath}};
    LogCapture& log = plugins.log;
    RecordingOutputDevice* device = new RecordingOutputDevice;
    std::unique_ptr<AudioPlay> player;

    Bench()
    {
        player = std::make_unique<AudioPlay>(nullptr, device);
        player->init();
        player->setCodecPool(plugins.pool.get());
        nCurrentMode = 0;
        convertAviAudioProcessStop = false;
    }
    ~Bench()
    {
        player.reset();
        MediaServices::setExportSink(nullptr);
        nCurrentMode = 0;
        convertAviAudioProcessStop = false;
    }
    void append(const Record& r, int channel) { QCOMPARE(player->appendFrame(r.frame, channel), 0); }
    // Starts the player and waits until it has taken every entry.
    bool playAll()
    {
        player->startProcess();
        return QTest::qWaitFor([this] { return player->queuedEntries() == 0; }, 10000);
    }
};

// A bench on the playback screen with an export running.
struct ExportBench : Bench {
    FakeExportSink sink;
    FakeAudioExportWriter writer;

    explicit ExportBench(bool audioStopped)
    {
        MediaServices::setExportSink(&sink);
        player->setExportWriter(&writer);
        nCurrentMode = 1;
        convertAviAudioProcessStop = audioStopped;
        player->setCurrentChannel(1);
    }
};
}

class TestAudioPlay : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void blocksAreCutIntoWrites_data();
    void blocksAreCutIntoWrites();
    void ringRefusesWhenFull_data();
    void ringRefusesWhenFull();
    void playerRingKeepsItsOwnCopy();
    void otherChannelIsDiscardedAfterSwitch();
    void clearQueueDrainsTheRing();
    void g726MonoPlaysThroughPcm();
    void decodeFailureResetsTheDecoder();
    void formatChangeReopensTheOutput_data();
    void formatChangeReopensTheOutput();
    void exportSendsSamplesToTheWriter();
    void exportStopPlaysNothing();
    void pauseHandshakeHoldsThePlayer();
    void exportSoundWaitsForItsPictures();
    void failingOutputDropsBlocksAndRetries();

private:
    QTemporaryDir* m_dir = nullptr;
    QList<QByteArray> m_tone;  // 16 kHz mono ADTS frames
    QList<QByteArray> m_tone8k;
};

void TestAudioPlay::initTestCase()
{
    QVERIFY(QFile::exists(AacPluginPath));
    QVERIFY(QFile::exists(PcmPluginPath));
    m_dir = new QTemporaryDir;
    m_tone = SoundFixtures::makeAac(m_dir->path(), "tone", "sine=frequency=1000", 16000, 1, 1.0).frames;
    m_tone8k = SoundFixtures::makeAac(m_dir->path(), "tone8k", "sine=frequency=500", 8000, 1, 1.0).frames;
    QVERIFY(m_tone.size() > 10 && m_tone8k.size() > 5);
}

void TestAudioPlay::cleanupTestCase() { delete m_dir; }

void TestAudioPlay::blocksAreCutIntoWrites_data()
{
    QTest::addColumn<int>("bits");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("framesPerWrite");
    QTest::addColumn<int>("writes");
    QTest::newRow("16-bit mono 2048 bytes: one write") << 16 << 1 << 2048 << 1024 << 1;
    QTest::newRow("16-bit stereo 4096 bytes: one write") << 16 << 2 << 4096 << 1024 << 1;
    QTest::newRow("exactly 10000 bytes: one write") << 16 << 2 << 10000 << 2500 << 1;
    QTest::newRow("12000 bytes: two 6000-byte chunks") << 16 << 2 << 12000 << 1500 << 2;
    QTest::newRow("10004 bytes: last chunk padded") << 16 << 2 << 10004 << 1250 << 3;
    QTest::newRow("8-bit mono 10001 bytes: padded") << 8 << 1 << 10001 << 5000 << 3;
}

void TestAudioPlay::blocksAreCutIntoWrites()
{
    QFETCH(int, bits);
    QFETCH(int, channels);
    QFETCH(int, length);
    QFETCH(int, framesPerWrite);
    QFETCH(int, writes);
    Bench bench;
    QCOMPARE(bench.player->setFormat(bits, 16000, channels, length), 0);
    const QByteArray block = pattern(length, 3);
    QCOMPARE(bench.player->playback(block.constData(), length), 0);
    const auto opens = bench.device->opens();
    QCOMPARE(opens.size(), 1);
    QCOMPARE(opens[0].bits, bits);
    QCOMPARE(opens[0].sampleRate, 16000);
    QCOMPARE(opens[0].channels, channels);
    QCOMPARE(int(opens[0].framesPerWrite), framesPerWrite);
    const auto written = bench.device->writes();
    QCOMPARE(written.size(), writes);
    QByteArray all;
    for (const QByteArray& chunk : written) {
        QCOMPARE(chunk.size(), qsizetype(framesPerWrite) * channels * bits / 8);
        all += chunk;
    }
    QCOMPARE(all.left(length), block);
    const char silence = bits == 8 ? char(0x80) : 0;
    QCOMPARE(all.mid(length), QByteArray(all.size() - length, silence));
}

void TestAudioPlay::ringRefusesWhenFull_data()
{
    QTest::addColumn<int>("consumedFirst");
    QTest::addColumn<int>("writeIndex");
    QTest::addColumn<int>("readIndex");
    QTest::addColumn<QByteArray>("message");
    QTest::newRow("write 29, read 0") << 0 << 29 << 0 << QByteArray("The audio decoder queue is full--1\n");
    QTest::newRow("write 4, read 5") << 5 << 4 << 5 << QByteArray("The audio decoder queue is full--2\n");
}

void TestAudioPlay::ringRefusesWhenFull()
{
    QFETCH(int, consumedFirst);
    QFETCH(int, writeIndex);
    QFETCH(int, readIndex);
    QFETCH(QByteArray, message);
    TestAppTree tree;
    LogCapture log(tree);
    const Record r(pattern(64, 1), CodecId::PCM, 8000, 16, 1);
    AudioRing ring;
    for (int i = 0; i < consumedFirst; ++i) {
        QVERIFY(ring.append(r.frame, 1));
        ring.popFront();
    }
    for (int i = 0; i < AudioRing::Slots - 1; ++i)
        QVERIFY(ring.append(r.frame, 1));
    QCOMPARE(ring.count(), 29);
    QCOMPARE(ring.writeIndex(), writeIndex);
    QCOMPARE(ring.readIndex(), readIndex);
    QVERIFY(!ring.append(r.frame, 1));
    QCOMPARE(ring.count(), 29);
    QCOMPARE(log.count(message), 1);
    // Nothing older was given up for the refused frame.
    ring.popFront();
    QVERIFY(ring.append(r.frame, 1));
}

void TestAudioPlay::playerRingKeepsItsOwnCopy()
{
    Bench bench;
    Record r(pattern(320, 9), CodecId::PCM, 8000, 16, 1);
    for (int i = 0; i < 29; ++i)
        bench.append(r, 1);
    QCOMPARE(bench.player->appendFrame(r.frame, 1), -1);
    QCOMPARE(bench.player->queuedEntries(), 29);
    QCOMPARE(bench.log.count("The audio decoder queue is full--1\n"), 1);
    // The stream frees its record once queued: the ring holds a copy.
    const QByteArray sent = r.payload;
    r.payload.fill('\0');
    bench.player->setCurrentChannel(1);
    QVERIFY(bench.playAll());
    const auto written = bench.device->writes();
    QCOMPARE(written.size(), 29);
    QCOMPARE(written.first(), sent);
}

void TestAudioPlay::otherChannelIsDiscardedAfterSwitch()
{
    Bench bench;
    bench.player->setCurrentChannel(1);
    for (int i = 0; i < 4; ++i)
        bench.append(Record(m_tone8k.at(i), CodecId::AAC, 8000, 16, 1), 1);
    // Channel 3 takes over before the player got to channel 1's entries.
    bench.player->setCurrentChannel(3);
    for (int i = 0; i < 6; ++i)
        bench.append(Record(m_tone.at(i), CodecId::AAC, 16000, 16, 1), 3);
    QVERIFY(bench.playAll());
    QCOMPARE(bench.log.count("create audio codec for channel3: 1, 16000, 16, "), 1);
    QCOMPARE(bench.log.count("create audio codec for channel1"), 0);
    const auto opens = bench.device->opens();
    QCOMPARE(opens.size(), 1);
    QCOMPARE(opens[0].sampleRate, 16000);
    // The first frame of a fresh decoder gives no samples and is skipped.
    QCOMPARE(bench.device->writes().size(), 5);
}

void TestAudioPlay::clearQueueDrainsTheRing()
{
    Bench bench;
    bench.player->setCurrentChannel(1);
    bench.player->startProcess();
    bench.player->requestExportPause();  // holds the player so entries wait
    QTRY_VERIFY_WITH_TIMEOUT(!bench.player->exportPausePending(), kReadinessWaitMs);
    for (int i = 0; i < 10; ++i)
        bench.append(Record(m_tone.at(i), CodecId::AAC, 16000, 16, 1), 1);
    QCOMPARE(bench.player->queuedEntries(), 10);
    // clearQueue gives up the channel at once, then waits for the player to
    // discard what is queued; the player is let go only after that.
    QElapsedTimer timer;
    std::unique_ptr<QThread> clearing(QThread::create([&] {
        timer.start();
        bench.player->clearQueue();
        ThreadHandOver::release(&timer);  // for the thread checker: seen after wait()
    }));
    clearing->start();
    QTRY_COMPARE_WITH_TIMEOUT(bench.player->currentChannel(), -1, kReadinessWaitMs);
    bench.player->resumeAfterExportPause();
    QVERIFY(clearing->wait(5000));
    ThreadHandOver::acquire(&timer);
    // At most its two seconds of looks at the ring, late by what a loaded
    // machine holds it up.
    QVERIFY2(timer.elapsed() < 2000 + kLoadedLatenessMs, qPrintable(QString::number(timer.elapsed())));
    QCOMPARE(bench.player->queuedEntries(), 0);
    QCOMPARE(bench.player->currentChannel(), -1);
    QVERIFY(bench.device->writes().isEmpty());

    // A player that never ran drops the entries itself, at once.
    Bench idle;
    idle.append(Record(m_tone.at(0), CodecId::AAC, 16000, 16, 1), 1);
    timer.restart();
    idle.player->clearQueue();
    QVERIFY2(timer.elapsed() < 2000, qPrintable(QString::number(timer.elapsed())));  // no looks at the ring
    QCOMPARE(idle.player->queuedEntries(), 0);
}

void TestAudioPlay::g726MonoPlaysThroughPcm()
{
    Bench bench;
    bench.player->setCurrentChannel(2);
    const Record mono(pattern(320, 5), CodecId::G726, 8000, 16, 1);
    const Record stereo(pattern(640, 6), CodecId::G726, 8000, 16, 2);  // stays G.726: no plug-in here
    bench.append(mono, 2);
    bench.append(stereo, 2);
    bench.append(mono, 2);
    QVERIFY(bench.playAll());
    // The stereo frame in between needs another codec, so the PCM one is made twice.
    QCOMPARE(bench.log.count("create audio codec for channel2: 1, 8000, 16, 320, 0x800\n"), 2);
    QCOMPARE(bench.log.count("create audio codec for channel2"), 2);
    const auto opens = bench.device->opens();
    QCOMPARE(opens.size(), 1);
    QCOMPARE(opens[0].bits, 16);
    QCOMPARE(opens[0].sampleRate, 8000);
    QCOMPARE(opens[0].channels, 1);
    QCOMPARE(int(opens[0].framesPerWrite), 160);
    QCOMPARE(bench.device->writes(), QList<QByteArray>({mono.payload, mono.payload}));
}

void TestAudioPlay::decodeFailureResetsTheDecoder()
{
    // Frames 0..4 with garbage after frame 2: the frame after the failure
    // starts a fresh stream and is heard at once, so no good frame is lost,
    // and the one after it sounds as in an unbroken stream.
    QList<QByteArray> unbroken;
    for (bool withGarbage : {false, true}) {
        Bench bench;
        bench.player->setCurrentChannel(1);
        for (int i = 0; i < 5; ++i) {
            if (withGarbage && i == 3)
                bench.append(Record(QByteArray(300, char(0x33)), CodecId::AAC, 16000, 16, 1), 1);
            bench.append(Record(m_tone.at(i), CodecId::AAC, 16000, 16, 1), 1);
        }
        QVERIFY(bench.playAll());
        QCOMPARE(bench.log.count("decode audio failed for channel 1\n"), withGarbage ? 1 : 0);
        QCOMPARE(bench.log.count("create audio codec for channel1"), 1);
        const QList<QByteArray> writes = bench.device->writes();
        QCOMPARE(writes.size(), 4);  // the first frame of a fresh codec gives no samples
        if (!withGarbage) {
            unbroken = writes;
            continue;
        }
        QCOMPARE(writes.mid(0, 2), unbroken.mid(0, 2));
        QCOMPARE(writes.at(2).size(), unbroken.at(2).size());
        QCOMPARE(writes.at(3), unbroken.at(3));
    }
}

void TestAudioPlay::formatChangeReopensTheOutput_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("live view") << 0;
    QTest::newRow("playback") << 1;
}

void TestAudioPlay::formatChangeReopensTheOutput()
{
    QFETCH(int, mode);
    Bench bench;
    nCurrentMode = mode;
    bench.player->setCurrentChannel(4);
    bench.append(Record(pattern(320, 1), CodecId::PCM, 8000, 16, 1), 4);
    bench.append(Record(pattern(320, 2), CodecId::PCM, 8000, 16, 1), 4);
    bench.append(Record(pattern(640, 3), CodecId::PCM, 8000, 16, 1), 4);
    QVERIFY(bench.playAll());
    QCOMPARE(bench.device->events(), QStringList({"open", "write", "write", "close", "open", "write"}));
    QCOMPARE(bench.log.count("AudioPlay::run---init format\n"), mode == 0 ? 1 : 0);
    QCOMPARE(bench.log.count("AudioPlay::run---reset format\n"), mode == 0 ? 1 : 0);
}

void TestAudioPlay::exportSendsSamplesToTheWriter()
{
    ExportBench bench(false);
    for (int i = 0; i < 6; ++i)
        bench.append(Record(m_tone.at(i), CodecId::AAC, 16000, 16, 1, 1000 + 64 * i), 1);
    QVERIFY(bench.playAll());
    QVERIFY(bench.device->opens().isEmpty());
    const auto blocks = bench.writer.blocks();
    QCOMPARE(blocks.size(), 5);
    for (int i = 0; i < blocks.size(); ++i) {
        QCOMPARE(blocks[i].samples.size(), 2048);
        QCOMPARE(blocks[i].timeStamp, 1000 + 64 * (i + 1));
        QCOMPARE(blocks[i].sampleRate, 16000);
        QCOMPARE(blocks[i].channels, 1);
        QCOMPARE(blocks[i].bits, 16);
    }
    // Only the last entry was alone in the ring when taken.
    QCOMPARE(bench.sink.playRequests.load(), 1);
}

void TestAudioPlay::exportStopPlaysNothing()
{
    ExportBench bench(true);
    for (int i = 0; i < 4; ++i)
        bench.append(Record(m_tone.at(i), CodecId::AAC, 16000, 16, 1), 1);
    QVERIFY(bench.playAll());
    QVERIFY(bench.device->opens().isEmpty());
    QVERIFY(bench.writer.blocks().isEmpty());
    QCOMPARE(bench.sink.playRequests.load(), 0);
}

namespace {
struct CountingRoomWatcher final : SoundRoomWatcher {
    void soundQueueHasRoom() override { ++tells; }
    std::atomic<int> tells{0};
};
}  // namespace

// A sound block goes to the export file once the file has the pictures up
// to its time; the ring drains only as far as that, and a watch for room
// in it is told once, when it is down to its mark.
void TestAudioPlay::exportSoundWaitsForItsPictures()
{
    ExportBench bench(false);
    bench.writer.pictureStamp = 1200;
    CountingRoomWatcher watcher;
    for (int i = 0; i < 6; ++i)
        bench.append(Record(m_tone.at(i), CodecId::AAC, 16000, 16, 1, 1000 + 64 * i), 1);
    QVERIFY(bench.player->watchForRoom(1, &watcher));
    bench.player->setCurrentChannel(1);
    bench.player->startProcess();
    // Blocks of 1064, 1128 and 1192 ms; the one of 1256 waits.
    QTRY_COMPARE_WITH_TIMEOUT(bench.writer.blocks().size(), 3, 5000);
    QTest::qWait(100);
    QCOMPARE(bench.writer.blocks().size(), 3);
    QCOMPARE(watcher.tells.load(), 0);
    QVERIFY(bench.player->queuedEntries() > 1);

    bench.writer.pictureStamp = 5000;
    QTRY_COMPARE_WITH_TIMEOUT(bench.writer.blocks().size(), 5, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(watcher.tells.load(), 1, 5000);
    QVERIFY(bench.player->queuedEntries() == 0);
    // Told once: a drained ring is watched afresh only when asked.
    QVERIFY(!bench.player->watchForRoom(1, &watcher));
    QCOMPARE(watcher.tells.load(), 1);
}

void TestAudioPlay::pauseHandshakeHoldsThePlayer()
{
    Bench bench;
    bench.player->setCurrentChannel(1);
    bench.player->startProcess();
    // The request is taken even while the ring is empty.
    bench.player->requestExportPause();
    QTRY_VERIFY_WITH_TIMEOUT(!bench.player->exportPausePending(), kReadinessWaitMs);
    bench.append(Record(pattern(320, 1), CodecId::PCM, 8000, 16, 1), 1);
    QTest::qWait(200);
    QVERIFY(bench.device->writes().isEmpty());
    bench.player->resumeAfterExportPause();
    QTRY_COMPARE_WITH_TIMEOUT(bench.device->writes().size(), 1, kReadinessWaitMs);
    // A player held in a pause still stops.
    bench.player->requestExportPause();
    QTRY_VERIFY_WITH_TIMEOUT(!bench.player->exportPausePending(), kReadinessWaitMs);
    bench.player->stopProcess();
    QVERIFY(!bench.player->isRunning());
}

void TestAudioPlay::failingOutputDropsBlocksAndRetries()
{
    Bench bench;
    bench.device->openResult = -9996;  // no device
    bench.player->setCurrentChannel(1);
    for (int i = 0; i < 3; ++i)
        bench.append(Record(pattern(320, i), CodecId::PCM, 8000, 16, 1), 1);
    QVERIFY(bench.playAll());
    QCOMPARE(bench.device->events(), QStringList({"open", "open", "open"}));
    QVERIFY(bench.player->isRunning());
    bench.device->openResult = 0;
    bench.append(Record(pattern(320, 7), CodecId::PCM, 8000, 16, 1), 1);
    QTRY_COMPARE_WITH_TIMEOUT(bench.device->writes().size(), 1, kReadinessWaitMs);
}

QTEST_GUILESS_MAIN(TestAudioPlay)
#include "test_audio_play.moc"
