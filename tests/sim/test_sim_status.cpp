// The simulator's status endpoints, read with plain sockets and compared
// byte for byte with the recorder's reply layouts.

#include "LineScrambler.h"
#include "PlainSocket.h"
#include "RecorderSim.h"
#include "SimRequests.h"
#include "tests/support/TimerBounds.h"

#include <QtTest>

using namespace recsim;

// Runs one recorder simulator on a loopback port and checks what it sends and records for requests
// written to raw TCP sockets. The simulator and its port are shared by the whole run; before every
// test the example configuration is loaded again, so tests may change names, credentials or faults
// freely. Most tests then configure the simulator, send one request and compare the reply text and
// whether the connection was closed. Others keep a socket open to watch pushes, stalls, resets and
// refused connections. The Fault type is registered with Qt's meta-type system so that it can be a
// test data column.
Q_DECLARE_METATYPE(recsim::Fault)

class TestSimStatus : public QObject {
    Q_OBJECT

private:
    // One instance lives for the whole run, so its request log and connections carry over from one
    // test to the next unless a test clears them.
    RecorderSim sim;
    // Zero until initTestCase has run. The _data functions build their requests from it, so it has
    // to be set before Qt Test calls them.
    quint16 port = 0;

    // The four-channel recorder of the reply examples.
    void setUpExample()
    {
        // Goes first because a fault with no use count, or one left unused by a failed test, would
        // otherwise alter the replies of the next test.
        sim.clearAllFaults();
        // Restored for each test because otherCredentialsAreHonoured replaces them, after which
        // the default requests are answered with 401.
        sim.setCredentials("admin", "1234");
        sim.setChannelCount(4);
        sim.setServerName("NVR-A");
        sim.setModel("NX-1600");
        const QByteArray names[] = {"Front Door", "Yard", "Garage", "Lobby"};
        for (int i = 0; i < 4; ++i)
            sim.setChannelName(i, names[i]);
        // Each run holds one digit per channel, with channel 0 leftmost. The z_status line prints
        // the five runs in the order they are set here, so changing a digit means changing the
        // expected lines in this class too.
        sim.setStatusRun(StatusRun::Recording, "4455");
        sim.setStatusRun(StatusRun::Manual, "2232");
        sim.setStatusRun(StatusRun::Installed, "0000");
        sim.setStatusRun(StatusRun::Trigger, "0100");
        sim.setStatusRun(StatusRun::Access, "1111");
        // The audio flag and alarms feed the zcapabilities reply and the streams feed
        // getmultistreaminfo. The alarm index counts from 0 while the tags count from 1, so
        // alarms[0] = 1 comes out as <alarm_1>1</alarm_1>.
        sim.updateChannel(0, [](ChannelState& c) {
            c.audio = true;
            c.alarms[0] = 1;
            c.alarms[1] = 1;
            c.alarms[2] = 0;
            c.alarms[3] = 0;
            c.streams = {StreamInfo{0, 2, "Z264"}, StreamInfo{1, 4, "Z264"}};
        });
        sim.updateChannel(1, [](ChannelState& c) {
            c.audio = false;
            c.alarms[0] = c.alarms[1] = c.alarms[2] = c.alarms[3] = 0;
            c.streams = {StreamInfo{0, 3, "ZMP4"}};
        });
        sim.updateChannel(2, [](ChannelState& c) {
            c.audio = true;
            c.alarms[0] = c.alarms[1] = c.alarms[2] = c.alarms[3] = 0;
            c.streams = {StreamInfo{0, 3, "Z264"}};
        });
        // The odd one out on purpose of the data: an empty stream list must give stream_no 0 with
        // no stream elements. Its recording and connection status are set to 1 and 0, while the
        // other channels, which set neither here, are expected to report 0 and 2.
        sim.updateChannel(3, [](ChannelState& c) {
            c.audio = false;
            c.alarms[0] = c.alarms[1] = c.alarms[2] = c.alarms[3] = 0;
            c.streams = {};
            c.recordingStatus = 1;
            c.connectionStatus = 0;
        });
        // The order is monitor, playback, ptz, audio, as the "rights" row shows: the third entry
        // "1101" appears in ptz_auth and the fourth "1011" in audio_auth. The last two differ so
        // that swapping them would be noticed.
        sim.setRights({"1111", "1111", "1101", "1011"});
    }

private slots:
    // Qt Test calls this once before the other tests. The port is read back after the start
    // because no fixed number is asked for, and a failure here stops the run before any request is
    // built with port 0.
    void initTestCase()
    {
        QVERIFY(sim.start());
        port = sim.port();
        QVERIFY(port != 0);
    }

