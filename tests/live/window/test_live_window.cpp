// The live window against the recorder simulator, logged in through the
// login page: the streams it opens and the pictures its tiles show, the
// video area with and without the panels and in full screen, the recorder's
// status events (camera changes, changed stream lists, changed credentials,
// a new web port), repaint pacing, the switch to playback and back, the
// logout and what arrives after it, a logout that arrives while the login
// is still waiting for its streams, and a recorder without channels.
#include "LiveWindowFixture.h"

#include "core/SessionGlobals.h"
#include "live/events/QEventSequenceNum.h"
#include "live/panels/Ui_QMonitorHPanelClass.h"
#include "media/stream/MediaServices.h"
#include "playback/window/PlaybackWin.h"
#include "recorder/MyServerStatusUpdateEvent.h"
#include "tests/support/ScreenTimers.h"
#include "tests/support/TimerBounds.h"
#include "widgets/boxes/QAboutDialog.h"
#include "widgets/panel/QPanelButton_V2.h"

#include <QBackingStore>
#include <QCoreApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QScreen>
#include <QtTest>

#include <algorithm>
#include <functional>

using livewindow::LiveWindowFixture;

namespace {

constexpr int kChannels = 16;

// The live window's paint events that cover the video area's top-left point
// (the ones that draw the tiles).
class VideoAreaPaintCounter : public QObject {
public:
    explicit VideoAreaPaintCounter(MainWin* window) : m_window(window) { window->installEventFilter(this); }
    int count() const { return m_count; }
    void reset() { m_count = 0; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_window && event->type() == QEvent::Paint) {
            const QRect rect = static_cast<QPaintEvent*>(event)->rect();
            if (rect.contains(QPoint(m_window->videoPanelX(), m_window->videoPanelY())))
                ++m_count;
        }
        return false;
    }

private:
    MainWin* m_window;
    int m_count = 0;
};

QRect tileRect(const QVideoWindow* tile)
{
    const QRect title = tile->titleRect();
    const QRect video = tile->videoRect();
    return QRect(title.topLeft(), QPoint(title.right(), video.bottom() + QVideoWindow::Margin));
}

int getstreamsFor(const recsim::RecorderSim& sim, int channel)
{
    return int(livewindow::streamChannels(sim).count(channel));
}

void sendButton(int index, bool clicked = false) { emit hPanel->controlHPanelButtonReleased(index, clicked, false); }

}  // namespace

class TestLiveWindow : public QObject {
    Q_OBJECT
private slots:
    void loginOpensOneStreamPerChannelAndShowsPictures();
    void agentThatNeverConnectsFailsTheLogin();
    void onlyPermittedChannelsAreStreamed();
    void videoAreaFollowsPanelsAndFullScreen_data();
    void videoAreaFollowsPanelsAndFullScreen();
    void refusedFullScreenChangesNothing();
    void cameraChangeReconnectsItsChannel();
    void changedStreamListChoosesTheNewStream();
    void changedCredentialsEndTheSession();
    void newWebPortRetargetsEveryStream();
    void repaintsArePaced();
    void repaintWithoutBackgroundPaintsEveryPixel_data();
    void repaintWithoutBackgroundPaintsEveryPixel();
    void alarmedTilesBlink();
    void playbackRoundTripKeepsLayoutAndSelection();
    void eventsAfterLogoutAreIgnored();
    void logoutWhileTheLoginWaits();
    void recorderWithoutChannels();
};

