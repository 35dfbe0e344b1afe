/*
 * Decides how far back a poll asks and which events of its reply are new. secondsBack turns the
 * last poll time into a span, takeReply sifts the reply against the last maximum, and noteSuccess
 * then moves the time on. Each method holds the mutex for its own length only, so values read by
 * two calls may come from either side of another thread's reply.
 */
#include "live/events/EventLogPollState.h"

#include <climits>

int EventLogPollState::secondsBack(long long now, int maximum)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    long long span = kFirstPollSeconds;
    // 0 stands for no poll yet. With the last poll at 1000, now at 1045 gives 45 seconds, and now
    // at 990 gives the first-poll 30.
    if (m_lastPollTime != 0 && now >= m_lastPollTime)
        span = now - m_lastPollTime;
    if (maximum > 0 && span > maximum)
        span = maximum;
    // Cut while still a long long, so that the cast below cannot change the value.
    if (span > INT_MAX)
        span = INT_MAX;
    m_secondsBack = static_cast<int>(span);
    return m_secondsBack;
}

void EventLogPollState::noteSuccess(long long now)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_lastPollTime = now;
}

std::vector<EventLogEntry> EventLogPollState::takeReply(const EventLogReply& reply, const DiskErrorSeen& seenDiskError)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<EventLogEntry> fresh;
    int highest = m_lastMaxSeqNum;
    for (const EventLogEntry& event : reply.events) {
        // Compared with the previous reply's maximum, not with highest, so the order within a
        // reply does not matter: after 10, events 12 and 11 are both fresh.
        if (event.seqNum > m_lastMaxSeqNum)
            fresh.push_back(event);
        if (event.seqNum > highest)
            highest = event.seqNum;
        if (!isDiskErrorEvent(event.eventId))
            continue;
        // The callback runs with the mutex held, and the mutex is not recursive: it must not call
        // back into this state.
        if (seenDiskError)
            seenDiskError(event, m_realPopoutSeq);
        // Only a higher number replaces the pop-out event, so the same event brought again by an
        // overlapping span changes nothing.
        if (event.seqNum > m_realPopoutSeq) {
            m_diskErrorMsg = event.msg;
            m_realPopoutSeq = event.seqNum;
            m_diskErrorEventId = event.eventId;
        }
    }
    // A maximum given by the reply is taken even when it is lower than the last: after 900, a
    // reply giving 5 makes event 6 fresh in the next poll.
    m_lastMaxSeqNum = reply.hasMaxSeqNum ? reply.maxSeqNum : highest;
    return fresh;
}

void EventLogPollState::reset()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_secondsBack = 0;
    m_realPopoutSeq = 0;
    m_lastPopoutSeq = 0;
    m_lastPollTime = 0;
    m_lastMaxSeqNum = 0;
}

int EventLogPollState::lastMaxSeqNum() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_lastMaxSeqNum;
}

long long EventLogPollState::lastPollTime() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_lastPollTime;
}

int EventLogPollState::lastSecondsBack() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_secondsBack;
}

int EventLogPollState::realPopoutSeq() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_realPopoutSeq;
}

int EventLogPollState::lastPopoutSeq() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_lastPopoutSeq;
}

void EventLogPollState::setLastPopoutSeq(int seq)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_lastPopoutSeq = seq;
}

std::string EventLogPollState::diskErrorMsg() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_diskErrorMsg;
}

int EventLogPollState::diskErrorEventId() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_diskErrorEventId;
}
