// The recorder-sim program and the scenario file.

#include "PlainSocket.h"
#include "RecorderSim.h"
#include "SimRequests.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QtTest>

using namespace recsim;

// Runs the built simulator as a child process and also drives RecorderSim directly in this
// process, checking start-up options, the demo set-up and the scenario format. The process tests
// start the program on port 0, read the port really bound from its standard output, then send raw
// HTTP requests and compare the reply text. Demo events and scenario details are tested on a local
// RecorderSim, whose getters show the state without parsing replies. Each test builds its own
// process or simulator, so nothing carries over between them.
class TestSimProgram : public QObject {
    Q_OBJECT

private:
    // Starts the program and returns the port it listens on (0 on failure).
    quint16 startProgram(QProcess& process, const QStringList& arguments)
    {
        // RECORDER_SIM_PROGRAM is a string literal supplied by the build, so the test fits only
        // the binary it was built with.
        process.start(QStringLiteral(RECORDER_SIM_PROGRAM), arguments);
        if (!process.waitForStarted(5000))
            return 0;
        QByteArray out;
        QElapsedTimer timer;
        timer.start();
        // The loop ends at the first newline, so the listening line has to be the first complete
        // line the program prints; another line ahead of it could give port 0. Waiting in 200 ms
        // slices lets the 10 s limit take effect when nothing is printed.
        while (!out.contains('\n') && timer.elapsed() < 10000) {
            process.waitForReadyRead(200);
            out += process.readAllStandardOutput();
        }
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("listening on 127\\.0\\.0\\.1:(\\d+)")).match(QString::fromLatin1(out));
        return m.hasMatch() ? quint16(m.captured(1).toUInt()) : 0;
    }

