// The real program as a process in a temporary application tree: what
// interrupts and fatal signals leave in its log and how it ends.
#include "tests/startup/StartupTestSupport.h"
#include "tests/support/TestAppTree.h"
#include "tests/support/TimerBounds.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <QtTest>
#include <csignal>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// Runs the real program as a child process inside a temporary tree, sends it signals, and judges
// it from outside by its wait status, its log and its exported debug files. A test builds the
// tree, then a ProgramRun on it, and calls start(), which returns true once the start-up line is
// in the log. It then sends its signals and calls waitForEnd(), which reaps the child and stores
// the status that the later checks read.
extern char** environ;

namespace {

// One run of the program copied into a temporary tree's bin/ folder, so that
// its ../Log is the tree's.
class ProgramRun {
public:
    // The tree is held by reference, so it must outlive the run. The tests declare the tree first,
    // which means the run is destroyed, and its child ended, before the tree goes.
    explicit ProgramRun(const TestAppTree& tree) : m_tree(tree) {}
    ~ProgramRun()
    {
        // With m_pid still -1, kill() would address every process the user may signal. A child
        // already reaped is skipped too, because its pid may belong to another process by then.
        if (m_pid > 0 && !hasEnded()) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, &m_status, 0);
        }
    }

    // Starts the program and waits until start-up has shown the login page.
    bool start() { return spawn() && waitForStartup(); }

    pid_t pid() const { return m_pid; }
    void signal(int sig) const { kill(m_pid, sig); }
    QByteArray log() const { return readProgramLog(m_tree.logDir()); }

    // Calls during() about every 2 ms until the program ends.
    bool waitForEnd(int timeoutMs = 20000, const std::function<void()>& during = {}) const
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < timeoutMs) {
            // Checked before during() is called: until hasEnded() reaps the child, its pid stays
            // reserved even if it has just died, so a signal sent from during() cannot reach a
            // stranger.
            if (hasEnded())
                return true;
            if (during)
                during();
            QThread::msleep(2);
        }
        return false;
    }

    // Meaningful after waitForEnd() has returned true. Before that it is still the initial 0,
    // which exitedWithZero() would take for a normal exit.
    int status() const { return m_status; }
    bool exitedWithZero() const { return WIFEXITED(m_status) && WEXITSTATUS(m_status) == 0; }

private:
    bool spawn()
    {
        const QString program = m_tree.appDir() + "/pomix";
        if (!QFile::exists(program) && !QFile::copy(POMIX_PROGRAM, program))
            return false;
        QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // Kept in a named variable because argv points into its buffer until posix_spawn()
        // returns.
        const QByteArray path = program.toLocal8Bit();
        char* argv[] = {const_cast<char*>(path.constData()), nullptr};
        // posix_spawn() returns an error number directly, 0 meaning success. The child inherits
        // the test's environment through environ.
        return posix_spawn(&m_pid, path.constData(), nullptr, nullptr, argv, environ) == 0;
    }

    // The last line of start-up is the root window's geometry.
    bool waitForStartup() const
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 20000) {
            // The log is looked at before the process state, so a program that logged the line and
            // then ended still counts as started.
            if (log().contains("rootWidget->x()"))
                return true;
            if (hasEnded())
                return false;
            QThread::msleep(20);
        }
        return false;
    }

    bool hasEnded() const
    {
        // With WNOHANG, waitpid() gives 0 while the child runs and its pid once, when it is
        // reaped. m_ended remembers that, since another waitpid() on the same child would fail.
        if (!m_ended && waitpid(m_pid, &m_status, WNOHANG) == m_pid)
            m_ended = true;
        return m_ended;
    }

    const TestAppTree& m_tree;
    pid_t m_pid = -1;
    mutable int m_status = 0;
    mutable bool m_ended = false;
};

QStringList exportFiles(const TestAppTree& tree)
{
    return QDir(tree.logDir()).entryList(QStringList() << "pomixsigexport_*", QDir::Files, QDir::Name);
}

const QList<QByteArray> kShutdownLines = {"rootWidget->x()", "Get killed start!\n", "Get killed end!\n",
                                          "End of debug...\n"};

}

class TestStartupSignals : public QObject {
    Q_OBJECT
private slots:
    // SIGXFSZ and SIGPIPE are ignored; SIGINT and SIGTERM end the program
    // through its shutdown.
    void interruptShutsDownInOrder_data()
    {
        // 0 stands for no signal to be ignored, and the test then skips that step.
        QTest::addColumn<int>("ignored");
        QTest::addColumn<int>("interrupt");
        QTest::newRow("SIGTERM") << 0 << int(SIGTERM);
        QTest::newRow("SIGINT") << 0 << int(SIGINT);
        QTest::newRow("SIGXFSZ, then SIGTERM") << int(SIGXFSZ) << int(SIGTERM);
        QTest::newRow("SIGPIPE, then SIGINT") << int(SIGPIPE) << int(SIGINT);
    }

