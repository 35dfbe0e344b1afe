// The playback window's timers at their real lengths against the recorder
// simulator: the settling wait of a search that ended a session, and the
// one-second clock.
#include "PlaybackWindowFixture.h"

#include "media/stream/QHttpPlaybackStream.h"

#include <QElapsedTimer>
#include <QSlider>
#include <QTest>

using namespace playbackwindow;

namespace {

char g_slowClockDigits[16] = "05012024100500";

int slowTestClock(char* buffer)
{
    std::memcpy(buffer, g_slowClockDigits, 15);
    return 0;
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

void TestPlaybackWindowSlow::clockShowsANewMinuteWithinTenSeconds()
{
    PlaybackWindowFixture f;
    resetPlaybackWinTimersForTest();
    setPlaybackWinDateTimeSourceForTest(&slowTestClock);
    QVERIFY(f.enterPlayback());
    QCOMPARE(f.form().timeText(), QStringLiteral("10 : 05"));
    std::memcpy(g_slowClockDigits, "05012024100600", 15);
    QElapsedTimer clock;
    clock.start();
    QTRY_COMPARE_WITH_TIMEOUT(f.form().timeText(), QStringLiteral("10 : 06"), 12000);
    QVERIFY(clock.elapsed() <= 11000);
    setPlaybackWinDateTimeSourceForTest(nullptr);
}

QTEST_MAIN(TestPlaybackWindowSlow)
#include "test_playback_window_slow.moc"