    // Qt Test calls this before each test function and again before each data row, so every row
    // starts from the example configuration.
    void init() { setUpExample(); }

    void onlyLoopbackIsServed()
    {
        RecorderSim other;
        QVERIFY(!other.start(0, QStringLiteral("0.0.0.0")));
        QVERIFY(!other.isRunning());
    }

    // The first body line is "004" followed by the runs 4455, 2232, 0000, 0100 and 1111, which
    // makes 23 characters. The channel names follow, one per line, in channel order.
    void zStatusMatchesTheExample()
    {
        const QByteArray expected = "HTTP/1.1 200 OK\r\n"
                                    "Content-Type: text/plain\r\n"
                                    "Cache-Control: no-cache\r\n"
                                    "Connection: close\r\n"
                                    "\r\n"
                                    "00444552232000001001111\n"
                                    "Front Door\n"
                                    "Yard\n"
                                    "Garage\n"
                                    "Lobby\n";
        bool closed = false;
        QCOMPARE(PlainSocket::exchange(port, simreq::zStatus(port), 5000, &closed), expected);
        // The reply has no Content-Length, so the close is the only thing that tells a client
        // where the body ends.
        QVERIFY(closed);
    }

    // Changes only the digit of channel 3 in two runs: 2 | 1 is 3, so Manual goes from 2232 to
    // 2233, and 0xA turns Trigger from 0100 into 010A. Values above 9 are written as an uppercase
    // hex digit.
    void statusDigitsFollowChanges()
    {
        sim.setStatusDigit(StatusRun::Manual, 3, 2 | 1);
        sim.setStatusDigit(StatusRun::Trigger, 3, 0xA);
        QCOMPARE(sim.statusRun(StatusRun::Manual), QByteArray("2233"));
        const QByteArray reply = PlainSocket::exchange(port, simreq::zStatus(port));
        QVERIFY2(reply.contains("\r\n\r\n004445522330000010A1111\n"), reply.constData());
    }

    void scramblingVectors()
    {
        QCOMPARE(scrambleLine("Hi"), QByteArray("123456781234563012345611"));
        // The trailing newline is accepted and does not show up in the result, so a line can be
        // passed with or without its terminator.
        QCOMPARE(unscrambleLine("123456781234563012345611\n"), QByteArray("Hi"));
        const QByteArray lineA = scrambleLine("000UID0000000000001 127.0.0.2 0.0.0.0");
        QCOMPARE(lineA,
                 QByteArray(
                     "123456781234564812345648123456481234562D123456311234563C1234564812345648123456481234564812345648"
                     "123456481234564812345648123456481234564812345648123456481234564912345658123456491234564A1234564F"
                     "12345656123456481234565612345648123456561234564A123456581234564812345656123456481234565612345648"
                     "1234565612345648"));
        // Output length is eight characters for each input character plus a leading group of
        // eight: "Hi" gives 8 * (2 + 1) = 24, and this 37-character line gives 8 * 38 = 304.
        QCOMPARE(lineA.size(), 304);
        const QByteArray lineB =
            scrambleLine("                           admin                            1234    80   554");
        // By the same rule 616 / 8 - 1 = 76 input characters. The padding spaces count, so a
        // changed column width shows up here first.
        QCOMPARE(lineB.size(), 616);
        QVERIFY(lineB.startsWith("12345678123456581234565812345658"));
        QVERIFY(lineB.endsWith("1234564D1234564D1234564C"));
    }

