/*
 * Each writer becomes a task on a one-thread pool, which calls Stop and then deletes it. An atomic
 * counter covers queued and running tasks, and a flag keeps a failure until takeFailedEnd reads
 * it.
 */
#include "media/avi/ExportFileEnds.h"

#include "core/DebugLog.h"
#include "media/avi/AviResult.h"
#include "media/avi/CAviFile.h"

#include <QThreadPool>

#include <atomic>
#include <condition_variable>
#include <mutex>

namespace {
std::atomic<int> pending{0};
std::atomic<bool> failedEnd{false};

std::mutex holdLock;
std::condition_variable released;
bool held = false;

void waitWhileHeld()
{
    std::unique_lock<std::mutex> lock(holdLock);
    released.wait(lock, [] { return !held; });
}

// One thread, so files end in the order handed over. Its destruction at
// the program's end waits for the files still being finished.
QThreadPool& worker()
{
    static QThreadPool pool;
    pool.setMaxThreadCount(1);
    return pool;
}
}

namespace ExportFileEnds {

void finish(CAviFile* writer)
{
    if (!writer)
        return;
    // Counted before queuing, so underWay also covers a file still waiting its turn.
    ++pending;
    worker().start([writer] {
        waitWhileHeld();
        if (writer->Stop() != AviResult::Ok) {
            DebugOutput("ExportFileEnds--the end of an export file could not be written\n");
            failedEnd = true;
        }
        delete writer;
        // Lowered last: by then the writer is deleted and its failure, if it had one, is recorded.
        --pending;
    });
}

bool underWay() { return pending.load() > 0; }

bool takeFailedEnd() { return failedEnd.exchange(false); }

// Blocks while a hold keeps a queued file waiting.
void waitForAll() { worker().waitForDone(); }

void holdForTesting(bool hold)
{
    {
        std::lock_guard<std::mutex> lock(holdLock);
        held = hold;
    }
    released.notify_all();
}

}