void TestLiveWindow::loginOpensOneStreamPerChannelAndShowsPictures()
{
    LiveWindowFixture f(kChannels);
    QVERIFY(f.login());
    QVERIFY(!f.page.page->isVisible());
    QVERIFY(f.page.log->text().contains("KeloAgent::run() ok\n"));
    QVERIFY(f.page.log->text().contains("MainWin::init--Total 16 channel\n"));
    // The key filters' refusals while the windows are built are log lines
    // of their own.
    const QString log = QString::fromLatin1(f.page.log->text());
    const qsizetype refusals = log.count(QStringLiteral("Unable to find hash Key with given QtKeyval "));
    QVERIFY(refusals > 0);
    QCOMPARE(log.count(QRegularExpression(QStringLiteral("Unable to find hash Key with given QtKeyval -?\\d+\n"))),
             refusals);

    // Every tile of the 16-tile layout shows its channel's pictures.
    QVERIFY(f.everyTileShowsPictures(kChannels));
    for (int i = 0; i < kChannels; ++i) {
        QBaseStream* stream = f.tileStream(i);
        QCOMPARE(stream->channelId(), i);
        QVERIFY(stream->isEnabled());
        // The title shows the recorder's channel name.
        QCOMPARE(QByteArray(stream->getChannelName()), "Camera " + QByteArray::number(i + 1));
        const QImage canvas = f.tile(i)->canvasCopy();
        const QRect video = f.tile(i)->videoRect().translated(-f.tile(i)->titleRect().topLeft());
        const QImage picture = canvas.copy(video.adjusted(4, 4, -4, -4));
        bool lit = false;
        for (int y = 0; y < picture.height() && !lit; y += 7)
            for (int x = 0; x < picture.width() && !lit; x += 7)
                lit = qGray(picture.pixel(x, y)) > 40;
        QVERIFY2(lit, qPrintable(QString("tile %1 shows no picture").arg(i)));
    }

    // One live request per channel, the notification connection held open.
    QTest::qWait(1500);
    QList<int> channels = livewindow::streamChannels(f.sim);
    std::sort(channels.begin(), channels.end());
    QList<int> expected;
    for (int ch = 0; ch < kChannels; ++ch)
        expected << ch;
    QCOMPARE(channels, expected);
    QCOMPARE(f.sim.notifyConnectionCount(), 1);
    QCOMPARE(f.sim.requests("/cgi-bin/notify.cgi").size(), 1);
    QVERIFY(MediaServices::channelNames() != nullptr);
}