    void initInfoHasNoHeaderLines()
    {
        // The example setup does not assign this id, yet it is part of the channel line compared
        // below, so the test sets it itself.
        sim.updateChannel(0, [](ChannelState& c) { c.umsid = "UID0000000000001"; });
        const QByteArray reply = PlainSocket::exchange(port, simreq::initInfo(port));
        const QList<QByteArray> lines = reply.split('\n');
        QCOMPARE(lines.value(0), QByteArray("HTTP/1.1 200 OK\r"));
        QCOMPARE(lines.value(1), QByteArray("server name=NVR-A"));
        QCOMPARE(lines.value(2), QByteArray("version=2.1.0"));
        QCOMPARE(lines.value(3), QByteArray("build=20240501"));
        QCOMPARE(lines.value(4), QByteArray("channel number=4"));
        QCOMPARE(lines.value(5), QByteArray("//----------"));
        // Each channel takes two scrambled lines, an address line and a login line. Channel 0 is
        // at 6 and 7 and channel 1 starts at 8, so four channels fill 6 to 13 and the end marker
        // lands at 14.
        QCOMPARE(unscrambleLine(lines.value(6)), QByteArray("000UID0000000000001 127.0.0.2 0.0.0.0"));
        QCOMPARE(unscrambleLine(lines.value(7)),
                 QByteArray("                           admin                            1234    80   554"));
        QCOMPARE(unscrambleLine(lines.value(8)).left(3), QByteArray("001"));
        QCOMPARE(lines.value(14), QByteArray("----------//"));
        // The final newline leaves one empty element after the split, which brings the count to
        // 16.
        QCOMPARE(lines.value(15), QByteArray());
        QCOMPARE(lines.size(), 16);
        // Text may follow the status line directly, but a blank line between them must fail:
        // "\r\n\r\nserver" contains the searched text while the reply no longer starts with the
        // expected prefix.
        QVERIFY(!reply.contains('\r' + QByteArray("\nserver")) || reply.startsWith("HTTP/1.1 200 OK\r\nserver"));
    }

