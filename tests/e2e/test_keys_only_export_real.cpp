// An export at a kiosk with a keyboard and no mouse, on Xvfb with no window
// manager: the login, the playback screen, the search, the control bar's
// export button, the export dialog, the toolkit's save dialog and the
// export's boxes, every step a key press through xdotool (the pointer is
// never moved by the test). What the keys did is read from the program's
// log, the simulator's requests, the X input focus and pictures of the
// screen, which each step leaves in the build tree.
#include "tests/support/ExportedAviFrames.h"
#include "tests/support/KioskProgram.h"
#include "tests/support/RealProgramPlayback.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

using namespace keysonly;

namespace {

// The simulator's pictures: 352 x 288 at 30 a second.
constexpr int kPictureWidth = 352;
constexpr int kPictureHeight = 288;
constexpr int kFramesPerSecond = 30;
// The last camera's recording of another day of the month from 11:00, and
// the minute exported.
constexpr int kRecordedChannel = 3;
constexpr int kRecordedSeconds = 8;

// The export dialog (860 x 320 in the middle of the screen) and its
// controls at 1920 x 1080; its message box, 420 x 220, over it.
constexpr QRect kExportDialog(530, 380, 860, 320);
constexpr QRect kStartDate(530 + 330, 380 + 80, 240, 38);
constexpr QRect kSaveAsButton(530 + 670, 380 + 180, 160, 30);
constexpr QRect kOkButton(530 + 280, 380 + 250, 140, 40);
// The message box's OK button, inside its frame.
constexpr QRect kMessageOkButton(750 + 150 + 5, 430 + 160 + 5, 110, 30);
// The progress box (380 x 160 in the middle of the screen) and its Cancel.
constexpr QRect kProgressCancelButton(770 + 220, 460 + 100, 140, 40);
// The control bar's export button and the search panel's Search button.
constexpr QRect kExportButton(1716, 9, 41, 38);
constexpr QRect kSearchButton(305, 967, 41, 38);

// A control shows the focus mark: some of the mark's pixels around it.
bool marked(const QImage& screen, const QRect& control)
{
    return focusMarkPixels(screen, control.adjusted(-4, -4, 4, 4)) >= 20;
}

}  // namespace

class KeysOnlyExportRealTest : public QObject {
    Q_OBJECT

    // The kiosk, its exports' folder and the step pictures of the test.
    struct ExportKiosk {
        Kiosk kiosk;
        QTemporaryDir target;  // the exports' files
        QByteArray mainWindow;
        QString shots = QStringLiteral(POMIX_STEP_SHOTS "/") + QLatin1String(QTest::currentTestFunction());

        const VirtualDisplay& display() const { return kiosk.display; }
        QImage shot(const QString& name) const { return kiosk.display.grab(shots + "/" + name + ".png"); }
    };

    // The kiosk with the last camera's recording of another day, logged in
    // by keys and switched to the playback screen by keys.
    static void startInPlayback(ExportKiosk& run)
    {
        // The decoders, so that the tile and the export have pictures.
        QVERIFY(run.kiosk.tree.copyBuiltPlugins() > 0);
        const QString failure = run.kiosk.start();
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        recsim::RecorderSim& sim = run.kiosk.sim;
        for (int ch = 0; ch < 4; ++ch) {
            recsim::StreamInfo stream;
            stream.resolution = 2;
            stream.fps = kFramesPerSecond;
            sim.setStreams(ch, {stream});
        }
        recsim::MediaOptions media;
        media.clipSeconds = 60;
        sim.setMediaOptions(media);
        sim.setPlaybackPicturesOnRate(true);
        recsim::Recording recording;
        recording.channel = kRecordedChannel;
        recording.start = QDateTime(otherDayThisMonth(), QTime(11, 0), Qt::UTC);
        recording.end = recording.start.addSecs(kRecordedSeconds - 1);
        sim.addRecording(recording);
        QVERIFY(sim.prepareMedia(120000));
        QVERIFY(QDir().mkpath(run.shots));
        run.mainWindow = run.display().waitForMappedWindow(run.kiosk.pomix.processId());
        QVERIFY(!run.mainWindow.isEmpty());

        logInByKeys(run.display(), kPassword);
        waitForLogLine(run.kiosk.log(), "on_pushBtn_Ok_clicked--end\n");
        if (QTest::currentTestFailed())
            return;
        // Once the button's release has switched the screens: keys pressed
        // before would still go to the live view.
        enterPlaybackByKeys(run.kiosk);
    }

