/*
 * Keeps the playback sessions of the simulated recorder and answers the requests that control
 * them. Opening turns a time range or an event time into recorded segments and a start position;
 * later commands find the session by its id and change its state, speed, direction or position. A
 * get request ties the session to one connection and starts a producer, which shares the session
 * object and sees those changes as it sends frames. Changes of speed, direction or position also
 * raise the generation, which makes the producer work out its pacing anew.
 */
#include "PlaybackSessions.h"

#include "LiveStreamProducer.h"
#include "PlaybackProducer.h"
#include "RecordingCatalog.h"
#include "SimConnection.h"
#include "SimCore.h"

#include <algorithm>
#include <cmath>

namespace recsim {

namespace {

// Applies only to sessions without a connection; both commands and get requests restart the count.
constexpr qint64 kIdleExpiryMs = 120000;

Reply ok(const QByteArray& text = {}) { return Reply::command("\n0\n" + text); }

// Codes used here: 1 for no recording to play, 2 for a bad argument or unknown command, 3 for an
// unknown session.
Reply failed(int code) { return Reply::command("\n-" + QByteArray::number(code) + '\n'); }

// Keeps the digits as they stand and labels them UTC, so a stamp ending in 120000 means 12:00:00
// UTC whatever the machine's zone. The result counts only when ok is set.
qint64 parseStamp(const QByteArray& text, bool* ok)
{
    const QDateTime t = QDateTime::fromString(QString::fromLatin1(text), QStringLiteral("yyyyMMddHHmmss"));
    *ok = t.isValid();
    return QDateTime(t.date(), t.time(), Qt::UTC).toMSecsSinceEpoch();
}

QByteArray stateName(PlaybackSession::State s)
{
    switch (s) {
    case PlaybackSession::State::Opened:
        return "opened";
    case PlaybackSession::State::Playing:
        return "playing";
    case PlaybackSession::State::Paused:
        return "paused";
    case PlaybackSession::State::Ended:
        return "ended";
    case PlaybackSession::State::Closed:
        return "closed";
    }
    return "closed";
}

// There is no Content-Length: the body lasts until the connection closes.
Reply streamHead()
{
    Reply head;
    head.headers = "Content-Type: application/octet-stream\r\nConnection: close\r\n\r\n";
    head.after = Reply::After::Stream;
    return head;
}

}  // namespace

// Needs the segments in time order; their ends are inclusive. For a time in a gap the result
// starts after ms, so callers must move up to its start themselves.
int PlaybackSession::segmentAtOrAfter(qint64 ms) const
{
    for (int i = 0; i < segments.size(); ++i)
        if (segments.at(i).second >= ms)
            return i;
    return -1;
}

// Key frames are counted from the segment's start, and earlier times give that start.
qint64 PlaybackSession::keyFrameAtOrBefore(int seg, qint64 ms) const
{
    const qint64 start = segments.at(seg).first;
    if (ms <= start)
        return start;
    // At 33.33 ms per picture and a gop of 30, 1710 ms in is picture 51, so key picture 30 at 1000
    // ms. Reverse play uses the whole-millisecond grid below, because the producer steps back by
    // whole frame intervals.
    if (exactIntervalMs > 0 && !backward) {
        const qint64 atOrBefore = qint64(std::floor(double(ms - start) / exactIntervalMs));
        return start + pictureOffset(atOrBefore / gop * gop);
    }
    const qint64 gopMs = frameIntervalMs() * gop;
    return start + (ms - start) / gopMs * gopMs;
}

qint64 PlaybackSession::pictureAtOrAfter(qint64 offsetMs) const
{
    if (exactIntervalMs <= 0)
        return offsetMs / frameIntervalMs();
    // Rounded offsets can lie just below the exact time: picture 1 at 33.33 ms has offset 33, for
    // which the floor gives 0. The loop lifts it to 1; without it the producer would send picture
    // 0 over and over.
    qint64 index = qint64(std::floor(double(offsetMs) / exactIntervalMs));
    while (pictureOffset(index) < offsetMs)
        ++index;
    return index;
}

// Rounds from the index each time, so errors do not add up: 33.33 ms gives 0, 33, 67, 100.
qint64 PlaybackSession::pictureOffset(qint64 index) const
{
    return exactIntervalMs > 0 ? std::llround(double(index) * exactIntervalMs) : index * frameIntervalMs();
}

PlaybackSessions::PlaybackSessions(SimCore& core) : m_core(core) {}
PlaybackSessions::~PlaybackSessions() = default;

void PlaybackSessions::expireIdle()
{
    const qint64 now = m_core.elapsedMs();
    for (auto it = m_sessions.begin(); it != m_sessions.end();) {
        if (now - it.value()->lastUseMs > kIdleExpiryMs && !it.value()->data)
            it = m_sessions.erase(it);
        else
            ++it;
    }
}

Reply PlaybackSessions::open(const HttpRequest& request)
{
    auto session = std::make_shared<PlaybackSession>();
    session->channel = request.queryInt("ch", -1);
    bool okStart = false, okEnd = true;
    // An event gives only a start; its open end is replaced below, once the segments are known.
    if (request.queryInt("query_type", 2) == 1) {
        session->rangeStartMs = parseStamp(request.queryValue("event_time"), &okStart);
        session->rangeEndMs = std::numeric_limits<qint64>::max() / 2;
    } else {
        session->rangeStartMs = parseStamp(request.queryValue("start_time"), &okStart);
        session->rangeEndMs = parseStamp(request.queryValue("end_time"), &okEnd);
    }
    if (!okStart || !okEnd || session->rangeEndMs < session->rangeStartMs)
        return failed(2);

    ChannelState channel;
    MediaOptions options;
    QList<RecordingFile> files;
    bool onRate = false;
    int ratePercent = 0;
    // Copies what is needed under the lock, so the work below runs without it.
    const bool known = m_core.locked([&](const SimState& s) {
        if (session->channel < 0 || session->channel >= s.channels.size())
            return false;
        channel = s.channels.at(session->channel);
        options = s.media;
        onRate = s.playbackPicturesOnRate;
        if (const StreamFault* fault = s.streamFault(session->channel))
            ratePercent = fault->pictureRatePercent;
        files = recordingFiles(s.recordings);
        return true;
    });
    if (!known)
        return failed(2);
    const bool byEvent = request.queryInt("query_type", 2) == 1;
    for (const RecordingFile& f : files) {
        if (f.channel != session->channel)
            continue;
        qint64 a = QDateTime(f.start.date(), f.start.time(), Qt::UTC).toMSecsSinceEpoch();
        // The end names a whole second, which counts in full: a file ending at 10:59:59 reaches
        // .999 and stays separate from one starting at 11:00:00.
        qint64 b = QDateTime(f.end.date(), f.end.time(), Qt::UTC).toMSecsSinceEpoch() + 999;
        if (b < session->rangeStartMs || a > session->rangeEndMs)
            continue;
        // Only the end is cut to the range. The start stays the file's own, since key frames are
        // counted from it.
        if (!byEvent)
            b = qMin(b, session->rangeEndMs);
        // Each file is a segment of its own (next and prev step between
        // them); only files that overlap, such as an alarm recording within
        // a continuous one, become one.
        if (!session->segments.isEmpty() && a <= session->segments.last().second)
            session->segments.last().second = qMax(session->segments.last().second, b);
        else
            session->segments.append({a, b});
    }
    if (session->segments.isEmpty())
        return failed(1);
    if (byEvent) {
        // To the end of the event's recording, over the hour files it was
        // cut into (files less than a second apart).
        int last = 0;
        while (last + 1 < session->segments.size()
               && session->segments.at(last + 1).first <= session->segments.at(last).second + 1000)
            ++last;
        session->rangeEndMs = session->segments.at(last).second;
    }

    const StreamInfo stream = LiveStreamProducer::pickStream(channel, 0);
    const VideoClipKey key = LiveStreamProducer::clipKey(stream, session->channel, options);
    // The clip may still be encoding when the reply goes out; the producer sends nothing until it
    // is ready.
    session->clip = ClipCache::instance().video(key);
    session->clipKey = key;
    if (channel.audio && options.audio) {
        session->audio = ClipCache::instance().tone(options.audioRate, options.toneHz, qMax(1, options.clipSeconds));
        session->audioTag = options.audioTag;
    }
    session->fps = key.fps;
    session->gop = key.gop;
    // At 30 fps, a rate percent of 0 gives 33.33 ms and -50 gives 66.67 ms.
    if (onRate || ratePercent != 0)
        session->exactIntervalMs = 1000.0 / (double(key.fps) * (100 + ratePercent) / 100);
    session->layout.tag = stream.fcc;
    session->layout.ruboType = stream.ruboType;
    session->layout.name = channel.name;
    const qint64 from = qMax(session->rangeStartMs, session->segments.first().first);
    // May lie before the requested start, so that the stream begins with a key frame. The gop and
    // exact interval must be set by now.
    session->positionMs = session->keyFrameAtOrBefore(0, from);
    session->id = "S" + QByteArray::number(m_nextId++).rightJustified(4, '0');
    session->lastUseMs = m_core.elapsedMs();
    m_sessions.insert(session->id, session);
    return ok(session->id);
}

Reply PlaybackSessions::command(const HttpRequest& request)
{
    expireIdle();
    const QByteArray verb = request.queryValue("cmd");
    if (verb == "open")
        return open(request);
    const auto found = m_sessions.constFind(request.queryValue("session"));
    if (found == m_sessions.constEnd())
        return failed(3);
    PlaybackSession& s = *found.value();
    s.lastUseMs = m_core.elapsedMs();
    using State = PlaybackSession::State;
    if (verb == "close") {
        // The producer holds its own share of the session, so it still sees this state after the
        // removal below.
        s.state = State::Closed;
        // The get reply stays open and silent until the client drops it.
        if (s.data)
            s.data->silence();
        m_sessions.remove(s.id);
        return ok();
    }
    if (verb == "live")
        return ok();
    // An ended session stays ended, though the reply is still a success.
    if (verb == "play") {
        if (s.state == State::Opened || s.state == State::Paused)
            s.state = State::Playing;
        return ok();
    }
    if (verb == "pause") {
        if (s.state == State::Playing || s.state == State::Opened)
            s.state = State::Paused;
        return ok();
    }
    if (verb == "speed") {
        bool isNumber = false;
        const int speed = request.queryValue("speed").toInt(&isNumber);
        if (!isNumber || speed < 0 || speed > 4)
            return failed(2);
        // An exponent of two: 3 plays at 8 times forward but 4 times backward, and 0 backward is
        // half speed.
        s.speed = speed;
        ++s.generation;
        return ok();
    }
    if (verb == "ff" || verb == "rew") {
        s.backward = verb == "rew";
        ++s.generation;
        return ok();
    }
    if (verb == "seek") {
        bool valid = false;
        const qint64 target = parseStamp(request.queryValue("seek_time"), &valid);
        if (!valid)
            return failed(2);
        const int seg = s.segmentAtOrAfter(target);
        if (seg < 0)
            return failed(1);
        // A target in a gap moves to the start of the next segment.
        s.positionMs = s.keyFrameAtOrBefore(seg, qMax(target, s.segments.at(seg).first));
        ++s.generation;
        return ok();
    }
    if (verb == "next" || verb == "prev") {
        int seg = s.segmentAtOrAfter(s.positionMs);
        if (seg < 0)
            seg = int(s.segments.size());
        // In a gap, seg is already the recording that follows, so next must not step over it. Past
        // the last recording, prev gives the last one and next fails.
        if (verb == "next" && s.segments.value(seg).first <= s.positionMs)
            ++seg;
        else if (verb == "prev")
            --seg;
        if (seg < 0 || seg >= s.segments.size())
            return failed(1);
        s.positionMs = s.segments.at(seg).first;
        ++s.generation;
        return ok();
    }
    return failed(2);
}

// Does not start playback: an opened session gets only the reply prefix until a play command.
void PlaybackSessions::get(const HttpRequest& request, SimConnection& connection, const Fault* fault)
{
    expireIdle();
    const auto found = m_sessions.constFind(request.queryValue("session"));
    Reply head = streamHead();
    if (found == m_sessions.constEnd() || found.value()->state == PlaybackSession::State::Ended) {
        head.body = found == m_sessions.constEnd() ? "\n-3\n" : "\n-1\n";
        head.after = Reply::After::Close;
        connection.sendReply(head, fault);
        return;
    }
    // Comes before the session is touched, so an earlier connection keeps its stream.
    if (fault && replacesStream(*fault)) {
        head.after = Reply::After::Close;
        connection.sendReply(head, fault);
        return;
    }
    const std::shared_ptr<PlaybackSession> session = found.value();
    session->lastUseMs = m_core.elapsedMs();
    // A session feeds one connection at a time; the new one goes on from the current position.
    if (session->data && session->data != &connection)
        session->data->closeWith(CloseMode::Fin);
    session->data = &connection;
    ++session->generation;
    connection.sendReply(head, fault);
    connection.startStream(std::make_unique<PlaybackProducer>(m_core, session), fault ? fault->pieceSize : 0,
                           fault && fault->randomPieces);
}

// Unlike the close command, this also closes the connections instead of leaving them silent.
void PlaybackSessions::dropAll()
{
    for (const std::shared_ptr<PlaybackSession>& s : std::as_const(m_sessions)) {
        s->state = PlaybackSession::State::Closed;
        if (s->data)
            s->data->closeWith(CloseMode::Fin);
    }
    m_sessions.clear();
}

QList<PlaybackSessionInfo> PlaybackSessions::info() const
{
    QList<PlaybackSessionInfo> out;
    for (const auto& s : m_sessions) {
        PlaybackSessionInfo i;
        i.id = s->id;
        i.channel = s->channel;
        i.state = stateName(s->state);
        i.position = QDateTime::fromMSecsSinceEpoch(s->positionMs, Qt::UTC);
        i.speed = s->speed;
        i.backward = s->backward;
        out.append(i);
    }
    // The zero-padded ids sort in order of opening up to S9999.
    std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.id < b.id; });
    return out;
}

}  // namespace recsim
