// The fresh start of the decoder at the next key frame, asked for by a
// request that moves the position (a seek, a turn) and called off when that
// request fails: a fresh start that someone else asked for (a restarted
// data request, before the request or while it waited) stays.

#include "tests/media/MediaFakes.h"

#include <QTest>

class TestPictureRestart : public QObject {
    Q_OBJECT
private slots:
    void failedRequestCallsOffOnlyItsOwnRestart_data();
    void failedRequestCallsOffOnlyItsOwnRestart();
};

namespace {
class RestartingStream : public TestStream {
public:
    using QBaseStream::askPictureRestart;
    using QBaseStream::callOffPictureRestart;
    using QBaseStream::isPictureRestartPending;
    using QBaseStream::PictureRestartAsk;
    using QBaseStream::restartFrameState;
    using TestStream::TestStream;
};
}

void TestPictureRestart::failedRequestCallsOffOnlyItsOwnRestart_data()
{
    QTest::addColumn<bool>("restartBefore");
    QTest::addColumn<bool>("restartWhileWaiting");
    QTest::addColumn<bool>("pending");
    QTest::newRow("nothing else asked") << false << false << false;
    QTest::newRow("a data request restarted before") << true << false << true;
    QTest::newRow("a data request restarted while it waited") << false << true << true;
}

void TestPictureRestart::failedRequestCallsOffOnlyItsOwnRestart()
{
    QFETCH(bool, restartBefore);
    QFETCH(bool, restartWhileWaiting);
    QFETCH(bool, pending);
    for (const bool turn : {false, true}) {
        RestartingStream stream(nullptr, nullptr);
        if (restartBefore)
            stream.restartFrameState();
        const RestartingStream::PictureRestartAsk ask = stream.askPictureRestart(turn);
        QVERIFY(stream.isPictureRestartPending());
        if (restartWhileWaiting)
            stream.restartFrameState();
        stream.callOffPictureRestart(ask);
        QCOMPARE(stream.isPictureRestartPending(), pending);
    }
}

QTEST_MAIN(TestPictureRestart)
#include "test_picture_restart.moc"