    // The key pressed until the control shows the focus mark, each press
    // read once the program has drawn it (see pressUntilMarkIn); false, the
    // step failed, when it does not within that many presses.
    static bool pressUntilMarked(const ExportKiosk& run, const QRect& control, int presses, const char* key = "Tab")
    {
        constexpr int kMarkMargin = 10;
        const QString step = QStringLiteral("%1 to the control at %2,%3").arg(key).arg(control.x()).arg(control.y());
        return pressUntilMarkIn(run.display(), key,
                                control.adjusted(-kMarkMargin, -kMarkMargin, kMarkMargin, kMarkMargin), presses, step)
            .isValid();
    }

    // The search panel by keys: Shift+Tab from the tiles to the camera
    // tree, Down to the last camera (the calendar marks its recording's
    // day), Tab to the calendar, which shows today, the arrows to the day,
    // Tab on to Search and Return: the tile plays the camera's recording.
    static void searchAndPlay(ExportKiosk& run)
    {
        pressKeys(run.display(), {"shift+Tab"});
        for (int row = 0; row < kRecordedChannel; ++row)
            pressKeys(run.display(), {"Down"});
        QVERIFY(run.display().waitUntilShows([](const QImage& s) { return markedCalendarDay(s).has_value(); }));
        pressKeys(run.display(), {"Tab"});
        const qint64 days = QDate::currentDate().daysTo(otherDayThisMonth());
        for (qint64 step = 0; step < qAbs(days); ++step)
            pressKeys(run.display(), {days < 0 ? "Left" : "Right"});
        const bool reached = pressUntilMarked(run, kSearchButton, 24);
        run.shot("01-search-focused");
        QVERIFY2(reached, "Search is not reached by Tab from the camera tree");
        pressKeys(run.display(), {"Return"});
        waitForLogLine(run.kiosk.log(), "doSearch-uChannelIndex=3,count=[");
        std::optional<recsim::FrameCode> code;
        const bool playing = run.display().waitUntilShows(
            [&](const QImage& s) { return (code = pictureFrameCode(s, playbackscreen::kTile)).has_value(); }, 30000);
        run.shot("01-playing");
        QVERIFY(playing);
        QCOMPARE(code->channel, kRecordedChannel);
    }

    // From the search panel to the export button: Escape to the tiles, Tab
    // to the top bar and along it; Return opens the dialog, whose camera
    // list has the focus.
    static void openExportDialog(ExportKiosk& run)
    {
        QVERIFY(escapeToTheTiles(run.display(), {kTopBar, kSearchPanel, kPlaybackBar},
                                 QStringLiteral("Escape to the playback tiles")));
        QVERIFY(tabFromTheTilesToTheBar(run.display(), kTopBar, QStringLiteral("Tab from the playback tiles")));
        const bool reached = pressUntilMarked(run, kExportButton, 12, "Right");
        run.shot("02-export-button-focused");
        QVERIFY2(reached, "the export button is not reached from the tiles");
        pressKeys(run.display(), {"Return"});
        waitForLogLine(run.kiosk.log(), "updateCameraList - have permission for channel 0\n");
        QVERIFY(run.display().waitUntilShows([](const QImage& s) { return showsText(s, playbackscreen::kExportDates); },
                                             10000));
    }

    // The recording's camera chosen in the list by the arrows, its day
    // 11:00 to 11:01 typed into the dates (a full section moves on to the
    // next; Tab leaves a field's last section), each field showing the
    // focus mark while it is typed into, then Tab to Save As.
    static void typeRange(ExportKiosk& run)
    {
        const VirtualDisplay& display = run.display();
        for (int row = 0; row < kRecordedChannel; ++row)
            pressKeys(display, {"Down"});
        const QString day = otherDayThisMonth().toString(QStringLiteral("yyyyMMdd"));
        const struct {
            QRect field;
            QString typed;
        } fields[] = {{kStartDate, day},
                      {kStartDate.translated(260, 0), "1100"},
                      {kStartDate.translated(0, 50), day},
                      {kStartDate.translated(260, 50), "1101"}};
        int shot = 0;
        for (const auto& field : fields) {
            pressKeys(display, {"Tab"});
            display.xdotool({"type", "--delay", "80", field.typed});
            const bool shown = display.waitUntilShows([&](const QImage& s) { return marked(s, field.field); }, 10000);
            run.shot(QStringLiteral("03-range-%1").arg(++shot));
            QVERIFY2(shown, qPrintable(field.typed));
        }
        pressKeys(display, {"Tab"});
    }

    // The kiosk in playback, after a search and play when asked, and the
    // export dialog opened and its range typed, all by keys.
    static void openFilledExportDialog(ExportKiosk& run, bool searchFirst)
    {
        QVERIFY(run.target.isValid());
        startInPlayback(run);
        if (QTest::currentTestFailed())
            return;
        if (searchFirst)
            searchAndPlay(run);
        if (QTest::currentTestFailed())
            return;
        openExportDialog(run);
        if (QTest::currentTestFailed())
            return;
        typeRange(run);
    }

