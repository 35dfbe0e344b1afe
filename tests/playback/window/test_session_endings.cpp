// A session that ends from whatever is shown: the live view or playback,
// each in full screen, every dialog and box of the bar open, an export or a
// search running. It ends by the bar's Logout (where the bar can be
// reached), because the recorder no longer takes the credentials, or
// because the recorder can no longer be reached (the agent's reconnect
// rounds, on short timers). Afterwards nothing is left open above the login
// page, no widget grabs the pointer, no focus group holds the keys, and a
// new login by the Return key shows moving video in every tile of the
// stored layout, with the bar, the side panel and the keyboard answering.
#include "live/dialogs/QMonitorSequentialSettingDialog.h"
#include "live/dialogs/QMonitorSettingsDialog.h"
#include "live/events/QEventNotificationDialog.h"
#include "live/panels/AviExportDialog.h"
#include "live/panels/HPanelButtons.h"
#include "live/panels/Ui_QMonitorPanelClass.h"
#include "live/panels/VPanelButtons.h"
#include "media/avi/AviFileLock.h"
#include "live/panels/Ui_QMonitorHPanelClass.h"
#include "media/avi/AviFileLock.h"
#include "widgets/panel/QPanelButton_V2.h"
#include "playback/export/ExportFileChooser.h"
#include "playback/export/QConvertToAviFileDialog.h"
#include "playback/export/Ui_QConvertToAviFileDialog.h"
#include "tests/playback/window/PlaybackWindowFixture.h"
#include "widgets/boxes/QProgressBox.h"
#include "widgets/boxes/QAboutDialog.h"
#include "widgets/boxes/QFramedBox.h"
#include "widgets/boxes/QMyMessageBox2.h"
#include "widgets/focus/CKbMsFilter.h"

#include <QApplication>
#include <QScopeGuard>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <vector>

