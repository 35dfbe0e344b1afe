// A playback session driven with plain HTTP requests through the
// simulator's state table.

#include "LiveStreamProducer.h"
#include "PlainSocket.h"
#include "RecorderSim.h"
#include "SimRequests.h"
#include "WireFrames.h"
#include "tests/support/TimerBounds.h"

#include <QtTest>
#include <limits>

using namespace recsim;

namespace {

qint64 stamp(int h, int m, int s) { return QDateTime(QDate(2024, 5, 1), QTime(h, m, s), Qt::UTC).toMSecsSinceEpoch(); }

// A kept-alive command connection that reads replies by Content-Length.
class CommandLine {
public:
    explicit CommandLine(quint16 port) : m_port(port), m_socket(port) {}

    QByteArray raw(const QByteArray& query)
    {
        m_socket.send(simreq::library(m_port, "/cgi-bin/zplay.cgi?" + query));
        QByteArray head = m_socket.readUntilMarker("\r\n\r\n", kReadinessWaitMs);
        const int end = head.indexOf("\r\n\r\n");
        QByteArray body = head.mid(end + 4);
        head.truncate(end + 4);
        const int at = head.indexOf("Content-Length: ");
        const int length = head.mid(at + 16, head.indexOf("\r\n", at) - at - 16).toInt();
        if (body.size() < length)
            body += m_socket.readAtLeast(length - body.size(), kReadinessWaitMs);
        return head + body;
    }

    QByteArray body(const QByteArray& query)
    {
        const QByteArray reply = raw(query);
        return reply.mid(reply.indexOf("\r\n\r\n") + 4);
    }

private:
    quint16 m_port;
    PlainSocket m_socket;
};

// The data connection of a get.
class DataLine {
    static constexpr int kDrainMs = 5000;

public:
    DataLine(quint16 port, const QByteArray& session) : m_socket(port)
    {
        m_socket.send(simreq::library(port, "/cgi-bin/zplay.cgi?cmd=get&session=" + session));
        QByteArray data = m_socket.readUntilMarker("\r\n\r\n", kReadinessWaitMs);
        const int end = data.indexOf("\r\n\r\n");
        head = data.left(end + 4);
        m_buffer = data.mid(end + 4);
    }

    QByteArray head;

    QByteArray prefix()
    {
        if (m_buffer.size() < 3)
            m_buffer += m_socket.readAtLeast(3 - int(m_buffer.size()), kReadinessWaitMs);
        const QByteArray p = m_buffer.left(3);
        m_buffer.remove(0, 3);
        return p;
    }

    QList<WireFrame> frames(int ms, bool* closed = nullptr)
    {
        m_buffer += m_socket.readFor(ms, closed);
        return takeFrames(&m_buffer);
    }

    // Reads on until enough(frames) holds for the frames this call took in,
    // the reply ends or kReadinessWaitMs pass: as long as a loaded machine
    // makes it, where a read of a fixed length would be cut short.
    template <typename Enough>
    QList<WireFrame> framesUntil(Enough enough)
    {
        QElapsedTimer timer;
        timer.start();
        QList<WireFrame> frames = takeFrames(&m_buffer);
        while (!enough(std::as_const(frames)) && timer.elapsed() < kReadinessWaitMs) {
            const QByteArray more = m_socket.readAtLeast(1, int(kReadinessWaitMs - timer.elapsed()));
            if (more.isEmpty())
                break;
            m_buffer += more + m_socket.pending();
            frames += takeFrames(&m_buffer);
        }
        return frames;
    }
    QList<WireFrame> framesUntil(int count)
    {
        return framesUntil([count](const QList<WireFrame>& frames) { return frames.size() >= count; });
    }

    // Takes in what was sent before the line fell silent: reads until
    // nothing came for `quietMs` (at most kDrainMs). A command that stops the
    // frames stops them at the sender; those already sent still arrive, later
    // on a loaded machine.
    QList<WireFrame> drainUntilQuiet(int quietMs)
    {
        QElapsedTimer timer;
        timer.start();
        for (;;) {
            const QByteArray more = m_socket.readFor(quietMs);
            m_buffer += more;
            if (more.isEmpty() || timer.elapsed() > kDrainMs)
                break;
        }
        return takeFrames(&m_buffer);
    }

