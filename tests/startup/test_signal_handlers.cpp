// The signal handlers in-process, each case in a child process of its own:
// what the interrupt signals do when the wake-up pipe cannot be made, and
// how a second fatal signal on another thread waits for the export copy.
#include "app/startup/SignalHandlers.h"
#include "core/DebugLog.h"
#include "tests/support/TestAppTree.h"

#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <QtTest>
#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// Child exit codes that name what went wrong there.
enum ChildFailure { kWrongHandler = 3, kSignalReturned = 4, kNoExport = 5 };

// Waits for the child and returns its wait status; kills it after timeoutMs.
int waitForChild(pid_t child, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (clock.elapsed() > timeoutMs) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            return -1;
        }
        QThread::msleep(5);
    }
    return status;
}

QString describe(int status)
{
    if (status == -1)
        return "child did not end";
    if (WIFEXITED(status))
        return QString("child exited with %1").arg(WEXITSTATUS(status));
    return QString("child ended by signal %1").arg(WTERMSIG(status));
}

void (*handlerOf(int sig))(int)
{
    struct sigaction action = {};
    sigaction(sig, nullptr, &action);
    return action.sa_handler;
}

// Uses up every descriptor the process may still open.
void exhaustDescriptors()
{
    struct rlimit limit = {};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = 64;
    setrlimit(RLIMIT_NOFILE, &limit);
    while (open("/dev/null", O_RDONLY | O_CLOEXEC) >= 0) {}
}

// Waits (10 s at most) until the file exists.
void waitForFile(const QByteArray& path)
{
    struct stat info;
    for (int waited = 0; waited < 10000 && stat(path.constData(), &info) != 0; ++waited)
        usleep(1000);
}

}

class TestSignalHandlers : public QObject {
    Q_OBJECT
private slots:
    // Without the pipe nothing could end the event loop, so SIGINT and
    // SIGTERM keep their default action and end the process; the fatal
    // signals are still handled.
    void interruptsKeepTheirDefaultWithoutThePipe()
    {
        const pid_t child = fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            exhaustDescriptors();
            installSignalHandlers();
            if (handlerOf(SIGINT) != SIG_DFL || handlerOf(SIGTERM) != SIG_DFL || handlerOf(SIGUSR1) != sigabort_command)
                _exit(kWrongHandler);
            raise(SIGTERM);
            _exit(kSignalReturned);
        }
        const int status = waitForChild(child, 10000);
        QVERIFY2(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM, qPrintable(describe(status)));
    }

    // The first fatal signal copies the log into the export file; a second
    // one on another thread during the copy waits for it before it ends the
    // process, so the export file holds the whole log. Here the log file is
    // a FIFO fed by a thread of the test, so that the copy takes as long as
    // the feed does (1.5 s), longer than the second handler's bounded try
    // of the log lock that the copy holds.
    void secondFatalSignalWaitsForTheExportCopy()
    {
        TestAppTree tree;
        const QByteArray logFile = QFile::encodeName(tree.logDir() + "/pomixnew_00000.debug");
        const QByteArray exportFile = QFile::encodeName(tree.logDir() + "/pomixsigexport_00000.debug");
        const pid_t child = fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            DebugOutput_Start();
            unlink(logFile.constData());
            if (mkfifo(logFile.constData(), 0600) != 0)
                _exit(kNoExport);
            // A reader that never reads keeps appends to the FIFO from
            // blocking; the writer ends the copy when it closes.
            const int keepOpen = open(logFile.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
            const int feed = open(logFile.constData(), O_WRONLY | O_CLOEXEC);
            if (keepOpen < 0 || feed < 0)
                _exit(kNoExport);
            installSignalHandlers();
            std::thread feeder([&exportFile, feed] {
                waitForFile(exportFile);
                for (int line = 0; line < 15; ++line) {
                    usleep(100000);
                    const QByteArray text = "feed line " + QByteArray::number(line) + "\n";
                    [[maybe_unused]] ssize_t written = write(feed, text.constData(), size_t(text.size()));
                }
                [[maybe_unused]] ssize_t written = write(feed, "end of the log\n", 15);
                close(feed);
            });
            std::thread second([&exportFile] {
                waitForFile(exportFile);
                usleep(100000);
                raise(SIGUSR2);  // this thread's own signal, during the copy
            });
            raise(SIGUSR1);
            _exit(kSignalReturned);
        }
        const int status = waitForChild(child, 30000);
        QVERIFY2(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL, qPrintable(describe(status)));

        const QByteArray exported = tree.readFile("Log/pomixsigexport_00000.debug");
        QVERIFY2(exported.endsWith("feed line 14\nend of the log\n"), exported.right(200).constData());
        QVERIFY(exported.contains("  receive abort signal: " + QByteArray::number(SIGUSR1) + "\n"));
        QCOMPARE(exported.count("receive abort signal: "), 1);
    }
};

QTEST_GUILESS_MAIN(TestSignalHandlers)
#include "test_signal_handlers.moc"