    void interruptShutsDownInOrder()
    {
        QFETCH(int, ignored);
        QFETCH(int, interrupt);
        TestAppTree tree;
        ProgramRun run(tree);
        QVERIFY2(run.start(), run.log().constData());
        if (ignored != 0) {
            run.signal(ignored);
            // The wait has to time out here: the program must still be running half a second after
            // the ignored signal.
            QVERIFY(!run.waitForEnd(500));
        }
        run.signal(interrupt);
        QVERIFY(run.waitForEnd());

        QVERIFY(run.exitedWithZero());
        const QByteArray log = run.log();
        QString why;
        QVERIFY2(containsInOrder(log, kShutdownLines, &why), qPrintable(why));
        QCOMPARE(countOf(log, "Get killed start!\n"), 1);
        QVERIFY(!log.contains("receive abort signal"));
        QVERIFY(exportFiles(tree).isEmpty());
    }

    // A settings path that names a FIFO neither hangs start-up nor leaves
    // the program deaf to SIGTERM.
    void settingsFifoDoesNotHangStartup()
    {
        TestAppTree tree;
        const QByteArray settings = QFile::encodeName(tree.configFile());
        // Made before the program starts. A plain blocking open of a FIFO for reading waits for a
        // writer, and there is none here, so start() would run into its 20 s limit.
        QCOMPARE(mkfifo(settings.constData(), 0600), 0);
        ProgramRun run(tree);
        QVERIFY2(run.start(), run.log().constData());
        run.signal(SIGTERM);
        QVERIFY(run.waitForEnd());
        QVERIFY(run.exitedWithZero());
        QString why;
        QVERIFY2(containsInOrder(run.log(), kShutdownLines, &why), qPrintable(why));
        struct stat info {};
        QCOMPARE(lstat(settings.constData(), &info), 0);
        // The FIFO must still be there after shutdown, not replaced by a regular file.
        QVERIFY(S_ISFIFO(info.st_mode));
    }

    void furtherInterruptsDuringShutdownAreIgnored()
    {
        TestAppTree tree;
        ProgramRun run(tree);
        QVERIFY2(run.start(), run.log().constData());
        run.signal(SIGTERM);
        // Both signals are repeated about every 2 ms until the child is reaped, so they fall into
        // different stages of the shutdown.
        QVERIFY(run.waitForEnd(20000, [&run] {
            run.signal(SIGINT);
            run.signal(SIGTERM);
        }));

        QVERIFY(run.exitedWithZero());
        const QByteArray log = run.log();
        QString why;
        QVERIFY2(containsInOrder(log, kShutdownLines, &why), qPrintable(why));
        QCOMPARE(countOf(log, "Get killed start!\n"), 1);
        QCOMPARE(countOf(log, "Get killed end!\n"), 1);
    }

    void fatalSignalLogsAndExportsOnceThenKills_data()
    {
        QTest::addColumn<QList<int>>("later");
        QTest::newRow("one signal") << QList<int>{};
        QTest::newRow("more fatal signals during the handler") << QList<int>{SIGUSR2, SIGHUP, SIGUSR1};
    }

    void fatalSignalLogsAndExportsOnceThenKills()
    {
        QFETCH(QList<int>, later);
        TestAppTree tree;
        ProgramRun run(tree);
        QVERIFY2(run.start(), run.log().constData());
        run.signal(SIGUSR1);
        if (!later.isEmpty()) {
            // The others arrive once the first signal's handler has logged:
            // signals pending together are not taken in the order they were
            // sent (SIGHUP, the lowest number, would come first).
            QVERIFY2(QTest::qWaitFor([&run] { return run.log().contains("receive abort signal: "); }, kReadinessWaitMs),
                     run.log().constData());
            for (int sig : later)
                run.signal(sig);
        }
        QVERIFY(run.waitForEnd());

        QVERIFY(WIFSIGNALED(run.status()));
        // The program must die from SIGKILL, not exit by itself or fall to the SIGUSR1 it was
        // sent.
        QCOMPARE(WTERMSIG(run.status()), SIGKILL);

        const QByteArray log = run.log();
        // The command names the program's own pid: for pid 4242 the line begins "kill
        // command=[kill -9 4242".
        const QByteArray killLine =
            "kill command=[kill -9 " + QByteArray::number(run.pid()) + " 2>/dev/null 1>/dev/null]\n";
        QString why;
        QVERIFY2(containsInOrder(
                     log, {"rootWidget->x()", "receive abort signal: " + QByteArray::number(SIGUSR1) + "\n", killLine},
                     &why),
                 qPrintable(why));
        QCOMPARE(countOf(log, "receive abort signal: "), 1);
        QVERIFY(!log.contains("Get killed start!"));

        // The whole list is compared, so a second export under another number fails the test as
        // well.
        QCOMPARE(exportFiles(tree), QStringList{"pomixsigexport_00000.debug"});
        const QByteArray exported = tree.readFile("Log/pomixsigexport_00000.debug");
        // The export must hold the log from its start up to the signal's own line.
        QVERIFY2(containsInOrder(exported, {"Start of debug...", "rootWidget->x()", "receive abort signal: "}, &why),
                 qPrintable(why));
    }
};

QTEST_GUILESS_MAIN(TestStartupSignals)
#include "test_startup_signals.moc"