// A recorder that never opens the agent's notification connection: the
// wait ends after its tests, the agent is removed and the login fails.
void TestLiveWindow::agentThatNeverConnectsFailsTheLogin()
{
    LiveWindowFixture f(4);
    MainWinTimers timers;
    timers.agentWaitTests = 50;
    setMainWinTimersForTest(timers);
    recsim::Fault refused;
    refused.status = 500;
    f.sim.addFault(recsim::Endpoint::Notify, refused);
    QVERIFY(!f.login());
    QCOMPARE(f.page.answerer->messages, QStringList{"Connection failed. Please try again."});
    const QByteArray log = f.page.log->text();
    QCOMPARE(log.count("Something wrong for while loop (mainwin.cpp, "), 2);
    QCOMPARE(log.count("quit while loop 50 (mainwin.cpp, "), 2);
    QVERIFY(log.contains("delete masterAgent ok\n"));
    QVERIFY(log.contains("on_pushBtn_Ok_clicked--mainWin init failed\n"));
    QVERIFY(!log.contains("KeloAgent::run() ok\n"));
    QVERIFY(mainWin == nullptr || (!mainWin->isVisible() && mainWin->masterAgent == nullptr));
    QVERIFY(f.page.page->isVisible());
    QVERIFY(f.sim.requests("/cgi-bin/getstream.cgi").isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(f.sim.openConnectionCount(), 0, 5000);
}

// Channels without the live-view right get no live request and show no
// picture; the others stream as usual.
void TestLiveWindow::onlyPermittedChannelsAreStreamed()
{
    constexpr int kChannelCount = 8;
    LiveWindowFixture f(kChannelCount);
    recsim::Rights rights = f.sim.rights();
    rights.monitor = "11011110";
    f.sim.setRights(rights);
    QVERIFY(f.login());
    QVERIFY(QTest::qWaitFor([&] { return f.sim.requests("/cgi-bin/getstream.cgi").size() >= 6; }, 10000));
    QTest::qWait(1000);
    QList<int> channels = livewindow::streamChannels(f.sim);
    std::sort(channels.begin(), channels.end());
    QCOMPARE(channels, (QList<int>{0, 1, 3, 4, 5, 6}));
    for (int denied : {2, 7}) {
        QVERIFY(f.tileStream(denied) != nullptr);
        QCOMPARE(f.tileStream(denied)->framesDrawn.load(), 0);
    }
}

// The bar's buttons move the panels; the tiles follow the video area.
// Rows: the buttons released in turn and the area and tile that follow.
void TestLiveWindow::videoAreaFollowsPanelsAndFullScreen_data()
{
    QTest::addColumn<QList<int>>("buttons");  // -1: the context menu's full screen entry
    QTest::addColumn<QRect>("area");          // origin and tile area
    QTest::addColumn<QSize>("tile");
    QTest::addColumn<bool>("sidePanel");
    QTest::addColumn<bool>("bar");
    QTest::newRow("after login") << QList<int>{} << QRect(309, 54, 1608, 1024) << QSize(402, 256) << true << true;
    QTest::newRow("side panel hidden") << QList<int>{3} << QRect(2, 54, 1916, 1024) << QSize(479, 256) << false << true;
    QTest::newRow("side panel back") << QList<int>{3, 3} << QRect(309, 54, 1608, 1024) << QSize(402, 256) << true
                                     << true;
    QTest::newRow("full screen") << QList<int>{4} << QRect(2, 1, 1916, 1076) << QSize(479, 269) << false << false;
    QTest::newRow("full screen and back from the menu")
        << QList<int>{4, -1} << QRect(309, 54, 1608, 1024) << QSize(402, 256) << true << true;
    QTest::newRow("a press does nothing")
        << QList<int>{103} << QRect(309, 54, 1608, 1024) << QSize(402, 256) << true << true;
}

void TestLiveWindow::videoAreaFollowsPanelsAndFullScreen()
{
    QFETCH(QList<int>, buttons);
    QFETCH(QRect, area);
    QFETCH(QSize, tile);
    QFETCH(bool, sidePanel);
    QFETCH(bool, bar);

    LiveWindowFixture f(kChannels);
    QVERIFY(f.login());
    MainWin* w = f.window;
    QCOMPARE(w->geometry(), QRect(0, 0, 1920, 1080));
    QCOMPARE(w->vPanel->geometry(), QRect(0, 53, 307, 1027));
    for (int button : buttons) {
        if (button == -1)
            w->keepFullScreen();
        else if (button > 100)
            sendButton(button - 100, true);
        else
            sendButton(button);
    }
    QCOMPARE(QRect(w->videoPanelX(), w->videoPanelY(), w->videoPanelWidth(), w->videoPanelHeight()), area);
    QCOMPARE(w->vPanel->isVisible(), sidePanel);
    QCOMPARE(hPanel->isVisible(), bar);
    for (int i = 0; i < kChannels; ++i) {
        const QPoint at(area.x() + (i % 4) * tile.width(), area.y() + (i / 4) * tile.height());
        QCOMPARE(tileRect(f.tile(i)), QRect(at, tile));
    }
}

// A bar dialog that is open keeps the panels: the flag, the panels and the
// tiles stay as they were.
void TestLiveWindow::refusedFullScreenChangesNothing()
{
    LiveWindowFixture f(4);
    QVERIFY(f.login());
    MainWin* w = f.window;
    const QRect before = tileRect(f.tile(0));
    QTest::mouseClick(hPanel->form()->button(AboutButton), Qt::LeftButton);
    QVERIFY(hPanel->aboutDialog()->isVisible());
    sendButton(4);
    QVERIFY(!w->bFullScreen);
    w->keepFullScreen();
    QVERIFY(!w->bFullScreen);
    QVERIFY(hPanel->isVisible() && w->vPanel->isVisible());
    QCOMPARE(tileRect(f.tile(0)), before);
    emit hPanel->aboutDialog()->dialogClosed(true);
    QVERIFY(hPanel->aboutDialog()->isHidden());
    sendButton(4);
    QVERIFY(w->bFullScreen);
    QVERIFY(!hPanel->isVisible());
}

// A camera that drops out of the recorder's configuration and comes back
// ("2" lines): the window reconnects that channel alone, and its tile
// brings the stream's state in line so the retry opens the stream again.
void TestLiveWindow::cameraChangeReconnectsItsChannel()
{
    constexpr int kChannel = 5;
    LiveWindowFixture f(8);
    StreamTimers streamTimers;
    streamTimers.liveRetryMs = 500;
    setStreamTimersForTest(streamTimers);
    QVERIFY(f.login());
    QVERIFY(f.everyTileShowsPictures(4));
    QTRY_COMPARE_WITH_TIMEOUT(f.sim.requests("/cgi-bin/getstream.cgi").size(), 8, 10000);

    f.sim.updateChannel(kChannel, [](recsim::ChannelState& state) { state.recordingStatus = 1; });
    f.sim.pushNotify("2\n");
    QTRY_VERIFY_WITH_TIMEOUT(f.page.log->text().contains("camera status for channel 5 changed\n"), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(f.tileStream(kChannel)->connectionStatus(), int(QBaseStream::NotConfigured), 5000);
    QTest::qWait(1500);
    QCOMPARE(getstreamsFor(f.sim, kChannel), 1);

    f.sim.updateChannel(kChannel, [](recsim::ChannelState& state) { state.recordingStatus = 0; });
    f.sim.pushNotify("2\n");
    QTRY_COMPARE_WITH_TIMEOUT(getstreamsFor(f.sim, kChannel), 2, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(f.tileStream(kChannel)->connectionStatus(), int(QBaseStream::Connected), 10000);
    QCOMPARE(f.page.log->count("camera status for channel 5 changed\n"), 2);
    // No other channel was reconnected.
    for (int ch = 0; ch < 8; ++ch) {
        if (ch != kChannel)
            QCOMPARE(getstreamsFor(f.sim, ch), 1);
    }
}

// A channel whose state and offered streams changed ("1" line): its tile
// chooses again and the window asks for the new stream id.
void TestLiveWindow::changedStreamListChoosesTheNewStream()
{
    constexpr int kChannel = 3;
    LiveWindowFixture f(4);
    QVERIFY(f.login());
    QTRY_COMPARE_WITH_TIMEOUT(f.sim.requests("/cgi-bin/getstream.cgi").size(), 4, 10000);

    recsim::StreamInfo info;
    info.id = 7;
    info.resolution = 2;
    f.sim.setStreams(kChannel, {info});
    f.sim.setChannelName(kChannel, "Loading bay");
    f.sim.pushNotify("1\n");
    const QByteArray wanted = "/cgi-bin/getstream.cgi?ch=3&stream_id=7";
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            for (const recsim::LoggedRequest& request : f.sim.requests("/cgi-bin/getstream.cgi"))
                if (request.target == wanted)
                    return true;
            return false;
        }(),
        10000);
    QCOMPARE(QByteArray(f.tileStream(kChannel)->getChannelName()), QByteArray("Loading bay"));
    QTRY_VERIFY_WITH_TIMEOUT(f.tileStream(kChannel)->framesDrawn.load() > 0, 10000);
}

// The recorder no longer takes the session's credentials ("1" line): the
// session ends, the login page is back, and nothing stays connected.
void TestLiveWindow::changedCredentialsEndTheSession()
{
    LiveWindowFixture f(4);
    QVERIFY(f.login());
    QVERIFY(f.everyTileShowsPictures(4));
    f.sim.setCredentials(simfixture::kUser, "changed-pw");
    f.sim.pushNotify("1\n");
    QTRY_VERIFY_WITH_TIMEOUT(f.page.page->isVisible(), 10000);
    QVERIFY(f.page.log->text().contains("MainWin::customEvent--doLogout\n"));
    QCOMPARE(szLoginUser[0], '\0');
    QCOMPARE(szLoginPass[0], '\0');
    QVERIFY(f.window.isNull() || !f.window->isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(f.sim.notifyConnectionCount(), 0, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(f.sim.openConnectionCount(), 0, 5000);
    QVERIFY(QGuiApplication::overrideCursor() == nullptr);
}

// The session's web port changes: the agent reports it and the window
// re-targets every live stream and the playback screen.
void TestLiveWindow::newWebPortRetargetsEveryStream()
{
    LiveWindowFixture f(4);
    recsim::RecorderSim other;
    QVERIFY(simfixture::startSim(other, 4));
    livewindow::useSmallStreams(other, 4);
    QVERIFY(f.login());
    QTRY_COMPARE_WITH_TIMEOUT(f.sim.requests("/cgi-bin/getstream.cgi").size(), 4, 10000);

    szNvrPort = other.port();
    QTRY_COMPARE_WITH_TIMEOUT(other.requests("/cgi-bin/getstream.cgi").size(), 4, 15000);
    QVERIFY(f.page.log->text().contains("server http port change to " + QByteArray::number(other.port()) + "\n"));
    QCOMPARE(szNvrPort.load(), int(other.port()));
    QCOMPARE(playbackWin->sessionPort(), int(other.port()));
    QVERIFY(f.everyTileShowsPictures(4));
}

// 16 channels at 30 pictures a second: a tick of the repaint timer repaints
// the area once when a tile has a new picture; with the pictures stopped,
// on every kIdleRepaintTicks-th tick only. The ticks are the test's: once
// the pictures show, the timer is started again at a length that never
// runs out.
void TestLiveWindow::repaintsArePaced()
{
    LiveWindowFixture f(kChannels);
    QVERIFY(f.login());
    QVERIFY(f.everyTileShowsPictures(kChannels));
    MainWinTimers timers = mainWinTimers();
    timers.repaintMs = kNeverExpiresMs;
    setMainWinTimersForTest(timers);
    QTimer* tick = f.window->repaintTimer;
    QVERIFY(QTest::qWaitFor([&] { return tick->interval() == kNeverExpiresMs; }, 10000));
    const auto anyNewPicture = [&] {
        for (int i = 0; i < kChannels; ++i) {
            if (f.tile(i)->hasNewFrame())
                return true;
        }
        return false;
    };
    VideoAreaPaintCounter counter(f.window);
    for (int ticks = 0; ticks < 5; ++ticks) {
        QVERIFY(QTest::qWaitFor(anyNewPicture, 10000));
        counter.reset();
        QVERIFY(expireNow(tick));
        QCOMPARE(counter.count(), 1);
    }

    // Stopped: the ticks that find no new picture repaint on every
    // kIdleRepaintTicks-th of them. Pictures decoded before the stall may
    // still come; their ticks repaint and count no idle tick.
    recsim::StreamFault stall;
    stall.stall = true;
    f.sim.setStreamFault(-1, stall);
    QList<int> idlePaintsAt;  // the idle tick, counted from the stall, of each repaint
    int idleTicks = 0;
    for (int ticks = 0; ticks < 200 && idlePaintsAt.size() < 3; ++ticks) {
        QTest::qWait(5);
        const bool fresh = anyNewPicture();
        counter.reset();
        QVERIFY(expireNow(tick));
        if (fresh) {
            QCOMPARE(counter.count(), 1);
            continue;
        }
        ++idleTicks;
        QVERIFY(counter.count() <= 1);
        if (counter.count() == 1)
            idlePaintsAt << idleTicks;
    }
    QCOMPARE(idlePaintsAt.size(), 3);
    QCOMPARE(idlePaintsAt[1] - idlePaintsAt[0], MainWinCounts::kIdleRepaintTicks);
    QCOMPARE(idlePaintsAt[2] - idlePaintsAt[1], MainWinCounts::kIdleRepaintTicks);
}

void TestLiveWindow::repaintWithoutBackgroundPaintsEveryPixel_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("tiles");
    QTest::addColumn<bool>("sidePanel");
    QTest::newRow("16 tiles") << kSixteenTileLayout << 16 << true;
    QTest::newRow("16 tiles, side panel hidden") << kSixteenTileLayout << 16 << false;
    QTest::newRow("one tile") << 0 << 1 << true;
    QTest::newRow("10 tiles, two large") << 5 << 10 << true;
}

// The paced repaint leaves the window's background unfilled when the tiles
// and margins cover its rectangle: every pixel of a backing store painted
// magenta beforehand is painted over (nothing stale shows through).
void TestLiveWindow::repaintWithoutBackgroundPaintsEveryPixel()
{
    QFETCH(int, layout);
    QFETCH(int, tiles);
    QFETCH(bool, sidePanel);
    LiveWindowFixture f(kChannels, true, layout);
    QVERIFY(f.login());
    if (!sidePanel)
        sendButton(3);
    QVERIFY(f.everyTileShowsPictures(tiles));
    MainWin* w = f.window;
    const VideoArea area = w->videoArea();
    QVERIFY(w->paintCoversVideoArea(area));

    const QColor magenta(255, 0, 255);
    QWidget* top = w->window();
    const QRect onTop(w->mapTo(top, area.repaintRect.topLeft()), area.repaintRect.size());
    QBackingStore* store = top->backingStore();
    QVERIFY(store);
    store->beginPaint(QRegion(onTop));
    {
        QPainter painter(store->paintDevice());
        painter.fillRect(onTop, magenta);
    }
    store->endPaint();
    w->callRepaint();
    QVERIFY(!w->testAttribute(Qt::WA_OpaquePaintEvent));

    const QImage shown = top->screen()
                             ->grabWindow(top->winId(), onTop.x(), onTop.y(), onTop.width(), onTop.height())
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), onTop.size());
    int stale = 0;
    QPoint first;
    for (int y = 0; y < shown.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(shown.constScanLine(y));
        for (int x = 0; x < shown.width(); ++x) {
            if (qRgb(qRed(row[x]), qGreen(row[x]), qBlue(row[x])) == magenta.rgb() && stale++ == 0)
                first = QPoint(x, y);
        }
    }
    QVERIFY2(
        stale == 0,
        qPrintable(QStringLiteral("%1 stale pixels, the first at %2,%3").arg(stale).arg(first.x()).arg(first.y())));
}

