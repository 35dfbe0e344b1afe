// CHttpTran without a network: reply bytes are fed through a local socket pair.
#include "SocketPair.h"
#include "recorder/CHttpTran.h"
#include "recorder/RequestSafety.h"
#include "tests/support/TimerBounds.h"

#include <QElapsedTimer>
#include <QTest>
#include <cstring>
#include <thread>

namespace {

// The latest a wait of n poll slices ends on a loaded machine.
constexpr qint64 slicesWithinMs(qint64 n)
{
    // Each slice may end late by its own allowance and the whole wait by one more, so the bound
    // grows with n. With the 250 ms slice that budgetAccounting shows, three slices give 750 ms
    // plus three per-slice allowances plus the single one.
    return n * (CHttpTran::kSliceMs + kLoadedLatenessPerSliceMs) + kLoadedLatenessMs;
}

}

// Qt Test runs each private slot as a test, and a slot ending in _data fills the rows for the slot
// of the same name without that ending. The socket tests hand one end of a SocketPair to a
// CHttpTran with Attach and play the recorder on the other end with write and closePeer. The
// constructor argument is the abort flag to watch; nullptr means there is none.
class TestHttpTran : public QObject {
    Q_OBJECT

private slots:
    void base64_data()
    {
        QTest::addColumn<QByteArray>("plain");
        QTest::addColumn<QByteArray>("encoded");
        QTest::newRow("empty") << QByteArray() << QByteArray();
        QTest::newRow("f") << QByteArray("f") << QByteArray("Zg==");
        QTest::newRow("fo") << QByteArray("fo") << QByteArray("Zm8=");
        QTest::newRow("foo") << QByteArray("foo") << QByteArray("Zm9v");
        QTest::newRow("foobar") << QByteArray("foobar") << QByteArray("Zm9vYmFy");
        // The length 4 is passed because the data holds a zero byte, at which the one-argument
        // constructor would stop after two bytes. The row also covers the character / of the
        // alphabet and double padding.
        QTest::newRow("binary") << QByteArray("\xff\xfe\x00\x01", 4) << QByteArray("//4AAQ==");
    }
    void base64()
    {
        QFETCH(QByteArray, plain);
        QFETCH(QByteArray, encoded);
        char out[64];
        // The return value counts the characters without the terminator, which is why out[n] is
        // checked for the zero byte below. The longest row encodes to 8 characters, so 64 bytes
        // leave ample room.
        int n = CHttpTran::Base64_Encode(reinterpret_cast<const unsigned char*>(plain.constData()),
                                         static_cast<unsigned>(plain.size()), reinterpret_cast<unsigned char*>(out));
        QCOMPARE(QByteArray(out, n), encoded);
        QCOMPARE(out[n], '\0');
        unsigned char back[64];
        // The count returned is that of the decoded bytes with the padding taken off: the 4
        // characters of "Zg==" give 1. The buffer is compared by that count, since the binary row
        // has a zero byte inside.
        int m = CHttpTran::Base64_Decode(reinterpret_cast<const unsigned char*>(out), static_cast<unsigned>(n), back);
        QCOMPARE(QByteArray(reinterpret_cast<char*>(back), m), plain);
    }

    void basicAuthorisation()
    {
        char out[256];
        // Empty credentials are accepted: the separator byte between user and password remains and
        // encodes to one padded group of four characters.
        QVERIFY(CHttpTran::EncodeBase64AuthData("", "", out, sizeof out));
        QCOMPARE(QByteArray(out), QByteArray("Og=="));
        QVERIFY(CHttpTran::EncodeBase64AuthData("admin", "1234", out, sizeof out));
        QCOMPARE(QByteArray(out), QByteArray("YWRtaW46MTIzNA=="));

        // 94 + 1 + 94 = 189 bytes: one unbroken token of 252 characters.
        const QByteArray user(94, 'u');
        const QByteArray password(94, 'p');
        QVERIFY(CHttpTran::EncodeBase64AuthData(user.constData(), password.constData(), out, sizeof out));
        // 189 bytes are 63 groups of three, each encoded as four characters, so there is no
        // padding, and the terminator still fits into the 256 bytes of out.
        QCOMPARE(strlen(out), size_t(252));
        QVERIFY(strchr(out, '\n') == nullptr);
        char decodedUser[128];
        char decodedPassword[128];
        QVERIFY(CHttpTran::DecodeBase64AuthData(out, decodedUser, sizeof decodedUser, decodedPassword,
                                                sizeof decodedPassword));
        QCOMPARE(QByteArray(decodedUser), user);
        QCOMPARE(QByteArray(decodedPassword), password);

        // Longer credentials are cut to the buffer, still terminated.
        const QByteArray longUser(127, 'x');
        // 127 + 1 + 127 = 255 bytes would need 340 characters. The call still returns true with
        // 255 of them and the terminator, so a true result does not prove that the token is whole.
        QVERIFY(CHttpTran::EncodeBase64AuthData(longUser.constData(), longUser.constData(), out, sizeof out));
        QCOMPARE(strlen(out), size_t(255));

        QVERIFY(!CHttpTran::DecodeBase64AuthData("bm9jb2xvbg==", decodedUser, 128, decodedPassword, 128));
    }