    // Each row pairs a request with the exact body it must produce; the headers are the same for
    // these rows and are added by the test function. The expected values come from setUpExample,
    // so the two have to be edited together.
    void xmlRepliesMatchTheExamples_data()
    {
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<QByteArray>("body");
        const QByteArray decl = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
        const quint16 p = port;
        QTest::newRow("model") << simreq::paramSystem(
            p) << decl + "<response><return>0</return><nvr><model_name>NX-1600</model_name></nvr></response>\n";
        QTest::newRow("rights") << simreq::paramAuthentication(p)
                                << decl
                + "<response><return>0</return><nvr><monitor_auth>1111</monitor_auth><playback_auth>1111</"
                  "playback_auth>"
                  "<ptz_auth>1101</ptz_auth><audio_auth>1011</audio_auth></nvr></response>\n";
        QTest::newRow("zstatusex") << simreq::masterQuery(p, "/cgi-bin/zstatusex.cgi?group=Channel")
                                   << decl
                + "<response>\n<return>0</return>\n"
                  "<ch0><recording_status>0</recording_status><connection_status>2</connection_status></ch0>\n"
                  "<ch1><recording_status>0</recording_status><connection_status>2</connection_status></ch1>\n"
                  "<ch2><recording_status>0</recording_status><connection_status>2</connection_status></ch2>\n"
                  "<ch3><recording_status>1</recording_status><connection_status>0</connection_status></ch3>\n"
                  "</response>\n";
        QTest::newRow("zcapabilities") << simreq::masterQuery(p, "/cgi-bin/zcapabilities.cgi?group=Camera")
                                       << decl
                + "<response>\n<return>0</return>\n"
                  "<ch0><audio>1</audio><alarm_1>1</alarm_1><alarm_2>1</alarm_2><alarm_3>0</alarm_3><alarm_4>0</"
                  "alarm_4></ch0>\n"
                  "<ch1><audio>0</audio><alarm_1>0</alarm_1><alarm_2>0</alarm_2><alarm_3>0</alarm_3><alarm_4>0</"
                  "alarm_4></ch1>\n"
                  "<ch2><audio>1</audio><alarm_1>0</alarm_1><alarm_2>0</alarm_2><alarm_3>0</alarm_3><alarm_4>0</"
                  "alarm_4></ch2>\n"
                  "<ch3><audio>0</audio><alarm_1>0</alarm_1><alarm_2>0</alarm_2><alarm_3>0</alarm_3><alarm_4>0</"
                  "alarm_4></ch3>\n"
                  "</response>\n";
        // The number in the stream tag is the position in the channel's list, and stream_no is the
        // length of that list: two entries on channel 0 give stream0 and stream1.
        QTest::newRow("getmultistreaminfo") << simreq::streamInfo(p)
                                            << decl
                + "<response>\n<return>0</return>\n"
                  "<ch0><stream_no>2</stream_no><stream0><id>0</id><resolution>2</resolution><fcc>Z264</fcc></stream0>"
                  "<stream1><id>1</id><resolution>4</resolution><fcc>Z264</fcc></stream1></ch0>\n"
                  "<ch1><stream_no>1</stream_no><stream0><id>0</id><resolution>3</resolution><fcc>ZMP4</fcc></"
                  "stream0></ch1>\n"
                  "<ch2><stream_no>1</stream_no><stream0><id>0</id><resolution>3</resolution><fcc>Z264</fcc></"
                  "stream0></ch2>\n"
                  "<ch3><stream_no>0</stream_no></ch3>\n"
                  "</response>\n";
    }

    void xmlRepliesMatchTheExamples()
    {
        QFETCH(QByteArray, request);
        QFETCH(QByteArray, body);
        bool closed = false;
        const QByteArray reply = PlainSocket::exchange(port, request, 5000, &closed);
        // Unlike the z_status reply, the XML replies carry no Cache-Control line.
        QCOMPARE(reply, "HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nConnection: close\r\n\r\n" + body);
        QVERIFY(closed);
    }

    // A channel with these flags off loses its whole element rather than getting an empty one. Its
    // neighbours keep their own numbers, so ch2 is still ch2 after ch1 is gone.
    void missingSectionsAreLeftOut()
    {
        sim.updateChannel(1, [](ChannelState& c) {
            c.inCapabilities = false;
            c.inStatusEx = false;
        });
        const QByteArray caps =
            PlainSocket::exchange(port, simreq::masterQuery(port, "/cgi-bin/zcapabilities.cgi?group=Camera"));
        QVERIFY(caps.contains("<ch0>"));
        QVERIFY(!caps.contains("<ch1>"));
        const QByteArray ex =
            PlainSocket::exchange(port, simreq::masterQuery(port, "/cgi-bin/zstatusex.cgi?group=Channel"));
        QVERIFY(!ex.contains("<ch1>"));
        QVERIFY(ex.contains("<ch2>"));
    }

    void wrongCredentialsGet401_data()
    {
        QTest::addColumn<QByteArray>("request");
        QTest::newRow("z_status") << simreq::zStatus(port, "YWRtaW46MTIzNQ==");
        QTest::newRow("empty") << simreq::zStatus(port, "Og==");
        // Written out by hand because it carries no Authorization header at all. It also goes to a
        // different endpoint, so the check is seen on more than z_status.
        QTest::newRow("none") << QByteArray("GET /cgi-bin/get_init_info.cgi HTTP/1.1\r\nHost: 127.0.0.1:80\r\n\r\n");
    }