namespace {

constexpr int kChannels = 4;
constexpr int kFourTileLayout = 1;
constexpr int kSessionEndMs = 15000;

enum class Shown {
    Live,
    LiveFullScreen,
    Playback,
    PlaybackFullScreen,
    SequentialDialog,
    OptionsDialog,
    AboutDialog,
    DiskErrorBox,
    EventList,
    ExportDialog,
    ExportRunning,
    SearchRunning,
};

enum class Ending { Logout, ChangedCredentials, UnreachableRecorder };

// The export's file, chosen without the file dialog.
struct ExportTarget {
    ExportTarget()
    {
        ExportFileChooser::setChooserForTest(
            [this](QWidget*, const QString&, const QString&, const QString&) { return path; });
    }
    ~ExportTarget() { ExportFileChooser::setChooserForTest(nullptr); }
    QTemporaryDir folder;
    QString path = folder.filePath(QStringLiteral("session-end.avi"));
};

const QDate kRecordingDay(2024, 5, 1);

// Every dialog and box of the bar, whichever exists.
std::vector<QWidget*> barDialogs()
{
    std::vector<QWidget*> dialogs{hPanel->sequentialDialog(), hPanel->settingsDialog(), hPanel->aboutDialog(),
                                  hPanel->diskErrorBox(), hPanel->eventDialog()};
    if (hPanel->aviDialog())
        dialogs.push_back(hPanel->aviDialog()->box());
    return dialogs;
}

void clickBar(int button) { QTest::mouseClick(hPanel->form()->button(button), Qt::LeftButton); }

// An export of a minute of channel 0 from the bar's export dialog, at the
// recorder's own pace; its progress box, once shown.
QWidget* startExport(playbackwindow::PlaybackWindowFixture& f)
{
    f.sim.setPlaybackTurbo(false);
    clickBar(PlaybackModeButton);
    clickBar(ExportAviFileButton);
    auto* dialog = qobject_cast<QConvertToAviFileDialog*>(hPanel->aviDialog()->box());
    Ui_QConvertToAviFileDialog* ui = dialog->form();
    ui->setStartDate(kRecordingDay);
    ui->setEndDate(kRecordingDay);
    ui->setStartTime(QTime(10, 0));
    ui->setEndTime(QTime(10, 1));
    QTest::mouseClick(ui->saveAsButton, Qt::LeftButton);
    QTest::mouseClick(ui->okButton, Qt::LeftButton);
    if (!QTest::qWaitFor([dialog] { return dialog->progressBox()->isVisible(); }, 15000))
        return nullptr;
    return dialog->progressBox();
}

// A search of channel 0 whose recording listing the recorder answers only
// after the session ended; the playback screen, searching.
QWidget* startSlowSearch(playbackwindow::PlaybackWindowFixture& f)
{
    clickBar(PlaybackModeButton);
    f.window = playbackWin;
    f.checkCamera(0);
    f.setRange("09:00", "12:00", kRecordingDay);
    recsim::Fault slow;
    slow.delayMs = 5000;
    f.sim.addFault(recsim::Endpoint::RecFileList, slow);
    f.window->doSearch();
    return f.window->isSearching() ? f.window.data() : nullptr;
}

// Brings the session to `shown` the way a user does; the widget that must
// then be open (null for a screen).
QWidget* show(Shown shown, playbackwindow::PlaybackWindowFixture& f)
{
    switch (shown) {
    case Shown::Live:
        return nullptr;
    case Shown::LiveFullScreen:
        clickBar(FullScreenButton);
        return nullptr;
    case Shown::Playback:
        clickBar(PlaybackModeButton);
        return nullptr;
    case Shown::PlaybackFullScreen:
        clickBar(PlaybackModeButton);
        clickBar(FullScreenButton);
        return nullptr;
    case Shown::SequentialDialog:
        clickBar(SequentialSettingButton);
        return hPanel->sequentialDialog();
    case Shown::OptionsDialog:
        clickBar(SysSettingButton);
        return hPanel->settingsDialog();
    case Shown::AboutDialog:
        clickBar(AboutButton);
        return hPanel->aboutDialog();
    case Shown::DiskErrorBox:
        hPanel->diskErrorEvent(QStringLiteral("Disk 1 error"), 1);
        return hPanel->diskErrorBox();
    case Shown::EventList:
        // The disk-error box, closed with "show the events" ticked.
        hPanel->diskErrorEvent(QStringLiteral("Disk 1 error"), 1);
        hPanel->diskErrorBox()->setShowCheckBoxEnabled(true);
        emit hPanel->diskErrorBox()->dialogClosed(true);
        return hPanel->eventDialog();
    case Shown::ExportDialog:
        clickBar(PlaybackModeButton);
        clickBar(ExportAviFileButton);
        return hPanel->aviDialog() ? hPanel->aviDialog()->box() : nullptr;
    case Shown::ExportRunning:
        return startExport(f);
    case Shown::SearchRunning:
        return startSlowSearch(f);
    }
    return nullptr;
}

bool isFullScreen(Shown shown) { return shown == Shown::LiveFullScreen || shown == Shown::PlaybackFullScreen; }
bool isScreen(Shown shown) { return shown == Shown::Live || shown == Shown::Playback; }

// Every tile of the current layout draws new pictures within timeoutMs.
bool everyTileMoves(const livewindow::LiveWindowFixture& f, int tiles, int timeoutMs = 15000)
{
    std::vector<int> before;
    for (int i = 0; i < tiles; ++i)
        before.push_back(f.tileStream(i) ? f.tileStream(i)->framesDrawn.load() : -1);
    return QTest::qWaitFor(
        [&] {
            for (int i = 0; i < tiles; ++i) {
                const QBaseStream* stream = f.tileStream(i);
                if (!stream || stream->framesDrawn.load() <= before[size_t(i)] + 2)
                    return false;
            }
            return true;
        },
        timeoutMs);
}

}  // namespace