    void statusLine_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        // The text ends after its status line. The status is found all the same, but with no empty
        // line there is no body and the pointer comes back null.
        QTest::newRow("200") << QByteArray("HTTP/1.1 200 OK\r\n") << 200 << QByteArray();
        QTest::newRow("200 body") << QByteArray("HTTP/1.1 200 OK\r\nA: b\r\n\r\nBODY") << 200 << QByteArray("BODY");
        // The reversed sequence LF CR LF CR is accepted as the end of the headers just as CR LF CR
        // LF is.
        QTest::newRow("LF CR body") << QByteArray("HTTP/1.1 200 OK\n\r\n\rBODY") << 200 << QByteArray("BODY");
        QTest::newRow("401") << QByteArray("HTTP/1.1 401 Unauthorized\r\n") << 401 << QByteArray();
        QTest::newRow("404 on 1.0") << QByteArray("HTTP/1.0 404 Not Found\r\n") << 404 << QByteArray();
        // Without a CR anywhere in the text the status is 0, although the digits of the code are
        // there.
        QTest::newRow("bare LF") << QByteArray("HTTP/1.1 200 OK\n") << 0 << QByteArray();
        QTest::newRow("garbage") << QByteArray("SSH-2.0-OpenSSH\r\n") << 0 << QByteArray();
        QTest::newRow("empty") << QByteArray("") << 0 << QByteArray();
    }
    void statusLine()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        CHttpTran tran(nullptr);
        // Both overloads run on the same text, so the first must leave it fit for the second to
        // find the same status again.
        QCOMPARE(tran.ParserHTTPData(text.data()), status);
        // Starting at -1 shows that the call writes the status even where the expected value is 0.
        int got = -1;
        char* at = tran.ParserHTTPData(text.data(), &got);
        QCOMPARE(got, status);
        if (body.isEmpty())
            QVERIFY(at == nullptr);
        else
            QCOMPARE(QByteArray(at), body);
    }

    void responseCode()
    {
        QCOMPARE(CHttpTran::GetHTTPResponseCode("HTTP/1.1 206 Partial", false), 206);
        // The second argument decides whether HTTP/1.0 is accepted: with false the same line
        // yields 0, with true it yields 500.
        QCOMPARE(CHttpTran::GetHTTPResponseCode("HTTP/1.0 500 x", false), 0);
        QCOMPARE(CHttpTran::GetHTTPResponseCode("HTTP/1.0 500 x", true), 500);
        char text[] = "HTTP/1.1 999 x\r\n";
        QCOMPARE(CHttpTran::ParseHttpData(text), 999);
        // The array must be writable: on status 200 ParseHttpData returns 1, not 200, and moves
        // the body to the front of the buffer, over the headers. Another status, like the 999
        // above, is returned as it is.
        char ok[] = "HTTP/1.1 200 OK\r\nA: b\r\n\r\nrest";
        QCOMPARE(CHttpTran::ParseHttpData(ok), 1);
        QCOMPARE(QByteArray(ok), QByteArray("rest"));
    }

    void readLine()
    {
        SocketPair pair;
        CHttpTran tran(nullptr);
        tran.Attach(pair.takeClient());
        // Three pieces lie in the stream: a line of 5 bytes, one of 11, and "xy" without a line
        // end. The reads below take them in order, so each expected count depends on what the
        // earlier reads left behind.
        pair.write("abc\r\n0123456789\nxy");
        char buffer[64];
        unsigned long budget = 5000;
        // The maximum does not include the terminator, so 63 is the most a buffer of 64 can take.
        // The returned 5 counts CR and LF.
        QCOMPARE(tran.ReadLine(buffer, 63, &budget, nullptr), 5);
        QCOMPARE(QByteArray(buffer), QByteArray("abc\r\n"));
        // Cut at the maximum: the rest of the line stays in the socket.
        int length = 4;
        int out = -1;
        // In this overload length goes in as the maximum and comes out as the number of bytes
        // read. out starts at -1 so that the 0 is known to come from the call.
        QVERIFY(tran.ReadLine(buffer, &length, &budget, &out));
        QCOMPARE(length, 4);
        QCOMPARE(out, 0);
        QCOMPARE(QByteArray(buffer), QByteArray("0123"));
        // Seven bytes are left of the cut line: "456789" and its LF.
        QCOMPARE(tran.ReadLine(buffer, 63, &budget, nullptr), 7);
        // A line cut by the peer's close still counts.
        pair.closePeer();
        QCOMPARE(tran.ReadLine(buffer, 63, &budget, nullptr), 2);
        QCOMPARE(QByteArray(buffer), QByteArray("xy"));
        // With the peer closed and the stream drained, 0 is returned.
        QCOMPARE(tran.ReadLine(buffer, 63, &budget, nullptr), 0);
    }

    void advReadLine()
    {
        SocketPair pair;
        CHttpTran tran(nullptr);
        tran.Attach(pair.takeClient());
        pair.write("1\n1\r\nlonger than eight\n");
        char buffer[64];
        unsigned long budget = 5000;
        int length = 255;
        QCOMPARE(tran.AdvReadLine(buffer, &length, &budget), int(CHttpTran::LineOk));
        // The length leaves out the LF although the buffer keeps it. A CR is counted, which is why
        // the next line, "1\r\n", gives 2.
        QCOMPARE(length, 1);
        QCOMPARE(QByteArray(buffer), QByteArray("1\n"));
        length = 255;
        QCOMPARE(tran.AdvReadLine(buffer, &length, &budget), int(CHttpTran::LineOk));
        QCOMPARE(length, 2);
        length = 8;
        // The line is longer than the maximum of 8, so its first eight characters, "longer t", are
        // consumed and lost and the length is set to 0. The next call goes on in the middle of
        // that line, at "han eight".
        QCOMPARE(tran.AdvReadLine(buffer, &length, &budget), int(CHttpTran::LineAbortOrTooLong));
        QCOMPARE(length, 0);
        length = 255;
        QCOMPARE(tran.AdvReadLine(buffer, &length, &budget), int(CHttpTran::LineOk));
        QCOMPARE(QByteArray(buffer), QByteArray("han eight\n"));
        // Nothing more within the budget.
        unsigned long shortBudget = 0;
        length = 255;
        // The peer is still open here, so silence is reported as a spent budget. The same call
        // after closePeer has its own result, LinePeerClosed.
        QCOMPARE(tran.AdvReadLine(buffer, &length, &shortBudget), int(CHttpTran::LineBudgetOut));
        pair.closePeer();
        length = 255;
        QCOMPARE(tran.AdvReadLine(buffer, &length, &budget), int(CHttpTran::LinePeerClosed));

        CHttpTran closed(nullptr);
        length = 255;
        // With no socket attached the length is not touched and keeps the 255 it went in with.
        QCOMPARE(closed.AdvReadLine(buffer, &length, &budget), int(CHttpTran::LineNoSocket));
        QCOMPARE(length, 255);
    }

    void advReadLineAborted()
    {
        SocketPair pair;
        // The flag is raised before the call and a complete line is waiting, yet the abort wins.
        // The result is the same one that an over-long line gives, so a caller cannot tell the two
        // apart by it.
        int abort = 1;
        CHttpTran tran(&abort);
        tran.Attach(pair.takeClient());
        pair.write("1\n");
        char buffer[64];
        int length = 255;
        QCOMPARE(tran.AdvReadLine(buffer, &length, nullptr), int(CHttpTran::LineAbortOrTooLong));
    }

    void readFirstDataLine()
    {
        SocketPair pair;
        CHttpTran tran(nullptr);
        tran.Attach(pair.takeClient());
        // The two empty lines in a row are the CR LF that ends the headers and the LF that opens
        // the body. The line after them, "0\n", is returned, its LF counted, and "next" is not
        // part of the result.
        pair.write("HTTP/1.1 200 OK\r\nServer: x\r\n\r\n\n0\nnext\n");
        char buffer[64];
        unsigned long budget = 5000;
        int out = -1;
        QCOMPARE(tran.ReadFirstDataLine(buffer, 63, &budget, &out), 2);
        QCOMPARE(out, 0);
        QCOMPARE(QByteArray(buffer), QByteArray("0\n"));

        // Without two empty lines in a row the reply is read to its end.
        SocketPair other;
        CHttpTran second(nullptr);
        second.Attach(other.takeClient());
        other.write("HTTP/1.1 200 OK\r\n\r\nx\n\n");
        // The peer is closed so that the search meets the end of the stream at once and does not
        // sit out its budget. The two empty lines here are separated by "x" and so do not count as
        // a pair.
        other.closePeer();
        QCOMPARE(second.ReadFirstDataLine(buffer, 63, &budget, nullptr), 0);
    }

    void budgetAccounting()
    {
        SocketPair pair;
        CHttpTran tran(nullptr);
        tran.Attach(pair.takeClient());
        pair.write("a\n");
        char buffer[16];
        unsigned long budget = 1000;
        QCOMPARE(tran.ReadLine(buffer, 15, &budget, nullptr), 2);
        // There is one wait for each byte, and each is charged a full slice of 250 although the
        // data was already there: 1000 - 2 * 250 = 500. A budget therefore limits the number of
        // waits as well as the time.
        QCOMPARE(budget, 500ul);  // two waits of one slice each
        pair.write("b\n");
        unsigned long unlimited = CHttpTran::kNoLimit;
        QCOMPARE(tran.ReadLine(buffer, 15, &unlimited, nullptr), 2);
        // kNoLimit is a marker and not an amount: if it were charged, the budget would turn into
        // an ordinary one after the first wait.
        QCOMPARE(unlimited, CHttpTran::kNoLimit);
        pair.write("c");
        // The budget is unsigned and smaller than one slice, so a plain subtraction of 250 would
        // wrap round to a huge value.
        unsigned long small = 100;
        QCOMPARE(tran.ReadLine(buffer, 1, &small, nullptr), 1);
        QCOMPARE(small, 0ul);  // never below 0
    }

    // Nothing ever comes on the socket: only the budget ends each wait. Never
    // sooner than its slices; later only by what a loaded machine adds to
    // each slice and to the whole.
    void budgetZeroWaitsOneSlice()
    {
        SocketPair pair;
        CHttpTran tran(nullptr);
        tran.Attach(pair.takeClient());
        char buffer[16];
        unsigned long budget = 0;
        unsigned long reason = 99;
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!tran.WaitReadOrWriteEnabled(false, &budget, &reason));
        const qint64 spent = clock.elapsed();
        QCOMPARE(reason, 2ul);
        // The lower bound is 10 ms under the slice of 250 ms, to leave room for timer rounding.
        QVERIFY2(spent >= 240 && spent < slicesWithinMs(1), qPrintable(QString::number(spent)));
        // 600 ms is no multiple of the slice: two slices cover 500 ms, so a third is waited and
        // the call takes about 750 ms. Hence the lower bound of 700 and the upper bound for three
        // slices.
        budget = 600;
        clock.restart();
        QCOMPARE(tran.ReadLine(buffer, 15, &budget, nullptr), 0);
        QVERIFY2(clock.elapsed() >= 700 && clock.elapsed() < slicesWithinMs(3),
                 qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(budget, 600ul);  // a wait that runs out charges nothing
    }

    void abortFlagEndsReceive()
    {
        SocketPair pair;
        int abort = 0;
        CHttpTran tran(&abort);
        tran.Attach(pair.takeClient());
        char buffer[64];
        // The flag is set through storeSharedFlag because the receiving thread polls it meanwhile.
        // The thread holds a reference to the local abort, so it must be joined before this
        // function ends.
        std::thread setter([&abort] {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            storeSharedFlag(&abort, 1);
        });
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(tran.Receive(buffer, sizeof buffer, nullptr), 0ul);
        const qint64 spent = clock.elapsed();
        setter.join();
        // The flag, then the end of the slice that sees it; without the flag
        // the receive would wait for ever.
        QVERIFY2(spent < 100 + CHttpTran::kSliceMs + kLoadedLatenessMs, qPrintable(QString::number(spent)));
    }

    void receiveUntilFullOrClosed()
    {
        SocketPair pair;
        CHttpTran tran(nullptr);
        tran.Attach(pair.takeClient());
        pair.write("0123456789");
        char buffer[16] = {};
        unsigned long budget = 5000;
        // Receive returns as soon as the requested 4 bytes are in and leaves the other six in the
        // socket for the next call.
        QCOMPARE(tran.Receive(buffer, 4, &budget), 4ul);
        pair.closePeer();
        // The close ends the receive before the 16 bytes are reached, and what came until then is
        // returned as a count of 6, not as a failure.
        QCOMPARE(tran.Receive(buffer, 16, &budget), 6ul);
        QCOMPARE(QByteArray(buffer, 6), QByteArray("456789"));
    }

    void sendToClosedPeerFails()
    {
        SocketPair pair;
        CHttpTran tran(nullptr);
        tran.Attach(pair.takeClient());
        unsigned long budget = 2000;
        QVERIFY(tran.Send("abc", 3, &budget));
        QCOMPARE(pair.readAvailable(), QByteArray("abc"));
        pair.closePeer();
        QVERIFY(!tran.Send("abc", 3, &budget));
        // Sending zero bytes is no shortcut to success on this connection: it returns false too.
        QVERIFY(!tran.Send("", 0, &budget));
    }

    void closeFromAnotherThreadEndsWait()
    {
        SocketPair pair;
        CHttpTran tran(nullptr);
        tran.Attach(pair.takeClient());
        char buffer[16];
        std::thread reader([&] {
            // Without a limit and without an abort flag, only the stop from the other thread can
            // end this receive.
            unsigned long budget = CHttpTran::kNoLimit;
            tran.Receive(buffer, sizeof buffer, &budget);
        });
        // The pause lets the reader get into its wait first; otherwise the stop could come before
        // there was a wait to end.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        QElapsedTimer clock;
        clock.start();
        // The stop comes before the join, as the reader would otherwise never return. buffer and
        // tran are used by reference in that thread and must outlive it.
        tran.StopSocketBlocking();
        reader.join();
        // The reader sees the stop at the end of its slice, the stopper at
        // the end of its own pause of a slice.
        QVERIFY2(clock.elapsed() < 2 * CHttpTran::kSliceMs + kLoadedLatenessMs,
                 qPrintable(QString::number(clock.elapsed())));
    }

    void requestTokens_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("safe");
        QTest::newRow("plain") << QByteArray("admin") << true;
        QTest::newRow("path") << QByteArray("/record_nvr/01/20240501") << true;
        QTest::newRow("empty") << QByteArray("") << false;
        QTest::newRow("blank") << QByteArray("a b") << false;
        // In a request such a token would end its line and start a header of its own; a blank
        // would likewise split the request line into more fields.
        QTest::newRow("CR LF") << QByteArray("a\r\nHost: evil") << false;
        QTest::newRow("tab") << QByteArray("a\tb") << false;
        QTest::newRow("DEL") << QByteArray("a\x7f") << false;
    }
    void requestTokens()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, safe);
        QCOMPARE(requestTokenIsSafe(text.constData()), safe);
    }

    // The host rule lets letters, digits, dots and hyphens through, as these rows show, and
    // refuses a blank, a slash and an empty name.
    void hosts()
    {
        QVERIFY(isValidRecorderHost("127.0.0.1"));
        QVERIFY(isValidRecorderHost("nvr-1.example"));
        QVERIFY(!isValidRecorderHost("nvr 1"));
        QVERIFY(!isValidRecorderHost("a/b"));
        QVERIFY(!isValidRecorderHost(""));
    }

    void byteHelpers()
    {
        unsigned short s = 0x1234;
        // The argument is taken by reference and changed in place, so the variable itself is
        // compared afterwards.
        endian_swap_short(s);
        QCOMPARE(s, static_cast<unsigned short>(0x3412));
        unsigned i = 0x11223344u;
        endian_swap_int(i);
        QCOMPARE(i, 0x44332211u);
        char out[64];
        // The blank and the slash become three characters each, while - _ and . stay. The returned
        // pointer is at the terminator: 6 plain characters + 2 * 3 = 12 from the start.
        char* end = CHttpTran::EncodeUrlString("a b/c-_.", out);
        QCOMPARE(QByteArray(out), QByteArray("a%20b%2Fc-_."));
        QCOMPARE(end - out, 12);
        const unsigned char bytes[] = {200, 100, 1};
        // The sum is kept in one byte: 200 + 100 + 1 = 301, and 301 - 256 = 45.
        QCOMPARE(CHttpTran::socketChecksum(bytes, 3), static_cast<unsigned char>(45));
    }
};

// The GUILESS form creates a QCoreApplication, so the test runs without a display. The moc file is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestHttpTran)
#include "test_http_tran.moc"