    // The whole reply is compared, which also proves that a refused request gets no body.
    void wrongCredentialsGet401()
    {
        QFETCH(QByteArray, request);
        QCOMPARE(
            PlainSocket::exchange(port, request),
            QByteArray(
                "HTTP/1.1 401 Unauthorized\r\nWWW-Authenticate: Basic realm=\"NVR\"\r\nConnection: close\r\n\r\n"));
    }

    void otherCredentialsAreHonoured()
    {
        sim.setCredentials("op.1", "pw");
        const QByteArray token = QByteArray("op.1:pw").toBase64();
        QVERIFY(PlainSocket::exchange(port, simreq::zStatus(port, token)).startsWith("HTTP/1.1 200 OK\r\n"));
        // The default request still carries the earlier login, so it must now be refused; the new
        // pair replaces the old one instead of being added to it.
        QVERIFY(PlainSocket::exchange(port, simreq::zStatus(port)).startsWith("HTTP/1.1 401 "));
    }

    void notifyHoldsAndPushesLines()
    {
        PlainSocket notify(port);
        QVERIFY(notify.send(simreq::notify(port)));
        const QByteArray head = notify.readUntilMarker("\r\n\r\n");
        QCOMPARE(head, QByteArray("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: keep-alive\r\n\r\n"));
        // Having read the header does not prove that the simulator already counts this connection.
        // Waiting here keeps the first push from being sent before there is a connection to take
        // it.
        QVERIFY(sim.waitForNotifyConnections(1, 2000));
        sim.pushNotify("1\n");
        QCOMPARE(notify.readAtLeast(2), QByteArray("1\n"));
        sim.pushNotify("2\n");
        sim.pushNotify("12\n");
        // TCP keeps the order of bytes but not the borders between sends, so the two pushes are
        // read as one run of 2 + 3 = 5 bytes.
        QCOMPARE(notify.readAtLeast(5), QByteArray("2\n12\n"));
        // The client's keep-alive line is taken and ignored.
        QVERIFY(notify.send("\n"));
        // The simulator takes in the byte on its own schedule, so the value is polled rather than
        // read once.
        QTRY_COMPARE_WITH_TIMEOUT(sim.notifyReceived(), QByteArray("\n"), kReadinessWaitMs);
        bool closed = false;
        notify.readFor(300, &closed);
        QVERIFY(!closed);
    }

    // A status fault on the notify endpoint must end the connection instead of holding it open.
    // Each fault is limited to one use, so the 401 is spent before the 503 is added.
    void notifyRefused()
    {
        Fault refuse;
        refuse.status = 401;
        refuse.times = 1;
        sim.addFault(Endpoint::Notify, refuse);
        bool closed = false;
        QCOMPARE(
            PlainSocket::exchange(port, simreq::notify(port), 3000, &closed),
            QByteArray(
                "HTTP/1.1 401 Unauthorized\r\nWWW-Authenticate: Basic realm=\"NVR\"\r\nConnection: close\r\n\r\n"));
        QVERIFY(closed);
        Fault down;
        down.status = 503;
        down.times = 1;
        sim.addFault(Endpoint::Notify, down);
        QVERIFY(PlainSocket::exchange(port, simreq::notify(port), 3000, &closed).startsWith("HTTP/1.1 503 "));
        QVERIFY(closed);
    }

    void notifyCloseModes_data()
    {
        QTest::addColumn<int>("mode");
        // The mode travels as an int and is cast back in the test, which avoids registering
        // another enum as a meta-type.
        QTest::newRow("fin") << int(CloseMode::Fin);
        QTest::newRow("reset") << int(CloseMode::Reset);
        QTest::newRow("half-close") << int(CloseMode::HalfClose);
    }

