// Start-up and shutdown driven in-process: each step can be made to fail
// through the start-up factories; the log, the result and the order in
// which objects are made and removed are checked.
#include "app/startup/PomixMain.h"
#include "app/startup/SignalProcessing.h"
#include "app/startup/StartupFactories.h"
#include "core/BoundedText.h"
#include "core/SessionGlobals.h"
#include "live/login/FramePwdInputKb.h"
#include "live/login/RootWin.h"
#include "live/login/SessionSteps.h"
#include "media/stream/ChannelNameSource.h"
#include "media/stream/MediaServices.h"
#include "recorder/KeloAgent.h"
#include "recorder/KeloAgentAccess.h"
#include "tests/startup/StartupTestSupport.h"
#include "tests/support/TestAppTree.h"
#include "widgets/inputs/CQSTextEdit.h"

#include <QApplication>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QtTest>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// What a running session looked like, taken inside the event loop.
struct SessionSnapshot {
    // The flags and numbers start at values the full run rejects, such as port -1 or adminUser
    // true, so a value that was never filled in fails its check. taken shows that the event loop
    // ran at all.
    bool taken = false;
    QRect rootGeometry;
    QRect availableGeometry;
    qreal rootPixelRatio = 0;
    bool rootVisible = false;
    bool rootFillsBackground = true;
    bool loginVisible = false;
    bool loginOnRoot = false;
    QSize loginSize;
    int loginEchoType = -1;
    QStringList languages;
    // Eleven bytes of the buffer after a call with size 10: the text, its terminator and one byte
    // that must stay untouched.
    QByteArray appVersion10;
    QByteArray loginUser;
    QByteArray loginPass;
    QByteArray nvrAddress;
    int nvrPort = -1;
    bool adminUser = true;
    int oversizeWriteErrno = 0;
    bool xfszIgnored = false;
};

// Runs pomixMain with the program's name as its only argument.
int runProgram()
{
    // argv needs writable text, which a string literal is not, and ends with a null pointer that
    // argc does not count.
    static char name[] = "pomix";
    char* argv[] = {name, nullptr};
    return pomixMain(1, argv);
}

// A write past the file-size limit must fail with EFBIG, not end the process.
int writePastFileSizeLimit(const QString& folder)
{
    // Just the soft limit is lowered. The hard limit stays, because a process without privileges
    // could not raise it again afterwards.
    struct rlimit saved;
    getrlimit(RLIMIT_FSIZE, &saved);
    struct rlimit small = saved;
    small.rlim_cur = 4096;
    setrlimit(RLIMIT_FSIZE, &small);
    const QByteArray path = (folder + "/oversize.bin").toLocal8Bit();
    int fd = open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    char block[8192];
    memset(block, 'x', sizeof block);
    int error = 0;
    // The first write is cut short at the limit of 4096 bytes and still succeeds; the second finds
    // no room left and fails. errno is read straight away, before another call can change it.
    if (write(fd, block, sizeof block) >= 0 && write(fd, block, sizeof block) < 0)
        error = errno;
    close(fd);
    // The program under test is still running and writes files of its own, so the old limit has to
    // return before the function does.
    setrlimit(RLIMIT_FSIZE, &saved);
    return error;
}

// Their addresses stand for live session objects. They are no such objects, so a test that uses
// them must replace the delete steps of that session with ones that merely clear the pointer.
int sentinelMainWin, sentinelPlaybackWin, sentinelHPanel, sentinelEventSeq;

}

// Each test runs the real pomixMain with some of its factory steps replaced. The order of
// preparation matters: first the faked steps, then recordAllSteps, which wraps whatever is
// installed by then, then whenRunning, and runProgram last.
class TestStartupSequence : public QObject {
    Q_OBJECT

    QStringList m_events;

    // Wraps one step so that it notes its name and then calls what was there before. The capture
    // copies the old function before the assignment replaces it; a step replaced after this call
    // is therefore no longer recorded.
    template <typename R, typename... A>
    void record(std::function<R(A...)>& step, const QString& name)
    {
        step = [this, name, original = step](A... args) -> R {
            m_events << name;
            return original(std::forward<A>(args)...);
        };
    }

