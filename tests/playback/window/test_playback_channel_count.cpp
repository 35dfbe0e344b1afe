// The playback screen against the recorder simulator when the recorder's
// channel count changes while camera 16 plays (16 channels at the login):
// when the recorder drops the camera its session ends, the tile lets go of
// its last picture, the tree lists the camera without settings, and Play and
// Search refuse it with the window's message, asking the recorder nothing;
// the export refuses it with the same text. A camera the recorder keeps, or
// gets back, plays on. Search with no camera checked asks for no folder. A
// playback right taken away during a session ends it the same way.
#include "PlaybackWindowFixture.h"

#include "core/SessionGlobals.h"
#include "live/panels/HPanelButtons.h"
#include "playback/panels/PHPanelButtons.h"
#include "recorder/KeloAgent.h"
#include "tests/support/TimerBounds.h"
#include "video/TileColours.h"
#include "widgets/boxes/QMyMessageBox.h"
#include "widgets/panel/QPanelButton_V2.h"

#include <QLabel>
#include <QTest>

using namespace playbackwindow;

namespace {

constexpr int kLoginChannels = 16;
constexpr int kCamera16 = 15;
const QString kRefusal = QStringLiteral("No recording files were found.");

void releasePlay(PlaybackWin* window)
{
    emit window->bar()->controlPHPanelButtonReleased(PHPanelButton::Play, false, false);
}

// The tile's title bar as drawn now.
QImage titleBar(const QVideoWindow* tile)
{
    const QImage canvas = tile->canvasCopy();
    return canvas.copy(0, 0, canvas.width(), QVideoWindow::TitleBarRows);
}

QColor videoBackground(const QVideoWindow* tile)
{
    const QImage canvas = tile->canvasCopy();
    return canvas.isNull() ? QColor() : canvas.pixelColor(12, canvas.height() - 12);
}

// The window's message box shows the refusal; it is closed again.
bool refusalShownAndClosed(PlaybackWin* window)
{
    QMyMessageBox* box = window->warningBox();
    const QLabel* label = box->findChild<QLabel*>();
    const bool shown = box->isVisible() && (!label || label->text() == kRefusal);
    emit box->dialogClosed(true);
    return shown && !box->isVisible();
}

// The export's start on the camera and the range, as the export dialog
// asks for it; its result (-2: the dialog says no recordings were found).
int exportStart(PlaybackWin* window, int channel)
{
    int result = 1;
    window->doConvertSearch(channel, 0, QDate(2024, 5, 1), QTime(9, 0), QDate(2024, 5, 1), QTime(12, 0), 100, nullptr,
                            [&result](int done) { result = done; });
    if (!QTest::qWaitFor([&] { return result != 1; }, kReadinessWaitMs))
        return 1;
    return result;
}

// Camera 16's recording found and playing, its pictures drawn.
bool playCamera16(PlaybackWindowFixture& f)
{
    f.sim.addRecording(recording(kCamera16, "2024-05-01 10:00:00", "2024-05-01 10:59:59"));
    if (!f.enterPlayback())
        return false;
    f.checkCamera(kCamera16);
    f.setRange("09:00", "12:00");
    return f.search() && f.isPlaying()
        && QTest::qWaitFor([&] { return f.window->playbackStream()->framesDrawn.load() > 0; }, kReadinessWaitMs);
}

}  // namespace

class TestPlaybackChannelCount : public QObject {
    Q_OBJECT
private slots:
    void playbackFollowsTheRecordersCount_data();
    void playbackFollowsTheRecordersCount();
    void searchWithoutCameraAsksNothing();
    void playbackRightTakenEndsTheSession();
};

void TestPlaybackChannelCount::playbackFollowsTheRecordersCount_data()
{
    QTest::addColumn<QList<int>>("counts");
    // "2": the recorder's details and the rights are read again; "1": only
    // its status line, whose digit runs carry the count.
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("gone");
    // Camera 16 keeps its playback right: the rights are not read again, or
    // the recorder's empty rights are refused and the last ones stay.
    QTest::addColumn<bool>("rightKept");
    // After the checks the recorder has 16 channels again and the user logs
    // in anew: camera 16 plays in the new session.
    QTest::addColumn<bool>("nextLogin");
    QTest::newRow("16 to 4") << QList<int>{4} << QByteArray("2\n") << true << false << true;
    QTest::newRow("16 to 4, status line") << QList<int>{4} << QByteArray("1\n") << true << true << false;
    QTest::newRow("16 to 0") << QList<int>{0} << QByteArray("2\n") << true << true << false;
    QTest::newRow("16 to 32") << QList<int>{32} << QByteArray("2\n") << false << true << false;
    QTest::newRow("16 to 4 to 32") << QList<int>{4, 32} << QByteArray("2\n") << false << true << false;
}

