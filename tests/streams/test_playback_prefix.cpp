// The playback data reply's "\n0\n" prefix and the first frame split over
// many writes, from a small scripted recorder in the test.

#include "media/decode/QCodecPool.h"
#include "media/frame/MediaFrameData.h"
#include "media/stream/QHttpPlaybackStream.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <cstring>

namespace {
// Lays out one frame as header bytes followed by 16 payload bytes that each hold the frame number.
// Frames 1 and 2 carry time stamps 33 ms apart.
QByteArray frame(int number)
{
    // Zeroed first, so header fields not set below go out as 0 rather than as stack garbage.
    MediaFrameHeader header{};
    memcpy(header.tag, "Z264", 4);
    header.keyFrame = 1;
    header.width = 352;
    header.height = 240;
    header.timeStamp = 1714557600000LL + number * 33;
    strcpy(header.channelName, "Camera 1");
    header.payloadLength = 16;
    QByteArray bytes(reinterpret_cast<const char*>(&header), sizeof header);
    bytes += QByteArray(16, char(number));
    return bytes;
}

// Answers zplay.cgi: open, play, and a get whose reply goes out in pieces.
class ScriptedRecorder : public QObject {
public:
    explicit ScriptedRecorder(int piece) : m_piece(piece)
    {
        // Without a port argument the system picks a free one; the test reads it back with
        // serverPort().
        server.listen(QHostAddress::LocalHost);
        connect(&server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = server.nextPendingConnection())
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { answer(socket); });
        });
    }
    void answer(QTcpSocket* socket)
    {
        QByteArray& buffer = m_buffers[socket];
        buffer += socket->readAll();
        int end;
        // One read may bring half a request or several, so only requests ended by a blank line are
        // taken and the rest stays buffered for the next readyRead.
        while ((end = buffer.indexOf("\r\n\r\n")) >= 0) {
            const QByteArray request = buffer.left(end);
            buffer.remove(0, end + 4);
            // Skips the four characters of "GET " and stops before " HTTP/": in "GET /x HTTP/1.1"
            // the index is 6, which leaves the 2 characters "/x".
            paths.append(request.mid(4, request.indexOf(" HTTP/") - 4));
            if (request.contains("cmd=get")) {
                // With no Content-Length, the body has no announced end. Its first byte is the
                // newline right after the blank line.
                const QByteArray reply = "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n\n0\n" + frame(1) + frame(2);
                for (int i = 0; i < reply.size(); i += m_piece) {
                    socket->write(reply.mid(i, m_piece));
                    // Pushes each piece out before the next is written, so that the socket buffer
                    // does not join them again.
                    socket->flush();
                    socket->waitForBytesWritten(100);
                    QTest::qSleep(1);
                }
            } else {
                const QByteArray body = request.contains("cmd=open") ? "\n0\nS1" : "\n0\n";
                socket->write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n"
                              + body);
            }
        }
    }
    QTcpServer server;
    QList<QByteArray> paths;

private:
    // Must be above 0, as the sending loop advances by it.
    int m_piece;
    QHash<QTcpSocket*, QByteArray> m_buffers;
};
}

class TestPlaybackPrefix : public QObject {
    Q_OBJECT
private slots:
    void splitPrefixAndFrame_data();
    void splitPrefixAndFrame();
};

void TestPlaybackPrefix::splitPrefixAndFrame_data()
{
    QTest::addColumn<int>("piece");
    QTest::newRow("1 byte") << 1;
    // The HTTP header takes 38 bytes, so the prefix splits into "\n0" and a "\n" that shares its
    // piece with the first frame byte.
    QTest::newRow("2 bytes") << 2;
    QTest::newRow("7 bytes") << 7;
}

void TestPlaybackPrefix::splitPrefixAndFrame()
{
    QFETCH(int, piece);
    ScriptedRecorder recorder(piece);
    // Braces, because with parentheses this would declare a function.
    QCodecPool pool{QString()};
    QHttpPlaybackStream stream(nullptr, &pool, 0);
    QCOMPARE(stream.init(), 0);
    stream.setHost(QStringLiteral("127.0.0.1"), recorder.server.serverPort());
    stream.setUser(QStringLiteral("u"), QStringLiteral("p"));
    stream.setChannelId(0);
    PlaybackInfo info;
    info.nQueryType = 2;
    info.firstTime = {2024, 5, 1, 10, 0, 0, 0, 0};
    info.secondTime = {2024, 5, 1, 10, 1, 0, 0, 0};
    QVERIFY(stream.setPlaybackInfo(&info));
    QCOMPARE(stream.doOpen(true), 0);
    QCOMPARE(QByteArray(stream.sessionId()), QByteArray("S1"));
    // The first whole frame after the split prefix makes the session play.
    QVERIFY(QTest::qWaitFor([&] { return stream.nStatus == QBasePlaybackStream::Playing; }, 5000));
    // Open and play are entries 0 and 1. If no get arrived, value() yields an empty array and the
    // comparison fails without an out-of-range access.
    QCOMPARE(recorder.paths.value(2), QByteArray("/cgi-bin/zplay.cgi?cmd=get&session=S1"));
}

QTEST_GUILESS_MAIN(TestPlaybackPrefix)
#include "test_playback_prefix.moc"