// With the option on, a tile whose channel shows an alarm icon blinks its
// highlight frame at each expiry of the highlight timer (every 2 s: the
// slow tests measure it); other tiles do not.
void TestLiveWindow::alarmedTilesBlink()
{
    constexpr int kChannel = 2;
    LiveWindowFixture f(4);
    MainWinTimers timers;
    timers.highlightMs = kNeverExpiresMs;
    setMainWinTimersForTest(timers);
    QVERIFY(f.login());
    QVERIFY(f.everyTileShowsPictures(4));
    f.window->monitorSetting.bEventHighlight = true;
    f.sim.setStatusDigit(recsim::StatusRun::Trigger, kChannel, 1);
    f.sim.pushNotify("1\n");
    QTRY_VERIFY_WITH_TIMEOUT(f.window->highlightTimer->isActive(), kReadinessWaitMs);
    QCOMPARE(f.window->highlightTimer->interval(), kNeverExpiresMs);
    QVERIFY(f.tileStream(kChannel)->highlight);
    QVERIFY(!f.tile(kChannel)->isHighlightRed());
    // Each expiry turns the frame over; the timer runs on.
    QVERIFY(expireNow(f.window->highlightTimer));
    QVERIFY(f.tile(kChannel)->isHighlightRed());
    QVERIFY(expireNow(f.window->highlightTimer));
    QVERIFY(!f.tile(kChannel)->isHighlightRed());
    QVERIFY(f.window->highlightTimer->isActive());
    for (int i = 0; i < 4; ++i) {
        if (i != kChannel)
            QVERIFY(!f.tileStream(i)->highlight && !f.tile(i)->isHighlightRed());
    }
}