    // Every step of the factory table reports itself in m_events; removed
    // widgets report "~RootWin" and "~FramePwdInputKb".
    void recordAllSteps()
    {
        StartupFactories& f = startupFactories();
        record(f.initSignalProcessing, "initSignalProcessing");
        record(f.createApplication, "createApplication");
        record(f.loadLanguage, "loadLanguage");
        record(f.createCodecPool, "createCodecPool");
        record(f.searchCodecs, "searchCodecs");
        record(f.deleteCodecPool, "deleteCodecPool");
        record(f.createAudioPlayer, "createAudioPlayer");
        record(f.initAudioPlayer, "initAudioPlayer");
        record(f.giveAudioPlayerCodecPool, "giveAudioPlayerCodecPool");
        record(f.deleteAudioPlayer, "deleteAudioPlayer");
        SessionSteps& session = sessionSteps();
        record(session.stopMasterAgent, "stopMasterAgent");
        record(session.deleteEventSeq, "deleteEventSeq");
        record(session.deleteHPanel, "deleteHPanel");
        record(session.deletePlaybackWin, "deletePlaybackWin");
        record(session.deleteMainWin, "deleteMainWin");
        // The two window factories are wrapped by hand, because the object they return also has to
        // report its own removal.
        f.createRootWin = [this, original = f.createRootWin] {
            m_events << "createRootWin";
            RootWin* root = original();
            // A test may make this factory return null, and then there is nothing to connect to.
            if (root)
                connect(root, &QObject::destroyed, [this] { m_events << "~RootWin"; });
            return root;
        };
        f.createLoginPage = [this, original = f.createLoginPage](QWidget* parent) {
            m_events << "createLoginPage";
            FramePwdInputKb* page = original(parent);
            connect(page, &QObject::destroyed, [this] { m_events << "~FramePwdInputKb"; });
            return page;
        };
    }

    // Runs code once the event loop runs, then ends the loop with exitCode;
    // a guard ends a loop that does not stop by itself.
    void whenRunning(std::function<void()> code, int exitCode = 0)
    {
        StartupFactories& f = startupFactories();
        // The login page is the last object made before the event loop, and gApp exists by then.
        // The page factory in place is still called, so a recorded createLoginPage stays in the
        // event list. code is copied, but what it captures by reference has to live until
        // runProgram returns.
        f.createLoginPage = [original = f.createLoginPage, code, exitCode](QWidget* parent) {
            // A timer of 0 ms fires once the loop handles events, so code sees the finished
            // session. With a negative exitCode the loop goes on, and code has to bring about its
            // end.
            QTimer::singleShot(0, gApp, [code, exitCode] {
                code();
                if (exitCode >= 0)
                    QCoreApplication::exit(exitCode);
            });
            // After 20 seconds the loop ends with 99, which none of the tests expects, so a hang
            // shows as a wrong result.
            QTimer::singleShot(20000, gApp, [] { QCoreApplication::exit(99); });
            return original(parent);
        };
    }

private slots:
    void init()
    {
        resetStartupFactories();
        m_events.clear();
    }

    void cleanup()
    {
        // The replaced steps may hold references to locals of the test that has just ended, so
        // they must not stay in the table.
        resetStartupFactories();
        // A later crash of the test itself should show as a crash, not as
        // the program's fatal-signal handling.
        for (int sig : {SIGABRT, SIGBUS, SIGFPE, SIGILL, SIGSEGV, SIGQUIT, SIGXCPU, SIGTRAP, SIGSYS, SIGALRM, SIGHUP,
                        SIGUSR1, SIGUSR2, SIGPROF})
            signal(sig, SIG_DFL);
    }

    void failedStepEndsStartupThroughShutdown_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<QList<QByteArray>>("logLines");
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<QStringList>("notReached");

