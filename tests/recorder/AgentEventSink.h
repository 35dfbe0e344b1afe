/*
 * Each status event reaches customEvent(), which copies its change arrays and plain values into a
 * ReceivedStatus, because Qt deletes a posted event once it is delivered. waitForEvents() makes
 * that delivery happen by pumping events itself, so it has to run in the thread the sink lives in.
 * The sink never empties its list, so counts add up over a test unless the test clears it.
 */
#pragma once
// Receives the status agent's events in the test thread and keeps copies.
#include "core/ThreadHandOver.h"
#include "recorder/MyServerStatusUpdateEvent.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QThread>
#include <cstring>

struct ReceivedStatus {
    QByteArray serverChanges;
    QByteArray cameraChanges;
    int newWebPort = 0;
    qint64 logout = 0;
    void* sender = nullptr;

    bool allChanged() const
    {
        // Stricter than setEntries(): every byte must be exactly 1, while a byte of 2 would still
        // be listed there as set.
        return serverChanges == QByteArray(MyServerStatusUpdateEvent::kServerChangeCount, '\1')
            && cameraChanges == QByteArray(MyServerStatusUpdateEvent::kCameraChangeCount, '\1');
    }
    // Indexes of the set entries.
    static QList<int> setEntries(const QByteArray& changes)
    {
        QList<int> set;
        for (int i = 0; i < changes.size(); ++i) {
            if (changes[i])
                set << i;
        }
        return set;
    }
};

class AgentEventSink : public QObject {
public:
    QList<ReceivedStatus> events;

    void customEvent(QEvent* event) override
    {
        ThreadHandOver::acquire(event);  // posted by the agent's thread
        if (event->type() != MyServerStatusUpdateEvent::kType)
            return;
        auto* status = static_cast<MyServerStatusUpdateEvent*>(event);
        ReceivedStatus copy;
        copy.serverChanges = QByteArray(status->serverChanges, MyServerStatusUpdateEvent::kServerChangeCount);
        copy.cameraChanges = QByteArray(status->cameraChanges, MyServerStatusUpdateEvent::kCameraChangeCount);
        copy.newWebPort = status->newWebPort;
        copy.logout = status->logout;
        copy.sender = status->sender;
        events << copy;
    }

    // Serves events until count events arrived or timeoutMs passed.
    bool waitForEvents(int count, int timeoutMs)
    {
        QElapsedTimer clock;
        clock.start();
        // The count is the total held, not new arrivals: with 2 events kept, a count of 3 waits
        // for one more.
        while (events.size() < count && clock.elapsed() < timeoutMs) {
            QCoreApplication::sendPostedEvents(this);
            QCoreApplication::processEvents();
            QThread::msleep(5);
        }
        return events.size() >= count;
    }
    // Serves events for ms milliseconds.
    void serve(int ms) { waitForEvents(1 << 30, ms); }
};
