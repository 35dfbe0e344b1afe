// The playback window's timers at their real lengths against the recorder
// simulator: the settling wait of a search that ended a session, and the
// one-second clock.
#include "PlaybackWindowFixture.h"

#include "media/stream/QHttpPlaybackStream.h"
#include "tests/support/TimerBounds.h"
#include "tests/support/TimerExpiries.h"

#include <QElapsedTimer>
#include <QSlider>
#include <QTest>
#include <QTimer>

using namespace playbackwindow;

namespace {

char g_slowClockDigits[16] = "05012024100500";

// The clock's tick.
constexpr qint64 kClockTickMs = 1000;

int slowTestClock(char* buffer)
{
    std::memcpy(buffer, g_slowClockDigits, 15);
    return 0;
}

// The window's one-second clock tick, once the screen shows: its only
// running timer of a second without a name (the repaint timer runs
// faster, the named ones serve the controls). Null unless exactly one.
QTimer* clockTick(const QObject* window)
{
    QTimer* found = nullptr;
    for (QTimer* timer : window->findChildren<QTimer*>(Qt::FindDirectChildrenOnly)) {
        if (!timer->objectName().isEmpty() || !timer->isActive() || timer->interval() != kClockTickMs)
            continue;
        if (found)
            return nullptr;
        found = timer;
    }
    return found;
}

}  // namespace

class TestPlaybackWindowSlow : public QObject {
    Q_OBJECT
private slots:
    void searchAfterPlaybackWaitsBeforeListing();
    void clockShowsANewMinuteWithinTenSeconds();
};

void TestPlaybackWindowSlow::searchAfterPlaybackWaitsBeforeListing()
{
    PlaybackWindowFixture f;
    resetPlaybackWinTimersForTest();
    QVERIFY(f.enterPlaybackAndPlayOneHour());

    f.setRange("10:10", "10:20");
    QVERIFY(f.search());
    QVERIFY(f.isPlaying());
    const QList<recsim::LoggedRequest> zplay = f.sim.requests("/cgi-bin/zplay.cgi");
    const QList<recsim::LoggedRequest> listings = requestsTo(f.sim, recsim::Endpoint::RecFileList);
    QCOMPARE(verbs(f.sim).first(), QByteArray("close"));
    QVERIFY(!listings.isEmpty());
    const qint64 gap = listings.first().msecs - zplay.first().msecs;
    QVERIFY2(gap >= 1000 - 20 && gap < 5000, qPrintable(QString::number(gap)));
    QCOMPARE(f.window->bar()->timeSlider()->maximum(), 600);
}

// The clock looks at the time every tenth tick of its one-second timer
// (the tick logic is tested on the ticks themselves): a new minute shows
// within ten ticks, each a second long.
void TestPlaybackWindowSlow::clockShowsANewMinuteWithinTenSeconds()
{
    PlaybackWindowFixture f;
    resetPlaybackWinTimersForTest();
    setPlaybackWinDateTimeSourceForTest(&slowTestClock);
    QVERIFY(f.live.login());
    QElapsedTimer clock;
    clock.start();
    const qint64 startedAfter = clock.elapsed();
    QVERIFY(f.switchToPlayback());
    QTimer* tick = clockTick(f.window);
    QVERIFY2(tick, "no running timer of a second");
    TimerExpiries expiries(tick, clock);
    const qint64 startedBefore = clock.elapsed();
    QCOMPARE(f.form().timeText(), QStringLiteral("10 : 05"));
    // The expiry (counted from 1) whose handling showed the new minute.
    qsizetype shownAt = 0;
    QObject::connect(tick, &QTimer::timeout, f.window, [&] {
        if (shownAt == 0 && f.form().timeText() == QStringLiteral("10 : 06"))
            shownAt = expiries.expiries().size() + 1;
    });
    const qsizetype ticksBefore = expiries.expiries().size();
    std::memcpy(g_slowClockDigits, "05012024100600", 15);
    QTRY_VERIFY_WITH_TIMEOUT(shownAt > 0, kReadinessWaitMs);
    QVERIFY2(shownAt - ticksBefore <= kPlaybackClockTicks,
             qPrintable(QStringLiteral("shown at tick %1 after the change").arg(shownAt - ticksBefore)));
    const QString faults = expiries.lengthFaults(kClockTickMs, startedAfter, startedBefore);
    QVERIFY2(faults.isEmpty(), qPrintable(faults));
    setPlaybackWinDateTimeSourceForTest(nullptr);
}

QTEST_MAIN(TestPlaybackWindowSlow)
#include "test_playback_window_slow.moc"
