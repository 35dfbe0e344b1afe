/*
 * Checks the copy that DebugOutput_Export makes of the running log, and logging from inside signal
 * handlers. Both handlers build a line on the stack, log it through DebugOutput_SignalSafe and
 * then export; one is raised on the test's own thread, the other is sent to a thread busy writing.
 * Results come back through the files in the Log folder and, for the timed handler, through two
 * atomics.
 */
#include "core/DebugLog.h"
#include "core/SignalSafeText.h"
#include "tests/log/LogTestTree.h"
#include "tests/support/CapturedStandardError.h"

#include <QRegularExpression>
#include <QtTest>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <memory>
#include <pthread.h>
#include <sys/resource.h>
#include <thread>

namespace {

// What a fatal-signal handler does: a line built without stdio, then the copy.
void fatalSignalHandler(int sig)
{
    // Text is built in a stack buffer because the signal may have interrupted stdio or the heap in
    // the middle of a change.
    char line[64];
    SignalSafeText(line, sizeof line).add("receive abort signal: ").addInt(sig).add("\n");
    DebugOutput_SignalSafe(line);
    // Exported after the line is logged, so that the copy holds the line too.
    DebugOutput_Export();
}

std::atomic<long long> longestHandlerNs{0};
std::atomic<int> handlerRuns{0};

// The same work, with the log line timed: it must never wait out the lock
// that its own thread holds.
void timedSignalHandler(int sig)
{
    char line[64];
    SignalSafeText(line, sizeof line).add("receive abort signal: ").addInt(sig).add("\n");
    timespec begin{};
    timespec end{};
    clock_gettime(CLOCK_MONOTONIC, &begin);
    DebugOutput_SignalSafe(line);
    clock_gettime(CLOCK_MONOTONIC, &end);
    DebugOutput_Export();
    const long long ns = (end.tv_sec - begin.tv_sec) * 1000000000LL + (end.tv_nsec - begin.tv_nsec);
    // Load and store are two steps, which is enough here because the sender waits for one handler
    // run to finish before it sends the next signal.
    if (ns > longestHandlerNs.load())
        longestHandlerNs.store(ns);
    // Counted last: the waiting test takes a higher count to mean that the time is stored and the
    // export done.
    handlerRuns.fetch_add(1);
}

}

class TestDebugLogExport : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<LogTestTree> m_log;

