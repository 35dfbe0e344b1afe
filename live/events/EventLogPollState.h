#pragma once
// What one event-log poll carries over to the next, shared by the poller
// thread and the GUI thread under one mutex: the time of the last poll that
// did not fail, the log's highest sequence number at the last reply, and
// the latest disk-error event for the control bar's pop-out. No Qt.
//
// Polls themselves do not hold the mutex while they wait on the network;
// each takes it for a moment before the request (secondsBack) and after
// the reply (takeReply, noteSuccess).

#include "live/events/EventLogParser.h"

#include <functional>
#include <mutex>
#include <string>
#include <vector>

class EventLogPollState {
public:
    // Seconds asked for before any poll has succeeded (and after the clock
    // was set back past the last one).
    static constexpr int kFirstPollSeconds = 30;

    // The span to ask for at now (seconds since 1970): the first-poll span,
    // or the seconds since the last successful poll, at most maximum
    // (0: no maximum) and never above INT_MAX.
    int secondsBack(long long now, int maximum);
    void noteSuccess(long long now);

    // Takes a reply in: returns the events whose sequence number lies above
    // the previous reply's maximum, in reply order; every disk-error event is
    // handed to seenDiskError (with the pop-out sequence before it) and the
    // newest becomes the pop-out event. The reply's maximum becomes the last
    // maximum; a reply without one keeps the last maximum, raised to the
    // highest sequence number it brought.
    using DiskErrorSeen = std::function<void(const EventLogEntry& event, int popoutSeqBefore)>;
    std::vector<EventLogEntry> takeReply(const EventLogReply& reply, const DiskErrorSeen& seenDiskError);

    // The next poll asks for the first-poll span and takes every event.
    void reset();

    int lastMaxSeqNum() const;
    long long lastPollTime() const;
    int lastSecondsBack() const;
    int realPopoutSeq() const;
    int lastPopoutSeq() const;
    void setLastPopoutSeq(int seq);
    std::string diskErrorMsg() const;
    int diskErrorEventId() const;

private:
    mutable std::mutex m_mutex;
    long long m_lastPollTime = 0;
    int m_lastMaxSeqNum = 0;
    int m_secondsBack = 0;
    int m_realPopoutSeq = 0;
    int m_lastPopoutSeq = 0;
    std::string m_diskErrorMsg;
    int m_diskErrorEventId = 0;
};