    void notifyCloseModes()
    {
        QFETCH(int, mode);
        PlainSocket notify(port);
        QVERIFY(notify.send(simreq::notify(port)));
        notify.readUntilMarker("\r\n\r\n");
        // closeNotify takes a mode and no connection, so there has to be a registered connection
        // before it is called or this socket would not be closed.
        QTRY_VERIFY_WITH_TIMEOUT(sim.notifyConnectionCount() >= 1, kReadinessWaitMs);
        sim.closeNotify(CloseMode(mode));
        bool closed = false;
        notify.readFor(2000, &closed);
        QVERIFY(closed);
        // The result of the first send is ignored because it may only collect an error that is
        // still pending on the socket. After a short pause the second one must fail. MSG_NOSIGNAL
        // makes that failure a return value of -1 instead of a SIGPIPE that would end the test
        // process.
        if (CloseMode(mode) == CloseMode::Reset) {
            // A reset connection refuses further sends.
            char byte = '\n';
            ::send(notify.fd(), &byte, 1, MSG_NOSIGNAL);
            QThread::msleep(50);
            QCOMPARE(::send(notify.fd(), &byte, 1, MSG_NOSIGNAL), ssize_t(-1));
        }
    }

    void statusFaults_data()
    {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<QByteArray>("expected");
        const QByteArray body = "00444552232000001001111\nFront Door\nYard\nGarage\nLobby\n";
        const QByteArray headers = "Content-Type: text/plain\r\nCache-Control: no-cache\r\nConnection: close\r\n\r\n";
        // One variable is reused for the rows and reset with Fault() each time; without the reset
        // a row would also carry the settings of the rows before it.
        Fault f;
        f.status = 500;
        // A 500 changes only the status line and keeps the normal headers and body, whereas the
        // 401 row expects its own short reply.
        QTest::newRow("500") << f << "HTTP/1.1 500 Internal Server Error\r\n" + headers + body;
        f = Fault();
        f.status = 401;
        QTest::newRow("401")
            << f
            << QByteArray(
                   "HTTP/1.1 401 Unauthorized\r\nWWW-Authenticate: Basic realm=\"NVR\"\r\nConnection: close\r\n\r\n");
        f = Fault();
        f.bareLfStatusLine = true;
        QTest::newRow("bare LF") << f << "HTTP/1.1 200 OK\n" + headers + body;
        f = Fault();
        f.noStatusLine = true;
        // The expected reply is empty: with this fault the headers and body are withheld too, not
        // just the first line.
        QTest::newRow("no status line") << f << QByteArray();
        f = Fault();
        f.truncateAt = 40;
        // The status line takes 17 bytes with its line ending, so a cut at 40 leaves 23 bytes of
        // the next header and ends in "text/plai", before the blank line.
        QTest::newRow("truncated") << f << ("HTTP/1.1 200 OK\r\n" + headers + body).left(40);
        f = Fault();
        f.pieceSize = 1;
        // Splitting the reply, here and in the random row, changes only the timing of the bytes;
        // the joined result must equal the normal reply.
        QTest::newRow("byte by byte") << f << "HTTP/1.1 200 OK\r\n" + headers + body;
        f = Fault();
        f.randomPieces = true;
        QTest::newRow("random pieces") << f << "HTTP/1.1 200 OK\r\n" + headers + body;
        f = Fault();
        f.body = "x\n";
        QTest::newRow("body") << f << "HTTP/1.1 200 OK\r\n" + headers + "x\n";
        f = Fault();
        f.rawReply = "garbage";
        QTest::newRow("raw") << f << QByteArray("garbage");
    }

    void statusFaults()
    {
        QFETCH(Fault, fault);
        QFETCH(QByteArray, expected);
        // Set here rather than in each row, so that the second request below is answered without
        // the fault.
        fault.times = 1;
        sim.addFault(Endpoint::ZStatus, fault);
        bool closed = false;
        QCOMPARE(PlainSocket::exchange(port, simreq::zStatus(port), 5000, &closed), expected);
        // Needed most for the empty reply, where it separates a connection that was closed from a
        // read that simply ran out of time.
        QVERIFY(closed);
        // Used once: the next reply is normal again.
        QVERIFY(PlainSocket::exchange(port, simreq::zStatus(port)).startsWith("HTTP/1.1 200 OK\r\nContent-Type"));
    }