private slots:
    void init() { m_log = std::make_unique<LogTestTree>(); }
    void cleanup() { m_log.reset(); }

    void exportSlotsRotate()
    {
        DebugOutput_Start();
        QList<QByteArray> copies;
        // There are three export slots. Runs 1 to 3 fill 0 to 2; run 4 finds them full, so they
        // become .old and the copy goes to slot 0. Each snapshot is taken before another line
        // changes the log.
        for (int run = 1; run <= 4; ++run) {
            DebugOutput("run %d\n", run);
            DebugOutput_Export();
            copies << m_log->file(slotName(0));
        }
        QStringList expected{slotName(0), exportName(0), exportName(0, true), exportName(1, true), exportName(2, true)};
        expected.sort();
        QCOMPARE(m_log->entries(), expected);
        QCOMPARE(m_log->file(exportName(0, true)), copies[0]);
        QCOMPARE(m_log->file(exportName(1, true)), copies[1]);
        QCOMPARE(m_log->file(exportName(2, true)), copies[2]);
        QCOMPARE(m_log->file(exportName(0)), copies[3]);
        QVERIFY(copies[3].endsWith("  run 4\n"));

        // A fifth export fills slot 1 again, the .old files stay.
        DebugOutput_Export();
        // Nothing was logged since run 4, so this copy equals copies[3].
        QCOMPARE(m_log->file(exportName(1)), copies[3]);
        QCOMPARE(m_log->file(exportName(1, true)), copies[1]);
    }

    void exportWithoutLogWritesNothing()
    {
        DebugOutput_Export();
        DebugOutput_SignalSafe("nothing\n");
        QVERIFY(m_log->entries().isEmpty());
        DebugOutput_Start();
        DebugOutput_End();
        // The ended log's file is still there, but an export after the end copies nothing.
        DebugOutput_Export();
        QCOMPARE(m_log->entries(), QStringList{slotName(0)});
    }

    void exportFromASignalHandler()
    {
        DebugOutput_Start();
        DebugOutput("before the signal\n");
        struct sigaction action {};
        struct sigaction previous {};
        action.sa_handler = fatalSignalHandler;
        sigemptyset(&action.sa_mask);
        QCOMPARE(sigaction(SIGUSR1, &action, &previous), 0);
        // raise returns after the handler has run on this thread, so the files can be read at
        // once.
        raise(SIGUSR1);
        sigaction(SIGUSR1, &previous, nullptr);

        const QByteArray log = m_log->file(slotName(0));
        const QString pattern = kStampPattern + "before the signal\\n" + kStampPattern
            + "receive abort signal: " + QString::number(SIGUSR1) + "\\n\\z";
        QVERIFY2(QRegularExpression(pattern).match(QString::fromLatin1(log)).hasMatch(), log.constData());
        QCOMPARE(m_log->file(exportName(0)), log);
    }

    void signalsOnAWritingThreadDoNotWaitForTheLock()
    {
        DebugOutput_Start();
        struct sigaction action {};
        struct sigaction previous {};
        action.sa_handler = timedSignalHandler;
        sigemptyset(&action.sa_mask);
        QCOMPARE(sigaction(SIGUSR2, &action, &previous), 0);

        std::atomic<bool> stop{false};
        // Writing without a pause makes it likely that a signal lands while this thread holds the
        // log's lock.
        std::thread writer([&stop] {
            for (int i = 0; !stop; ++i)
                DebugOutput("busy line %d\n", i);
        });
        constexpr int kSignals = 20;
        for (int i = 0; i < kSignals; ++i) {
            const int before = handlerRuns.load();
            pthread_kill(writer.native_handle(), SIGUSR2);
            // Pending signals of the same number merge into one, so sending the next before this
            // one is handled could lose it and upset the count of 20 below.
            QTRY_VERIFY_WITH_TIMEOUT(handlerRuns.load() > before, 5000);
        }
        stop = true;
        writer.join();
        sigaction(SIGUSR2, &previous, nullptr);

        QVERIFY2(longestHandlerNs.load() < 250000000LL, qPrintable(QString::number(longestHandlerNs.load())));
        QByteArray all;
        for (const QString& name : m_log->entries()) {
            if (name.startsWith("pomixnew_"))
                all += m_log->file(name).replace(kStartMarker, "").replace(kEndMarker, "");
        }
        const QString body = QString::fromLatin1(all);
        // The writer floods: most of its lines are counted, not written.
        const QRegularExpression line(
            "\\A" + kStampPattern
            + "(busy line \\d+|receive abort signal: \\d+|\\d+ more lines like \"busy line %d\" left out)\\z");
        int signalLines = 0;
        // Matching whole lines shows that no handler's text landed inside a busy line; the count
        // shows that none of the handlers' lines was lost or left out.
        for (const QString& text : body.split('\n', Qt::SkipEmptyParts)) {
            QVERIFY2(line.match(text).hasMatch(), qPrintable(text));
            signalLines += text.contains("receive abort signal") ? 1 : 0;
        }
        QCOMPARE(signalLines, kSignals);
        QVERIFY(QFile::exists(m_log->path(exportName(0))));
    }

    void signalSafeLinesAreCut()
    {
        DebugOutput_Start();
        const QByteArray message(3000, 's');
        // The same cut as for DebugOutput applies, and no line end is added.
        DebugOutput_SignalSafe(message.constData());
        const QByteArray body = m_log->file(slotName(0)).mid(kStartMarker.size());
        QCOMPARE(body.size(), 21 + 2 + 2046);
        QVERIFY(body.endsWith("  " + message.left(2046)));
    }

    void exportThatCannotBeWrittenWholeIsReported()
    {
        DebugOutput_Start();
        for (int i = 0; i < 200; ++i)
            DebugOutput("filler line %d\n", i);
        const qint64 logSize = QFileInfo(m_log->path(slotName(0))).size();
        // The log has to be larger than the 1000-byte limit set below, or the copy would fit.
        QVERIFY(logSize > 4000);

        const sighandler_t previous = signal(SIGXFSZ, SIG_IGN);
        rlimit saved{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
        rlimit small = saved;
        small.rlim_cur = 1000;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        const QByteArray errors = captureStandardError([] { DebugOutput_Export(); });
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &saved), 0);
        signal(SIGXFSZ, previous);

        QCOMPARE(errors, QByteArray("DebugOutput_Export--copy failed errno=") + QByteArray::number(EFBIG) + "\n");
        // The part that fitted stays on disk after the failure.
        QCOMPARE(QFileInfo(m_log->path(exportName(0))).size(), qint64(1000));
    }
};

QTEST_GUILESS_MAIN(TestDebugLogExport)
#include "test_debug_log_export.moc"