// Playback and back through the bar: the layout, its page and the
// selected tile stay, the tiles show the same channels, and the window
// repaints again.
void TestLiveWindow::playbackRoundTripKeepsLayoutAndSelection()
{
    LiveWindowFixture f(kChannels);
    QVERIFY(f.login());
    MainWin* w = f.window;
    sendButton(6);  // four tiles
    QCOMPARE(w->monitorSetting.nVideoWinLayout, 1);
    emit hPanel->controlPanelPageComboboxChanged(2);
    w->setSelected(0, false, true);
    w->setSelected(3, true, true);
    QCOMPARE(w->channelOfTile(2, 3), 11);
    QVERIFY(f.everyTileShowsPictures(4));

    sendButton(1);
    QCOMPARE(nCurrentMode.load(), 1);
    QVERIFY(!w->isVisible());
    QVERIFY(playbackWin->isVisible());
    QVERIFY(!w->repaintTimer->isActive());
    for (int ch = 8; ch < 12; ++ch)
        QVERIFY(!w->streamOfChannel(ch)->isEnabled());
    // The bar now serves the playback screen only.
    sendButton(3);
    QVERIFY(w->bShowVPanel);

    sendButton(0);
    QCOMPARE(nCurrentMode.load(), 0);
    QVERIFY(w->isVisible());
    QVERIFY(!playbackWin->isVisible());
    QVERIFY(w->repaintTimer->isActive());
    QCOMPARE(w->monitorSetting.nVideoWinLayout, 1);
    QCOMPARE(w->monitorSetting.nSelectedPage[1], 2);
    QCOMPARE(w->selectedTile(), 3);
    QVERIFY(f.tile(3)->isSelected());
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(f.tileStream(i)->channelId(), 8 + i);
        QVERIFY(f.tileStream(i)->isEnabled());
    }
    const int drawn = f.tileStream(3)->framesDrawn;
    QTRY_VERIFY_WITH_TIMEOUT(f.tileStream(3)->framesDrawn > drawn, 5000);
}

