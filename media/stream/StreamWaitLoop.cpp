/*
 * Holds the caller in place while Qt events are still served, so that slots run from inside the
 * loop can make the condition true. Each turn looks at the guard, the destroying flag, the
 * condition and the limit, in that order, before it serves events. Those events may delete the
 * guarded object, so the guard is looked at again straight after them.
 */
#include "media/stream/StreamWaitLoop.h"

#include "core/DebugLog.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QThread>

StreamWaitResult streamWaitLoop(QObject* guard, const bool* destroying, const std::function<bool()>& done,
                                const StreamWaitSite& site, int limitMs)
{
    QPointer<QObject> alive(guard);
    QElapsedTimer clock;
    clock.start();
    int turns = 0;
    bool warned = false;
    StreamWaitResult result = StreamWaitResult::Done;
    for (;;) {
        if (!alive) {
            // The object is gone: touch nothing of it.
            return StreamWaitResult::Gone;
        }
        if (*destroying) {
            result = StreamWaitResult::Destroying;
            break;
        }
        // Tested before the limit, so a condition met during the last turn gives Done, not
        // TimedOut.
        if (done())
            break;
        if (limitMs > 0 && clock.elapsed() >= limitMs) {
            result = StreamWaitResult::TimedOut;
            break;
        }
        QCoreApplication::processEvents();
        if (!alive)
            return StreamWaitResult::Gone;
        QThread::msleep(1);
        if (++turns == 10000) {
            warned = true;
            DebugOutput("Something wrong for while loop (%s, %d, %s)\n", site.file, site.line, site.operation);
            DebugOutput("Something wrong for while loop (%s, %d, %s)\n", site.file, site.line + 1, site.operation);
        }
    }
    if (warned) {
        DebugOutput("quit while loop %d (%s, %d, %s)\n", turns, site.file, site.line, site.operation);
        DebugOutput("quit while loop %d (%s, %d, %s)\n", turns, site.file, site.line + 1, site.operation);
    }
    return result;
}
