/*
 * Checks that LogLock admits one thread at a time, and that tryLockFor fails early for the thread
 * already holding the lock but waits for a holder on another thread. Atomic flags put the threads
 * into the wanted state before each timed try.
 */
#include "core/LogLock.h"

#include <QElapsedTimer>
#include <QtTest>
#include <atomic>
#include <thread>
#include <vector>

class TestLogLock : public QObject {
    Q_OBJECT
private slots:
    void excludesAcrossThreads()
    {
        LogLock lock;
        // Deliberately not atomic: without mutual exclusion, increments could be lost and the
        // final sum fall short.
        long long counter = 0;
        std::atomic<int> inside{0};
        std::atomic<bool> overlapped{false};
        std::vector<std::thread> threads;
        for (int t = 0; t < 8; ++t) {
            threads.emplace_back([&] {
                for (int i = 0; i < 20000; ++i) {
                    LogLockGuard guard(lock);
                    // fetch_add returns the value before adding, so anything but 0 means another
                    // thread is inside too.
                    if (inside.fetch_add(1) != 0)
                        overlapped = true;
                    ++counter;
                    inside.fetch_sub(1);
                }
            });
        }
        for (std::thread& thread : threads)
            thread.join();
        QVERIFY(!overlapped);
        QCOMPARE(counter, 8LL * 20000);
    }

    void boundedTryGivesUpAtOnceForItsOwnHolder()
    {
        LogLock lock;
        lock.lock();
        QElapsedTimer timer;
        timer.start();
        QVERIFY(!lock.tryLockFor(2000));
        QVERIFY2(timer.elapsed() < 2000, qPrintable(QString::number(timer.elapsed())));  // not waited out
        lock.unlock();
        // A limit of 0 must still take a free lock, which also shows that the failed try left
        // nothing held.
        QVERIFY(lock.tryLockFor(0));
        lock.unlock();
    }

    void boundedTryWaitsForAnotherHolder()
    {
        LogLock lock;
        std::atomic<bool> held{false};
        std::atomic<bool> release{false};
        std::thread holder([&] {
            lock.lock();
            held = true;
            while (!release)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            lock.unlock();
        });
        // Without this wait the try below could find the lock still free and succeed.
        while (!held)
            std::this_thread::yield();

        QElapsedTimer timer;
        timer.start();
        QVERIFY(!lock.tryLockFor(100));
        QVERIFY(timer.elapsed() >= 90);

        std::thread releaser([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            release = true;
        });
        // The holder lets go about 50 ms in, so this try has to succeed during its wait.
        QVERIFY(lock.tryLockFor(5000));
        lock.unlock();
        releaser.join();
        holder.join();
    }
};

QTEST_GUILESS_MAIN(TestLogLock)
#include "test_log_lock.moc"
