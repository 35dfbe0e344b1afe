// The free room inside the heaps goes back to the system: the pages of
// blocks freed between blocks that stay, in the GUI thread's heap and in the
// heap of a thread that has ended; and the program's timer does it on each
// expiry.
#include "app/startup/FreeHeapRoom.h"
#include "core/FreedMemory.h"
#include "tests/support/ScreenTimers.h"
#include "tests/support/TimerExpiries.h"

#include <QCoreApplication>
#include <QtTest>

#include <cstdio>
#include <cstring>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

constexpr qint64 kMiB = 1024 * 1024;
// Blocks well below the size the library maps on its own.
constexpr size_t kBlockBytes = 4000;
constexpr qint64 kFilledBytes = 64 * kMiB;

qint64 residentBytes()
{
    long pages = 0;
    long resident = 0;
    FILE* statm = std::fopen("/proc/self/statm", "r");
    if (statm == nullptr)
        return -1;
    const int read = std::fscanf(statm, "%ld %ld", &pages, &resident);
    std::fclose(statm);
    return read == 2 ? qint64(resident) * sysconf(_SC_PAGESIZE) : -1;
}

// Fills kFilledBytes of the calling thread's heap with small blocks, then
// frees all but the last one: the freed room lies below a block in use, so
// the heap cannot give it back at its top. Returns the block that stays.
void* leaveRoomBelowOneBlock()
{
    std::vector<void*> blocks;
    for (qint64 filled = 0; filled < kFilledBytes; filled += qint64(kBlockBytes)) {
        void* block = std::malloc(kBlockBytes);
        std::memset(block, 0x5a, kBlockBytes);
        blocks.push_back(block);
    }
    void* kept = blocks.back();
    blocks.pop_back();
    for (void* block : blocks)
        std::free(block);
    return kept;
}

}  // namespace

class FreeHeapRoomTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup()
    {
        stopFreeHeapRoomReturns();
        freeHeapRoomTimersForTest() = FreeHeapRoomTimers();
    }

    void freedRoomBelowABlockInUseGoesBack_data()
    {
        QTest::addColumn<bool>("onAnEndedThread");
        QTest::newRow("this thread's heap") << false;
        QTest::newRow("the heap of a thread that ended") << true;
    }

    void freedRoomBelowABlockInUseGoesBack()
    {
        QFETCH(bool, onAnEndedThread);
        const qint64 before = residentBytes();
        void* kept = nullptr;
        if (onAnEndedThread)
            std::thread([&] { kept = leaveRoomBelowOneBlock(); }).join();
        else
            kept = leaveRoomBelowOneBlock();
        const qint64 held = residentBytes();
        QVERIFY2(held - before > kFilledBytes / 2, qPrintable(QString::number((held - before) / kMiB)));

        const int returns = freeHeapRoomReturns();
        returnFreeHeapRoom();
        const qint64 after = residentBytes();
        QCOMPARE(freeHeapRoomReturns(), returns + 1);
        QVERIFY2(after - before < kFilledBytes / 8,
                 qPrintable(QStringLiteral("%1 MiB held, %2 MiB after the hand-back")
                                .arg((held - before) / kMiB)
                                .arg((after - before) / kMiB)));
        std::free(kept);
    }

    // A repeating timer whose expiry hands the room back; stopping ends it.
    void theTimerHandsBackOnEachExpiry()
    {
        QCOMPARE(freeHeapRoomTimersForTest().returnEveryMs, 60000);
        freeHeapRoomTimersForTest().returnEveryMs = kNeverExpiresMs;
        startFreeHeapRoomReturns();
        QTimer* timer = screenTimer(QCoreApplication::instance(), "freeHeapRoomTimer");
        QVERIFY(timer != nullptr);
        QVERIFY(!timer->isSingleShot());

        const int returns = freeHeapRoomReturns();
        QVERIFY(expireNow(timer));
        QTRY_COMPARE_WITH_TIMEOUT(freeHeapRoomReturns(), returns + 1, kReadinessWaitMs);
        QVERIFY(timer->isActive());

        stopFreeHeapRoomReturns();
        QVERIFY(screenTimer(QCoreApplication::instance(), "freeHeapRoomTimer") == nullptr);
    }

    // Once a minute, at the program's own length.
    void theTimerRunsAtItsRealLength()
    {
        QElapsedTimer clock;
        clock.start();
        const qint64 startedAfter = clock.elapsed();
        startFreeHeapRoomReturns();
        const qint64 startedBefore = clock.elapsed();
        QTimer* timer = screenTimer(QCoreApplication::instance(), "freeHeapRoomTimer");
        QVERIFY(timer != nullptr);
        TimerExpiries expiries(timer, clock);
        const int returns = freeHeapRoomReturns();
        QTRY_VERIFY_WITH_TIMEOUT(!expiries.expiries().isEmpty(), 60000 + kLoadedLatenessMs);
        const QString faults = expiries.lengthFaults(60000, startedAfter, startedBefore);
        QVERIFY2(faults.isEmpty(), qPrintable(faults));
        QTRY_COMPARE_WITH_TIMEOUT(freeHeapRoomReturns(), returns + 1, kReadinessWaitMs);
    }
};

QTEST_GUILESS_MAIN(FreeHeapRoomTest)
#include "test_free_heap_room.moc"
