// The live window against the recorder simulator when the recorder's
// channel count changes during the session (16 channels at the login): the
// channels it dropped stop asking for video and show as not configured, in
// their tiles and in the camera tree; channels it gets back within the
// login's 16 stream again at once; channels beyond them come with the next
// login. A reading of the recorder cut short (its count not named) changes
// nothing, and status events served while the login sets up the streams
// leave every stream to start. A count the login could not read whole (the
// details refused, a status line naming fewer) does not size the session:
// the recorder's channels come as soon as it names them, and one reply
// naming none stops nothing. The tables of what the playback screen does
// are in tests/playback/window/test_playback_channel_count.cpp.
#include "LiveWindowFixture.h"

#include "live/panels/HPanelButtons.h"
#include "live/panels/QCameraPage.h"
#include "live/panels/Ui_QMonitorPanelClass.h"
#include "recorder/KeloAgent.h"
#include "recorder/MyServerStatusUpdateEvent.h"
#include "tests/support/TimerBounds.h"
#include "video/TileColours.h"
#include "widgets/panel/QPanelTreeWidget.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <QTreeWidgetItem>

#include <algorithm>

using livewindow::LiveWindowFixture;

namespace {

constexpr int kLoginChannels = 16;
// Long enough for several reconnect rounds of the shortened stream timers.
constexpr int kQuietWindowMs = 2500;
// From the recorder naming its channels to every tile and tree row.
constexpr int kChannelsTakenWithinMs = 10000;

// The camera rows of the side panel's tree: text, and whether it is hidden.
struct TreeRow {
    QString text;
    bool hidden = false;
};

QList<TreeRow> liveTreeRows(const MainWin* window)
{
    QList<TreeRow> rows;
    const QTreeWidgetItem* root = window->vPanel->form()->cameraPage()->tree()->topLevelItem(0);
    const QTreeWidgetItem* recorder = root ? root->child(0) : nullptr;
    for (int k = 0; recorder && k < recorder->childCount(); ++k)
        rows << TreeRow{recorder->child(k)->text(0), recorder->child(k)->isHidden()};
    return rows;
}

// The background of the tile's video area, away from its status text.
QColor statusBackground(const QVideoWindow* tile)
{
    const QImage canvas = tile->canvasCopy();
    return canvas.isNull() ? QColor() : canvas.pixelColor(12, canvas.height() - 12);
}

// The simulator's channels changed to `count`, announced by a notification
// line; true once the session's status agent has read the new count (its
// status event follows).
bool recorderNowHas(LiveWindowFixture& f, int count, const QByteArray& line)
{
    f.sim.setChannelCount(count);
    livewindow::useSmallStreams(f.sim, count);
    f.sim.pushNotify(line);
    return QTest::qWaitFor([&] { return f.window->sessionAgent()->channelCount() == count; }, kReadinessWaitMs);
}

// In a count list: the recorder's next reading is cut short, its initial
// information without the channel count and its status line without it, so
// the agent holds a count of 0 that no reply named.
constexpr int kCutReading = -1;

// The reading cut short; true once the agent read it and the status line
// was asked again a cycle later, the count it holds named all along (details
// that name none leave it as it was).
bool readingCutShort(LiveWindowFixture& f)
{
    const QByteArray statusLine("/cgi-bin/z_status.cgi");
    const qsizetype asked = f.sim.requests(statusLine).size();
    recsim::Fault cut;
    cut.body = "server name=Sim\nversion=1\n";
    cut.times = 1;
    f.sim.addFault(recsim::Endpoint::GetInitInfo, cut);
    // Its status line without the count's digits (the credential check's
    // request to it answers as before).
    recsim::Fault countless;
    countless.body = "x\n";
    countless.times = 2;
    f.sim.addFault(recsim::Endpoint::ZStatus, countless);
    f.sim.pushNotify("2\n");
    KeloAgent* agent = f.window->sessionAgent();
    return QTest::qWaitFor([&] { return f.sim.requests(statusLine).size() >= asked + 3; }, kReadinessWaitMs)
        && agent->channelCountRead() && agent->channelCount() == kLoginChannels;
}

// Status events (nothing changed) posted to the live window every few
// milliseconds while it exists: the login serves them in its waits, before
// its streams have their connections and channels.
class StatusEventFlood {
public:
    StatusEventFlood()
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [] {
            if (!mainWin || !mainWin->sessionAgent())
                return;
            auto* event = new MyServerStatusUpdateEvent;
            event->sender = mainWin->sessionAgent();
            QCoreApplication::postEvent(mainWin, event);
        });
        m_timer.start();
    }
    void stop() { m_timer.stop(); }