    // Save As by keys from wherever the dialog's focus is: the toolkit's
    // save dialog is the active window, the path is typed into it and
    // Return (an empty path: Escape, which chooses none); once it closes
    // the program's window is active again and the export dialog's focus
    // is drawn (on Save As).
    static void chooseFileByKeys(ExportKiosk& run, const QString& path, const char* step, bool replaceAsked = false)
    {
        const VirtualDisplay& display = run.display();
        const bool reached = pressUntilMarked(run, kSaveAsButton, 12);
        run.shot(QStringLiteral("%1-save-as-focused").arg(QLatin1String(step)));
        QVERIFY2(reached, "Save As does not show the focus");
        pressKeys(display, {"Return"});
        const qint64 pid = run.kiosk.pomix.processId();
        QVERIFY(display.waitForMoreMappedWindows(pid, 1, 10000));
        QTRY_VERIFY2_WITH_TIMEOUT(focusedWindow(display) != run.mainWindow && !focusedWindow(display).isEmpty(),
                                  "the save dialog is not the active window", 10000);
        const QByteArray saveDialog = focusedWindow(display);
        if (!path.isEmpty())
            display.xdotool({"type", "--delay", "30", path});
        run.shot(QStringLiteral("%1-save-dialog").arg(QLatin1String(step)));
        pressKeys(display, {path.isEmpty() ? "Escape" : "Return"});
        if (replaceAsked) {
            // The save dialog asks whether to replace the file, in a box of
            // its own that is the active window: Yes by its key.
            QVERIFY(display.waitForMoreMappedWindows(pid, 2, 10000));
            QTRY_VERIFY2_WITH_TIMEOUT(focusedWindow(display) != saveDialog && focusedWindow(display) != run.mainWindow
                                          && !focusedWindow(display).isEmpty(),
                                      "the replace question is not the active window", 10000);
            run.shot(QStringLiteral("%1-replace-question").arg(QLatin1String(step)));
            pressKeys(display, {"alt+y"});
        }
        waitForLogLine(run.kiosk.log(), "file=" + QFile::encodeName(path) + "\n");
        if (QTest::currentTestFailed())
            return;
        QTRY_COMPARE_WITH_TIMEOUT(display.mappedWindowCount(pid), 1, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(focusedWindow(display), run.mainWindow, 10000);
        const bool drawn = display.waitUntilShows([](const QImage& s) { return marked(s, kSaveAsButton); }, 10000);
        run.shot(QStringLiteral("%1-file-chosen").arg(QLatin1String(step)));
        QVERIFY2(drawn, "the export dialog's focus is not drawn after the save dialog");
    }

private slots:
    void init()
    {
        if (!realInputToolsInstalled() || QStandardPaths::findExecutable("ffmpeg").isEmpty())
            QSKIP("xdotool, Xvfb and ffmpeg are installed by scripts/setup-deps");
    }

    // Login, playback, a search and play, the export button, the range, the
    // file through the save dialog and OK, each by keys: the export runs to
    // its end (ten progress ticks of 3 s) and its file holds every picture
    // of the range, in order; the dialog has the focus again, drawn.
    void exportRunByKeysAlone()
    {
        ExportKiosk run;
        openFilledExportDialog(run, true);
        if (QTest::currentTestFailed())
            return;
        const QString path = run.target.filePath("keys.avi");
        chooseFileByKeys(run, path, "04");
        if (QTest::currentTestFailed())
            return;

        const bool okReached = pressUntilMarked(run, kOkButton, 4);
        run.shot("05-ok-focused");
        QVERIFY2(okReached, "OK is not reached by Tab from Save As");
        pressKeys(run.display(), {"Return"});
        waitForLogLine(run.kiosk.log(), "create CAviFile OK\n");
        // The progress box has the focus, on its Cancel.
        const bool progressFocused =
            run.display().waitUntilShows([](const QImage& s) { return marked(s, kProgressCancelButton); }, 10000);
        run.shot("06-progress");
        QVERIFY2(progressFocused, "the progress box's Cancel does not show the focus");
        waitForLogLine(run.kiosk.log(), "closeProgressBoxDialog\n", 1, 120000);
        if (QTest::currentTestFailed())
            return;
        // No message: the dialog has the focus again, drawn.
        const bool backInDialog = run.display().waitUntilShows(
            [](const QImage& s) {
                return focusMarkPixels(s, kExportDialog) >= 40 && focusMarkPixels(s, kMessageOkButton) == 0;
            },
            10000);
        run.shot("07-export-done");
        QVERIFY2(backInDialog, "the dialog's focus is not drawn after the export, or a message shows");
        // Escape closes the dialog: the export button has the focus again.
        pressKeys(run.display(), {"Escape"});
        const bool backOnTheButton = run.display().waitUntilShows(
            [](const QImage& s) { return focusShownOnlyIn(s, kExportButton.adjusted(-4, -4, 4, 4), {kExportDialog}); },
            10000);
        run.shot("08-dialog-closed");
        QVERIFY2(backOnTheButton, "the export button does not have the focus after the dialog");

        QList<int> expected;
        for (int i = 0; i < kRecordedSeconds * kFramesPerSecond; ++i)
            expected << i;
        const QList<int> codes = exportedFrameCodes(path, kPictureWidth, kPictureHeight);
        QVERIFY2(codes == expected, qPrintable(codesText(codes)));
        endRealProgram(run.kiosk.pomix);
    }

    // An export that fails at its start: its message box is read with the
    // focus on its OK and closed by a key, and the dialog has the focus
    // again, drawn, in the program's active window. Each failure in turn in
    // one run, OK and the box's keys Return, Space and Escape: a file in a
    // folder that does not exist, a recorder that refuses the playback
    // session, and a file that exists (the save dialog asked whether to
    // replace it: the export leaves it as it was).
    void failedExportBoxIsClosedByKeys()
    {
        ExportKiosk run;
        const QString existing = run.target.filePath("existing.avi");
        QFile existingFile(existing);
        QVERIFY(existingFile.open(QIODevice::WriteOnly));
        QCOMPARE(existingFile.write("kept"), qint64(4));
        existingFile.close();
        openFilledExportDialog(run, false);
        if (QTest::currentTestFailed())
            return;
        // Escape in the save dialog chooses no file.
        chooseFileByKeys(run, QString(), "09-no-file");
        if (QTest::currentTestFailed())
            return;

        struct Failure {
            const char* step;
            QString path;
            bool recorderRefuses;
            QByteArray logged;
            const char* okKey;
            const char* closeKey;
        };
        const Failure failures[] = {
            {"10-missing-folder", run.target.filePath("missing/keys.avi"), false,
             "doConvertSearch-avi file is not savable.\n", "Return", "Return"},
            {"20-recorder-refuses", run.target.filePath("refused.avi"), true, "doConvertSearch--error-doOpen fail\n",
             "space", "space"},
            {"30-file-exists", existing, false, "doConvertSearch-There is already a file", "Return", "Escape"},
        };
        for (const Failure& failure : failures) {
            chooseFileByKeys(run, failure.path, failure.step, failure.path == existing);
            if (QTest::currentTestFailed())
                return;
            if (failure.recorderRefuses) {
                recsim::Fault refused;
                refused.status = 500;
                refused.verb = "open";
                run.kiosk.sim.addFault(recsim::Endpoint::ZPlay, refused);
            }
            QVERIFY2(pressUntilMarked(run, kOkButton, 4), failure.step);
            pressKeys(run.display(), {failure.okKey});
            waitForLogLine(run.kiosk.log(), failure.logged);
            if (QTest::currentTestFailed())
                return;
            // The box shows with the focus on its OK.
            const bool boxFocused =
                run.display().waitUntilShows([](const QImage& s) { return marked(s, kMessageOkButton); }, 30000);
            run.shot(QStringLiteral("%1-box").arg(QLatin1String(failure.step)));
            QVERIFY2(boxFocused, failure.step);
            QCOMPARE(focusedWindow(run.display()), run.mainWindow);

            pressKeys(run.display(), {failure.closeKey});
            const bool back = run.display().waitUntilShows(
                [](const QImage& s) {
                    return focusMarkPixels(s, kMessageOkButton) == 0
                        && focusShownOnlyIn(s, kExportDialog, {kTopBar, kSearchPanel, kPlaybackBar});
                },
                10000);
            run.shot(QStringLiteral("%1-box-closed").arg(QLatin1String(failure.step)));
            QVERIFY2(back, failure.step);
            QCOMPARE(focusedWindow(run.display()), run.mainWindow);
            run.kiosk.sim.clearFaults(recsim::Endpoint::ZPlay);
        }
        QVERIFY(!QFile::exists(run.target.filePath("refused.avi")));
        QVERIFY(existingFile.open(QIODevice::ReadOnly));
        QCOMPARE(existingFile.readAll(), QByteArray("kept"));
        endRealProgram(run.kiosk.pomix);
    }
};

QTEST_MAIN(KeysOnlyExportRealTest)
#include "test_keys_only_export_real.moc"
