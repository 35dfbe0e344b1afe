// A live stream reconnected over and over while its decoding thread runs
// (meant for the ThreadSanitizer build as well as the plain one).

#include "LiveStreamFixture.h"

#include <QTest>

using namespace LiveStreamFixture;

class TestLiveReconnectThreads : public QObject {
    Q_OBJECT
private slots:
    void reconnectWhileDecoding();
};

void TestLiveReconnectThreads::reconnectWhileDecoding()
{
    StreamTestRig rig;
    useSmallStream(rig.sim, 0);
    CodeReadingTile tile;
    auto stream = make(rig, &tile, 0);
    QVERIFY(waitConnected(*stream, 30000));
    for (int round = 0; round < 12; ++round) {
        const int before = tile.count();
        switch (round % 3) {
        case 0:
            stream->changeStream();
            break;
        case 1:
            rig.sim.dropAllConnections(recsim::CloseMode::Reset);
            break;
        case 2:
            stream->setEnable(false);
            stream->setEnable(true);
            stream->changeStream();
            break;
        }
        QVERIFY2(QTest::qWaitFor([&] { return tile.count() > before + 3; }, 20000), qPrintable(QString::number(round)));
    }
    stream.reset();
    QVERIFY(tile.count() > 36);
}

QTEST_GUILESS_MAIN(TestLiveReconnectThreads)
#include "test_live_reconnect_threads.moc"
