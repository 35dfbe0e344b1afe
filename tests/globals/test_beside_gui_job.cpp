// The job that runs blocking work beside the GUI thread: its result is
// handed to the GUI thread, one job at a time, and an abandoned job's
// flag is raised and its late result dropped while the next job runs.
#include "core/BesideGuiJob.h"
#include "tests/support/TimerBounds.h"

#include <QCoreApplication>
#include <QtTest>

#include <atomic>

namespace {

int flagOf(const int* flag) { return std::atomic_ref<int>(*const_cast<int*>(flag)).load(); }

// Work that waits for its abort flag (or for release), then reports.
BesideGuiJob::Work waitingWork(std::atomic<bool>& release, std::atomic<int>& sawAbort, QList<int>& finished, int id)
{
    return [&release, &sawAbort, &finished, id](int* abortFlag) -> BesideGuiJob::Finish {
        while (!release.load() && flagOf(abortFlag) == 0)
            QThread::msleep(5);
        if (flagOf(abortFlag) != 0)
            sawAbort.fetch_add(1);
        return [&finished, id] { finished << id; };
    };
}

}  // namespace

class TestBesideGuiJob : public QObject {
    Q_OBJECT
private slots:
    void resultComesBackOnTheGuiThread();
    void oneAtATime();
    void abandonedJobsFlagIsRaisedAndItsResultDropped();
    void destructorEndsAJobUnderWay();
};

void TestBesideGuiJob::resultComesBackOnTheGuiThread()
{
    BesideGuiJob job;
    QThread* ranOn = nullptr;
    QThread* finishedOn = nullptr;
    QVERIFY(job.start([&](int*) -> BesideGuiJob::Finish {
        ranOn = QThread::currentThread();
        return [&] { finishedOn = QThread::currentThread(); };
    }));
    QVERIFY(job.underWay());
    QTRY_VERIFY_WITH_TIMEOUT(!job.underWay(), kReadinessWaitMs);
    QVERIFY(ranOn && ranOn != QCoreApplication::instance()->thread());
    QCOMPARE(finishedOn, QCoreApplication::instance()->thread());
}

void TestBesideGuiJob::oneAtATime()
{
    BesideGuiJob job;
    std::atomic<bool> release{false};
    std::atomic<int> sawAbort{0};
    QList<int> finished;
    QVERIFY(job.start(waitingWork(release, sawAbort, finished, 1)));
    QVERIFY(!job.start(waitingWork(release, sawAbort, finished, 2)));
    release.store(true);
    QTRY_COMPARE_WITH_TIMEOUT(finished, QList<int>{1}, kReadinessWaitMs);
    QVERIFY(job.start(waitingWork(release, sawAbort, finished, 3)));
    QTRY_COMPARE_WITH_TIMEOUT(finished, (QList<int>{1, 3}), kReadinessWaitMs);
    QCOMPARE(sawAbort.load(), 0);
}

void TestBesideGuiJob::abandonedJobsFlagIsRaisedAndItsResultDropped()
{
    BesideGuiJob job;
    std::atomic<bool> release{false};
    std::atomic<int> sawAbort{0};
    QList<int> finished;
    QVERIFY(job.start(waitingWork(release, sawAbort, finished, 1)));
    job.abandon();
    QVERIFY(!job.underWay());
    // The next job starts at once and keeps its own flag down.
    QVERIFY(job.start(waitingWork(release, sawAbort, finished, 2)));
    QTRY_COMPARE_WITH_TIMEOUT(sawAbort.load(), 1, kReadinessWaitMs);
    release.store(true);
    QTRY_COMPARE_WITH_TIMEOUT(finished, QList<int>{2}, kReadinessWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(job.threadsEnded(), kReadinessWaitMs);
    QCoreApplication::processEvents();
    QCOMPARE(finished, QList<int>{2});
}

void TestBesideGuiJob::destructorEndsAJobUnderWay()
{
    std::atomic<bool> release{false};
    std::atomic<int> sawAbort{0};
    QList<int> finished;
    {
        BesideGuiJob job;
        QVERIFY(job.start(waitingWork(release, sawAbort, finished, 1)));
    }
    QCOMPARE(sawAbort.load(), 1);
    QCoreApplication::processEvents();
    QVERIFY(finished.isEmpty());
}

QTEST_GUILESS_MAIN(TestBesideGuiJob)
#include "test_beside_gui_job.moc"