void TestPlaybackChannelCount::playbackFollowsTheRecordersCount()
{
    QFETCH(QList<int>, counts);
    QFETCH(QByteArray, line);
    QFETCH(bool, gone);
    QFETCH(bool, rightKept);
    QFETCH(bool, nextLogin);
    PlaybackWindowFixture f(kLoginChannels);
    QVERIFY(playCamera16(f));
    const QImage playingTitle = titleBar(f.window->tile());

    bool dropped = false;
    for (int count : counts) {
        f.sim.setChannelCount(count);
        livewindow::useSmallStreams(f.sim, count);
        f.sim.pushNotify(line);
        QVERIFY(QTest::qWaitFor([&] { return mainWin->sessionAgent()->channelCount() == count; }, kReadinessWaitMs));
        if (count <= kCamera16) {
            dropped = true;
            // The session ends; the tile shows no picture and no longer the
            // camera's title.
            QTRY_COMPARE_WITH_TIMEOUT(f.window->getSelectedChannelPlayMode(), int(PlaybackWin::kPlayClosed),
                                      kReadinessWaitMs);
            QVERIFY(!f.window->playbackStream()->isEnabled());
            QTRY_COMPARE_WITH_TIMEOUT(videoBackground(f.window->tile()), TileColours::statusIdle(), kReadinessWaitMs);
            QVERIFY(titleBar(f.window->tile()) != playingTitle);
            // The session's close went to the recorder without a wait.
            QTRY_VERIFY_WITH_TIMEOUT(verbs(f.sim).contains("close"), kReadinessWaitMs);
        }
    }
    const QString row16 = gone ? QStringLiteral("16. No Settings") : QStringLiteral("Camera 16");
    QTRY_COMPARE_WITH_TIMEOUT(f.cameraItem(kCamera16)->text(0), row16, kReadinessWaitMs);
    QVERIFY(f.window->bar()->form().button(PHPanelButton::Play)->isEnabled());

    f.sim.clearRequestLog();
    if (gone) {
        // Play on the camera refuses it and asks nothing.
        releasePlay(f.window);
        QVERIFY(refusalShownAndClosed(f.window));
        QCOMPARE(f.window->getSelectedChannelPlayMode(), int(PlaybackWin::kPlayClosed));
        // So does Search while the camera can still be chosen; with its
        // right gone it cannot be chosen.
        QTreeWidgetItem* item = f.cameraItem(kCamera16);
        if (rightKept) {
            QCOMPARE(f.panel()->getCurrentChannelIndex(), kCamera16);
            QVERIFY(f.search());
            QVERIFY(refusalShownAndClosed(f.window));
            QCOMPARE(f.window->getSelectedChannelPlayMode(), int(PlaybackWin::kPlayClosed));
        } else {
            QVERIFY(!(item->flags() & Qt::ItemIsEnabled));
            QCOMPARE(item->checkState(0), Qt::Unchecked);
        }
        // The export refuses the camera with the same text.
        QCOMPARE(exportStart(f.window, kCamera16), -2);
        QTest::qWait(500);
        QCOMPARE(verbs(f.sim), QList<QByteArray>{});
        QCOMPARE(requestsTo(f.sim, recsim::Endpoint::RecFileList).size(), 0);
        if (!nextLogin)
            return;
        f.sim.setChannelCount(kLoginChannels);
        livewindow::useSmallStreams(f.sim, kLoginChannels);
        sendBarButton(LogoutButton);
        QTRY_VERIFY_WITH_TIMEOUT(f.live.page.page->isVisible(), kReadinessWaitMs);
        QVERIFY(f.enterPlayback());
        f.checkCamera(kCamera16);
        f.setRange("09:00", "12:00");
        QVERIFY(f.search());
        QVERIFY(f.isPlaying());
        QVERIFY(!f.window->warningBox()->isVisible());
        return;
    }
    if (dropped) {
        // Back within the login's channels: Play opens the range again.
        releasePlay(f.window);
        QVERIFY(verbs(f.sim).contains("open"));
        QVERIFY(f.isPlaying());
        QVERIFY(!f.window->warningBox()->isVisible());
    }
    QCOMPARE(f.window->getSelectedChannelPlayMode(), int(PlaybackWin::kPlayPlaying));
    const int drawn = f.window->playbackStream()->framesDrawn.load();
    QTRY_VERIFY_WITH_TIMEOUT(f.window->playbackStream()->framesDrawn.load() > drawn, kReadinessWaitMs);
}

