#include "app/startup/FreeHeapRoom.h"

#include "core/DebugLog.h"
#include "core/FreedMemory.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

#include <atomic>
#include <system_error>
#include <thread>

namespace {
FreeHeapRoomTimers timers;
// Owned by the application object, and gone with it if it ends first.
QPointer<QTimer> returnTimer;
// Walking the heaps takes tens of milliseconds with sixteen streams: it
// runs beside the GUI thread, which goes on drawing meanwhile. The thread
// runs at the GUI thread's own priority: it holds each heap's lock while it
// walks that heap, and a thread of lower priority held off the processor on
// a busy machine would keep the GUI thread waiting for that lock.
std::thread returnThread;
std::atomic<bool> returnUnderWay{false};

void joinReturnThread()
{
    if (returnThread.joinable())
        returnThread.join();
}
}  // namespace

FreeHeapRoomTimers& freeHeapRoomTimersForTest() { return timers; }

void startFreeHeapRoomReturns()
{
    if (returnTimer != nullptr)
        return;
    returnTimer = new QTimer(QCoreApplication::instance());
    returnTimer->setObjectName(QStringLiteral("freeHeapRoomTimer"));
    returnTimer->setInterval(timers.returnEveryMs);
    QObject::connect(returnTimer, &QTimer::timeout, [] {
        // A hand-back still under way makes this one needless.
        if (returnUnderWay.load())
            return;
        joinReturnThread();
        returnUnderWay.store(true);
        try {
            returnThread = std::thread([] {
                returnFreeHeapRoom();
                returnUnderWay.store(false);
            });
        } catch (const std::system_error& error) {
            // No thread to be had now (the system's limit): the next expiry
            // tries again.
            returnUnderWay.store(false);
            DebugOutput("startFreeHeapRoomReturns--no thread for the hand-back: %s\n", error.what());
        }
    });
    returnTimer->start();
}

void stopFreeHeapRoomReturns()
{
    delete returnTimer.data();
    // Waits for a hand-back under way.
    joinReturnThread();
}
