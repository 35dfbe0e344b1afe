#pragma once
// The control bar over a live window without a session, with the session's
// event poller running against the recorder simulator (its poll period
// shortened unless told otherwise). The bar's beeps are counted.

#include "EventLogFixture.h"
#include "live/events/QEventSequenceNum.h"
#include "tests/live/panels/ControlBarFixture.h"

namespace eventlog {

struct EventBarFixture {
    explicit EventBarFixture(bool shortPollPeriod = true)
    {
        if (shortPollPeriod) {
            EventLogTimers timers;
            timers.pollSlices = 2;
            timers.pollSliceMs = 50;
            setEventLogTimersForTest(timers);
        }
        // Every poll asks for the 10 s before it.
        setEventLogClockForTest([this] { return clock += 10; });
        simStarted = simfixture::startSim(sim, 4);
        bar = std::make_unique<controlbar::ControlBarFixture>();
    }
    ~EventBarFixture()
    {
        if (eventSeq)
            eventSeq->stopProcess();
        bar.reset();
        resetEventLogTimersForTest();
        setEventLogClockForTest(nullptr);
    }

    QEventNotificationDialog* dialog() const { return hPanel->eventDialog(); }
    // Starts the poller and waits until it has polled `polls` times.
    bool pollerPolled(int polls, int timeoutMs = 5000)
    {
        eventSeq->startProcess();
        return QTest::qWaitFor([&] { return eventSeq->pollCount() >= polls; }, timeoutMs);
    }

    recsim::RecorderSim sim;
    bool simStarted = false;
    std::atomic<long long> clock{kStartTime};
    std::unique_ptr<controlbar::ControlBarFixture> bar;
};

}  // namespace eventlog
