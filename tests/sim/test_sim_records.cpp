// Recording folders, calendar days, event log, manual recording and PTZ
// replies of the simulator, read with plain sockets.

#include "PlainSocket.h"
#include "RecorderSim.h"
#include "SimRequests.h"

#include <QtTest>

using namespace recsim;

namespace {

// Checks the exact bytes the simulator answers for recording folders, calendar days, the event
// log, manual recording and PTZ commands. One RecorderSim serves the whole run: initTestCase
// starts it, and init puts its settings back before each test, which then adds its own recordings,
// events or faults and sends requests over plain sockets. Replies come in two forms: those with
// this header end when the connection closes, while PTZ replies carry a length and leave the
// connection open for the next command.
const QByteArray kTextHead = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\n\r\n";

// Built as UTC so that no daylight saving change can move or skip an hour; the values stand for
// the recorder's own clock.
QDateTime at(int y, int mo, int d, int h, int mi, int s)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s), Qt::UTC);
}

// The recorder's local wall-clock time, in whole seconds, as the
// simulator keeps it (a UTC date-time holding the local values).
QDateTime wallNow()
{
    // The clock is read once, so date and time cannot come from different sides of midnight.
    // Milliseconds are dropped because the log prints whole seconds.
    const QDateTime now = QDateTime::currentDateTime();
    return QDateTime(now.date(), QTime(now.time().hour(), now.time().minute(), now.time().second()), Qt::UTC);
}

QByteArray logTime(const QDateTime& t) { return t.toString(QStringLiteral("yyyy/MM/dd HH:mm:ss")).toLatin1(); }

// Collects the numbers in reply order. The search text starts with its bracket, so neither
// max_seq_num nor the closing tag matches.
QList<int> seqNums(const QByteArray& reply)
{
    QList<int> out;
    // The opening tag is 9 characters long. For a tag at position 0 holding 13, the next bracket
    // is at 11, so mid takes 11 - 0 - 9 = 2 characters.
    for (qsizetype at = reply.indexOf("<seq_num>"); at >= 0; at = reply.indexOf("<seq_num>", at + 1))
        out.append(reply.mid(at + 9, reply.indexOf('<', at + 9) - at - 9).toInt());
    return out;
}

// The length in the header tells the client where the body ends, as the connection stays open
// after it.
QByteArray commandReply(const QByteArray& body)
{
    return "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: " + QByteArray::number(body.size())
        + "\r\n\r\n" + body;
}

}  // namespace

// The test functions share one running simulator, so a setting changed in one of them reaches the
// next unless init resets it. A new test that uses another setter needs a matching reset there.
class TestSimRecords : public QObject {
    Q_OBJECT

private:
    RecorderSim sim;
    quint16 port = 0;

    // Returns the whole reply, header included. The path goes into the query as it stands, so it
    // must not hold characters that need escaping.
    QByteArray listing(const QByteArray& path)
    {
        return PlainSocket::exchange(port, simreq::recFile(port, "func=0&path=" + path));
    }

private slots:
    // Runs once, before the first init. If the start fails, Qt Test skips the test functions, so
    // none of them works with port 0.
    void initTestCase()
    {
        QVERIFY(sim.start());
        port = sim.port();
    }

    // Runs before each test function and before each data row. ptzBusyAndDelayed relies on this
    // reset: it expects capability 0 on channel 0, which the test before it set to 127.
    void init()
    {
        sim.clearAllFaults();
        sim.setChannelCount(4);
        sim.clearRecordings();
        sim.clearEvents();
        // With -1 the reply reports the log's own highest number again, after a test has forced
        // another one.
        sim.setMaxSeqNum(-1);
        sim.setEventLogBody({});
        sim.setRecordingDaysError(0);
        sim.setManualRecordingReply("OK");
        sim.setPtzDelay(0);
        sim.setStrictAuth(false);
        // The common starting point: one recording without alarm on channel index 0, which the
        // folder paths call channel1. No size is given, so listings show the default of 52428800.
        sim.addRecording({0, at(2024, 5, 1, 10, 0, 30), at(2024, 5, 1, 10, 59, 59), false});
    }