    void piecesArriveSeparately()
    {
        Fault f;
        f.pieceSize = 64;
        f.pieceDelayMs = 20;
        f.times = 1;
        sim.addFault(Endpoint::GetInitInfo, f);
        QElapsedTimer timer;
        timer.start();
        PlainSocket s(port);
        QVERIFY(s.send(simreq::initInfo(port)));
        const QByteArray first = s.readAtLeast(1);
        // The first read may return at most one 64-byte piece; more would mean the pieces were
        // joined before they reached the client.
        QVERIFY2(first.size() <= 64, first.constData());
        // The bytes already taken by the first read are put back in front, so that the end marker
        // is checked on the complete reply.
        const QByteArray reply = first + s.readToClose(20000);
        QVERIFY(reply.endsWith("----------//\n"));
        // About 20 pieces 20 ms apart.
        QVERIFY(timer.elapsed() >= 300);
    }

    void delayAndStall()
    {
        Fault delay;
        delay.delayMs = 600;
        delay.times = 1;
        sim.addFault(Endpoint::ZStatus, delay);
        QElapsedTimer timer;
        timer.start();
        QVERIFY(PlainSocket::exchange(port, simreq::zStatus(port)).startsWith("HTTP/1.1 200"));
        // The bound is 50 ms below the configured delay to leave room for timer inaccuracy.
        QVERIFY(timer.elapsed() >= 550);

        Fault stall;
        stall.stall = true;
        stall.times = 1;
        sim.addFault(Endpoint::ZStatusEx, stall);
        PlainSocket s(port);
        QVERIFY(s.send(simreq::masterQuery(port, "/cgi-bin/zstatusex.cgi?group=Channel")));
        bool closed = false;
        // A stalled request is told apart from a closed one by both checks together: no bytes
        // arrive for half a second and the connection is still open.
        QCOMPARE(s.readFor(500, &closed), QByteArray());
        QVERIFY(!closed);
    }

    void xmlFaults()
    {
        Fault keep;
        keep.keepOpen = true;
        keep.dropReturnTag = true;
        keep.times = 1;
        sim.addFault(Endpoint::ZCapabilities, keep);
        PlainSocket s(port);
        QVERIFY(s.send(simreq::masterQuery(port, "/cgi-bin/zcapabilities.cgi?group=Camera")));
        // Reads up to the closing tag because this connection stays open, so waiting for its end
        // would only run into the timeout.
        const QByteArray reply = s.readUntilMarker("</response>\n", kReadinessWaitMs);
        QVERIFY(reply.endsWith("</response>\n"));
        QVERIFY(!reply.contains("<return>"));
        // Kept open after the reply.
        bool closed = false;
        QCOMPARE(s.readFor(300, &closed), QByteArray());
        QVERIFY(!closed);
    }

    void initInfoWithHeaderLine()
    {
        Fault f;
        f.extraHeaders = "Content-Type: text/plain\r\n";
        f.times = 1;
        sim.addFault(Endpoint::GetInitInfo, f);
        // The extra header goes right after the status line, and the text still follows without a
        // blank line between them.
        QVERIFY(PlainSocket::exchange(port, simreq::initInfo(port))
                    .startsWith("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nserver name=NVR-A\n"));
    }

