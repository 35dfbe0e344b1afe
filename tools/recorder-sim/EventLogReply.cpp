/*
 * Builds the event log reply in two steps. eventLogBody settles the text, either a fixed body from
 * the state or entries formatted by eventLogEntry, and eventLogReply then adds keep-alive headers,
 * whose length is known only once the body is complete.
 */
#include "EventLogReply.h"

namespace recsim {

QByteArray eventLogEntry(const LogEvent& event)
{
    const QByteArray when = event.dateTime.toString(QStringLiteral("yyyy/MM/dd HH:mm:ss")).toLatin1();
    return "<info>\n<event_ID>" + QByteArray::number(event.eventId) + "</event_ID><type>" + event.type + "</type>\n"
        + "<camera>" + QByteArray::number(event.camera) + "</camera><level>" + QByteArray::number(event.level)
        + "</level>\n<date_time>" + when + "</date_time>\n<msg>" + event.msg + "</msg>\n<seq_num>"
        + QByteArray::number(event.seqNum) + "</seq_num>\n</info>\n";
}

namespace {

Reply eventLogBody(const SimState& state, qint64 seconds, const QDateTime& now)
{
    Reply reply = Reply::xml(QByteArray());
    // A preset body is sent as it stands; the time span and the events are ignored.
    if (!state.eventLogBody.isEmpty()) {
        reply.body = state.eventLogBody;
        return reply;
    }
    // A negative maxSeqNum means the highest number is worked out from the events, with 0 for an
    // empty log.
    int max = state.maxSeqNum;
    if (max < 0) {
        max = 0;
        for (const LogEvent& e : state.events)
            max = qMax(max, e.seqNum);
    }
    reply.body = "<max_seq_num>" + QByteArray::number(max) + "</max_seq_num>\n";
    if (seconds < 0)
        return reply;
    // The limit is inclusive: 30 seconds asked at 12:00:30 lists events from 12:00:00 on.
    const QDateTime from = now.addSecs(-seconds);
    for (const LogEvent& e : state.events)
        if (e.dateTime >= from)
            reply.body += eventLogEntry(e);
    return reply;
}

}  // namespace

Reply eventLogReply(const SimState& state, qint64 seconds, const QDateTime& now)
{
    Reply reply = eventLogBody(state, seconds, now);
    if (state.eventLogKeepAlive) {
        reply.headers =
            "Content-Type: text/xml\r\nContent-Length: " + QByteArray::number(reply.body.size()) + "\r\n\r\n";
        reply.after = Reply::After::KeepAlive;
    }
    return reply;
}

}  // namespace recsim