    void hourFolderMatchesTheExample()
    {
        // The body gives the result 0, the number of entries, then one line per file: F, size,
        // file name, date and the time span.
        QCOMPARE(listing("/record_nvr/channel1/2024-05-01/10"),
                 kTextHead + "\n0\n1\nF 52428800 2024-05-01_10-00-30~10-59-59.avi 2024-05-01 10-00-30~10-59-59.avi\n");
    }

    void walkOfTheWorkedExample_data()
    {
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<QByteArray>("body");
        // A folder that doesn't exist is still answered with HTTP 200; the -1 in the body tells
        // the client, and no entry count follows.
        const QByteArray missing = "\n-1\n";
        // The recording has no alarm, so it is absent under the alarm root while the next row
        // finds it under the plain one.
        QTest::newRow("alarm day") << QByteArray("/record_nvr_alarm/channel1/2024-05-01") << missing;
        QTest::newRow("day") << QByteArray("/record_nvr/channel1/2024-05-01")
                             << QByteArray("\n0\n1\nD 0 10 2024-05-01\n");
        QTest::newRow("09") << QByteArray("/record_nvr/channel1/2024-05-01/09") << missing;
        QTest::newRow("09D") << QByteArray("/record_nvr/channel1/2024-05-01/09D") << missing;
        // Hour 10 has a recording, yet the same name with a D behind it is missing: the hour has
        // to match exactly.
        QTest::newRow("10D") << QByteArray("/record_nvr/channel1/2024-05-01/10D") << missing;
        QTest::newRow("11") << QByteArray("/record_nvr/channel1/2024-05-01/11") << missing;
        QTest::newRow("12D") << QByteArray("/record_nvr/channel1/2024-05-01/12D") << missing;
        QTest::newRow("other channel") << QByteArray("/record_nvr/channel2/2024-05-01/10") << missing;
        // Dates that the calendar lacks must answer as missing and not roll over into the next
        // month.
        QTest::newRow("Feb 30") << QByteArray("/record_nvr/channel1/2024-02-30") << missing;
        QTest::newRow("Apr 31") << QByteArray("/record_nvr/channel1/2024-04-31/10") << missing;
        QTest::newRow("hour 24") << QByteArray("/record_nvr/channel1/2024-05-01/24") << missing;
        QTest::newRow("channel folder") << QByteArray("/record_nvr/channel1")
                                        << QByteArray("\n0\n1\nD 0 2024-05-01 2024-05-01\n");
        QTest::newRow("other root") << QByteArray("/etc/passwd") << missing;
    }

    void walkOfTheWorkedExample()
    {
        QFETCH(QByteArray, path);
        QFETCH(QByteArray, body);
        QCOMPARE(listing(path), kTextHead + body);
    }

    void longRecordingsAreCutPerHour()
    {
        // From 23:30:00 to 01:15:10 the next day gives pieces in hours 23, 00 and 01, spread over
        // two day folders. Inner cuts end at 59:59, and the listed pieces each show the full size
        // of 1000, not a share of it.
        sim.addRecording({1, at(2024, 5, 1, 23, 30, 0), at(2024, 5, 2, 1, 15, 10), true, 1000});
        QCOMPARE(listing("/record_nvr_alarm/channel2/2024-05-01"), kTextHead + "\n0\n1\nD 0 23 2024-05-01\n");
        QCOMPARE(listing("/record_nvr_alarm/channel2/2024-05-02"),
                 kTextHead + "\n0\n2\nD 0 00 2024-05-02\nD 0 01 2024-05-02\n");
        QCOMPARE(listing("/record_nvr_alarm/channel2/2024-05-02/00"),
                 kTextHead + "\n0\n1\nF 1000 2024-05-02_00-00-00~00-59-59.avi 2024-05-02 00-00-00~00-59-59.avi\n");
        QCOMPARE(listing("/record_nvr_alarm/channel2/2024-05-02/01"),
                 kTextHead + "\n0\n1\nF 1000 2024-05-02_01-00-00~01-15-10.avi 2024-05-02 01-00-00~01-15-10.avi\n");
        // An alarm recording is listed under the alarm root alone.
        QCOMPARE(listing("/record_nvr/channel2/2024-05-02/01"), kTextHead + "\n-1\n");
    }