// After the bar's Logout the page is back; status events still queued or
// posted later change nothing.
void TestLiveWindow::eventsAfterLogoutAreIgnored()
{
    LiveWindowFixture f(4);
    QVERIFY(f.login());
    const int port = szNvrPort;
    sendButton(26);
    QVERIFY(f.page.page->isVisible());
    QVERIFY(!f.window->isVisible());
    QVERIFY(f.window->monitorStream.empty());
    QCOMPARE(f.window->masterAgent, nullptr);
    QTRY_COMPARE_WITH_TIMEOUT(f.sim.openConnectionCount(), 0, kReadinessWaitMs);

    auto* event = new MyServerStatusUpdateEvent;
    event->newWebPort = port + 1;
    event->cameraChanges[0] = 1;
    QCoreApplication::postEvent(f.window, event);
    auto* logout = new MyServerStatusUpdateEvent;
    logout->logout = 1;
    QCoreApplication::postEvent(f.window, logout);
    QCoreApplication::processEvents();
    QCOMPARE(szNvrPort.load(), port);
    QVERIFY(!f.page.log->text().contains("server http port change"));
    QCOMPARE(f.page.log->count("monitor doLogout end\n"), 1);
    QVERIFY(f.page.page->isVisible());
    // The page's clean-up (2 s after it is shown) removes the session
    // objects.
    QTRY_VERIFY_WITH_TIMEOUT(f.window.isNull() && mainWin == nullptr, kReadinessWaitMs);
}