    QList<WireFrame> toClose(int ms, bool* closed)
    {
        m_buffer += m_socket.readToClose(ms, closed);
        return takeFrames(&m_buffer);
    }

    QByteArray rest() { return m_buffer; }

private:
    PlainSocket m_socket;
    QByteArray m_buffer;
};

// The first frame stamped from `from` on (before `before`); null when none.
const WireFrame* firstFrom(const QList<WireFrame>& frames, qint64 from,
                           qint64 before = std::numeric_limits<qint64>::max())
{
    for (const WireFrame& f : frames)
        if (f.timeStamp >= from && f.timeStamp < before)
            return &f;
    return nullptr;
}

const QByteArray kOpen = "cmd=open&ch=0&query_type=2&start_time=20240501090000&end_time=20240501120000&data_type=1";

}  // namespace

class TestSimPlayback : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<RecorderSim> sim;
    quint16 port = 0;

private slots:
    void init()
    {
        sim = std::make_unique<RecorderSim>();
        QVERIFY(sim->start());
        port = sim->port();
        sim->setChannelCount(2);
        sim->setStreams(0, {StreamInfo{0, 1, "ZIKL"}});
        sim->updateChannel(0, [](ChannelState& c) { c.audio = false; });
        const auto t = [](int h, int m, int s) { return QDateTime(QDate(2024, 5, 1), QTime(h, m, s), Qt::UTC); };
        sim->addRecording({0, t(10, 0, 30), t(10, 59, 59), false});
        sim->addRecording({0, t(11, 30, 0), t(11, 40, 0), true});
        QVERIFY(sim->prepareMedia());
    }

    void cleanup() { sim.reset(); }

    void openReplies()
    {
        CommandLine k(port);
        QCOMPARE(k.raw("cmd=open&ch=1&query_type=2&start_time=20240501090000&end_time=20240501120000&data_type=1"),
                 QByteArray("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 4\r\n\r\n\n-1\n"));
        QCOMPARE(k.raw(kOpen),
                 QByteArray("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 8\r\n\r\n\n0\nS0001"));
        QCOMPARE(k.raw("cmd=play&session=S0001"),
                 QByteArray("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 3\r\n\r\n\n0\n"));
        QCOMPARE(k.body("cmd=play&session=S0009"), QByteArray("\n-3\n"));
        QCOMPARE(k.body("cmd=open&ch=0&query_type=2&start_time=20240501130000&end_time=20240501120000&data_type=1"),
                 QByteArray("\n-2\n"));
        // By event: from the event time to the end of its recording.
        QCOMPARE(k.body("cmd=open&ch=0&query_type=1&event_id=12&seq_num=57&event_time=20240501103000&data_type=1"),
                 QByteArray("\n0\nS0002"));
    }

    void sessionWalksTheStateTable()
    {
        CommandLine k(port);
        QCOMPARE(k.body(kOpen), QByteArray("\n0\nS0001"));
        QCOMPARE(sim->playbackSessions().value(0).state, QByteArray("opened"));
        QCOMPARE(k.body("cmd=play&session=S0001"), QByteArray("\n0\n"));
        QCOMPARE(sim->playbackSessions().value(0).state, QByteArray("playing"));

        QElapsedTimer sinceGet;
        sinceGet.start();
        DataLine d(port, "S0001");
        QCOMPARE(d.head,
                 QByteArray("HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nConnection: close\r\n\r\n"));
        QCOMPARE(d.prefix(), QByteArray("\n0\n"));
        // A second of frames, at the recorded pace of one every 33 ms: none
        // comes before its time from the get (2 ms for the two clocks' whole
        // milliseconds).
        QList<WireFrame> frames = d.framesUntil(30);
        QVERIFY2(frames.size() >= 30, qPrintable(QString::number(frames.size())));
        QVERIFY2(sinceGet.elapsed() >= (frames.size() - 1) * 33 - 2, qPrintable(QString::number(sinceGet.elapsed())));
        QCOMPARE(frames.first().timeStamp, stamp(10, 0, 30));
        QCOMPARE(frames.first().key, 1u);
        QCOMPARE(frames.first().tag, QByteArray("ZIKL"));
        for (int i = 1; i < frames.size(); ++i)
            QCOMPARE(frames.at(i).timeStamp - frames.at(i - 1).timeStamp, qint64(33));
        const qint64 lastBeforePause = frames.last().timeStamp;

        QCOMPARE(k.body("cmd=pause&session=S0001"), QByteArray("\n0\n"));
        d.drainUntilQuiet(100);
        frames = d.frames(400);
        QCOMPARE(frames.size(), 0);
        QCOMPARE(k.body("cmd=live&session=S0001"), QByteArray("\n0\n"));
        QCOMPARE(k.body("cmd=play&session=S0001"), QByteArray("\n0\n"));
        frames = d.framesUntil(1);
        QVERIFY(!frames.isEmpty());
        QVERIFY(frames.first().timeStamp > lastBeforePause);

        // Seek: frames continue on the same get from the key frame at or
        // before (those sent before the seek may still come first).
        QCOMPARE(k.body("cmd=seek&session=S0001&seek_time=20240501101500"), QByteArray("\n0\n"));
        frames = d.framesUntil(
            [](const QList<WireFrame>& f) { return firstFrom(f, stamp(10, 14, 58) + 1, stamp(10, 15, 1) + 1); });
        QVERIFY(firstFrom(frames, stamp(10, 14, 58) + 1, stamp(10, 15, 1) + 1));

        // Speed 2 = four times real time: kSpanMs of recording comes in a
        // quarter of that, late by a loaded machine's lateness at most, and
        // so in less than the half twice real time would take.
        constexpr qint64 kSpanMs = 4 * (kLoadedLatenessMs + 500);
        static_assert(kSpanMs / 4 + kLoadedLatenessMs < kSpanMs / 2);
        QCOMPARE(k.body("cmd=speed&session=S0001&speed=9"), QByteArray("\n-2\n"));
        QElapsedTimer sinceSpeed;
        sinceSpeed.start();
        QCOMPARE(k.body("cmd=speed&session=S0001&speed=2"), QByteArray("\n0\n"));
        frames = d.framesUntil([](const QList<WireFrame>& f) {
            return !f.isEmpty() && f.last().timeStamp - f.first().timeStamp >= kSpanMs;
        });
        QVERIFY(!frames.isEmpty());
        const qint64 took = sinceSpeed.elapsed();
        QCOMPARE(frames.last().timeStamp - frames.first().timeStamp, (frames.size() - 1) * 33);
        QVERIFY2(frames.last().timeStamp - frames.first().timeStamp >= kSpanMs, qPrintable(QString::number(took)));
        QVERIFY2(took < kSpanMs / 2, qPrintable(QString::number(took)));
        QCOMPARE(sim->playbackSessions().value(0).speed, 2);

        // Backwards: key frames only, time going down; speed 4 = eight
        // key frames a second. The frames of the forward play sent before
        // the commands may still come first: from the first step down on,
        // every frame is a key frame one key-frame interval (990 ms) below
        // the one before.
        QCOMPARE(k.body("cmd=rew&session=S0001"), QByteArray("\n0\n"));
        QCOMPARE(k.body("cmd=speed&session=S0001&speed=4"), QByteArray("\n0\n"));
        const auto firstStepDown = [](const QList<WireFrame>& f) {
            for (qsizetype i = 1; i < f.size(); ++i)
                if (f.at(i).timeStamp < f.at(i - 1).timeStamp)
                    return i;
            return f.size();
        };
        frames = d.framesUntil([&](const QList<WireFrame>& f) { return f.size() - firstStepDown(f) >= 3; });
        const qsizetype down = firstStepDown(frames);
        QVERIFY2(frames.size() - down >= 3, qPrintable(QString::number(frames.size() - down)));
        for (qsizetype i = down; i < frames.size(); ++i) {
            QCOMPARE(frames.at(i).key, 1u);
            if (i > down)
                QCOMPARE(frames.at(i - 1).timeStamp - frames.at(i).timeStamp, qint64(990));
        }
        QCOMPARE(k.body("cmd=ff&session=S0001"), QByteArray("\n0\n"));

        // Next and previous recordings.
        QCOMPARE(k.body("cmd=next&session=S0001"), QByteArray("\n0\n"));
        frames = d.framesUntil([](const QList<WireFrame>& f) { return firstFrom(f, stamp(11, 30, 0)); });
        QVERIFY(firstFrom(frames, stamp(11, 30, 0)));
        QCOMPARE(k.body("cmd=next&session=S0001"), QByteArray("\n-1\n"));
        QCOMPARE(k.body("cmd=prev&session=S0001"), QByteArray("\n0\n"));
        frames = d.framesUntil([](const QList<WireFrame>& f) { return firstFrom(f, 0, stamp(10, 1, 0)); });
        QVERIFY(firstFrom(frames, 0, stamp(10, 1, 0)));
        QCOMPARE(k.body("cmd=prev&session=S0001"), QByteArray("\n-1\n"));

        // Close: the get stays open and silent; the id is forgotten.
        QCOMPARE(k.body("cmd=close&session=S0001"), QByteArray("\n0\n"));
        d.drainUntilQuiet(100);
        bool closed = false;
        QCOMPARE(d.frames(400, &closed).size(), 0);
        QVERIFY(!closed);
        QCOMPARE(k.body("cmd=play&session=S0001"), QByteArray("\n-3\n"));
        PlainSocket stale(port);
        stale.send(simreq::library(port, "/cgi-bin/zplay.cgi?cmd=get&session=S0001"));
        QCOMPARE(
            stale.readToClose(2000, &closed),
            QByteArray("HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nConnection: close\r\n\r\n\n-3\n"));
        QVERIFY(closed);
        QVERIFY(sim->playbackSessions().isEmpty());
    }

    void rangeEndFinishesTheReplyAndRefusesTheNextGet()
    {
        sim->setPlaybackTurbo(true);
        CommandLine k(port);
        QCOMPARE(k.body("cmd=open&ch=0&query_type=2&start_time=20240501113800&end_time=20240501113900&data_type=1"),
                 QByteArray("\n0\nS0001"));
        QCOMPARE(k.body("cmd=play&session=S0001"), QByteArray("\n0\n"));
        DataLine d(port, "S0001");
        QCOMPARE(d.prefix(), QByteArray("\n0\n"));
        bool closed = false;
        const QList<WireFrame> frames = d.toClose(20000, &closed);
        QVERIFY(closed);
        QVERIFY(d.rest().isEmpty());
        // Starts at the key frame at or before the range start (one every 990 ms)
        // and ends with the last frame at or before the range end.
        const qint64 first = stamp(11, 38, 0) - (stamp(11, 38, 0) - stamp(11, 30, 0)) % 990;
        QCOMPARE(frames.first().timeStamp, first);
        QCOMPARE(frames.last().timeStamp, first + (stamp(11, 39, 0) - first) / 33 * 33);
        QCOMPARE(frames.size(), qsizetype((stamp(11, 39, 0) - first) / 33 + 1));
        for (const WireFrame& f : frames)
            QVERIFY(f.timeStamp <= stamp(11, 39, 0));
        QCOMPARE(sim->playbackSessions().value(0).state, QByteArray("ended"));

        PlainSocket again(port);
        again.send(simreq::library(port, "/cgi-bin/zplay.cgi?cmd=get&session=S0001"));
        QCOMPARE(
            again.readToClose(2000, &closed),
            QByteArray("HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nConnection: close\r\n\r\n\n-1\n"));
        QVERIFY(closed);
    }

    // A camera whose key frames are 10 s apart (smart codecs send one every
    // 5 to 10 s and more): a seek lands on the key frame up to 10 s before
    // its time, and the next key frame follows 300 pictures later. The live
    // streams take the same interval.
    void keyFramesTenSecondsApart()
    {
        MediaOptions media;
        media.gopFrames = 300;
        sim->setMediaOptions(media);
        sim->setStreams(0, {StreamInfo{0, 1, "Z264"}});
        QVERIFY(sim->prepareMedia());
        QCOMPARE(LiveStreamProducer::clipKey(StreamInfo{0, 1, "Z264"}, 0, media).gop, 300);
        sim->setPlaybackTurbo(true);
        CommandLine k(port);
        QCOMPARE(k.body("cmd=open&ch=0&query_type=2&start_time=20240501113000&end_time=20240501113900&data_type=1"),
                 QByteArray("\n0\nS0001"));
        QCOMPARE(k.body("cmd=seek&session=S0001&seek_time=20240501113824"), QByteArray("\n0\n"));
        QCOMPARE(k.body("cmd=play&session=S0001"), QByteArray("\n0\n"));
        DataLine d(port, "S0001");
        QCOMPARE(d.prefix(), QByteArray("\n0\n"));
        const QList<WireFrame> frames = d.framesUntil(2 * 300 + 1);
        QVERIFY(frames.size() > 2 * 300);
        // Key frames every 300 pictures of 33 ms from the recording's start.
        const qint64 gopMs = 300 * 33;
        const qint64 key = stamp(11, 38, 24) - (stamp(11, 38, 24) - stamp(11, 30, 0)) % gopMs;
        QVERIFY(stamp(11, 38, 24) - key >= 9000);
        QCOMPARE(frames.first().timeStamp, key);
        for (int i = 0; i < 2 * 300 + 1; ++i) {
            const WireFrame& f = frames.at(i);
            QCOMPARE(f.timeStamp, key + qint64(i) * 33);
            QCOMPARE(bool(f.key), i % 300 == 0);
        }
    }

    void nextAndPrevStepBetweenHourFiles()
    {
        // One recording cut into the files 13:00-13:59:59 and 14:00-14:59:59.
        sim->addRecording({0, QDateTime(QDate(2024, 5, 1), QTime(13, 0, 0), Qt::UTC),
                           QDateTime(QDate(2024, 5, 1), QTime(14, 59, 59), Qt::UTC), false});
        CommandLine k(port);
        QCOMPARE(k.body("cmd=open&ch=0&query_type=2&start_time=20240501130000&end_time=20240501150000&data_type=1"),
                 QByteArray("\n0\nS0001"));
        k.body("cmd=play&session=S0001");
        DataLine d(port, "S0001");
        QCOMPARE(d.prefix(), QByteArray("\n0\n"));
        QVERIFY(!d.framesUntil(1).isEmpty());

        // The first frame after each step (those sent before it may still
        // come first) is the file's first.
        QCOMPARE(k.body("cmd=next&session=S0001"), QByteArray("\n0\n"));
        QList<WireFrame> frames =
            d.framesUntil([](const QList<WireFrame>& f) { return firstFrom(f, stamp(14, 0, 0)); });
        const WireFrame* first = firstFrom(frames, stamp(14, 0, 0));
        QVERIFY(first);
        QVERIFY(first->timeStamp < stamp(14, 0, 1));
        QCOMPARE(k.body("cmd=next&session=S0001"), QByteArray("\n-1\n"));

        QCOMPARE(k.body("cmd=prev&session=S0001"), QByteArray("\n0\n"));
        frames = d.framesUntil([](const QList<WireFrame>& f) { return firstFrom(f, 0, stamp(14, 0, 0)); });
        first = firstFrom(frames, 0, stamp(14, 0, 0));
        QVERIFY(first);
        QVERIFY(first->timeStamp >= stamp(13, 0, 0) && first->timeStamp < stamp(13, 0, 1));
        QCOMPARE(k.body("cmd=prev&session=S0001"), QByteArray("\n-1\n"));

        // Playing on runs from one file into the next, which starts with a key frame.
        QCOMPARE(k.body("cmd=seek&session=S0001&seek_time=20240501135959"), QByteArray("\n0\n"));
        frames = d.framesUntil([](const QList<WireFrame>& f) { return firstFrom(f, stamp(14, 0, 0)); });
        bool crossed = false;
        for (int i = 1; i < frames.size(); ++i) {
            QVERIFY(frames.at(i).timeStamp > frames.at(i - 1).timeStamp);
            if (frames.at(i).timeStamp == stamp(14, 0, 0)) {
                crossed = true;
                QCOMPARE(frames.at(i).key, 1u);
            }
        }
        QVERIFY(crossed);
    }

    void playAfterPauseKeepsTheSessionPace_data()
    {
        QTest::addColumn<int>("speed");
        QTest::addColumn<int>("mediaMsPerSecond");
        QTest::newRow("normal") << 0 << 1000;
        QTest::newRow("double") << 1 << 2000;
    }

    void playAfterPauseKeepsTheSessionPace()
    {
        QFETCH(int, speed);
        QFETCH(int, mediaMsPerSecond);
        CommandLine k(port);
        k.body(kOpen);
        if (speed != 0)
            QCOMPARE(k.body("cmd=speed&session=S0001&speed=" + QByteArray::number(speed)), QByteArray("\n0\n"));
        k.body("cmd=play&session=S0001");
        DataLine d(port, "S0001");
        QCOMPARE(d.prefix(), QByteArray("\n0\n"));
        QVERIFY(!d.framesUntil(1).isEmpty());
        QCOMPARE(k.body("cmd=pause&session=S0001"), QByteArray("\n0\n"));
        d.frames(2000);
        QElapsedTimer sincePlay;
        sincePlay.start();
        QCOMPARE(k.body("cmd=play&session=S0001"), QByteArray("\n0\n"));
        // A second of media at the session's speed takes about a second
        // after the play, not nothing: the time the pause lasted is not made
        // up in a burst (nor does the session play faster than its speed).
        const QList<WireFrame> frames = d.framesUntil([&](const QList<WireFrame>& f) {
            return !f.isEmpty() && f.last().timeStamp - f.first().timeStamp >= mediaMsPerSecond;
        });
        QVERIFY(!frames.isEmpty());
        QVERIFY(frames.last().timeStamp - frames.first().timeStamp >= mediaMsPerSecond);
        QVERIFY2(sincePlay.elapsed() >= 900, qPrintable(QString::number(sincePlay.elapsed())));
    }

    void pausedGetSendsOnlyThePrefix()
    {
        CommandLine k(port);
        k.body(kOpen);
        k.body("cmd=play&session=S0001");
        QCOMPARE(k.body("cmd=pause&session=S0001"), QByteArray("\n0\n"));
        DataLine d(port, "S0001");
        QCOMPARE(d.prefix(), QByteArray("\n0\n"));
        QCOMPARE(d.frames(300).size(), 0);
        QVERIFY(d.rest().isEmpty());
        // A second get takes over from the first.
        k.body("cmd=play&session=S0001");
        DataLine second(port, "S0001");
        QCOMPARE(second.prefix(), QByteArray("\n0\n"));
        QVERIFY(!second.framesUntil(1).isEmpty());
        bool closed = false;
        d.toClose(kReadinessWaitMs, &closed);
        QVERIFY(closed);
    }

    void getWrittenInPiecesKeepsHeaderBeforeFrames()
    {
        CommandLine k(port);
        k.body(kOpen);
        k.body("cmd=play&session=S0001");
        Fault pieces;
        pieces.verb = "get";
        pieces.pieceSize = 5;
        pieces.pieceDelayMs = 5;
        pieces.times = 1;
        sim->addFault(Endpoint::ZPlay, pieces);
        DataLine d(port, "S0001");
        QCOMPARE(d.prefix(), QByteArray("\n0\n"));
        QVERIFY(!d.framesUntil(1).isEmpty());
    }

    void stalledPlaybackResumesFromItsPosition()
    {
        CommandLine k(port);
        k.body(kOpen);
        k.body("cmd=play&session=S0001");
        DataLine d(port, "S0001");
        QCOMPARE(d.prefix(), QByteArray("\n0\n"));
        QList<WireFrame> sent = d.framesUntil(1);
        QVERIFY(!sent.isEmpty());
        StreamFault stall;
        stall.stall = true;
        sim->setStreamFault(0, stall);
        sent += d.drainUntilQuiet(100);
        QCOMPARE(d.frames(300).size(), 0);
        // The client gives up on the stalled get and asks again. Once the
        // recorder sends again, the frames go on from the one after the last
        // sent (the stall ends after the first get is closed, which would
        // otherwise take the next frame).
        DataLine again(port, "S0001");
        QCOMPARE(again.prefix(), QByteArray("\n0\n"));
        sim->clearStreamFaults();
        const QList<WireFrame> frames = again.framesUntil(1);
        QVERIFY(!frames.isEmpty());
        QCOMPARE(frames.first().timeStamp, sent.last().timeStamp + 33);
    }

    void soundAndPictureSizeChangeInPlayback()
    {
        sim->updateChannel(0, [](ChannelState& c) { c.audio = true; });
        StreamFault resize;
        resize.sizeChangeAfterFrames = 40;
        sim->setStreamFault(0, resize);
        sim->setPlaybackTurbo(true);
        CommandLine k(port);
        QCOMPARE(k.body("cmd=open&ch=0&query_type=2&start_time=20240501113000&end_time=20240501113010&data_type=1"),
                 QByteArray("\n0\nS0001"));
        k.body("cmd=play&session=S0001");
        DataLine d(port, "S0001");
        QCOMPARE(d.prefix(), QByteArray("\n0\n"));
        bool closed = false;
        const QList<WireFrame> frames = d.toClose(20000, &closed);
        QVERIFY(closed);
        int audio = 0, small = 0, large = 0;
        qint64 lastAudio = 0;
        bool keyAtSwitch = false;
        for (const WireFrame& f : frames) {
            if (f.tag == "ZAAC") {
                ++audio;
                QCOMPARE(f.extension.size(), 8);
                QVERIFY2(f.timeStamp >= stamp(11, 30, 0) && f.timeStamp <= stamp(11, 30, 10) + 100,
                         qPrintable(QString::number(f.timeStamp - stamp(11, 30, 0))));
                QVERIFY(f.timeStamp > lastAudio);
                lastAudio = f.timeStamp;
                continue;
            }
            if (f.width == 176u) {
                ++small;
            } else {
                QCOMPARE(f.width, 352u);
                if (large++ == 0)
                    keyAtSwitch = f.key == 1;
            }
        }
        // About 10 s of sound (the range ends at its end time) in 64 ms
        // frames, pictures in both sizes.
        QVERIFY2(audio >= 150 && audio <= 165, qPrintable(QString::number(audio)));
        QVERIFY(small >= 40);
        QVERIFY(large > 200);
        QVERIFY(keyAtSwitch);
    }

    void commandFaults()
    {
        // A split open reply and a session id followed by a line feed.
        Fault split;
        split.verb = "open";
        split.pieceSize = 4;
        split.pieceDelayMs = 30;
        split.times = 1;
        sim->addFault(Endpoint::ZPlay, split);
        PlainSocket s(port);
        s.send(simreq::library(port, "/cgi-bin/zplay.cgi?" + kOpen));
        QByteArray first = s.readAtLeast(1);
        first += s.pending();
        QCOMPARE(first.size(), 4);
        QVERIFY(s.readUntilMarker("S0001").endsWith("\n0\nS0001"));

        Fault lf;
        lf.verb = "open";
        lf.body = "\n0\nS0001\n";
        lf.times = 1;
        sim->addFault(Endpoint::ZPlay, lf);
        CommandLine k(port);
        QCOMPARE(k.raw(kOpen),
                 QByteArray("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 9\r\n\r\n\n0\nS0001\n"));

        Fault refuse;
        refuse.verb = "get";
        refuse.body = "\n-1\n";
        refuse.times = 1;
        sim->addFault(Endpoint::ZPlay, refuse);
        k.body("cmd=play&session=S0002");
        PlainSocket g(port);
        g.send(simreq::library(port, "/cgi-bin/zplay.cgi?cmd=get&session=S0002"));
        bool closed = false;
        QVERIFY(g.readToClose(2000, &closed).endsWith("\r\n\r\n\n-1\n"));
        QVERIFY(closed);
    }
};

QTEST_GUILESS_MAIN(TestSimPlayback)
#include "test_sim_playback.moc"