private slots:
    void helpDescribesTheOptions()
    {
        QProcess process;
        process.start(QStringLiteral(RECORDER_SIM_PROGRAM), {QStringLiteral("--help")});
        QVERIFY(process.waitForFinished(10000));
        QCOMPARE(process.exitCode(), 0);
        const QByteArray text = process.readAllStandardOutput();
        for (const char* option :
             {"--address", "--port", "--user", "--password", "--channels", "--scenario", "--demo", "streamFaults"})
            QVERIFY2(text.contains(option), option);
    }

    void demoRecorderAsTheDemoScriptStartsIt()
    {
        QProcess process;
        const quint16 port =
            startProgram(process, {"--address", "127.0.0.1", "--port", "0", "--channels", "16", "--demo"});
        QVERIFY(port != 0);
        // The demo encodes its clips on start, on every core: its first
        // answers may take seconds on a loaded or instrumented build.
        constexpr int AnswerMs = 20000;
        const QByteArray status = PlainSocket::exchange(port, simreq::zStatus(port), AnswerMs);
        // The status body opens with the channel count in three digits, hence 016 for 16 channels.
        QVERIFY2(status.contains("\r\n\r\n016"), status.constData());
        QVERIFY(status.contains("\nFront Door\n"));
        // The range ends tomorrow, so a change of date while the test runs cannot put the current
        // day outside it.
        const QByteArray days = PlainSocket::exchange(
            port,
            simreq::recFile(port,
                            "func=2&channel=16&start="
                                + QDate::currentDate().addDays(-40).toString("yyyyMMdd").toLatin1()
                                + "&end=" + QDate::currentDate().addDays(1).toString("yyyyMMdd").toLatin1()),
            AnswerMs);
        QVERIFY2(days.contains("\n\n3\n"), days.constData());
        QVERIFY(PlainSocket::exchange(port, simreq::nvrLog(port, 30), AnswerMs).contains("<event_ID>8195</event_ID>"));
        // On Unix terminate() sends SIGTERM, which by default counts as a crash exit, so
        // NormalExit below needs the program to handle the signal and leave by itself.
        process.terminate();
        QVERIFY(process.waitForFinished(10000));
        // A crash names its signal and shows what the program wrote last.
        QVERIFY2(process.exitStatus() == QProcess::NormalExit,
                 qPrintable(QStringLiteral("signal %1: %2")
                                .arg(process.exitCode())
                                .arg(QString::fromLocal8Bit(process.readAllStandardError().right(2000)))));
    }

    void demoKeepsLoggingEvents()
    {
        // The client asks for the last seconds of the log only: the demo's
        // disk warning is dated at start-up and new events keep coming.
        RecorderSim sim;
        sim.setUpDemo(4);
        QVERIFY(sim.start());
        sim.addDemoEvent();
        const QByteArray log = PlainSocket::exchange(sim.port(), simreq::nvrLog(sim.port(), 30));
        // Number 8 is the highest in the whole log, while the 30 second window holds just two
        // entries: the disk warning first and the added motion event last.
        QVERIFY2(log.contains("\r\n\r\n<max_seq_num>8</max_seq_num>\n<info>\n<event_ID>8195</event_ID>"),
                 log.constData());
        QVERIFY(log.endsWith("<msg>Motion detected</msg>\n<seq_num>8</seq_num>\n</info>\n"));
        QCOMPARE(log.count("<info>"), 2);
    }

    void credentialsAndScenarioFromTheCommandLine()
    {
        QTemporaryFile scenario;
        QVERIFY(scenario.open());
        // Two channels but one channel entry: the second keeps its default name, Camera 2, in the
        // reply below.
        scenario.write(R"({"serverName": "Lab", "channels": 2, "channel": [{"name": "North"}],
                           "faults": [{"endpoint": "get_init_info", "status": 500, "times": 1}]})");
        // Closing flushes the text so the child process can read it. The file is removed when the
        // QTemporaryFile is destroyed, so it has to stay in scope while the program runs.
        scenario.close();
        QProcess process;
        const quint16 port = startProgram(
            process, {"--port", "0", "--user", "op", "--password", "pw", "--scenario", scenario.fileName()});
        QVERIFY(port != 0);
        const QByteArray token = QByteArray("op:pw").toBase64();
        // The first line reads as 002 for the channel count, then five runs of one digit per
        // channel: 44, 22, 00, 00 and 11. The names follow, one a line.
        QVERIFY(PlainSocket::exchange(port, simreq::zStatus(port, token))
                    .endsWith("\r\n\r\n0024422000011\nNorth\nCamera 2\n"));
        QVERIFY(PlainSocket::exchange(port, simreq::zStatus(port)).startsWith("HTTP/1.1 401 "));
        process.terminate();
        QVERIFY(process.waitForFinished(10000));
    }

    void refusesOtherThanLoopbackAndBadScenarios()
    {
        QProcess process;
        process.start(QStringLiteral(RECORDER_SIM_PROGRAM), {"--address", "0.0.0.0", "--port", "0"});
        // The program has to end by itself here; one that went on listening would run into the
        // timeout.
        QVERIFY(process.waitForFinished(10000));
        QVERIFY(process.exitCode() != 0);

        RecorderSim sim;
        QString error;
        // Valid JSON is not enough: the top level has to be an object, and a refusal fills the
        // error text.
        QVERIFY(!sim.loadScenario("[1]", &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!sim.loadScenario(R"({"faults": [{"endpoint": "nope"}]})", &error));
        QVERIFY(error.contains("nope"));
    }

    void scenarioSetsTheWholeState()
    {
        RecorderSim sim;
        // Keys left out keep their defaults, as the checks on channel 1 and the playback rights
        // show. The events, faults and streamFaults entries count here only through loadScenario
        // returning true.
        QVERIFY(sim.loadScenario(R"({
            "model": "DE-8000", "channels": 3,
            "channel": [{"name": "A", "audio": false, "ptzCapability": 127,
                         "streams": [{"id": 4, "resolution": 3, "fcc": "ZMP4"}]}],
            "runs": {"trigger": "0A0"},
            "rights": {"monitor": "10"},
            "recordings": [{"channel": 1, "start": "2024-05-01T10:00:30", "end": "2024-05-01T10:59:59", "alarm": true}],
            "events": [{"seq": 5, "id": 8193, "type": "Disk", "camera": 0, "level": 1,
                        "time": "2024-05-01T10:00:05", "msg": "full"}],
            "media": {"audioTag": "PCM", "toneHz": 440},
            "faults": [{"endpoint": "zplay", "verb": "speed", "body": "\n-2\n"}],
            "streamFaults": [{"channel": 2, "garbageTag": "QQQQ", "afterFrames": 4}]
        })"));
        QCOMPARE(sim.channelCount(), 3);
        const ChannelState a = sim.channel(0);
        QCOMPARE(a.name, QByteArray("A"));
        QCOMPARE(a.audio, false);
        QCOMPARE(a.ptzCapability, 127);
        QCOMPARE(a.streams.size(), 1);
        QCOMPARE(a.streams.first().fcc, QByteArray("ZMP4"));
        QCOMPARE(a.streams.first().id, 4);
        QCOMPARE(sim.channel(1).name, QByteArray("Camera 2"));
        QCOMPARE(sim.statusRun(StatusRun::Trigger), QByteArray("0A0"));
        QCOMPARE(sim.rights().monitor, QByteArray("10"));
        QCOMPARE(sim.rights().playback, QByteArray("111"));
        QCOMPARE(sim.recordings().size(), 1);
        // The scenario gives times without a zone; they are held as UTC values, so the test
        // machine's time zone does not shift them.
        QCOMPARE(sim.recordings().first().start, QDateTime(QDate(2024, 5, 1), QTime(10, 0, 30), Qt::UTC));
        QVERIFY(sim.recordings().first().alarm);
        QCOMPARE(sim.mediaOptions().audioTag, QByteArray("PCM"));
        QCOMPARE(sim.mediaOptions().toneHz, 440);
    }
};

QTEST_GUILESS_MAIN(TestSimProgram)
#include "test_sim_program.moc"