    void extraFolderEntries()
    {
        // The extra line is sent as given, after the generated entries, and raises the count from
        // 1 to 2.
        sim.addFolderEntry("/record_nvr/channel1/2024-05-01/10", "F 10 index.dat 2024-05-01");
        QCOMPARE(listing("/record_nvr/channel1/2024-05-01/10"),
                 kTextHead
                     + "\n0\n2\nF 52428800 2024-05-01_10-00-30~10-59-59.avi 2024-05-01 10-00-30~10-59-59.avi\n"
                       "F 10 index.dat 2024-05-01\n");
    }

    void calendarDays()
    {
        sim.addRecording({0, at(2024, 5, 2, 8, 0, 0), at(2024, 5, 2, 8, 10, 0), true});
        sim.addRecording({0, at(2024, 5, 10, 8, 0, 0), at(2024, 5, 10, 8, 10, 0), false});
        sim.addRecording({0, at(2024, 7, 1, 8, 0, 0), at(2024, 7, 1, 8, 10, 0), false});
        sim.addRecording({2, at(2024, 5, 3, 8, 0, 0), at(2024, 5, 3, 8, 10, 0), false});
        // The query counts channels from 1, so channel=1 is index 0 here. Days with and without
        // alarm both count, 1 July lies outside the range, and the recording at index 2 belongs to
        // channel 3, which leaves channel 2 with a count of 0.
        QCOMPARE(PlainSocket::exchange(port, simreq::recFile(port, "func=2&channel=1&start=20240420&end=20240610")),
                 kTextHead + "\n\n3\n20240501\n20240502\n20240510\n");
        QCOMPARE(PlainSocket::exchange(port, simreq::recFile(port, "func=2&channel=2&start=20240420&end=20240610")),
                 kTextHead + "\n\n0\n");
        // A start later than the end is answered with -2 instead of an empty list.
        QCOMPARE(PlainSocket::exchange(port, simreq::recFile(port, "func=2&channel=1&start=20240610&end=20240420")),
                 kTextHead + "\n\n-2\n");
        // The value is sent negated in place of the day list, so 2 gives -2 even for a valid
        // range.
        sim.setRecordingDaysError(2);
        QCOMPARE(PlainSocket::exchange(port, simreq::recFile(port, "func=2&channel=1&start=20240420&end=20240610")),
                 kTextHead + "\n\n-2\n");
    }

