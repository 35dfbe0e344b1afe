// The connection handling the live and playback streams share, where no
// stream test reaches it: a body that arrives on a data connection other
// than the active one is read out and dropped, and only the active one's
// frames reach the frame reader.

#include "media/decode/CodecPluginInterface.h"
#include "media/frame/FrameReader.h"
#include "media/stream/QBaseStream.h"
#include "media/stream/StreamConnectionClient.h"
#include "media/stream/StreamConnections.h"
#include "tests/media/StreamBytes.h"

#include <QList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <cstring>

namespace {
// Answers every GET with two frames.
class FrameServer : public QObject {
public:
    FrameServer()
    {
        // Without a port argument the system picks a free one, which port() hands to the test.
        server.listen(QHostAddress::LocalHost);
        connect(&server, &QTcpServer::newConnection, this, [this] {
            // One signal may stand for several waiting connections, so the queue is emptied each
            // time.
            while (QTcpSocket* socket = server.nextPendingConnection())
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { answer(socket); });
        });
    }
    quint16 port() const { return server.serverPort(); }

private:
    void answer(QTcpSocket* socket)
    {
        // A request may arrive in pieces, and sockets interleave, so each socket keeps its own
        // unfinished bytes until the blank line comes.
        QByteArray& buffer = m_buffers[socket];
        buffer += socket->readAll();
        int end;
        while ((end = buffer.indexOf("\r\n\r\n")) >= 0) {
            // Removes the request with its four-byte end mark; a GET has no body, so whatever
            // remains belongs to the next request.
            buffer.remove(0, end + 4);
            const QByteArray body = StreamBytes::videoFrame("Z264", 352, 240, QByteArray(16, '\1'))
                + StreamBytes::videoFrame("Z264", 352, 240, QByteArray(16, '\2'));
            // The socket stays open after the answer, so Content-Length is what tells the client
            // where the body ends.
            socket->write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body);
        }
    }

    QTcpServer server;
    QHash<QTcpSocket*, QByteArray> m_buffers;
};

class OwnerStream : public QBaseStream {
public:
    OwnerStream() : QBaseStream(nullptr, nullptr) {}
    void setChannelId(int channel) override { m_channelId = channel; }
    bool hasAudioCapability() override { return false; }
    void postDecode() override {}
    void avSync() override {}
    void fpsControl() override {}
};

struct CountingFrames : FrameReaderClient {
    // Compares exactly four bytes, so the tag needs no terminating null; any other tag gives -1.
    int queryKnownFCC(const char* tag) override { return memcmp(tag, "Z264", 4) == 0 ? int(CodecId::Z264) : -1; }
    void frameReady(MediaFrameData*&) override { ++count; }
    int count = 0;
};

struct RecordedEnds : StreamConnectionClient {
    void commandHeaderReceived(const HttpResponseHeader&) override {}
    void commandFinished(int, bool) override {}
    void dataFinished(int index, bool error) override
    {
        // A failed transfer is left out, so a test waiting for its index times out instead of
        // taking the error for a completed body.
        if (!error)
            finished.append(index);
    }
    QList<int> finished;
};
}

class TestStreamConnections : public QObject {
    Q_OBJECT
private slots:
    void onlyTheActiveDataConnectionFeedsTheReader();
};

void TestStreamConnections::onlyTheActiveDataConnectionFeedsTheReader()
{
    FrameServer recorder;
    OwnerStream owner;
    CountingFrames frames;
    RecordedEnds ends;
    // Declared after the client it reports to and before the connections that use it, so
    // destruction runs in the reverse, valid order.
    FrameReader reader(FrameReader::Source::Live, frames);
    StreamConnections connections(owner, ends, reader, 3, 2, "test", "monitor");
    connections.open();
    QVERIFY(connections.setHost(QStringLiteral("127.0.0.1"), recorder.port()));
    QVERIFY(connections.setUser(QStringLiteral("admin"), QStringLiteral("secret")));
    connections.setActive(0);

    connections.get(1, QStringLiteral("/cgi-bin/getstream.cgi?ch=0&stream_id=0"));
    // The wait runs the event loop, which the server on this same thread needs in order to answer.
    QVERIFY(QTest::qWaitFor([&] { return ends.finished.contains(1); }, 5000));
    // The body held two complete frames, so a count of 0 shows they were dropped.
    QCOMPARE(frames.count, 0);
    // Nothing left to read shows the body was taken off the connection, not just ignored.
    QCOMPARE(connections.http(1)->bytesAvailable(), 0);
    QCOMPARE(connections[1].requestId, -1);
    QVERIFY(!connections[1].busy);

    connections.get(0, QStringLiteral("/cgi-bin/getstream.cgi?ch=0&stream_id=0"));
    QVERIFY(QTest::qWaitFor([&] { return ends.finished.contains(0); }, 5000));
    // Exactly 2: frames from the earlier body reaching the reader late would raise the count to 4.
    QCOMPARE(frames.count, 2);
}

QTEST_GUILESS_MAIN(TestStreamConnections)
#include "test_stream_connections.moc"