    void faultsCanTargetOneEndpointOrAll()
    {
        Fault f;
        f.status = 404;
        // No use count is set, so the fault answers both requests below and lasts until it is
        // cleared.
        sim.addFault(Endpoint::Any, f);
        QVERIFY(PlainSocket::exchange(port, simreq::paramSystem(port)).startsWith("HTTP/1.1 404 Not Found\r\n"));
        QVERIFY(PlainSocket::exchange(port, simreq::zStatus(port)).startsWith("HTTP/1.1 404 Not Found\r\n"));
        sim.clearAllFaults();
        QVERIFY(PlainSocket::exchange(port, simreq::zStatus(port)).startsWith("HTTP/1.1 200 OK\r\n"));
    }

    void requestLogKeepsRawBytes()
    {
        // The log is shared with the earlier tests, and the count of 2 and the missing notify
        // entry below hold only from an empty log.
        sim.clearRequestLog();
        const QByteArray request = simreq::zStatus(port);
        PlainSocket::exchange(port, request);
        PlainSocket::exchange(port, simreq::initInfo(port));
        QVERIFY(sim.waitForRequests("/cgi-bin/get_init_info.cgi", 1, 2000));
        const QList<LoggedRequest> log = sim.requestLog();
        QCOMPARE(log.size(), 2);
        QCOMPARE(log.at(0).raw, request);
        QCOMPARE(log.at(0).endpoint, Endpoint::ZStatus);
        QCOMPARE(log.at(0).target, QByteArray("/cgi-bin/z_status.cgi?user=admin"));
        QVERIFY(log.at(0).authorized);
        // Each exchange opens its own connection, so two requests must not share an id.
        QVERIFY(log.at(0).connectionId != log.at(1).connectionId);
        QVERIFY(log.at(0).msecs <= log.at(1).msecs);
        QCOMPARE(sim.requests("/cgi-bin/get_init_info.cgi").size(), 1);
        QVERIFY(!sim.waitForRequests("/cgi-bin/notify.cgi", 1, 50));
    }

    void refusedAndRestoredPort()
    {
        sim.setRefuseConnections(true);
        {
            // The inner scope closes the refused socket before the port is opened again. The same
            // port number must work afterwards, since the rest of the run uses it.
            PlainSocket s(port);
            QVERIFY(!s.isConnected());
        }
        sim.setRefuseConnections(false);
        PlainSocket s(port);
        QVERIFY(s.isConnected());
    }

    void listenerThatNeverAccepts()
    {
        sim.setNeverAccept(true);
        // A plain non-blocking socket is used so that connect returns at once and the unfinished
        // attempt can be watched.
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_port = htons(port);
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        const int rc = ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        QCOMPARE(rc, -1);
        QCOMPARE(errno, EINPROGRESS);
        pollfd p{fd, POLLOUT, 0};
        // A poll result of 0 means the time ran out with the socket neither writable nor in error:
        // the connection was neither made nor refused.
        QCOMPARE(::poll(&p, 1, 700), 0);  // the connect hangs
        ::close(fd);
        sim.setNeverAccept(false);
        QVERIFY(PlainSocket::exchange(port, simreq::zStatus(port)).startsWith("HTTP/1.1 200 OK"));
    }

    void manyConnectionsAtOnce()
    {
        // The vector keeps the sockets alive so that all 70 are held at the same time. Each one
        // must then see its own close after the simulator drops them together.
        std::vector<std::unique_ptr<PlainSocket>> sockets;
        for (int i = 0; i < 70; ++i) {
            sockets.push_back(std::make_unique<PlainSocket>(port));
            QVERIFY(sockets.back()->send(simreq::notify(port)));
        }
        QVERIFY(sim.waitForNotifyConnections(70, 5000));
        sim.dropAllConnections();
        for (auto& s : sockets) {
            bool closed = false;
            s->readFor(2000, &closed);
            QVERIFY(closed);
        }
    }
};

// Generates a main function with a QCoreApplication, so the tests have an event loop but need no
// display. The moc file has to be included after it or the class, because the Q_OBJECT class is
// defined in a source file and not in a header.
QTEST_GUILESS_MAIN(TestSimStatus)
#include "test_sim_status.moc"