private:
    QTimer m_timer;
};

QList<int> distinct(QList<int> channels)
{
    std::sort(channels.begin(), channels.end());
    channels.erase(std::unique(channels.begin(), channels.end()), channels.end());
    return channels;
}

}  // namespace

class TestLiveChannelCount : public QObject {
    Q_OBJECT
private slots:
    void channelsFollowTheRecordersCount_data();
    void channelsFollowTheRecordersCount();
    void filterLeavesOutDroppedChannels();
    void sessionTakesChannelsTheLoginCouldNotCount_data();
    void sessionTakesChannelsTheLoginCouldNotCount();
    void oneReplyWithoutChannelsStopsNothing_data();
    void oneReplyWithoutChannelsStopsNothing();
};

void TestLiveChannelCount::channelsFollowTheRecordersCount_data()
{
    QTest::addColumn<QList<int>>("counts");
    QTest::addColumn<QByteArray>("line");
    // After the checks: a logout and a new login, which shows every channel
    // the recorder has then (0: none).
    QTest::addColumn<int>("nextLogin");
    // "2": the recorder's details are read again; "1": only its status line,
    // whose digit runs carry the count.
    QTest::newRow("16 to 4") << QList<int>{4} << QByteArray("2\n") << 0;
    QTest::newRow("16 to 4, status line") << QList<int>{4} << QByteArray("1\n") << 0;
    QTest::newRow("16 to 0") << QList<int>{0} << QByteArray("2\n") << 0;
    QTest::newRow("16 to 32") << QList<int>{32} << QByteArray("2\n") << 0;
    QTest::newRow("16 to 4 to 32") << QList<int>{4, 32} << QByteArray("2\n") << 32;
    QTest::newRow("16 to 0 to 16") << QList<int>{0, 16} << QByteArray("2\n") << 0;
    QTest::newRow("reading cut short, then 16 to 4") << QList<int>{kCutReading, 4} << QByteArray("2\n") << 0;
}