// The recorder ends the session while the login still waits for its
// streams to take the address (their waits serve events): the login stops,
// the streams are retired, the page is back.
void TestLiveWindow::logoutWhileTheLoginWaits()
{
    LiveWindowFixture f(8);
    int result = -1;
    SessionSteps& steps = sessionSteps();
    steps.monitorLogin = [&result] {
        auto* event = new MyServerStatusUpdateEvent;
        event->logout = 1;
        QCoreApplication::postEvent(mainWin, event);
        result = mainWin->doMonitorLogin();
    };
    f.login();
    QCOMPARE(result, 0);
    QVERIFY(f.page.page->isVisible());
    QVERIFY(!f.window.isNull());
    QVERIFY(!f.window->isVisible());
    QVERIFY(f.window->monitorStream.empty());
    for (int i = 0; i < MainWin::kTileCount; ++i)
        QCOMPARE(f.tile(i)->stream(), nullptr);
    QVERIFY(!f.window->repaintTimer->isActive());
    QVERIFY(!f.window->checkGuestTimer->isActive());
    QVERIFY(!f.page.log->text().contains("doMonitorLogin----end\n"));
    // The ended session starts no event poller, which would ask the recorder
    // with the credentials the logout cleared.
    QVERIFY(!eventSeq || !eventSeq->isRunning());
    QTRY_COMPARE_WITH_TIMEOUT(f.sim.openConnectionCount(), 0, 5000);
}

// A recorder that reports no channel: the window comes up with empty
// tiles, repaints, and logs out.
void TestLiveWindow::recorderWithoutChannels()
{
    LiveWindowFixture f(0);
    QVERIFY(f.login());
    MainWin* w = f.window;
    QCOMPARE(w->nTotalChannel, 0);
    QVERIFY(w->monitorStream.empty());
    QCOMPARE(w->pageCount(), 0);
    for (int i = 0; i < kChannels; ++i)
        QCOMPARE(f.tileStream(i), nullptr);
    for (int button : {5, 7, 12, 15, 3, 3})
        sendButton(button);
    emit hPanel->controlPanelPageComboboxChanged(1);
    QTest::qWait(200);
    QVERIFY(f.sim.requests("/cgi-bin/getstream.cgi").isEmpty());
    sendButton(26);
    QVERIFY(f.page.page->isVisible());
}

QTEST_MAIN(TestLiveWindow)
#include "test_live_window.moc"
