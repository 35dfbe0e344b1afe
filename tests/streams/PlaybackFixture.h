/*
 * Prepares a playback stream and the recording it plays, and measures what it asked for from the
 * simulator's request log. The constructor stores the recording, fills the matching play range and
 * only then configures the stream through prepare(). Tests open it with openAndPlay() or drive it
 * directly, then use verbs(), of() and gap() to check which commands went out and when. The log is
 * read afresh on each call, so counts cover all logged requests, not just recent ones.
 */
#pragma once
// A playback stream against the simulator with one recording of channel 0,
// the play range set and the stream ready to open.

#include "StreamTestRig.h"
#include "media/stream/PlaybackDates.h"
#include "media/stream/QHttpPlaybackStream.h"

#include <QElapsedTimer>
#include <QTest>
#include <memory>
#include <utility>

namespace PlaybackFixture {
inline const QDateTime RangeStart(QDate(2024, 5, 1), QTime(10, 0, 0), Qt::UTC);

inline date_st dateOf(const QDateTime& t) { return PlaybackDates::dateOfStamp(t.toMSecsSinceEpoch()); }

struct PlaybackRig {
    explicit PlaybackRig(int seconds = 120)
    {
        recsim::Recording recording;
        recording.channel = 0;
        recording.start = RangeStart;
        // The last second is start plus seconds - 1: the default 120 gives 10:00:00 to 10:01:59.
        // The play range below ends on the same second.
        recording.end = RangeStart.addSecs(seconds - 1);
        rig.sim.addRecording(recording);
        recsim::StreamInfo info;
        info.id = 0;
        info.resolution = 2;
        rig.sim.setStreams(0, {info});
        range.nQueryType = 2;
        range.firstTime = dateOf(RangeStart);
        range.secondTime = dateOf(RangeStart.addSecs(seconds - 1));
        stream = std::make_unique<QHttpPlaybackStream>(nullptr, rig.pool.get(), 0);
        // Has to follow the range assignments, since prepare() hands the stream a pointer to
        // range.
        prepare(*stream, &tile);
    }
    // Connects a stream to the simulator, binds it to the tile and gives it
    // the play range.
    void prepare(QHttpPlaybackStream& s, VideoTileSink* toTile)
    {
        s.init();
        s.setHost(QStringLiteral("127.0.0.1"), rig.port());
        s.setUser(QString::fromLatin1(StreamTestRig::User), QString::fromLatin1(StreamTestRig::Password));
        s.setVideoWin(toTile);
        s.setEnable(true);
        s.setChannelId(0);
        s.setPlaybackInfo(&range);
    }
    QList<QByteArray> verbs() const
    {
        QList<QByteArray> out;
        for (const auto& r : rig.sim.requests("/cgi-bin/zplay.cgi")) {
            QByteArray verb = r.target.mid(r.target.indexOf("cmd=") + 4);
            out.append(verb.left(verb.indexOf('&')));
        }
        return out;
    }
    int count(const QByteArray& verb) const { return int(verbs().count(verb)); }
    QList<recsim::LoggedRequest> of(const QByteArray& verb) const
    {
        QList<recsim::LoggedRequest> out;
        // The closing & makes the verb match whole: play does not match a request for playnext. It
        // also requires cmd to be the first parameter.
        for (const auto& r : rig.sim.requests("/cgi-bin/zplay.cgi"))
            if (r.target.startsWith("/cgi-bin/zplay.cgi?cmd=" + verb + "&"))
                out.append(r);
        return out;
    }
    bool waitFor(const QByteArray& verb, int n, int ms)
    {
        return QTest::qWaitFor([&] { return of(verb).size() >= n; }, ms);
    }
    // Milliseconds between requests n - 1 and n of this verb, counted from zero, so n must be at
    // least 1. With two requests logged, n = 1 gives their distance and n = 2 gives -1.
    qint64 gap(const QByteArray& verb, int n) const
    {
        const auto list = of(verb);
        return n < list.size() ? list[n].msecs - list[n - 1].msecs : -1;
    }
    // A waiting pause that the recorder never answers: its result and how
    // long it took in milliseconds.
    std::pair<int, qint64> pauseOnSilentRecorder()
    {
        recsim::Fault fault;
        fault.verb = "pause";
        fault.stall = true;
        fault.times = 1;
        rig.sim.addFault(recsim::Endpoint::ZPlay, fault);
        QElapsedTimer clock;
        // Started after the fault is in place, so only doPause() is timed.
        clock.start();
        const int result = stream->doPause(true);
        return {result, clock.elapsed()};
    }
    bool openAndPlay()
    {
        return stream->doOpen(true) == 0
            && QTest::qWaitFor([&] { return stream->nStatus == QBasePlaybackStream::Playing; }, 10000);
    }

    StreamTestRig rig;
    CodeReadingTile tile;
    PlaybackInfo range;
    std::unique_ptr<QHttpPlaybackStream> stream;
};
}