// No camera checked (the screen just shown): Search and the export list no
// folder (no channel 0 and no channel "4294967296") and say so.
void TestPlaybackChannelCount::searchWithoutCameraAsksNothing()
{
    PlaybackWindowFixture f(kLoginChannels);
    f.sim.addRecording(recording(0, "2024-05-01 10:00:00", "2024-05-01 10:59:59"));
    QVERIFY(f.enterPlayback());
    QCOMPARE(f.panel()->getCurrentChannelIndex(), -1);
    f.setRange("09:00", "12:00");
    QTest::qWait(500);
    f.sim.clearRequestLog();
    QVERIFY(f.search());
    QVERIFY(refusalShownAndClosed(f.window));
    QCOMPARE(exportStart(f.window, -1), -2);
    QTest::qWait(500);
    QCOMPARE(requestsTo(f.sim, recsim::Endpoint::RecFileList).size(), 0);
    QCOMPARE(requestsTo(f.sim, recsim::Endpoint::RecFileDays).size(), 0);
    QCOMPARE(verbs(f.sim), QList<QByteArray>{});
    QCOMPARE(f.window->getSelectedChannelPlayMode(), int(PlaybackWin::kPlayClosed));
}

// The user's playback right on camera 16 is taken away while it plays.
// Once the agent has read the rights, before their status event is served
// (the tree still shows the camera checked), Search and the export refuse
// the camera. With the event the session ends as a dropped camera's does;
// Play pressed on the bar then refuses it too and shows Play again. Each
// refusal shows the window's message and asks the recorder nothing.
void TestPlaybackChannelCount::playbackRightTakenEndsTheSession()
{
    PlaybackWindowFixture f(kLoginChannels);
    QVERIFY(playCamera16(f));

    recsim::Rights rights = f.sim.rights();
    rights.playback = QByteArray(kLoginChannels, '1');
    rights.playback[kCamera16] = '0';
    f.sim.setRights(rights);
    {
        QMutexLocker guard(&rightsListLock());
        QVERIFY(playback_auth_list != nullptr);
        playback_auth_list[kCamera16] = 0;
    }
    f.sim.clearRequestLog();
    QCOMPARE(f.panel()->getCurrentChannelIndex(), kCamera16);
    QVERIFY(f.search());
    QVERIFY(refusalShownAndClosed(f.window));
    QCOMPARE(verbs(f.sim), QList<QByteArray>{});
    QCOMPARE(requestsTo(f.sim, recsim::Endpoint::RecFileList).size(), 0);
    QCOMPARE(exportStart(f.window, kCamera16), -2);
    QCOMPARE(verbs(f.sim), QList<QByteArray>{});
    QCOMPARE(requestsTo(f.sim, recsim::Endpoint::RecFileList).size(), 0);

    f.sim.pushNotify("2\n");
    QTRY_COMPARE_WITH_TIMEOUT(f.window->getSelectedChannelPlayMode(), int(PlaybackWin::kPlayClosed), kReadinessWaitMs);
    QVERIFY(!f.window->playbackStream()->isEnabled());
    QTRY_COMPARE_WITH_TIMEOUT(videoBackground(f.window->tile()), TileColours::statusIdle(), kReadinessWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(verbs(f.sim).contains("close"), kReadinessWaitMs);

    f.sim.clearRequestLog();
    QPanelButton_V2* play = f.window->bar()->form().button(PHPanelButton::Play);
    QVERIFY(play->isEnabled());
    QTest::mouseClick(play, Qt::LeftButton);
    QVERIFY(refusalShownAndClosed(f.window));
    QVERIFY(!play->isChecked());
    QCOMPARE(f.window->getSelectedChannelPlayMode(), int(PlaybackWin::kPlayClosed));
    QCOMPARE(exportStart(f.window, kCamera16), -2);
    QTest::qWait(500);
    QCOMPARE(verbs(f.sim), QList<QByteArray>{});
    QCOMPARE(requestsTo(f.sim, recsim::Endpoint::RecFileList).size(), 0);
    QCOMPARE(requestsTo(f.sim, recsim::Endpoint::RecFileDays).size(), 0);
}

QTEST_MAIN(TestPlaybackChannelCount)
#include "test_playback_channel_count.moc"