    void eventLog()
    {
        const QDateTime now = wallNow();
        // Ages of 9 and 7 seconds leave about 20 seconds before the 30 second window would drop an
        // event on a slow machine.
        sim.addEvent({56, 8193, "Disk", 0, 1, now.addSecs(-9), "Recording stopped due to storage full."});
        sim.addEvent({57, 1, "Motion", 2, 2, now.addSecs(-7), "Motion detected"});
        bool closed = false;
        const QByteArray reply = PlainSocket::exchange(port, simreq::nvrLog(port, 30), 5000, &closed);
        // The reply carries no length, so the close is what marks its end.
        QVERIFY(closed);
        QCOMPARE(reply,
                 "HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nConnection: close\r\n\r\n"
                 "<max_seq_num>57</max_seq_num>\n"
                 "<info>\n"
                 "<event_ID>8193</event_ID><type>Disk</type>\n"
                 "<camera>0</camera><level>1</level>\n"
                 "<date_time>"
                     + logTime(now.addSecs(-9))
                     + "</date_time>\n"
                       "<msg>Recording stopped due to storage full.</msg>\n"
                       "<seq_num>56</seq_num>\n"
                       "</info>\n"
                       "<info>\n"
                       "<event_ID>1</event_ID><type>Motion</type>\n"
                       "<camera>2</camera><level>2</level>\n"
                       "<date_time>"
                     + logTime(now.addSecs(-7))
                     + "</date_time>\n"
                       "<msg>Motion detected</msg>\n"
                       "<seq_num>57</seq_num>\n"
                       "</info>\n");
        // Replaces just the number; the entries are still generated from the events.
        sim.setMaxSeqNum(99);
        QVERIFY(PlainSocket::exchange(port, simreq::nvrLog(port, 30))
                    .contains("\r\n\r\n<max_seq_num>99</max_seq_num>\n<info>"));
        // Replaces the whole body, including the number 99 set above, and passes the broken markup
        // through unchanged.
        sim.setEventLogBody("<max_seq_num>3</max_seq_num>\n<info>\n\n<info>\n");
        QVERIFY(PlainSocket::exchange(port, simreq::nvrLog(port, 30))
                    .endsWith("\r\n\r\n<max_seq_num>3</max_seq_num>\n<info>\n\n<info>\n"));
    }

    void eventLogKeepsToTheSecondsAskedFor_data()
    {
        QTest::addColumn<QByteArray>("query");
        QTest::addColumn<QList<int>>("seqs");
        // The events are 600, 100, 20 and 2 seconds old, so 30 seconds keeps 12 and 13. The
        // windows stay at least 8 seconds clear of the ages they include, which allows for a slow
        // request.
        QTest::newRow("first poll") << QByteArray("?sec=30") << QList<int>{12, 13};
        QTest::newRow("ten seconds") << QByteArray("?sec=10") << QList<int>{13};
        QTest::newRow("five minutes") << QByteArray("?sec=300") << QList<int>{11, 12, 13};
        QTest::newRow("two hours") << QByteArray("?sec=7200") << QList<int>{10, 11, 12, 13};
        // A zero, negative, unreadable or absent number of seconds selects no events; it does not
        // fall back to the full log.
        QTest::newRow("zero") << QByteArray("?sec=0") << QList<int>{};
        QTest::newRow("negative") << QByteArray("?sec=-30") << QList<int>{};
        QTest::newRow("not a number") << QByteArray("?sec=abc") << QList<int>{};
        QTest::newRow("other name") << QByteArray("?seconds=30") << QList<int>{};
        QTest::newRow("no query") << QByteArray() << QList<int>{};
    }

    void eventLogKeepsToTheSecondsAskedFor()
    {
        QFETCH(QByteArray, query);
        QFETCH(QList<int>, seqs);
        const QDateTime now = wallNow();
        sim.addEvent({10, 1, "Motion", 1, 2, now.addSecs(-600), "Motion detected"});
        sim.addEvent({11, 1, "Motion", 1, 2, now.addSecs(-100), "Motion detected"});
        sim.addEvent({12, 8195, "Disk", 0, 1, now.addSecs(-20), "HDD operating time reached limitation"});
        sim.addEvent({13, 1, "Motion", 2, 2, now.addSecs(-2), "Motion detected"});
        const QByteArray reply = PlainSocket::exchange(port, simreq::nvrLog(port, query));
        QVERIFY(reply.startsWith("HTTP/1.1 200 OK\r\n"));
        // The log's highest number whatever the window.
        QVERIFY(reply.contains("\r\n\r\n<max_seq_num>13</max_seq_num>\n"));
        // Compares the order as well: entries come in the order they were added, oldest first.
        QCOMPARE(seqNums(reply), seqs);
    }

