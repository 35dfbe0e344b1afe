// The log's flood guard on a clock of the test's own: the burst, the line a
// second after it, the count handed back with the next written line, kinds
// apart from each other, and the table making room for a new kind.
#include "core/LogFloodGuard.h"

#include <QtTest>

namespace {

constexpr int kBurst = LogFloodGuard::kBurstLines;
constexpr long long kSecond = LogFloodGuard::kRefillMs;

const char kFlood[] = "Read monitor %lld unknown data3 (%lld)\n";
const char kQuiet[] = "login ok\n";

// Offers count lines of format at nowMs; returns how many were let through.
int offer(LogFloodGuard& guard, const char* format, int count, long long nowMs)
{
    int admitted = 0;
    for (int i = 0; i < count; ++i) {
        LogFloodGuard::LeftOut leftOut;
        if (guard.admit(format, nowMs, leftOut))
            ++admitted;
    }
    return admitted;
}

}

class TestLogFloodGuard : public QObject {
    Q_OBJECT
private slots:
    void burstThenOneLineASecondWithTheCount()
    {
        LogFloodGuard guard;
        QCOMPARE(offer(guard, kFlood, kBurst + 500, 0), kBurst);
        LogFloodGuard::LeftOut leftOut;
        QVERIFY(!guard.admit(kFlood, kSecond - 1, leftOut));
        QVERIFY(leftOut.format == nullptr);

        // A second later one line goes through, with the count before it.
        QVERIFY(guard.admit(kFlood, kSecond, leftOut));
        QVERIFY(leftOut.format == kFlood);
        QCOMPARE(leftOut.count, 501);
        QVERIFY(!guard.admit(kFlood, kSecond, leftOut));
        QVERIFY(guard.admit(kFlood, 2 * kSecond + 300, leftOut));
        QCOMPARE(leftOut.count, 1);
        QVERIFY(!guard.takeLeftOut(leftOut));
    }

    void quietTimeGivesBackTheWholeBurstAndNoMore()
    {
        LogFloodGuard guard;
        QCOMPARE(offer(guard, kFlood, kBurst, 0), kBurst);
        QCOMPARE(offer(guard, kFlood, 10, 5 * kSecond + 999), 5);
        QCOMPARE(offer(guard, kFlood, 2 * kBurst, 1000 * kSecond * kBurst), kBurst);
    }

    // Lines are told apart by their format, not by their numbers, and a
    // flood of one kind leaves every other kind its own burst.
    void kindsKeepTheirOwnBudgets()
    {
        LogFloodGuard guard;
        QCOMPARE(offer(guard, kFlood, kBurst + 7, 0), kBurst);
        QCOMPARE(offer(guard, kQuiet, 3, 0), 3);
        const char sameTextElsewhere[] = "Read monitor %lld unknown data3 (%lld)\n";
        QCOMPARE(offer(guard, sameTextElsewhere, 3, 0), 3);

        LogFloodGuard::LeftOut leftOut;
        QVERIFY(guard.takeLeftOut(leftOut));
        QVERIFY(leftOut.format == kFlood);
        QCOMPARE(leftOut.count, 7);
        QVERIFY(!guard.takeLeftOut(leftOut));
        QVERIFY(leftOut.format == nullptr);
    }

    // When the table is full, the kind logged longest ago makes room and
    // hands back its count; the others keep theirs.
    void aNewKindTakesThePlaceOfTheOldestOne()
    {
        static char formats[LogFloodGuard::kKinds + 1][8];
        LogFloodGuard guard;
        for (int i = 0; i <= LogFloodGuard::kKinds; ++i)
            std::snprintf(formats[i], sizeof formats[i], "k%d\n", i);
        for (int i = 0; i < LogFloodGuard::kKinds; ++i)
            QCOMPARE(offer(guard, formats[i], kBurst + i + 1, 0), kBurst);
        QCOMPARE(offer(guard, formats[0], 1, 0), 0);  // kind 1 is now the oldest

        LogFloodGuard::LeftOut leftOut;
        QVERIFY(guard.admit(formats[LogFloodGuard::kKinds], 0, leftOut));
        QVERIFY(leftOut.format == formats[1]);
        QCOMPARE(leftOut.count, 2);

        // Kind 1 comes back with a fresh burst and pushes out kind 2, the
        // oldest now; every other kind kept its count.
        QVERIFY(guard.admit(formats[1], 0, leftOut));
        QVERIFY(leftOut.format == formats[2]);
        QCOMPARE(leftOut.count, 3);
        QCOMPARE(offer(guard, formats[1], 4, 0), 4);
        QList<long long> counts(LogFloodGuard::kKinds + 1, 0);
        while (guard.takeLeftOut(leftOut)) {
            const int kind = int(leftOut.format - formats[0]) / int(sizeof formats[0]);
            QCOMPARE(counts[kind], 0);
            counts[kind] = leftOut.count;
        }
        QList<long long> expected(LogFloodGuard::kKinds + 1, 0);
        for (int i = 3; i < LogFloodGuard::kKinds; ++i)
            expected[i] = i + 1;
        expected[0] = 2;
        QCOMPARE(counts, expected);
    }

    void resetForgetsKindsAndCounts()
    {
        LogFloodGuard guard;
        QCOMPARE(offer(guard, kFlood, kBurst + 3, 0), kBurst);
        guard.reset();
        LogFloodGuard::LeftOut leftOut;
        QVERIFY(!guard.takeLeftOut(leftOut));
        QCOMPARE(offer(guard, kFlood, kBurst, 0), kBurst);
    }
};

QTEST_GUILESS_MAIN(TestLogFloodGuard)
#include "test_log_flood_guard.moc"
