// The audio player on its real PortAudio output, with ALSA's default device
// being a file device: what was played is read back as a WAV file.

#include "core/SessionGlobals.h"
#include "media/audio/AudioPlay.h"
#include "tests/aac/SoundAnalysis.h"
#include "tests/aac/SoundFixtures.h"
#include "tests/audio/AlsaTestHome.h"
#include "tests/audio/AudioTestRecord.h"
#include "tests/audio/TestPluginPool.h"

#include <QtTest>

#include <memory>

class TestAudioOutputAlsa : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void eightBitBlocksOpenTheDevice();
    void toneIsCapturedAtTheDecodedFormat();

private:
    // Declared before the plug-ins, so it is destroyed after them.
    std::unique_ptr<AlsaTestHome> m_home;
    std::unique_ptr<TestPluginPool> m_plugins;
};

void TestAudioOutputAlsa::initTestCase()
{
    // One home serves both tests, so they share a capture file; the exact byte counts hold only
    // because each test's open starts it afresh.
    m_home = std::make_unique<AlsaTestHome>(AlsaTestHome::FileDevice);
    QVERIFY(m_home->ok());
    m_plugins = std::make_unique<TestPluginPool>(QStringList{POMIX_BUILD_PLUGIN_DIR "/libZAAC.so"});
    QVERIFY(m_plugins->ok);
    // The log lines counted below are written in mode 0, not in mode 1.
    nCurrentMode = 0;
}

void TestAudioOutputAlsa::eightBitBlocksOpenTheDevice()
{
    AudioPlay player;
    QCOMPARE(player.init(), 0);
    // 0x80 is silence in unsigned 8-bit sound. Being over 10000 bytes, the block goes out as two
    // writes of 6000, which need no padding, so the file holds exactly 12000.
    const QByteArray block(12000, char(0x80));
    QCOMPARE(player.setFormat(8, 8000, 1, block.size()), 0);
    QCOMPARE(player.playback(block.constData(), int(block.size())), 0);
    // The file is read only after the close, when its header and data are complete.
    player.audioClose();
    const SoundAnalysis::WavInfo info = SoundAnalysis::readWavInfo(m_home->capturePath());
    QVERIFY(info.ok);
    QCOMPARE(info.bits, 8);
    QCOMPARE(info.sampleRate, 8000);
    QCOMPARE(info.dataBytes, qint64(12000));
}

void TestAudioOutputAlsa::toneIsCapturedAtTheDecodedFormat()
{
    QTemporaryDir dir;
    const auto tone = SoundFixtures::makeAac(dir.path(), "tone", "sine=frequency=1000", 16000, 1, 2.0);
    // Two seconds at 16000 Hz are 32000 samples, or about 31 frames of 1024.
    QVERIFY(tone.frames.size() > 20);
    {
        AudioPlay player;
        QCOMPARE(player.init(), 0);
        player.setCodecPool(m_plugins->pool.get());
        player.setCurrentChannel(0);
        player.startProcess();
        for (const QByteArray& payload : tone.frames) {
            const AudioTestRecord record(payload, CodecId::AAC, 16000, 16, 1);
            // The ring takes 29 entries, fewer than the tone has, so a refused frame is offered
            // again until the player has made room.
            QVERIFY(QTest::qWaitFor([&] { return player.appendFrame(record.frame, 0) == 0; }, 5000));
        }
        QTRY_COMPARE_WITH_TIMEOUT(player.queuedEntries(), 0, 10000);
        QCOMPARE(player.lastError(), 0);
    }  // the player ends: the output is closed and the file complete
    // One open and no reset: every decoded block had the same format and length, so the capture is
    // one unbroken recording.
    QCOMPARE(m_plugins->log.count("AudioPlay::run---init format\n"), 1);
    QCOMPARE(m_plugins->log.count("AudioPlay::run---reset format\n"), 0);
    const SoundAnalysis::WavInfo info = SoundAnalysis::readWavInfo(m_home->capturePath());
    QVERIFY(info.ok);
    QCOMPARE(info.sampleRate, 16000);
    QCOMPARE(info.channels, 1);
    QCOMPARE(info.bits, 16);
    // Every frame but the first (a fresh decoder's) gives 1024 samples.
    QCOMPARE(info.dataBytes, qint64(tone.frames.size() - 1) * 1024 * 2);
    // The size alone would also fit silence or noise; the pitch shows that the tone itself came
    // through, within 10 Hz.
    const double frequency = SoundAnalysis::soxDominantFrequency(m_home->capturePath());
    QVERIFY2(qAbs(frequency - 1000.0) < 10.0, qPrintable(QString::number(frequency)));
}

QTEST_GUILESS_MAIN(TestAudioOutputAlsa)
#include "test_audio_output_alsa.moc"
