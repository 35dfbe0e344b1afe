// The export sink of the playback window: requests of the worker threads
// posted to the window and carried out in its thread, and the continuation
// request's wait, which ends with the answer, on the stop flag, at its bound
// or when the window goes.
#include "ExportRequestRecorder.h"

#include "media/stream/MediaServices.h"
#include "playback/export/PlaybackExportSink.h"
#include "playback/window/PlaybackWinTimersTestHook.h"

#include <QElapsedTimer>
#include <QtTest>

using namespace exportsink;

namespace {
// Long enough that a wait which ends early did not end at the bound.
constexpr int kLongWaitMs = 20000;

void setExportFileWait(int ms)
{
    PlaybackWinTimers timers;
    timers.exportFileWaitMs = ms;
    setPlaybackWinTimersForTest(timers);
}
}  // namespace

class TestExportSink : public QObject {
    Q_OBJECT
private slots:
    void cleanup()
    {
        resetPlaybackWinTimersForTest();
        MediaServices::setExportSink(nullptr);
    }
    void requestsReachTheAttachedWindowInItsThreadInOrder();
    void withoutAWindowNothingIsPostedAndNoFileIsAwaited();
    void continuationWaitEnds_data();
    void continuationWaitEnds();
    void continuationWaitEndsWhenTheWindowGoes();
};

void TestExportSink::requestsReachTheAttachedWindowInItsThreadInOrder()
{
    PlaybackExportSink& sink = PlaybackExportSink::instance();
    ExportRequestRecorder window;
    sink.attach(&window);
    QCOMPARE(MediaServices::exportSink(), static_cast<ExportSink*>(&sink));
    QVERIFY(!sink.exportRunning());

    std::thread worker([&] {
        sink.requestPause();
        sink.requestPlay();
        sink.stopConvertPlayback();
        QVERIFY(sink.convertAviError(112));
    });
    worker.join();
    // Posted: nothing has run yet.
    QVERIFY(window.kinds.isEmpty());
    QCoreApplication::sendPostedEvents(&window);
    using Kind = ExportRequestEvent::Kind;
    QCOMPARE(window.kinds, (QList<Kind>{Kind::Pause, Kind::Play, Kind::Stop, Kind::Error}));
    QCOMPARE(window.codes.last(), 112);
    QVERIFY(window.allInThisThread);

    // Another window letting go withdraws nothing.
    ExportRequestRecorder other;
    sink.detach(&other);
    QCOMPARE(MediaServices::exportSink(), static_cast<ExportSink*>(&sink));
    sink.detach(&window);
    QCOMPARE(MediaServices::exportSink(), nullptr);
}

void TestExportSink::withoutAWindowNothingIsPostedAndNoFileIsAwaited()
{
    setExportFileWait(kLongWaitMs);
    PlaybackExportSink& sink = PlaybackExportSink::instance();
    ExportRequestRecorder window;
    sink.attach(&window);
    sink.detach(&window);
    sink.requestPause();
    sink.requestPlay();
    sink.stopConvertPlayback();
    QVERIFY(!sink.convertAviError(112));
    QElapsedTimer clock;
    clock.start();
    const std::atomic<bool> stop{false};
    QVERIFY(!sink.restartAviFile(352, 288, stop));
    QVERIFY(clock.elapsed() < kLongWaitMs / 2);
    QCoreApplication::sendPostedEvents(&window);
    QVERIFY(window.kinds.isEmpty());
}

void TestExportSink::continuationWaitEnds_data()
{
    QTest::addColumn<int>("waitMs");
    QTest::addColumn<bool>("serve");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<bool>("stopWhileWaiting");
    QTest::addColumn<bool>("result");
    QTest::newRow("the window opens the file") << kLongWaitMs << true << true << false << true;
    QTest::newRow("the window cannot open it") << kLongWaitMs << true << false << false << false;
    QTest::newRow("the stream stops meanwhile") << kLongWaitMs << false << true << true << false;
    QTest::newRow("no answer within the bound") << 100 << false << true << false << false;
}

void TestExportSink::continuationWaitEnds()
{
    QFETCH(int, waitMs);
    QFETCH(bool, serve);
    QFETCH(bool, answer);
    QFETCH(bool, stopWhileWaiting);
    QFETCH(bool, result);
    setExportFileWait(waitMs);
    PlaybackExportSink& sink = PlaybackExportSink::instance();
    ExportRequestRecorder window;
    window.answer = answer;
    sink.attach(&window);
    QElapsedTimer clock;
    clock.start();
    {
        RestartFromWorker worker(sink, 704, 576);
        if (stopWhileWaiting) {
            QThread::msleep(50);
            worker.stop = true;
        }
        // The request is carried out only while the window serves its events.
        while (!worker.done && clock.elapsed() < kLongWaitMs) {
            if (serve)
                QCoreApplication::sendPostedEvents(&window);
            QThread::msleep(1);
        }
        QVERIFY(worker.done);
        QCOMPARE(worker.result.load(), result);
    }
    QVERIFY(clock.elapsed() < kLongWaitMs / 2);
    if (serve) {
        QCOMPARE(window.sizes, QList<QSize>{QSize(704, 576)});
    } else {
        // A request still queued is carried out later; its answer no longer counts.
        QCoreApplication::sendPostedEvents(&window);
        QCOMPARE(window.kinds.size(), 1);
    }
    sink.detach(&window);
}

void TestExportSink::continuationWaitEndsWhenTheWindowGoes()
{
    setExportFileWait(kLongWaitMs);
    PlaybackExportSink& sink = PlaybackExportSink::instance();
    auto window = std::make_unique<ExportRequestRecorder>();
    sink.attach(window.get());
    QElapsedTimer clock;
    clock.start();
    RestartFromWorker worker(sink, 352, 288);
    // Time for the request to be posted; no event is served meanwhile.
    QThread::msleep(50);
    sink.detach(window.get());
    window.reset();  // its queued request goes with it, unanswered
    while (!worker.done && clock.elapsed() < kLongWaitMs)
        QThread::msleep(1);
    QVERIFY(!worker.result);
    QVERIFY(clock.elapsed() < kLongWaitMs / 2);
}

QTEST_GUILESS_MAIN(TestExportSink)
#include "test_export_sink.moc"