    void manualRecordingUpdatesStatusAndNotifies()
    {
        PlainSocket notify(port);
        QVERIFY(notify.send(simreq::notify(port)));
        // Takes the header off the stream, so that later reads see nothing but notifications.
        notify.readUntilMarker("\r\n\r\n");
        // The simulator must know this connection before the command is sent; otherwise the
        // notification could go out with nobody listening.
        QVERIFY(sim.waitForNotifyConnections(1, 2000));

        QCOMPARE(sim.statusRun(StatusRun::Manual), QByteArray("2222"));
        QCOMPARE(PlainSocket::exchange(port, simreq::mrec(port, 2, 1)), kTextHead + "OK\r\n");
        // Each character stands for one channel, counted from 0: starting channel 2 turns the
        // third one from 2 into 3, and stopping turns it back.
        QCOMPARE(sim.statusRun(StatusRun::Manual), QByteArray("2232"));
        QCOMPARE(notify.readAtLeast(2), QByteArray("1\n"));
        // The status line splits into 004, 4444, 2232, 0000, 0000 and 1111: the channel count,
        // then five runs of four. The manual run is the second of them.
        QVERIFY(PlainSocket::exchange(port, simreq::zStatus(port)).contains("\n00444442232000000001111\n"));

        QCOMPARE(PlainSocket::exchange(port, simreq::mrec(port, 2, 0)), kTextHead + "OK\r\n");
        QCOMPARE(sim.statusRun(StatusRun::Manual), QByteArray("2222"));

        // With a reply other than OK the command is refused and the run stays as it was.
        sim.setManualRecordingReply("ERROR");
        QCOMPARE(PlainSocket::exchange(port, simreq::mrec(port, 1, 1)), kTextHead + "ERROR\r\n");
        QCOMPARE(sim.statusRun(StatusRun::Manual), QByteArray("2222"));
    }

    void manualRecordingRefusesUnknownChannelOrAction_data()
    {
        QTest::addColumn<QByteArray>("query");
        // With four channels the valid numbers are 0 to 3, so 4 is the first one past the end.
        QTest::newRow("channel past the last") << QByteArray("ch=4&act=1");
        QTest::newRow("negative channel") << QByteArray("ch=-1&act=1");
        QTest::newRow("channel not a number") << QByteArray("ch=x&act=1");
        QTest::newRow("no channel") << QByteArray("act=1");
        QTest::newRow("action 2") << QByteArray("ch=1&act=2");
        QTest::newRow("action -1") << QByteArray("ch=1&act=-1");
        QTest::newRow("action text") << QByteArray("ch=1&act=on");
        QTest::newRow("no action") << QByteArray("ch=1");
    }

    void manualRecordingRefusesUnknownChannelOrAction()
    {
        QFETCH(QByteArray, query);
        PlainSocket notify(port);
        QVERIFY(notify.send(simreq::notify(port)));
        notify.readUntilMarker("\r\n\r\n");
        QVERIFY(sim.waitForNotifyConnections(1, 2000));
        // Starting from 3 on every channel, a stop carried out by mistake would show as a 2. A
        // start by mistake would leave the run alike, which is why silence on the notify
        // connection is checked too.
        sim.setStatusRun(StatusRun::Manual, "3333");

        QCOMPARE(PlainSocket::exchange(port, simreq::mrec(port, query)), kTextHead + "ERROR\r\n");
        QCOMPARE(sim.statusRun(StatusRun::Manual), QByteArray("3333"));
        // Silence can only be shown by waiting, so each row costs 200 ms here.
        QCOMPARE(notify.readFor(200), QByteArray());
        // The last channel is the recorder's.
        QCOMPARE(PlainSocket::exchange(port, simreq::mrec(port, 3, 0)), kTextHead + "OK\r\n");
        QCOMPARE(sim.statusRun(StatusRun::Manual), QByteArray("3332"));
    }