        // The shutdown steps are the same whichever step failed, even for objects that were never
        // made. stopMasterAgent is missing because no session exists yet.
        const QStringList shutdownTail = {"deleteEventSeq", "deleteHPanel",      "deletePlaybackWin",
                                          "deleteMainWin",  "deleteAudioPlayer", "deleteCodecPool"};
        // events lists only a stretch of the expected order, as other steps may lie between;
        // notReached names steps that must not appear at all.
        QTest::newRow("codec pool not created")
            << "createCodecPool"
            << QList<QByteArray>{"Cpu type: 0x", "Fatal error while creating codec pool...\n", "Get killed start!\n",
                                 "Get killed end!\n", "End of debug...\n"}
            << (QStringList{"createApplication", "loadLanguage", "createCodecPool"} + shutdownTail)
            << QStringList{"searchCodecs", "createAudioPlayer", "createRootWin", "createLoginPage"};
        QTest::newRow("audio player not created")
            << "createAudioPlayer"
            << QList<QByteArray>{"Cpu type: 0x", "Fatal error while creating audio player...\n", "Get killed start!\n",
                                 "Get killed end!\n"}
            << (QStringList{"createCodecPool", "searchCodecs", "createAudioPlayer"} + shutdownTail)
            << QStringList{"initAudioPlayer", "createRootWin", "createLoginPage"};
        QTest::newRow("audio player init fails")
            << "initAudioPlayer"
            << QList<QByteArray>{"Cpu type: 0x", "Fatal error while init audio player...\n", "Get killed start!\n",
                                 "Get killed end!\n"}
            << (QStringList{"createAudioPlayer", "initAudioPlayer"} + shutdownTail)
            << QStringList{"giveAudioPlayerCodecPool", "createRootWin", "createLoginPage"};
        // This failure writes no "Fatal error" line, which the test counts as 0 for this row and 1
        // for the others.
        QTest::newRow("root window not created")
            << "createRootWin" << QList<QByteArray>{"Cpu type: 0x", "Get killed start!\n", "Get killed end!\n"}
            << (QStringList{"giveAudioPlayerCodecPool", "createRootWin"} + shutdownTail)
            << QStringList{"createLoginPage"};
    }

    void failedStepEndsStartupThroughShutdown()
    {
        QFETCH(QString, step);
        QFETCH(QList<QByteArray>, logLines);
        QFETCH(QStringList, events);
        QFETCH(QStringList, notReached);

        TestAppTree tree;
        StartupFactories& f = startupFactories();
        // The failing step is installed before the recording starts, so the attempt itself still
        // shows up in the event list.
        if (step == "createCodecPool")
            f.createCodecPool = [](const QString&) { return false; };
        else if (step == "createAudioPlayer")
            f.createAudioPlayer = [] { return false; };
        else if (step == "initAudioPlayer")
            f.initAudioPlayer = [] { return -3; };
        else if (step == "createRootWin")
            f.createRootWin = []() -> RootWin* { return nullptr; };
        recordAllSteps();

        QCOMPARE(runProgram(), -1);

        const QByteArray log = readProgramLog(tree.logDir());
        QString why;
        QVERIFY2(containsInOrder(log, logLines, &why), qPrintable(why));
        QCOMPARE(countOf(log, "Fatal error"), step == "createRootWin" ? 0 : 1);
        // The screen and root window sizes are logged after the root window has been made, and no
        // row gets that far.
        QVERIFY(!log.contains("desktop win-"));
        QVERIFY(!log.contains("rootWidget->x()"));
        // The events are joined into one text so that the log search can check their order as
        // well.
        QVERIFY2(containsInOrder(
                     m_events.join(',').toLatin1(),
                     [&] {
                         QList<QByteArray> list;
                         for (const QString& e : events)
                             list << e.toLatin1();
                         return list;
                     }(),
                     &why),
                 qPrintable(why + "\nevents: " + m_events.join(',')));
        for (const QString& step : notReached)
            QVERIFY2(!m_events.contains(step), qPrintable(step + " was reached: " + m_events.join(',')));
        // The shutdown has to clear the global pointers, or the next run in this process would
        // start with dangling ones.
        QCOMPARE(gApp, nullptr);
        QCOMPARE(rootWidget, nullptr);
        QCOMPARE(loginWin, nullptr);
    }

    void signalProcessingFailureEndsBeforeTheApplication()
    {
        TestAppTree tree;
        startupFactories().initSignalProcessing = [] { return false; };
        recordAllSteps();

        // Capture standard error while the program runs.
        fflush(stderr);
        // The failure comes before the log is started, so its message can be found on standard
        // error alone.
        const QString errPath = tree.root() + "/stderr.txt";
        const int errFile = open(errPath.toLocal8Bit().constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int savedErr = dup(2);
        // Descriptor 2 itself is redirected, which catches output whichever way it is written; the
        // copy in savedErr keeps the real one.
        dup2(errFile, 2);
        const int result = runProgram();
        // Text still buffered has to be flushed before descriptor 2 is switched back, or it would
        // go to the real standard error.
        fflush(stderr);
        dup2(savedErr, 2);
        close(savedErr);
        close(errFile);

        QCOMPARE(result, -1);
        const QByteArray err = tree.readFile("stderr.txt");
        QString why;
        QVERIFY2(
            containsInOrder(
                err, {"pomix source date: ", "\npomix build date: ", "\nError: Can't initialize ipp libs!\n"}, &why),
            qPrintable(why));
        QVERIFY(!m_events.contains("createApplication"));
        // The log was never started, so nothing of the shutdown was written.
        QVERIFY(QDir(tree.logDir()).entryList(QDir::Files).isEmpty());
    }

    // Here signal processing succeeds and the application is missing. The empty Log folder shows
    // that logging does not begin before the application exists.
    void applicationFailureEndsWithoutLog()
    {
        TestAppTree tree;
        startupFactories().createApplication = [](int&, char**) -> QApplication* { return nullptr; };
        recordAllSteps();
        QCOMPARE(runProgram(), -1);
        QVERIFY(!m_events.contains("loadLanguage"));
        QVERIFY(!m_events.contains("createCodecPool"));
        QVERIFY(QDir(tree.logDir()).entryList(QDir::Files).isEmpty());
    }

    void fullRunShowsLoginPageAndShutsDownInOrder()
    {
        TestAppTree tree;
        // Leftovers of an earlier session are put in place, so that the empty values checked later
        // show a reset and not just untouched memory. The last byte of each buffer is left alone
        // as the terminator.
        memset(szLoginUser, 'u', sizeof szLoginUser - 1);
        memset(szLoginPass, 'p', sizeof szLoginPass - 1);
        copyBounded(szNvrIpAddr, sizeof szNvrIpAddr, "192.168.0.10");
        szNvrPort = 8080;
        bHasAdminUser = true;
        g_qstrLangList = QStringList{"left over"};

        SessionSteps& session = sessionSteps();
        // A login session is alive at exit: shutdown stops its agents and
        // removes its objects before the login page.
        session.stopMasterAgent = [] {};
        // The objects of this session are sentinels that must not be deleted, so these steps clear
        // the pointers and nothing more.
        session.deleteEventSeq = [] { eventSeq = nullptr; };
        session.deleteHPanel = [] { hPanel = nullptr; };
        session.deletePlaybackWin = [] { playbackWin = nullptr; };
        session.deleteMainWin = [] { mainWin = nullptr; };
        recordAllSteps();

        SessionSnapshot seen;
        whenRunning([&seen, &tree] {
            seen.taken = true;
            seen.rootGeometry = rootWidget->geometry();
            seen.availableGeometry = QGuiApplication::primaryScreen()->availableGeometry();
            seen.rootPixelRatio = rootWidget->devicePixelRatioF();
            seen.rootVisible = rootWidget->isVisible();
            seen.rootFillsBackground = rootWidget->autoFillBackground();
            seen.loginVisible = loginWin->isVisible();
            seen.loginOnRoot = loginWin->parentWidget() == rootWidget;
            seen.loginSize = loginWin->size();
            seen.loginEchoType = loginWin->form().textEdit->echoType();
            seen.languages = g_qstrLangList;
            char version[64];
            // The x filler makes visible how far the call writes. With size 10 the result is
            // "1.1.0 Bui", nine characters, then the terminator, and the eleventh byte is still x.
            memset(version, 'x', sizeof version);
            Get_App_Version(version, 10);
            seen.appVersion10 = QByteArray(version, 11);
            seen.loginUser = szLoginUser;
            seen.loginPass = szLoginPass;
            seen.nvrAddress = szNvrIpAddr;
            seen.nvrPort = szNvrPort;
            seen.adminUser = bHasAdminUser;
            // This has to run inside the session: SIGXFSZ is ignored by then, and with its default
            // action the write would end the process.
            seen.oversizeWriteErrno = writePastFileSizeLimit(tree.root());
            struct sigaction action;
            sigaction(SIGXFSZ, nullptr, &action);
            seen.xfszIgnored = action.sa_handler == SIG_IGN;

            // From here on the shutdown finds a live session. The pointers are set inside the
            // event loop, after the program has finished its own start-up.
            mainWin = reinterpret_cast<MainWin*>(&sentinelMainWin);
            playbackWin = reinterpret_cast<PlaybackWin*>(&sentinelPlaybackWin);
            hPanel = reinterpret_cast<HPanel*>(&sentinelHPanel);
            eventSeq = reinterpret_cast<QEventSequenceNum*>(&sentinelEventSeq);
            // The lock is held to the end of the lambda and so covers both lists, which the
            // shutdown must have taken away again.
            QMutexLocker guard(&rightsListLock());
            monitor_auth_list = static_cast<unsigned char*>(calloc(16, 1));
            audio_auth_list = static_cast<unsigned char*>(calloc(16, 1));
        });

        QCOMPARE(runProgram(), 0);
        QVERIFY(seen.taken);

        QCOMPARE(seen.rootGeometry, seen.availableGeometry);
        QCOMPARE(seen.rootGeometry, QRect(0, 0, 1920, 1080));
        QCOMPARE(seen.rootPixelRatio, 1.0);
        QVERIFY(seen.rootVisible);
        QVERIFY(!seen.rootFillsBackground);
        QVERIFY(seen.loginVisible);
        QVERIFY(seen.loginOnRoot);
        QCOMPARE(seen.loginSize, QSize(1920, 1080));
        QCOMPARE(seen.loginEchoType, 0);
        // The start-up replaces the list instead of adding to it: "left over" would have made 21
        // entries and come first.
        QCOMPARE(seen.languages.size(), 20);
        QCOMPARE(seen.languages.first(), QString("Cestina"));
        QCOMPARE(seen.languages.at(15), QString("Pyccknn"));
        QCOMPARE(seen.languages.last(), QString("Japan"));
        QCOMPARE(seen.appVersion10, QByteArray("1.1.0 Bui\0x", 11));
        QCOMPARE(seen.loginUser, QByteArray());
        QCOMPARE(seen.loginPass, QByteArray());
        QCOMPARE(seen.nvrAddress, QByteArray());
        QCOMPARE(seen.nvrPort, 0);
        QVERIFY(!seen.adminUser);
        QVERIFY(seen.xfszIgnored);
        QCOMPARE(seen.oversizeWriteErrno, EFBIG);

        QString why;
        const QStringList expectedOrder = {"initSignalProcessing",
                                           "createApplication",
                                           "loadLanguage",
                                           "createCodecPool",
                                           "searchCodecs",
                                           "createAudioPlayer",
                                           "initAudioPlayer",
                                           "giveAudioPlayerCodecPool",
                                           "createRootWin",
                                           "createLoginPage",
                                           "stopMasterAgent",
                                           "deleteEventSeq",
                                           "deleteHPanel",
                                           "deletePlaybackWin",
                                           "deleteMainWin",
                                           "~FramePwdInputKb",
                                           "~RootWin",
                                           "deleteAudioPlayer",
                                           "deleteCodecPool"};
        // An exact comparison, so an additional, missing or repeated step fails too. The login
        // page sits on the root window and is removed before it, and the codec pool goes after the
        // audio player that was given it.
        QCOMPARE(m_events, expectedOrder);
        QCOMPARE(monitor_auth_list, nullptr);
        QCOMPARE(audio_auth_list, nullptr);
        QCOMPARE(gApp, nullptr);

        // The processor flags differ between machines, so the expected line is built from the same
        // function instead of a fixed number.
        const QByteArray cpuLine = "Cpu type: 0x" + QByteArray::number(cpuTypeFlags(), 16) + "\n";
        const QByteArray log = readProgramLog(tree.logDir());
        QVERIFY2(containsInOrder(log,
                                 {"Start of debug...\n\n", "pomix source date: ", "\npomix build date: ", "\n\n",
                                  cpuLine, "desktop win-0 0 1920 1080 \n",
                                  "rootWidget->x()=[0], rootWidget->y()=[0], rootWidget->width()=[1920], "
                                  "rootWidget->height()=[1080]\n",
                                  "Get killed start!\n", "Get killed end!\n", "End of debug...\n"},
                                 &why),
                 qPrintable(why));
        QVERIFY(!log.contains("Fatal error"));
    }

    // On a 192 dpi screen, where Qt would scale by 2, the root window still
    // covers 1920x1080 pixels at ratio 1: the program does its own scaling.
    void qtHighDpiScalingIsOff()
    {
        TestAppTree tree;
        // Qt reads these variables when the application object is made, which happens inside
        // runProgram, so setting them here is early enough.
        const QByteArray savedPlatform = qgetenv("QT_QPA_PLATFORM");
        const QByteArray savedScaling = qgetenv("QT_ENABLE_HIGHDPI_SCALING");
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" HIGH_DPI_SCREEN_CONFIG);
        qputenv("QT_ENABLE_HIGHDPI_SCALING", "1");
        QRect rootGeometry;
        qreal ratio = 0;
        whenRunning([&] {
            rootGeometry = rootWidget->geometry();
            ratio = rootWidget->devicePixelRatioF();
        });
        const int result = runProgram();
        // The environment is restored before the comparisons, because a failed one leaves the
        // function at once.
        qputenv("QT_QPA_PLATFORM", savedPlatform);
        qputenv("QT_ENABLE_HIGHDPI_SCALING", savedScaling);

        QCOMPARE(result, 0);
        QCOMPARE(rootGeometry, QRect(0, 0, 1920, 1080));
        QCOMPARE(ratio, 1.0);
    }

    // The GUI thread and every thread with an event loop run Qt's own loop,
    // not GLib's, whatever the environment the program was started with:
    // with a socket and a decoding thread a tile, each wake-up costs less.
    void eventLoopsAreQtsOwnNotGLibs()
    {
        TestAppTree tree;
        const QByteArray savedNoGlib = qgetenv("QT_NO_GLIB");
        // With this variable set, Qt would avoid GLib anyway, and the test could not tell whether
        // the program saw to it.
        qunsetenv("QT_NO_GLIB");
        QByteArray guiLoop;
        QByteArray threadLoop;
        whenRunning([&] {
            guiLoop = QCoreApplication::eventDispatcher()->metaObject()->className();
            QThread worker;
            // started is emitted in the new thread, and a connection without a receiver object
            // runs its lambda right there, so currentThread is the worker.
            QObject::connect(&worker, &QThread::started, [&] {
                threadLoop = QThread::currentThread()->eventDispatcher()->metaObject()->className();
                worker.quit();
            });
            worker.start();
            // Waiting for the thread makes sure that threadLoop is written before it is read, and
            // that worker is not destroyed while running.
            worker.wait();
        });
        const int result = runProgram();
        if (savedNoGlib.isNull())
            qunsetenv("QT_NO_GLIB");
        else
            qputenv("QT_NO_GLIB", savedNoGlib);

        QCOMPARE(result, 0);
        for (const QByteArray& loop : {guiLoop, threadLoop}) {
            // An empty name also lacks "Glib" and would pass the next check without any loop
            // having been seen.
            QVERIFY2(!loop.isEmpty(), "no event loop seen");
            QVERIFY2(!loop.contains("Glib"), loop.constData());
        }
    }

    // mainWin is never set here, so the shutdown finds no session to stop, yet it still goes
    // through the delete steps.
    void noSessionAtExitSkipsTheAgentStop()
    {
        TestAppTree tree;
        recordAllSteps();
        whenRunning([] {});
        QCOMPARE(runProgram(), 0);
        QVERIFY(!m_events.contains("stopMasterAgent"));
        QVERIFY(m_events.contains("deleteMainWin"));
    }

    // The session's agent gives the tiles their channel names while the
    // session lives; the shutdown withdraws them before the agents stop.
    void sessionAgentNamesEndBeforeTheAgentsStop()
    {
        TestAppTree tree;
        KeloAgent agent("127.0.0.1", 80, "user", "pass");
        {
            // The channel list is changed under the agent's data lock, which the block releases
            // before the program runs.
            QMutexLocker guard(&agent.m_dataMutex);
            KeloAgentAccess::remakeChannels(&agent, 2);
            // Two channels are made and the second gets the name; copyChannelName below asks for
            // the same index, 1.
            agent.m_vChannels[1]->m_strName = "Gate";
        }
        SessionSteps& session = sessionSteps();
        // It starts as true, the failing value, so the test also fails if the stop step is never
        // called.
        bool namesWhenStopping = true;
        session.stopMasterAgent = [&namesWhenStopping] {
            namesWhenStopping = MediaServices::channelNames() != nullptr;
        };
        session.deleteMainWin = [] { mainWin = nullptr; };
        QByteArray seen;
        whenRunning([&] {
            sessionSteps().registerSessionAgent(&agent);
            char name[16] = {};
            const ChannelNameSource* names = MediaServices::channelNames();
            if (names && names->copyChannelName(1, name, sizeof name))
                seen = name;
            // Setting mainWin alone is enough for the shutdown to treat the session as live and
            // run stopMasterAgent.
            mainWin = reinterpret_cast<MainWin*>(&sentinelMainWin);
        });
        QCOMPARE(runProgram(), 0);
        QCOMPARE(seen, QByteArray("Gate"));
        QVERIFY(!namesWhenStopping);
        QCOMPARE(MediaServices::channelNames(), nullptr);
    }

    void sigtermEndsTheEventLoopWithZero()
    {
        TestAppTree tree;
        recordAllSteps();
        // During shutdown a further SIGINT or SIGTERM is ignored.
        startupFactories().deleteAudioPlayer = [this] {
            // This step replaces the recorded one, so it has to note its name itself. The real
            // step is not called, and surviving both signals is what the test is after.
            m_events << "deleteAudioPlayer";
            raise(SIGINT);
            raise(SIGTERM);
        };
        // With -1 nothing but the signal can end the loop with 0; if it were lost, the guard would
        // end it with 99.
        whenRunning([] { raise(SIGTERM); }, -1);
        QCOMPARE(runProgram(), 0);

        QString why;
        QVERIFY2(containsInOrder(readProgramLog(tree.logDir()), {"Get killed start!\n", "Get killed end!\n"}, &why),
                 qPrintable(why));
        QVERIFY(m_events.contains("deleteCodecPool"));
        // Both signals are still ignored after the program has returned.
        for (int sig : {SIGINT, SIGTERM}) {
            struct sigaction action;
            sigaction(sig, nullptr, &action);
            QVERIFY(action.sa_handler == SIG_IGN);
        }
    }

    void interruptBeforeTheEventLoopIsNotLost()
    {
        TestAppTree tree;
        StartupFactories& f = startupFactories();
        // The signal arrives during start-up, after the handlers are in place.
        f.createCodecPool = [original = f.createCodecPool](const QString& folder) {
            // No event loop exists yet, so the request to end has to be kept until one starts.
            // Were SIGINT still at its default action, the test process would end here.
            raise(SIGINT);
            return original(folder);
        };
        bool guardFired = false;
        // whenRunning would end the loop itself, so this test sets up the guard alone. A result of
        // 0 without the guard firing can come only from the early signal.
        f.createLoginPage = [original = f.createLoginPage, &guardFired](QWidget* parent) {
            QTimer::singleShot(20000, gApp, [&guardFired] {
                guardFired = true;
                QCoreApplication::exit(99);
            });
            return original(parent);
        };
        QCOMPARE(runProgram(), 0);
        QVERIFY(!guardFired);
    }
};

// pomixMain makes the application object itself and Qt allows one at a time, so the test runner
// must not create its own.
QTEST_APPLESS_MAIN(TestStartupSequence)
#include "test_startup_sequence.moc"