class TestSessionEndings : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        CKbMsFilter::m_nCurrentGroupID = -1;
        nCurrentMode = 0;
    }
    void cleanup() { CKbMsFilter::m_nCurrentGroupID = -1; }

    void sessionEndsFromAnyState_data()
    {
        QTest::addColumn<Shown>("shown");
        QTest::addColumn<Ending>("ending");
        const std::pair<Shown, const char*> states[] = {
            {Shown::Live, "live"},
            {Shown::LiveFullScreen, "live full screen"},
            {Shown::Playback, "playback"},
            {Shown::PlaybackFullScreen, "playback full screen"},
            {Shown::SequentialDialog, "sequential interval dialog"},
            {Shown::OptionsDialog, "options dialog"},
            {Shown::AboutDialog, "about dialog"},
            {Shown::DiskErrorBox, "disk-error box"},
            {Shown::EventList, "event list"},
            {Shown::ExportDialog, "export dialog"},
            {Shown::ExportRunning, "export running"},
            {Shown::SearchRunning, "search running"},
        };
        for (const auto& [shown, name] : states) {
            // The bar's Logout is reachable only while no dialog is open
            // and the bar is shown.
            if (isScreen(shown))
                QTest::addRow("%s, Logout", name) << shown << Ending::Logout;
            QTest::addRow("%s, changed credentials", name) << shown << Ending::ChangedCredentials;
            QTest::addRow("%s, unreachable recorder", name) << shown << Ending::UnreachableRecorder;
        }
    }

    void sessionEndsFromAnyState()
    {
        QFETCH(Shown, shown);
        QFETCH(Ending, ending);
        const ExportTarget target;
        playbackwindow::PlaybackWindowFixture f(kChannels);
        livewindow::LiveWindowFixture::setSetting("video_window_layout", QByteArray::number(kFourTileLayout));
        livewindow::LiveWindowFixture& live = f.live;
        live.sim.addRecording(playbackwindow::recording(0, "2024-05-01 10:00:00", "2024-05-01 10:59:59"));
        QVERIFY(live.login());
        QVERIFY(live.everyTileShowsPictures(kChannels));

        QWidget* open = show(shown, f);
        if (!isScreen(shown) && !isFullScreen(shown)) {
            QVERIFY(open != nullptr);
            QVERIFY(open->isVisible());
        }
        if (shown == Shown::LiveFullScreen || shown == Shown::PlaybackFullScreen)
            QVERIFY(!hPanel->isVisible());

        switch (ending) {
        case Ending::Logout:
            clickBar(LogoutButton);
            break;
        case Ending::ChangedCredentials:
            live.sim.setCredentials(simfixture::kUser, "changed-pw");
            live.sim.pushNotify("1\n");
            break;
        case Ending::UnreachableRecorder:
            live.sim.setRefuseConnections(true);
            live.sim.dropAllConnections(recsim::CloseMode::Reset);
            break;
        }
        QTRY_VERIFY_WITH_TIMEOUT(live.page.page->isVisible(), kSessionEndMs);
        QCOMPARE(szLoginUser[0], '\0');
        QCOMPARE(nCurrentMode.load(), 0);
        if (ending == Ending::UnreachableRecorder)
            QVERIFY(live.page.log->text().contains("MainWin::customEvent--doLogout\n"));
        // A running export ends with its file finished; a running search is
        // left behind with its screen.
        if (shown == Shown::ExportRunning)
            QTRY_VERIFY_WITH_TIMEOUT(!isExportFileOpen(), kSessionEndMs);
        if (shown == Shown::SearchRunning)
            QVERIFY(f.window.isNull() || !f.window->isVisible());

        // Nothing stays open above the page, nothing grabs, no group.
        for (QWidget* dialog : barDialogs())
            QVERIFY2(!dialog || dialog->isHidden(), dialog->metaObject()->className());
        QCOMPARE(QWidget::mouseGrabber(), nullptr);
        QCOMPARE(QApplication::activePopupWidget(), nullptr);
        QCOMPARE(CKbMsFilter::m_nCurrentGroupID, -1);

        // The page's own input is usable again: the Tab key walks its fields.
        live.sim.clearFaults(recsim::Endpoint::RecFileList);
        live.sim.setRefuseConnections(false);
        QPushButton* login = live.page.page->form().pushBtn_Ok;
        live.page.page->form().lineEdit_Ip->setFocus(Qt::OtherFocusReason);
        sendKey(live.page.page->form().lineEdit_Ip, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), live.page.page->form().lineEdit_Port);

        // A new login by the Return key on Login: the remembered fields.
        live.sim.setCredentials(simfixture::kUser, simfixture::kPassword);
        login->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(login, Qt::Key_Return);
        QVERIFY(live.page.waitForLogin());
        QVERIFY(live.page.answerer->messages.isEmpty());
        live.window = mainWin;
        QVERIFY(live.window && live.window->isVisible());
        QCOMPARE(live.window->currentLayoutTiles(), kChannels);
        QVERIFY(everyTileMoves(live, kChannels));
        QVERIFY(hPanel->isVisible());

        // The side panel: its sound button turns the live sound off and on.
        QPanelButton* sound = live.window->vPanel->form()->button(AudioButton);
        QVERIFY(live.window->vPanel->isVisible() && !sound->isHidden());
        const bool soundOn = live.window->monitorSetting.bAudioOn;
        QTest::mouseClick(sound, Qt::LeftButton);
        QCOMPARE(live.window->monitorSetting.bAudioOn, !soundOn);
        QTest::mouseClick(sound, Qt::LeftButton);
        QCOMPARE(live.window->monitorSetting.bAudioOn, soundOn);

        // The keyboard: Right moves the selection.
        const int selected = live.window->selectedTile();
        QTest::keyClick(live.window, Qt::Key_Right);
        QCOMPARE(live.window->selectedTile(), (selected + 1) % kChannels);
        // The bar: the one-tile layout, and back by Return.
        clickBar(OneChannelButton);
        QCOMPARE(live.window->currentLayoutTiles(), 1);
        QTest::keyClick(live.window, Qt::Key_Return);
        QCOMPARE(live.window->currentLayoutTiles(), kChannels);
        // The bar's screens: playback and back.
        clickBar(PlaybackModeButton);
        QCOMPARE(nCurrentMode.load(), 1);
        QVERIFY(playbackWin && playbackWin->isVisible());
        clickBar(MonitorButton);
        QCOMPARE(nCurrentMode.load(), 0);
        QVERIFY(live.window->isVisible());
        QVERIFY(everyTileMoves(live, kChannels));
    }

    // M in full-screen playback: the live view comes back with its bar and
    // side panel, and playback, entered again, is no longer full screen.
    void leavingFullScreenPlaybackByM()
    {
        playbackwindow::PlaybackWindowFixture f(kChannels);
        livewindow::LiveWindowFixture::setSetting("video_window_layout", QByteArray::number(kFourTileLayout));
        QVERIFY(f.enterPlayback());
        clickBar(FullScreenButton);
        QVERIFY(f.window->bFullScreen && !hPanel->isVisible());

        QTest::keyClick(f.window, Qt::Key_M);
        MainWin* live = f.live.window;
        QCOMPARE(nCurrentMode.load(), 0);
        QVERIFY(live->isVisible() && f.window->isHidden());
        QVERIFY(hPanel->isVisible());
        QVERIFY(live->vPanel->isVisible());
        QVERIFY(everyTileMoves(f.live, kChannels));

        clickBar(PlaybackModeButton);
        QVERIFY(f.window->isVisible());
        QVERIFY(!f.window->bFullScreen);
        QVERIFY(hPanel->isVisible() && f.window->bar()->isVisible() && f.panel()->isVisible());
    }

    // Return in the one-tile view goes back to the layout before it, after
    // a playback round trip too; with the one-tile view stored, a login's
    // Return goes to the default 16-tile layout.
    void returnInTheOneTileViewGoesBack_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("backTo");
        QTest::newRow("4 tiles stored") << kFourTileLayout << kChannels;
        QTest::newRow("one tile stored") << 0 << 16;
    }

    void returnInTheOneTileViewGoesBack()
    {
        QFETCH(int, stored);
        QFETCH(int, backTo);
        playbackwindow::PlaybackWindowFixture f(kChannels);
        livewindow::LiveWindowFixture::setSetting("video_window_layout", QByteArray::number(stored));
        QVERIFY(f.live.login());
        MainWin* live = f.live.window;
        if (stored != 0) {
            QTest::keyClick(live, Qt::Key_Return);
            QCOMPARE(live->currentLayoutTiles(), 1);
        }
        clickBar(PlaybackModeButton);
        clickBar(MonitorButton);
        QVERIFY(live->isVisible());
        QCOMPARE(live->currentLayoutTiles(), 1);
        QTest::keyClick(live, Qt::Key_Return);
        QCOMPARE(live->currentLayoutTiles(), backTo);
    }

    // Monitor pressed while a seek waits for its pictures to settle: the
    // hidden playback screen's stream stays off and the slider does not
    // follow it.
    void leavingPlaybackDuringTheSeekSettle()
    {
        playbackwindow::PlaybackWindowFixture f(kChannels);
        QVERIFY(f.enterPlaybackAndPlayOneHour());
        PlaybackWinTimers timers;
        timers.searchSettleMs = 20;
        timers.seekSettleMs = 400;
        setPlaybackWinTimersForTest(timers);
        bool left = false;
        QTimer::singleShot(100, f.window, [&left] {
            clickBar(MonitorButton);
            left = true;
        });
        f.window->timeSliderReleased();
        QVERIFY(left);
        QVERIFY(f.window->isHidden());
        QCOMPARE(nCurrentMode.load(), 0);
        QVERIFY(!f.window->playbackStream() || !f.window->playbackStream()->isEnabled());
        QVERIFY(!f.window->isSliderFollowing());
    }

    // A disk-error box that pops up over an open bar dialog: closing the
    // box gives the input back to the dialog (focus group, pointer grab,
    // focus); closing the dialog then gives the focus back to a shown,
    // enabled control and the keys to every group.
    void boxOverADialogGivesTheInputBack()
    {
        livewindow::LiveWindowFixture f(kChannels, true, kFourTileLayout);
        QVERIFY(f.login());
        clickBar(SequentialSettingButton);
        QWidget* dialog = hPanel->sequentialDialog();
        QVERIFY(dialog->isVisible());
        hPanel->diskErrorEvent(QStringLiteral("Disk 1 error"), 1);
        QVERIFY(hPanel->diskErrorBox()->isVisible());

        hPanel->diskErrorBox()->setShowCheckBoxEnabled(false);
        emit hPanel->diskErrorBox()->dialogClosed(true);
        QVERIFY(hPanel->diskErrorBox()->isHidden());
        QVERIFY(dialog->isVisible());
        QCOMPARE(CKbMsFilter::m_nCurrentGroupID, 2);
        QCOMPARE(QWidget::mouseGrabber(), dialog);
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus == dialog || dialog->isAncestorOf(focus));

        emit hPanel->sequentialDialog()->dialogClosed(false);
        QVERIFY(dialog->isHidden());
        QCOMPARE(CKbMsFilter::m_nCurrentGroupID, -1);
        QCOMPARE(QWidget::mouseGrabber(), nullptr);
        focus = QApplication::focusWidget();
        QVERIFY(focus && focus->isVisible() && focus->isEnabled());
    }

    // Esc while the export's search runs (the recorder answers slowly)
    // abandons it and closes the dialog: no file, no session, no box. From
    // the dialog shown again the export starts with its progress box over
    // the dialog, and when that box closes the dialog, still shown, takes
    // the pointer back.
    void escapeWhileTheExportSearchesAbandonsIt()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("escape.avi"));
        ExportFileChooser::setChooserForTest(
            [path](QWidget*, const QString&, const QString&, const QString&) { return path; });
        auto resetChooser = qScopeGuard([] { ExportFileChooser::setChooserForTest(nullptr); });
        playbackwindow::PlaybackWindowFixture f(kChannels);
        f.sim.addRecording(playbackwindow::recording(0, "2024-05-01 10:00:00", "2024-05-01 10:59:59"));
        QVERIFY(f.enterPlayback());
        clickBar(ExportAviFileButton);
        auto* dialog = qobject_cast<QConvertToAviFileDialog*>(hPanel->aviDialog()->box());
        QVERIFY(dialog && dialog->isVisible());
        Ui_QConvertToAviFileDialog* ui = dialog->form();
        // 10:00 to 10:01 of the recording's day into the chosen file.
        auto fillIn = [ui] {
            const QDate day(2024, 5, 1);
            ui->setStartDate(day);
            ui->setEndDate(day);
            ui->setStartTime(QTime(10, 0));
            ui->setEndTime(QTime(10, 1));
            QTest::mouseClick(ui->saveAsButton, Qt::LeftButton);
        };
        fillIn();
        QVERIFY(ui->okButton->isEnabled());

        recsim::Fault stalled;
        stalled.stall = true;
        stalled.times = 1;
        f.sim.addFault(recsim::Endpoint::RecFileList, stalled);
        QTest::mouseClick(ui->okButton, Qt::LeftButton);
        QVERIFY(playbackWin->isSearching());
        QTest::keyClick(dialog, Qt::Key_Escape);
        QVERIFY(dialog->isHidden());
        QVERIFY(!playbackWin->isSearching());
        QVERIFY(!dialog->progressBox()->isVisible());
        QVERIFY(!isExportFileOpen());
        QVERIFY(!f.live.page.log->text().contains("QConvertToAviFileDialog--close refused while the export starts\n"));
        QCOMPARE(QWidget::mouseGrabber(), nullptr);

        clickBar(ExportAviFileButton);
        QVERIFY(dialog->isVisible());
        fillIn();
        QVERIFY(ui->okButton->isEnabled());
        QTest::mouseClick(ui->okButton, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(dialog->progressBox()->isVisible(), 30000);
        QVERIFY(dialog->isVisible());

        // The user cancels the export; the box closes once it stopped.
        emit dialog->progressBox()->dialogClosed(true);
        QTRY_VERIFY_WITH_TIMEOUT(dialog->progressBox()->isHidden(), 15000);
        QVERIFY(dialog->isVisible());
        QCOMPARE(QWidget::mouseGrabber(), dialog);
        QTest::keyClick(dialog, Qt::Key_Escape);
        QVERIFY(dialog->isHidden());
        QCOMPARE(QWidget::mouseGrabber(), nullptr);
        QCOMPARE(CKbMsFilter::m_nCurrentGroupID, -1);
    }
};

QTEST_MAIN(TestSessionEndings)
#include "test_session_endings.moc"
