#include "app/startup/FreeHeapRoom.h"

#include "core/BesideGuiJob.h"
#include "core/FreedMemory.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

namespace {
FreeHeapRoomTimers timers;
// Owned by the application object, and gone with it if it ends first.
QPointer<QTimer> returnTimer;
// Walking the heaps takes tens of milliseconds with sixteen streams: it
// runs beside the GUI thread, which goes on drawing meanwhile.
QPointer<BesideGuiJob> returnJob;
}

FreeHeapRoomTimers& freeHeapRoomTimersForTest() { return timers; }

void startFreeHeapRoomReturns()
{
    if (returnTimer != nullptr)
        return;
    returnJob = new BesideGuiJob(QCoreApplication::instance());
    returnTimer = new QTimer(QCoreApplication::instance());
    returnTimer->setObjectName(QStringLiteral("freeHeapRoomTimer"));
    returnTimer->setInterval(timers.returnEveryMs);
    QObject::connect(returnTimer, &QTimer::timeout, [] {
        // A hand-back still under way makes this one needless.
        returnJob->start([](int*) {
            returnFreeHeapRoom();
            return BesideGuiJob::Finish();
        });
    });
    returnTimer->start();
}

void stopFreeHeapRoomReturns()
{
    delete returnTimer.data();
    // Waits for a hand-back under way.
    delete returnJob.data();
}