void TestLiveChannelCount::channelsFollowTheRecordersCount()
{
    QFETCH(QList<int>, counts);
    QFETCH(QByteArray, line);
    QFETCH(int, nextLogin);
    LiveWindowFixture f(kLoginChannels);
    StreamTimers streamTimers;
    streamTimers.liveErrorHeaderReplayMs = 400;
    streamTimers.liveRetryMs = 400;
    setStreamTimersForTest(streamTimers);
    // Status events come while the login sets up the streams: every
    // stream still asks for its video.
    StatusEventFlood flood;
    QVERIFY(f.login());
    flood.stop();
    QVERIFY(f.everyTileShowsPictures(kLoginChannels, kReadinessWaitMs));

    // Each count in turn: the channels it leaves out stop.
    for (int count : counts) {
        if (count == kCutReading) {
            // An unnamed count is no recorder without channels.
            QVERIFY(readingCutShort(f));
            QVERIFY(f.tilesKeepDrawing(kLoginChannels, 3, kReadinessWaitMs));
            QVERIFY(!f.page.log->text().contains("is gone"));
            QCOMPARE(f.window->presentChannels(), kLoginChannels);
            continue;
        }
        QVERIFY(recorderNowHas(f, count, line));
        for (int i = std::min(count, kLoginChannels); i < kLoginChannels; ++i)
            QTRY_COMPARE_WITH_TIMEOUT(f.window->streamOfChannel(i)->getConnectionStatus(),
                                      int(QBaseStream::NotConfigured), kReadinessWaitMs);
    }
    const int present = std::min(counts.last(), kLoginChannels);

    // Tiles: the channels left keep their video; the others show the state
    // of a channel without configuration, never a connection under way.
    QVERIFY(f.tilesKeepDrawing(present, 3, kReadinessWaitMs));
    for (int i = present; i < kLoginChannels; ++i) {
        QTRY_COMPARE_WITH_TIMEOUT(f.window->streamOfChannel(i)->getConnectionStatus(), int(QBaseStream::NotConfigured),
                                  kReadinessWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(statusBackground(f.tile(i)), TileColours::statusIdle(), kReadinessWaitMs);
        QVERIFY(!f.tile(i)->hasTitleDetails());
    }

    // The tree: the login's 16 rows, the channels left by name, the others
    // as channels without settings (no row without a text, none without
    // permission).
    QTRY_VERIFY_WITH_TIMEOUT(
        liveTreeRows(f.window).value(kLoginChannels - 1).text
            == (present == kLoginChannels ? QStringLiteral("Camera 16") : QStringLiteral("16. No Settings")),
        kReadinessWaitMs);
    const QList<TreeRow> rows = liveTreeRows(f.window);
    QCOMPARE(rows.size(), kLoginChannels);
    for (int k = 0; k < kLoginChannels; ++k) {
        const QString expected =
            k < present ? QStringLiteral("Camera %1").arg(k + 1) : QStringLiteral("%1. No Settings").arg(k + 1);
        QCOMPARE(rows[k].text, expected);
        QVERIFY(!rows[k].hidden);
    }

    // The request log: video of the channels left only.
    f.sim.clearRequestLog();
    QTest::qWait(kQuietWindowMs);
    const QList<int> asked = distinct(livewindow::streamChannels(f.sim));
    const int highest = asked.isEmpty() ? -1 : asked.last();
    QVERIFY2(highest < present,
             qPrintable(QStringLiteral("video asked for channel %1 of %2").arg(highest).arg(present)));
    // The session keeps the login's channels; a channel added waits for the
    // next login.
    QCOMPARE(f.window->nTotalChannel, kLoginChannels);
    QCOMPARE(f.window->presentChannels(), present);
    if (nextLogin == 0)
        return;
    emit hPanel->controlHPanelButtonReleased(LogoutButton, false, false);
    QTRY_VERIFY_WITH_TIMEOUT(f.page.page->isVisible(), kReadinessWaitMs);
    QVERIFY(f.login());
    QCOMPARE(f.window->nTotalChannel, nextLogin);
    QCOMPARE(f.window->presentChannels(), nextLogin);
    QTRY_COMPARE_WITH_TIMEOUT(liveTreeRows(f.window).size(), nextLogin, kReadinessWaitMs);
    QCOMPARE(liveTreeRows(f.window).last().text, QStringLiteral("Camera %1").arg(nextLogin));
    QVERIFY(f.everyTileShowsPictures(kLoginChannels, kReadinessWaitMs));
}

// With the filter that leaves out channels without configuration, the
// channels dropped leave the layout and the tree, and come back with the
// channels.
void TestLiveChannelCount::filterLeavesOutDroppedChannels()
{
    constexpr int kLeft = 4;
    LiveWindowFixture f(kLoginChannels);
    QVERIFY(f.login());
    f.window->setDisplayEnabled(true, false, true);
    QVERIFY(f.everyTileShowsPictures(kLoginChannels, kReadinessWaitMs));

    QVERIFY(recorderNowHas(f, kLeft, "2\n"));
    QTRY_COMPARE_WITH_TIMEOUT(f.window->nNowChannelCount, kLeft, kReadinessWaitMs);
    const QList<int> shown = livewindow::tileChannels(f.window);
    for (int i = 0; i < kLoginChannels; ++i)
        QCOMPARE(shown[i], i < kLeft ? i : -1);
    QTRY_VERIFY_WITH_TIMEOUT(liveTreeRows(f.window).value(kLeft).hidden, kReadinessWaitMs);
    const QList<TreeRow> rows = liveTreeRows(f.window);
    for (int k = 0; k < kLoginChannels; ++k)
        QCOMPARE(rows[k].hidden, k >= kLeft);

    QVERIFY(recorderNowHas(f, kLoginChannels, "2\n"));
    QTRY_COMPARE_WITH_TIMEOUT(f.window->nNowChannelCount, kLoginChannels, kReadinessWaitMs);
    QVERIFY(f.everyTileShowsPictures(kLoginChannels, kReadinessWaitMs));
    QTRY_VERIFY_WITH_TIMEOUT(!liveTreeRows(f.window).value(kLoginChannels - 1).hidden, kReadinessWaitMs);
}

void TestLiveChannelCount::sessionTakesChannelsTheLoginCouldNotCount_data()
{
    // The recorder's details refused for the first asks (a recorder still
    // starting), and the count of its status line during the login (-1:
    // its 16); afterwards it answers with its 16 everywhere.
    QTest::addColumn<int>("detailsRefused");
    QTest::addColumn<int>("statusCount");
    QTest::newRow("details refused at the login") << 3 << -1;
    QTest::newRow("details refused past the login") << 6 << -1;
    QTest::newRow("details 16, status 4") << 0 << 4;
    QTest::newRow("details 16, status 0") << 0 << 0;
}

void TestLiveChannelCount::sessionTakesChannelsTheLoginCouldNotCount()
{
    QFETCH(int, detailsRefused);
    QFETCH(int, statusCount);
    LiveWindowFixture f(kLoginChannels);
    if (detailsRefused > 0) {
        recsim::Fault refused;
        refused.status = 503;
        refused.times = detailsRefused;
        f.sim.addFault(recsim::Endpoint::GetInitInfo, refused);
    }
    if (statusCount >= 0)
        f.sim.setStatusCountOverride(statusCount);
    QVERIFY(f.login());
    QElapsedTimer sinceAnswer;
    sinceAnswer.start();
    if (statusCount >= 0) {
        f.sim.setStatusCountOverride(-1);
        f.sim.pushNotify("1\n");
    }

    // Every camera moves and has its row, named, in the same session.
    QVERIFY(f.everyTileShowsPictures(kLoginChannels, kChannelsTakenWithinMs));
    QTRY_VERIFY_WITH_TIMEOUT(liveTreeRows(f.window).size() == kLoginChannels
                                 && liveTreeRows(f.window).last().text == QStringLiteral("Camera 16"),
                             kChannelsTakenWithinMs);
    QVERIFY2(sinceAnswer.elapsed() <= kChannelsTakenWithinMs, qPrintable(QString::number(sinceAnswer.elapsed())));
    const QList<TreeRow> rows = liveTreeRows(f.window);
    for (int k = 0; k < kLoginChannels; ++k)
        QCOMPARE(rows[k].text, QStringLiteral("Camera %1").arg(k + 1));
    QCOMPARE(f.window->nTotalChannel, kLoginChannels);
    QCOMPARE(f.window->presentChannels(), kLoginChannels);
    QCOMPARE(distinct(livewindow::tileChannels(f.window)).size(), kLoginChannels);
    QVERIFY(f.tilesKeepDrawing(kLoginChannels, 3, kReadinessWaitMs));
}

// The status line names no channel once, then its 16 again: no stream
// stops, no tile or row shows the channels gone. The window sees the reply
// of none (in the event of its reading, or in one it serves while that
// reading still runs) before the check.
void TestLiveChannelCount::oneReplyWithoutChannelsStopsNothing_data()
{
    QTest::addColumn<bool>("eventWithinTheReading");
    QTest::newRow("event at the reading's end") << false;
    QTest::newRow("event within the reading") << true;
}

void TestLiveChannelCount::oneReplyWithoutChannelsStopsNothing()
{
    QFETCH(bool, eventWithinTheReading);
    LiveWindowFixture f(kLoginChannels);
    QVERIFY(f.login());
    QVERIFY(f.everyTileShowsPictures(kLoginChannels, kReadinessWaitMs));
    KeloAgent* agent = f.window->sessionAgent();
    // The reading's last query, after the status line, is held until the
    // test lets it go.
    recsim::Fault held;
    held.holdReply = true;
    held.times = 1;
    if (eventWithinTheReading)
        f.sim.addFault(recsim::Endpoint::MultiStreamInfo, held);
    // A reading asks the status line twice: the credential check, then the
    // status itself.
    f.sim.setStatusCountOverride(0, 2);
    f.sim.pushNotify("1\n");
    if (eventWithinTheReading) {
        // The reading waits on its last query, its status line read: the
        // event is served inside it.
        QVERIFY(QTest::qWaitFor([&] { return f.sim.heldReplyCount() == 1; }, kReadinessWaitMs));
        QCOMPARE(agent->channelCount(), 0);
        auto* event = new MyServerStatusUpdateEvent;
        event->sender = agent;
        QCoreApplication::postEvent(f.window, event);
        QCoreApplication::sendPostedEvents(f.window);
        QCOMPARE(f.sim.heldReplyCount(), 1);
        f.sim.releaseHeldReplies();
    }
    QTRY_VERIFY_WITH_TIMEOUT(f.page.log->text().contains("the recorder names no channel; waiting"), kReadinessWaitMs);
    // The next reading names the 16 again; the event of the one before it
    // was posted by then, and is served here.
    QVERIFY(QTest::qWaitFor([&] { return agent->channelCount() == kLoginChannels; }, kReadinessWaitMs));
    QCoreApplication::sendPostedEvents(f.window);

    QVERIFY(!f.page.log->text().contains("is gone"));
    QCOMPARE(f.window->presentChannels(), kLoginChannels);
    QVERIFY(f.tilesKeepDrawing(kLoginChannels, 3, kReadinessWaitMs));
    QCOMPARE(liveTreeRows(f.window).last().text, QStringLiteral("Camera 16"));
}

QTEST_MAIN(TestLiveChannelCount)
#include "test_live_channel_count.moc"