    void ptzOnOneKeptAliveConnection()
    {
        sim.updateChannel(0, [](ChannelState& c) {
            c.ptzCapability = 127;
            c.ptzPresets = "003xx--05456E747279";
        });
        PlainSocket s(port);
        QVERIFY(s.send(simreq::library(port, "/cgi-bin/ptz.cgi?ch=0&command=16")));
        // The connection stays open, so the read stops at the expected size instead of waiting for
        // a close.
        QCOMPARE(s.readAtLeast(commandReply("127").size()), commandReply("127"));
        QVERIFY(s.send(simreq::library(port, "/cgi-bin/ptz.cgi?ch=0&command=15")));
        QCOMPARE(s.readAtLeast(commandReply("003xx--05456E747279").size()), commandReply("003xx--05456E747279"));
        QVERIFY(s.send(simreq::library(port, "/cgi-bin/ptz.cgi?ch=0&command=14&arg=320%20240")));
        QCOMPARE(s.readAtLeast(commandReply("OK").size()), commandReply("OK"));
        bool closed = false;
        // Shows that no stray bytes follow the last reply and that the simulator has not closed
        // the connection.
        QCOMPARE(s.readFor(200, &closed), QByteArray());
        QVERIFY(!closed);
        const QList<LoggedRequest> log = sim.requests("/cgi-bin/ptz.cgi");
        // The count fits because no test ahead of this one requests ptz.cgi from the shared
        // simulator.
        QCOMPARE(log.size(), 3);
        QCOMPARE(log.at(0).connectionId, log.at(2).connectionId);
        // The log keeps the target as it was sent, with %20 not decoded.
        QCOMPARE(log.at(2).target, QByteArray("/cgi-bin/ptz.cgi?ch=0&command=14&arg=320%20240"));
    }

    void ptzBusyAndDelayed()
    {
        Fault busy;
        busy.status = 506;
        // The fault is used up by the first request, so the second one on the same socket gets the
        // normal reply.
        busy.times = 1;
        sim.addFault(Endpoint::Ptz, busy);
        PlainSocket s(port);
        QVERIFY(s.send(simreq::library(port, "/cgi-bin/ptz.cgi?ch=0&command=16")));
        // The marker includes the one-byte body, so nothing of this reply is left over for the
        // next read.
        QCOMPARE(s.readUntilMarker("\r\n\r\n0"),
                 QByteArray(
                     "HTTP/1.1 506 Variant Also Negotiates\r\nContent-Type: text/plain\r\nContent-Length: 1\r\n\r\n0"));
        sim.setPtzDelay(400);
        QElapsedTimer timer;
        timer.start();
        QVERIFY(s.send(simreq::library(port, "/cgi-bin/ptz.cgi?ch=0&command=16")));
        QCOMPARE(s.readAtLeast(commandReply("0").size()), commandReply("0"));
        // The limit is 50 ms under the set delay, as timers may fire slightly early.
        QVERIFY(timer.elapsed() >= 350);
    }

    void libraryRequestWithoutAuthorization()
    {
        sim.setStrictAuth(true);
        PlainSocket s(port);
        // Written out by hand because the request must carry no Authorization header.
        QVERIFY(s.send("GET /cgi-bin/ptz.cgi?ch=0&command=16 HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"));
        QCOMPARE(
            s.readUntilMarker("\r\n\r\n"),
            QByteArray(
                "HTTP/1.1 401 Unauthorized\r\nWWW-Authenticate: Basic realm=\"NVR\"\r\nContent-Length: 0\r\n\r\n"));
        // Besides the 401 answer, the simulator notes the request as a defect of the client, with
        // the endpoint in the text.
        QCOMPARE(sim.defects().size(), 1);
        QVERIFY(sim.defects().first().contains("ptz.cgi"));
    }
};

QTEST_GUILESS_MAIN(TestSimRecords)
#include "test_sim_records.moc"
