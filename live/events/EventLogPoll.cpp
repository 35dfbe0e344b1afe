/*
 * Runs a poll of the event log as two steps that meet in EventLogFetch. fetchEventLogReply works
 * out the span, sends the request and parses the body; takeEventLogReply hands the parsed reply to
 * the state, which picks out the fresh events. pollEventLog chains the two for a caller that does
 * both on one thread. Both results start out as failed, so an early return needs no further
 * marking.
 */
#include "live/events/EventLogPoll.h"

#include "core/DebugLog.h"
#include "live/events/EventLogPollState.h"
#include "live/events/EventLogRequest.h"
#include "live/events/EventLogTimers.h"
#include "recorder/RequestWait.h"

#include <string>

namespace {

// Recorder text without control characters, for a log line.
std::string printableForLog(const std::string& text)
{
    std::string kept;
    kept.reserve(text.size());
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Bytes from 0x80 up pass, so UTF-8 text stays whole, while a line break in a message
        // cannot split the log line.
        if (byte >= 0x20 && byte != 0x7F)
            kept += c;
    }
    return kept;
}

void logDiskError(const EventLogEntry& event, int popoutSeqBefore)
{
    DebugOutput("seq_num=[%d], eventid=[%d], nRealPopoutSeq=[%d], strContent=[%s]\n", event.seqNum, event.eventId,
                popoutSeqBefore, printableForLog(event.msg).c_str());
}

}  // namespace

EventLogFetch fetchEventLogReply(EventLogPollState& state, const RecorderLogin& login, int seconds,
                                 int maximumSeconds, int* abortFlag)
{
    EventLogFetch fetched;
    // Read before the request goes out: this time becomes the last poll time, so events logged
    // while the reply is on its way fall within the next span.
    fetched.now = EventLogTimers::now();
    int span = seconds;
    // secondsBack applies the maximum itself; a span given by the caller is cut below. With a
    // maximum of 1800, 3600 becomes 1800; with 0 it stays 3600.
    if (seconds < 0)
        span = state.secondsBack(fetched.now, maximumSeconds);
    else if (maximumSeconds > 0 && span > maximumSeconds)
        span = maximumSeconds;
    std::string body;
    const int code = fetchEventLog(login, span, abortFlag, body);
    if (code != 0) {
        DebugOutput("nvrlog_event_get_log--xConnectNotifyService failed--[%d], m_nUserAbort=[%d]\n", code,
                    abortFlag ? loadSharedFlag(abortFlag) : 0);
        return fetched;
    }
    fetched.reply = parseEventLog(body, abortFlag);
    // An abandoned poll leaves the state as it was.
    fetched.failed = fetched.reply.aborted;
    return fetched;
}

EventLogPollResult takeEventLogReply(EventLogPollState& state, const EventLogFetch& fetched, int seconds)
{
    EventLogPollResult result;
    if (fetched.failed)
        return result;
    result.failed = false;
    result.fresh = state.takeReply(fetched.reply, logDiskError);
    // A fixed span may not reach back to the last poll. Asking for 60 seconds after a gap of 300
    // and moving the time would leave 240 seconds that no later poll asks for.
    if (seconds < 0)
        state.noteSuccess(fetched.now);
    return result;
}

EventLogPollResult pollEventLog(EventLogPollState& state, const RecorderLogin& login, int seconds,
                                int maximumSeconds, int* abortFlag)
{
    return takeEventLogReply(state, fetchEventLogReply(state, login, seconds, maximumSeconds, abortFlag), seconds);
}
