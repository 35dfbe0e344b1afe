// The audio player when the machine has no sound output: opening fails, the
// samples are dropped, and the player goes on taking frames.

#include "core/SessionGlobals.h"
#include "media/audio/AudioPlay.h"
#include "tests/audio/AlsaTestHome.h"
#include "tests/audio/AudioTestRecord.h"
#include "tests/audio/TestPluginPool.h"

#include <QtTest>

class TestAudioNoDevice : public QObject {
    Q_OBJECT

private slots:
    void playerCarriesOnWithoutSound();
};

void TestAudioNoDevice::playerCarriesOnWithoutSound()
{
    AlsaTestHome home(AlsaTestHome::NoDevice);
    QVERIFY(home.ok());
    TestPluginPool plugins({POMIX_TEST_PCM_PLUGIN});
    QVERIFY(plugins.ok);
    nCurrentMode = 0;

    AudioPlay player;
    QCOMPARE(player.init(), 0);
    QCOMPARE(player.setFormat(16, 8000, 1, 320), -1);
    QVERIFY(player.lastError() != 0);
    player.setCodecPool(plugins.pool.get());
    player.setCurrentChannel(5);
    player.startProcess();
    const AudioTestRecord record(QByteArray(320, '\x11'), CodecId::PCM, 8000, 16, 1);
    for (int i = 0; i < 40; ++i)
        QVERIFY(QTest::qWaitFor([&] { return player.appendFrame(record.frame, 5) == 0; }, 5000));
    QTRY_COMPARE_WITH_TIMEOUT(player.queuedEntries(), 0, 10000);
    QVERIFY(player.isRunning());
    // Each block tries to open the output again.
    QCOMPARE(plugins.log.count("AudioPlay::run---init format\n"), 40);
    player.stopProcess();
    QVERIFY(!player.isRunning());
}

QTEST_GUILESS_MAIN(TestAudioNoDevice)
#include "test_audio_no_device.moc"
