// The wait for a continuation file of the export at its real bound: a
// window that never answers holds the decoding thread that long and no
// longer.
#include "ExportRequestRecorder.h"

#include "playback/export/PlaybackExportSink.h"
#include "playback/window/PlaybackWinTimers.h"

#include <QElapsedTimer>
#include <QtTest>

using namespace exportsink;

class TestExportSinkSlow : public QObject {
    Q_OBJECT
private slots:
    void unansweredContinuationWaitsItsWholeBound();
};

void TestExportSinkSlow::unansweredContinuationWaitsItsWholeBound()
{
    const int boundMs = playbackWinTimers().exportFileWaitMs;
    QCOMPARE(boundMs, 10000);
    PlaybackExportSink& sink = PlaybackExportSink::instance();
    ExportRequestRecorder window;
    sink.attach(&window);
    QElapsedTimer clock;
    clock.start();
    {
        RestartFromWorker worker(sink, 352, 288);
        while (!worker.done && clock.elapsed() < 3 * boundMs)
            QThread::msleep(10);
        QVERIFY(worker.done);
        QVERIFY(!worker.result);
    }
    QVERIFY(clock.elapsed() >= boundMs);
    QVERIFY(clock.elapsed() < boundMs + 5000);
    sink.detach(&window);
}

QTEST_GUILESS_MAIN(TestExportSinkSlow)
#include "test_export_sink_slow.moc"
