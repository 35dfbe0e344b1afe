// The export dialog: the OK rule as a table, the camera list and the
// channel handed to the export, the form's geometry and release regions,
// the Tab ring and Escape, Save As, reopening, and what OK reports.

#include "live/panels/HPanel.h"
#include "playback/export/ExportDialogHandle.h"
#include "playback/export/ExportOkRule.h"
#include "tests/playback/export/ExportDialogTestFixture.h"
#include "tests/support/TimerBounds.h"
#include "tests/widgets/DebugLogCapture.h"
#include "widgets/boxes/QMyMessageBox.h"
#include "widgets/boxes/QMyMessageBoxUi.h"
#include "widgets/boxes/QProgressBox.h"
#include "widgets/panel/QPanelComboBox.h"

#include <QApplication>
#include <QDateEdit>
#include <QLabel>
#include <QSignalSpy>
#include <QTimeEdit>
#include <QTimer>
#include <QTranslator>

using namespace exportdialog;

// QTest::addColumn and QFETCH carry the verdict in a QVariant, so the enum has to be a declared
// metatype. The macro has to stand at global scope, which is why it comes before the unnamed
// namespace.
Q_DECLARE_METATYPE(ExportOkVerdict)

namespace {

// Text that does not match the pattern gives an invalid QDateTime and no error, so a mistyped row
// would feed empty dates to the rule. Callers use only the date and time parts, so the time zone
// plays no part.
QDateTime at(const char* text)
{
    return QDateTime::fromString(QString::fromLatin1(text), QStringLiteral("yyyy-MM-dd HH:mm"));
}

// Reads the label whether or not the box is shown, so a test that cares about visibility checks
// that on its own.
QString messageText(const QConvertToAviFileDialog* dialog) { return dialog->messageBox()->form()->textLabel_1->text(); }

}  // namespace

// Apart from rootDeletedBeforeTheBar, which sets the global root widget itself, every test builds
// its own ExportDialogFixture, and a data-driven test builds a new one for each row. Nothing typed
// or chosen in one case therefore carries over to the next.
class TestExportDialog : public QObject {
    Q_OBJECT
private slots:
    void okRule_data();
    void okRule();
    void okRuleWithoutFileOrCameraOrStorage();
    void onlyChannelsWithThePlaybackRightAreListed();
    void noCameraWithTheRightKeepsOkDisabled();
    void secondRowExportsItsChannel();
    void formTableAndPlacement_data();
    void formTableAndPlacement();
    void tabRingFollowsOk();
    void shiftTabStaysInTheDialog();
    void escapeAndCancelCloseWithFalse();
    void saveAsSetsTheFileAndEnablesOk();
    void saveAsCancelledKeepsTheFile();
    void reopeningResets();
    void okReportsTheExportsResult_data();
    void okReportsTheExportsResult();
    void messageClosedGivesTheInputBack();
    void pointerGrabFollowsTheReleaseRegions();
    void listOpenSetsTheArrow();
    void languageChangeRetranslates();
    void formTextsComeFromTheTranslationFiles();
    void rootDeletedBeforeTheBar();
};

// The rows pin a limit counted in calendar days: the end date may lie at most two days after the
// start date, whatever the times. 2024-05-01 00:00 to 2024-05-03 23:59 is nearly 72 hours and
// passes, while 2023-12-31 10:00 to 2024-01-03 00:00 is only 62 hours and is too long.
void TestExportDialog::okRule_data()
{
    QTest::addColumn<QDateTime>("start");
    QTest::addColumn<QDateTime>("end");
    QTest::addColumn<ExportOkVerdict>("verdict");
    const auto row = [](const char* name, const char* start, const char* end, ExportOkVerdict verdict) {
        QTest::newRow(name) << at(start) << at(end) << verdict;
    };
    row("across a year end, two days", "2023-12-31 10:00", "2024-01-02 09:00", ExportOkVerdict::Allowed);
    row("across a year end, third day", "2023-12-31 10:00", "2024-01-03 00:00", ExportOkVerdict::TooLong);
    row("from a leap year's end", "2024-12-30 00:00", "2025-01-01 23:59", ExportOkVerdict::Allowed);
    // Day numbers within the year must use the start year's own length. 2024-12-30 is day 365 of
    // 366, so 2025-01-02 is 366 - 365 + 2 = 3 days later. Counting 365 days for 2024 would give 2
    // and let the range pass.
    row("from a leap year's end, third day", "2024-12-30 00:00", "2025-01-02 00:00", ExportOkVerdict::TooLong);
    // Only the year tells these dates apart: they are day 1 and day 2 of their years but 366 days
    // apart.
    row("next year, later day of year", "2023-01-01 00:00", "2024-01-02 00:00", ExportOkVerdict::TooLong);
    // A count that allows for a single year end would see 365 - 365 + 1 = 1 day here. The real
    // distance is 367 days.
    row("two years later", "2023-12-31 00:00", "2025-01-01 00:00", ExportOkVerdict::TooLong);
    row("three days", "2024-05-01 00:00", "2024-05-03 23:59", ExportOkVerdict::Allowed);
    row("fourth day", "2024-05-01 00:00", "2024-05-04 00:00", ExportOkVerdict::TooLong);
    row("over a leap day", "2024-02-28 12:00", "2024-03-01 12:00", ExportOkVerdict::Allowed);
    // 2024 has a 29 February, so 27 February to 1 March is three days. The row above starts a day
    // later and just fits.
    row("over a leap day, third day", "2024-02-27 12:00", "2024-03-01 12:00", ExportOkVerdict::TooLong);
    // On one date the end has to be strictly later than the start; equal minutes are refused.
    row("same minute", "2024-05-01 10:00", "2024-05-01 10:00", ExportOkVerdict::NotForwards);
    row("next minute", "2024-05-01 10:00", "2024-05-01 10:01", ExportOkVerdict::Allowed);
    row("reversed times", "2024-05-01 10:05", "2024-05-01 10:00", ExportOkVerdict::NotForwards);
    // Reversed dates have a verdict of their own, apart from the reversed times on one date in the
    // row above.
    row("reversed dates", "2024-05-02 09:00", "2024-05-01 10:00", ExportOkVerdict::StartAfterEnd);
    // The times are compared only when both dates are the same, so 23:00 to 01:00 of the next day
    // runs forwards.
    row("earlier time on a later day", "2024-05-01 23:00", "2024-05-02 01:00", ExportOkVerdict::Allowed);
}

// Each row is checked twice, first against the bare rule and then through the dialog's widgets, so
// that a dialog that passes the wrong fields to the rule shows up as well.
void TestExportDialog::okRule()
{
    QFETCH(QDateTime, start);
    QFETCH(QDateTime, end);
    QFETCH(ExportOkVerdict, verdict);
    ExportOkInputs in;
    // Storage, camera and file name are all filled in, so the earlier conditions pass and the
    // range alone decides the verdict.
    in.totalFigure = in.freeFigure = 10000;
    in.camera = 0;
    in.startDate = start.date();
    in.startTime = start.time();
    in.endDate = end.date();
    in.endTime = end.time();
    in.fileName = QStringLiteral("/tmp/a.avi");
    QCOMPARE(evaluateExportOkRule(in), verdict);

    // The dialog's OK follows the rule.
    ExportDialogFixture f;
    // Opening comes first because it clears the file name and presets the range, as
    // reopeningResets checks. A file or range set before it would be lost.
    f.open();
    f.chooseFile(QStringLiteral("/tmp/a.avi"));
    f.setRange(start.date(), start.time(), end.date(), end.time());
    QCOMPARE(f.ui()->okButton->isEnabled(), verdict == ExportOkVerdict::Allowed);
}

// The earlier conditions win, in the rule's order, and each is logged
// where the rule says.
void TestExportDialog::okRuleWithoutFileOrCameraOrStorage()
{
    ExportOkInputs in;
    in.totalFigure = in.freeFigure = 10000;
    in.camera = 2;
    in.startDate = in.endDate = QDate(2024, 5, 1);
    in.startTime = QTime(10, 0);
    in.endTime = QTime(11, 0);
    QCOMPARE(evaluateExportOkRule(in), ExportOkVerdict::NoFileName);
    // The file name is still empty here, so the change from NoFileName to NoCamera shows that the
    // camera is looked at first. The step below does the same for storage, with both the camera
    // and the file name missing. The order is storage, camera, file name.
    in.camera = -1;
    QCOMPARE(evaluateExportOkRule(in), ExportOkVerdict::NoCamera);
    in.freeFigure = 0;
    QCOMPARE(evaluateExportOkRule(in), ExportOkVerdict::NoStorage);

    // The capture starts before the fixture exists, so it also holds what the dialog logs while it
    // is built and opened.
    DebugLogCapture log;
    ExportDialogFixture f;
    f.open();
    f.setOneHour();
    QVERIFY(!f.ui()->okButton->isEnabled());
    QVERIFY(log.text().contains("doSearchConditionChanged-filename is empty!\n"));
}

void TestExportDialog::onlyChannelsWithThePlaybackRightAreListed()
{
    DebugLogCapture log;
    ExportDialogFixture f;
    // Each character of the rights stands for one channel, counted from 0, and a 1 lists it.
    // "01001" therefore gives channels 1 and 4, whose labels count from 1: Camera 2 and Camera 5.
    f.open("01001");
    QPanelComboBox* list = f.ui()->Channel_Name;
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->itemText(0), QStringLiteral("Camera 2"));
    QCOMPARE(list->itemText(1), QStringLiteral("Camera 5"));
    QCOMPARE(list->maxVisibleItems(), 5);
    QCOMPARE(list->currentIndex(), 0);
    // The camera ID is the channel and not the row: row 0 of the list is channel 1. The log lines
    // below count channels from 0 too.
    QCOMPARE(f.ui()->getCameraIDNow(), 1);
    const QByteArray text = log.text();
    QVERIFY(text.contains("updateCameraList - have no permission for channel 0\n"));
    QVERIFY(text.contains("updateCameraList - have permission for channel 4\n"));
}

void TestExportDialog::noCameraWithTheRightKeepsOkDisabled()
{
    ExportDialogFixture f;
    f.open("0000");
    QCOMPARE(f.ui()->Channel_Name->count(), 0);
    QCOMPARE(f.ui()->getCameraIDNow(), -1);
    // The range and the file are both valid, so the missing camera is all that can keep OK
    // disabled. Its ID of -1 is the value for which the rule answers NoCamera.
    f.setOneHour();
    f.chooseFile(QStringLiteral("/tmp/a.avi"));
    QVERIFY(!f.ui()->okButton->isEnabled());
}

// The row chosen maps to its channel, and OK hands the whole choice over.
void TestExportDialog::secondRowExportsItsChannel()
{
    ExportDialogFixture f;
    f.open("01001");
    f.ui()->setCameraIndex(1);
    // Qt's combo boxes emit activated only for a choice made by the user, so after the row is set
    // from code the signal is sent by hand.
    emit f.ui()->Channel_Name->activated(1);
    f.setOneHour();
    f.chooseFile(QStringLiteral("/tmp/caf\u00e9.avi"));
    QVERIFY(f.ui()->okButton->isEnabled());
    f.ui()->okButton->click();
    QCOMPARE(f.host.searches.size(), 1);
    const SearchCall& call = f.host.searches.first();
    // Row 1 of the list is channel 4. Handing over the row number instead would export another
    // camera.
    QCOMPARE(call.channel, 4);
    QCOMPARE(call.recordingType, 0);
    QCOMPARE(call.startDate, QDate(2024, 5, 1));
    QCOMPARE(call.startTime, QTime(10, 0));
    QCOMPARE(call.endDate, QDate(2024, 5, 1));
    QCOMPARE(call.endTime, QTime(11, 0));
    QCOMPARE(call.maxSizeMB, 10000);
    // The path reaches the export as bytes in the file system's encoding. The accented letter in
    // the name makes a conversion that loses characters visible.
    QCOMPARE(call.path, QFile::encodeName(QStringLiteral("/tmp/caf\u00e9.avi")));
    QCOMPARE(f.dialog->chosenCamera(), 4);
}

void TestExportDialog::formTableAndPlacement_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QPoint>("position");
    // The position is half of what the 860x320 dialog leaves free: (1920 - 860) / 2 = 530 and
    // (1080 - 320) / 2 = 380. The other rows follow in the same way, for example (1024 - 860) / 2
    // = 82.
    QTest::newRow("1920x1080") << QSize(1920, 1080) << QPoint(530, 380);
    QTest::newRow("1024x768") << QSize(1024, 768) << QPoint(82, 224);
    QTest::newRow("2560x1440") << QSize(2560, 1440) << QPoint(850, 560);
}

// The dialog keeps its design size and is centred; the widgets sit where
// the form's table puts them whatever the screen; the release regions lie
// under the list and the buttons, in the root's coordinates.
void TestExportDialog::formTableAndPlacement()
{
    QFETCH(QSize, screen);
    QFETCH(QPoint, position);
    ExportDialogFixture f(screen.width(), screen.height());
    QCOMPARE(f.layout, 0);
    QCOMPARE(f.dialog->geometry(), QRect(position, QSize(860, 320)));
    const Ui_QConvertToAviFileDialog* ui = f.ui();
    // These rectangles are in the dialog's own coordinates, so they are the same for each screen
    // size. Only the release regions below are shifted by the dialog's position.
    const struct {
        QWidget* widget;
        QRect rect;
    } table[] = {
        {ui->channelLabel, {30, 30, 280, 32}},   {ui->fromLabel, {30, 80, 280, 32}},
        {ui->toLabel, {30, 130, 280, 32}},       {ui->freeTitleLabel, {30, 180, 280, 32}},
        {ui->Channel_Name, {330, 30, 500, 38}},  {ui->StartDate, {330, 80, 240, 38}},
        {ui->StartTime, {590, 80, 240, 38}},     {ui->EndDate, {330, 130, 240, 38}},
        {ui->EndTime, {590, 130, 240, 38}},      {ui->freeDataLabel, {330, 180, 330, 38}},
        {ui->saveAsButton, {670, 180, 160, 30}}, {ui->okButton, {280, 250, 140, 40}},
        {ui->cancelButton, {440, 250, 140, 40}},
    };
    for (const auto& row : table) {
        QVERIFY(row.widget);
        QCOMPARE(row.widget->geometry(), row.rect);
    }
    const int x = position.x();
    const int y = position.y();
    // The pointer is let go over the list and the buttons, 5 pixels around.
    QCOMPARE(f.dialog->comboReleaseRegion(), QRect(x + 325, y + 25, 510, 48));
    // The button at 280,250 sized 140x40 grows by 5 pixels on each side to 275,245 sized 150x50,
    // and is then moved by the dialog's position. On the 1920x1080 screen the region starts at
    // 805,625.
    QCOMPARE(f.dialog->okReleaseRegion(), QRect(x + 275, y + 245, 150, 50));
    QCOMPARE(f.dialog->cancelReleaseRegion(), QRect(x + 435, y + 245, 150, 50));
    // Focus given to the dialog itself lands on the camera list. The cast is there because
    // QCOMPARE wants both sides to have one type.
    QCOMPARE(f.dialog->focusProxy(), static_cast<QWidget*>(ui->Channel_Name));

    // The boxes are centred too; a second layout makes nothing new.
    QCOMPARE(f.dialog->messageBox()->width(), 420);
    QCOMPARE(f.dialog->progressBox()->geometry().center(), QRect(QPoint(0, 0), screen).center());
    QLabel* label = ui->channelLabel;
    // Laying out again has to keep the widgets that exist; the label's unchanged address shows
    // that pointers to the form's widgets stay valid.
    QCOMPARE(f.dialog->adjustSize(screen.width(), screen.height()), 0);
    QCOMPARE(ui->channelLabel, label);
    QCOMPARE(ui->StartDate->displayFormat(), QStringLiteral("yyyy/MM/dd"));
    QCOMPARE(ui->StartDate->minimumDate(), QDate(1980, 1, 1));
    QCOMPARE(ui->EndDate->maximumDate(), QDate(2099, 12, 31));
    QVERIFY(ui->EndDate->wrapping() && !ui->EndDate->calendarPopup());
    QCOMPARE(ui->EndTime->displayFormat(), QStringLiteral("hh:mm"));
    // With plain text a file name that holds tags is shown as it is written instead of being
    // rendered. saveAsSetsTheFileAndEnablesOk uses such a name.
    QCOMPARE(ui->freeDataLabel->textFormat(), Qt::PlainText);
}

// EndTime -> Save As -> OK, or Cancel while OK is disabled -> Cancel ->
// the camera list; Right and Left between OK and Cancel.
void TestExportDialog::tabRingFollowsOk()
{
    ExportDialogFixture f;
    // QApplication::focusWidget() reports a widget only while its window is active, so without
    // this the focus checks below could not hold.
    QVERIFY(f.root.activate());
    f.open();
    Ui_QConvertToAviFileDialog* ui = f.ui();
    // The first round runs with OK disabled, when Tab has to skip it and go from Save As straight
    // to Cancel. The second round repeats the way with OK enabled.
    QVERIFY(!ui->okButton->isEnabled());

    ui->EndTime->setFocus();
    sendKey(ui->EndTime, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), ui->saveAsButton);
    sendKey(ui->saveAsButton, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), ui->cancelButton);
    sendKey(ui->cancelButton, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(ui->Channel_Name));

    f.setOneHour();
    f.chooseFile(QStringLiteral("/tmp/a.avi"));
    QVERIFY(ui->okButton->isEnabled());
    ui->EndTime->setFocus();
    sendKey(ui->EndTime, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), ui->saveAsButton);
    sendKey(ui->saveAsButton, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), ui->okButton);
    // Up must not move the focus away from OK; only Left and Right step between the two buttons.
    sendKey(ui->okButton, Qt::Key_Up);
    QCOMPARE(QApplication::focusWidget(), ui->okButton);
    sendKey(ui->okButton, Qt::Key_Right);
    QCOMPARE(QApplication::focusWidget(), ui->cancelButton);
    sendKey(ui->cancelButton, Qt::Key_Left);
    QCOMPARE(QApplication::focusWidget(), ui->okButton);
    sendKey(ui->okButton, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), ui->cancelButton);

    // The arrows of EndTime still change the time.
    ui->EndTime->setFocus();
    // Only a change is checked, not its size, so the test does not depend on whether the hours or
    // the minutes are the current section.
    const QTime before = ui->EndTime->time();
    sendKey(ui->EndTime, Qt::Key_Up);
    QVERIFY(ui->EndTime->time() != before);
    QCOMPARE(QApplication::focusWidget(), ui->EndTime);
}

void TestExportDialog::shiftTabStaysInTheDialog()
{
    ExportDialogFixture f;
    QVERIFY(f.root.activate());
    f.open();
    // A disabled button takes no focus. With a valid range and a file OK is enabled and belongs to
    // the ring that is walked backwards.
    f.setOneHour();
    f.chooseFile(QStringLiteral("/tmp/a.avi"));
    QCOMPARE(shiftTabEscapes(f.dialog), QStringList());
}

void TestExportDialog::escapeAndCancelCloseWithFalse()
{
    ExportDialogFixture f;
    QVERIFY(f.root.activate());
    f.open();
    QSignalSpy closed(f.dialog.data(), &QFramedBox::dialogClosed);
    sendKey(f.dialog, Qt::Key_Escape);
    QCOMPARE(closed.size(), 1);
    QCOMPARE(closed.at(0).at(0).toBool(), false);
    QVERIFY(!f.dialog->holdsMouseGrab());

    // Escape has just let go of the pointer, so the grab is taken again; otherwise the check after
    // Cancel would pass without Cancel having released anything.
    f.dialog->myGrabMouse();
    f.ui()->cancelButton->click();
    QCOMPARE(closed.size(), 2);
    QCOMPARE(closed.at(1).at(0).toBool(), false);
    QVERIFY(!f.dialog->holdsMouseGrab());
    QVERIFY(f.host.searches.isEmpty());
}

void TestExportDialog::saveAsSetsTheFileAndEnablesOk()
{
    ExportDialogFixture f;
    f.open();
    f.setOneHour();
    QVERIFY(!f.ui()->okButton->isEnabled());
    f.chooseFile(QStringLiteral("/tmp/<b>x</b>.avi"));
    QCOMPARE(f.chooserCalls, 1);
    QCOMPARE(f.askedCaption, QStringLiteral("Save File"));
    // With no file chosen yet the chooser starts in the home directory. Later calls start from the
    // last choice, as the second half of the test shows.
    QCOMPARE(f.askedStart, QDir::homePath());
    QCOMPARE(f.askedFilter, QStringLiteral("Export AVI Resources (*.avi);;All files (*)"));
    QCOMPARE(f.ui()->getFreeDataText(), QStringLiteral("/tmp/<b>x</b>.avi"));
    QCOMPARE(f.ui()->freeDataLabel->toolTip(), QStringLiteral("/tmp/<b>x</b>.avi"));
    QVERIFY(f.ui()->okButton->isEnabled());

    // The next choice starts from the file chosen.
    f.chooseFile(QStringLiteral("/tmp/b"));
    QCOMPARE(f.askedStart, QStringLiteral("/tmp/<b>x</b>.avi"));
    // The name is kept as it was chosen: no ".avi" is added to it.
    QCOMPARE(f.ui()->getFreeDataText(), QStringLiteral("/tmp/b"));
}

void TestExportDialog::saveAsCancelledKeepsTheFile()
{
    ExportDialogFixture f;
    f.open();
    f.setOneHour();
    f.chooseFile(QStringLiteral("/tmp/a.avi"));
    // An empty name is what Qt's save dialog returns when the user cancels. It must not replace
    // the earlier choice or disable OK.
    f.chooseFile(QString());
    QCOMPARE(f.ui()->getFreeDataText(), QStringLiteral("/tmp/a.avi"));
    QVERIFY(f.ui()->okButton->isEnabled());
}

void TestExportDialog::reopeningResets()
{
    ExportDialogFixture f;
    f.open("1111");
    f.ui()->setCameraIndex(2);
    f.setRange(QDate(2024, 5, 1), QTime(10, 0), QDate(2024, 5, 2), QTime(11, 0));
    f.chooseFile(QStringLiteral("/tmp/a.avi"));
    f.ui()->cancelButton->click();
    f.dialog->hide();

    // The end time is preset to the current time, which may move on to the next minute while the
    // dialog opens. Reading the clock on both sides gives bounds that hold either way: opened at
    // 10:59:59, the end may be minute 659 or 660 of the day.
    const QTime before = QTime::currentTime();
    f.open("0110");
    const QTime after = QTime::currentTime();
    QCOMPARE(f.ui()->Channel_Name->count(), 2);
    QCOMPARE(f.ui()->Channel_Name->currentIndex(), 0);
    // Rights "0110" list channels 1 and 2. Row 2, chosen before, no longer exists, and the list
    // starts again at row 0, which is channel 1.
    QCOMPARE(f.ui()->getCameraIDNow(), 1);
    QCOMPARE(f.ui()->getStartDate(), QDate::currentDate());
    QCOMPARE(f.ui()->getStartTime(), QTime(0, 0));
    QCOMPARE(f.ui()->getEndDate(), QDate::currentDate());
    const QTime end = f.ui()->getEndTime();
    QVERIFY(end.hour() * 60 + end.minute() >= before.hour() * 60 + before.minute());
    QVERIFY(end.hour() * 60 + end.minute() <= after.hour() * 60 + after.minute());
    QVERIFY(f.ui()->getFreeDataText().isEmpty());
    QVERIFY(!f.ui()->okButton->isEnabled());
    QVERIFY(f.dialog->usbStateTimer()->isActive());
}

// An empty message marks the one row where the export starts; okReportsTheExportsResult picks its
// branch by that.
void TestExportDialog::okReportsTheExportsResult_data()
{
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("message");
    QTest::newRow("cannot be created")
        << -4 << QStringLiteral("You do not have the permission to save the exported file to this folder.");
    QTest::newRow("exists") << -3
                            << QStringLiteral("There is already a file with the same name in this location. "
                                              "Please rename the exported file.");
    QTest::newRow("no recordings") << -2 << QStringLiteral("No recording files were found.");
    QTest::newRow("failure") << -1 << QStringLiteral("Failed to convert the file into AVI format.");
    QTest::newRow("started") << 0 << QString();
}

// A failure shows its message over the dialog; a start shows the progress
// box with its tick running. OK stays disabled, Cancel comes back, and the
// USB-state timer is stopped until a box closes.
void TestExportDialog::okReportsTheExportsResult()
{
    QFETCH(int, result);
    QFETCH(QString, message);
    ExportDialogTimers timers;
    timers.progressTickMs = 40;
    // The timers are set before the fixture, which builds the dialog, so the dialog works with
    // them from the start. The interval of 40 checked below shows that the value arrived.
    setExportDialogTimersForTest(timers);
    ExportDialogFixture f;
    f.startExport(result);
    QCOMPARE(f.host.searches.size(), 1);
    QVERIFY(!f.ui()->okButton->isEnabled());
    QVERIFY(f.ui()->cancelButton->isEnabled());
    QVERIFY(!f.dialog->usbStateTimer()->isActive());
    // Whichever way the search ends, no override cursor may be left behind for the boxes that
    // follow.
    QVERIFY(!QApplication::overrideCursor());
    QCOMPARE(f.dialog->diskFullMark(), 0);
    if (message.isEmpty()) {
        QVERIFY(f.dialog->progressBox()->isVisible());
        QVERIFY(f.dialog->progressBox()->holdsMouseGrab());
        QVERIFY(f.dialog->messageBox()->isHidden());
        QVERIFY(f.dialog->progressTimer()->isActive());
        QCOMPARE(f.dialog->progressTimer()->interval(), 40);
        QCOMPARE(f.dialog->progressBox()->confirmationBox()->form()->textLabel_1->text(),
                 QStringLiteral("Exporting file operation will be terminated, do you want to continue?"));
    } else {
        QVERIFY(f.dialog->messageBox()->isVisible());
        QVERIFY(f.dialog->messageBox()->holdsMouseGrab());
        QCOMPARE(messageText(f.dialog), message);
        QVERIFY(f.dialog->progressBox()->isHidden());
        QVERIFY(!f.dialog->progressTimer()->isActive());
    }
}

// Closing the message box with OK: the USB-state timer runs again, the
// dialog has the focus and the grab, and the next tick enables OK.
void TestExportDialog::messageClosedGivesTheInputBack()
{
    ExportDialogTimers timers;
    // OK comes back on a tick of the USB-state timer and not with the closing itself, so a short
    // tick keeps the wait at the end of the test short.
    timers.usbStateMs = 10;
    setExportDialogTimersForTest(timers);
    ExportDialogFixture f;
    QVERIFY(f.root.activate());
    f.startExport(-2);
    QVERIFY(f.dialog->messageBox()->isVisible());
    // The signal is sent by hand in place of a click on the box's button; true is the result for
    // OK.
    emit f.dialog->messageBox()->dialogClosed(true);
    QVERIFY(f.dialog->messageBox()->isHidden());
    QVERIFY(!f.dialog->messageBox()->holdsMouseGrab());
    QVERIFY(f.dialog->holdsMouseGrab());
    QVERIFY(f.dialog->usbStateTimer()->isActive());
    QTRY_VERIFY_WITH_TIMEOUT(f.ui()->okButton->isEnabled(), kReadinessWaitMs);
}

// The dialog holds the pointer except over its controls (5 pixels around
// them): a pointer that comes straight onto OK or Cancel, while the dialog
// holds it, clicks the button.
void TestExportDialog::pointerGrabFollowsTheReleaseRegions()
{
    ExportDialogFixture f;
    QVERIFY(f.root.activate());
    f.open();
    QVERIFY(f.dialog->holdsMouseGrab());
    // This point lies outside the controls but still inside the dialog: the nearest release
    // region, the camera list's, starts 325 pixels from the left and 25 from the top.
    const QPoint outside = f.dialog->geometry().topLeft() + QPoint(10, 10);
    const auto centreOf = [](const QWidget* w) { return w->mapToGlobal(w->rect().center()); };
    for (QWidget* control : QList<QWidget*>{f.ui()->Channel_Name, f.ui()->StartDate, f.ui()->StartTime, f.ui()->EndDate,
                                            f.ui()->EndTime, f.ui()->saveAsButton}) {
        f.root.moveTo(centreOf(control));
        QVERIFY2(!f.dialog->holdsMouseGrab(), qPrintable(control->objectName()));
        // Going back between the controls makes the dialog take the pointer again, so each pass of
        // the loop starts from a held grab.
        f.root.moveTo(outside);
        QVERIFY(f.dialog->holdsMouseGrab());
    }
    // QRect::topRight() is the last pixel inside the rectangle. The region starts 435 pixels into
    // the dialog and is 150 wide, so column 584 still releases the pointer and column 585 is held
    // again.
    f.root.moveTo(f.dialog->cancelReleaseRegion().topRight());
    QVERIFY(!f.dialog->holdsMouseGrab());
    f.root.moveTo(f.dialog->cancelReleaseRegion().topRight() + QPoint(1, 0));
    QVERIFY(f.dialog->holdsMouseGrab());

    // Straight onto OK, with a file chosen; the export finds nothing.
    f.host.searchResult = -2;
    f.setOneHour();
    f.chooseFile(QStringLiteral("/tmp/straight.avi"));
    QVERIFY(f.ui()->okButton->isEnabled());
    f.root.moveTo(outside);
    QVERIFY(f.dialog->holdsMouseGrab());
    f.root.clickAt(centreOf(f.ui()->okButton));
    // Exactly one search shows that the click reached OK, although the dialog held the pointer
    // until the move onto the button.
    QCOMPARE(f.host.searches.size(), 1);
    QVERIFY(f.dialog->messageBox()->isVisible());

    // Straight onto Cancel once the message is closed and the dialog holds
    // the pointer again.
    emit f.dialog->messageBox()->dialogClosed(true);
    f.root.moveTo(outside);
    QVERIFY(f.dialog->holdsMouseGrab());
    QSignalSpy closed(f.dialog.data(), &QFramedBox::dialogClosed);
    f.root.clickAt(centreOf(f.ui()->cancelButton));
    QCOMPARE(closed.size(), 1);
    QCOMPARE(closed.first().first().toBool(), false);
}

void TestExportDialog::listOpenSetsTheArrow()
{
    ExportDialogFixture f;
    f.open();
    QVERIFY(!QApplication::overrideCursor());
    emit f.ui()->Channel_Name->popupChanged(true);
    QVERIFY(QApplication::overrideCursor());
    // The hot spot tells the list's own arrow from some other override cursor.
    QCOMPARE(QApplication::overrideCursor()->hotSpot(), QPoint(3, 3));
    emit f.ui()->Channel_Name->popupChanged(false);
    QVERIFY(!QApplication::overrideCursor());
    // Override cursors form a stack, so a close without an open before it must neither leave a
    // cursor nor upset the balance.
    emit f.ui()->Channel_Name->popupChanged(false);
    QVERIFY(!QApplication::overrideCursor());
}

// The texts follow the language; the file is forgotten and OK follows.
void TestExportDialog::languageChangeRetranslates()
{
    ExportDialogFixture f;
    f.open();
    f.setOneHour();
    f.chooseFile(QStringLiteral("/tmp/a.avi"));
    QVERIFY(f.ui()->okButton->isEnabled());
    // The table answers for the two texts added to it, which is enough to tell whether the form
    // and the window title are translated again.
    TableTranslator translator;
    translator.add("QConvertToAviFileDialogClass", "Camera:", QStringLiteral("Kamera:"));
    translator.add("QConvertToAviFileDialogClass", "Export to", QStringLiteral("Exportieren nach"));
    QCoreApplication::installTranslator(&translator);
    // A new translator reaches the widgets through a language change event, so the first text is
    // waited for. The title, the file and OK are then read at once and must have followed by that
    // time.
    QTRY_COMPARE(f.ui()->channelLabel->text(), QStringLiteral("Kamera:"));
    QCOMPARE(f.dialog->windowTitle(), QStringLiteral("Exportieren nach"));
    QVERIFY(f.ui()->getFreeDataText().isEmpty());
    QVERIFY(!f.ui()->okButton->isEnabled());
    QCoreApplication::removeTranslator(&translator);
    QTRY_COMPARE(f.ui()->channelLabel->text(), QStringLiteral("Camera:"));
}

// The form's texts reach the translation files: with the German file every
// text but "OK" reads otherwise than the English one (a text the scan of the
// sources misses stays English).
void TestExportDialog::formTextsComeFromTheTranslationFiles()
{
    ExportDialogFixture f;
    f.open();
    QTranslator german;
    QVERIFY(german.load(QStringLiteral(":/translations/tr_deutsch.qm")));
    QCoreApplication::installTranslator(&german);
    Ui_QConvertToAviFileDialog* ui = f.ui();
    QTRY_VERIFY(ui->channelLabel->text() != QStringLiteral("Camera:"));
    // Error messages use the dialog's own translation context, while the form's texts use the one
    // that ends in "Class". This message is looked up directly, because nothing shows it without a
    // failed export.
    const QString failure =
        QCoreApplication::translate("QConvertToAviFileDialog", "Failed to convert the file into AVI format.");
    // The shown texts are copied while German is installed, since they turn back to English once
    // the translator is removed. The checks afterwards work on the copies.
    const struct {
        QString shown;
        const char* english;
    } texts[] = {{ui->channelLabel->text(), "Camera:"},
                 {ui->fromLabel->text(), "From:"},
                 {ui->toLabel->text(), "To:"},
                 {ui->freeTitleLabel->text(), "File Name:"},
                 {ui->saveAsButton->text(), "Save As..."},
                 {ui->cancelButton->text(), "Cancel"},
                 {f.dialog->windowTitle(), "Export to"}};
    QCoreApplication::removeTranslator(&german);
    for (const auto& text : texts) {
        QVERIFY2(!text.shown.isEmpty(), text.english);
        QVERIFY2(text.shown != QLatin1String(text.english), text.english);
    }
    QVERIFY(!failure.isEmpty() && failure != QStringLiteral("Failed to convert the file into AVI format."));
}

// The dialog is a child of the root window, which deletes its children in
// order: with the bar raised, the dialog goes first and the bar's handle
// must not delete it again; with the bar first, the handle deletes it.
void TestExportDialog::rootDeletedBeforeTheBar()
{
    // Once the factory is registered, a bar built below comes with its own export dialog, reached
    // through the bar's handle.
    registerExportDialogWithBar();
    for (const bool barRaised : {true, false}) {
        auto* root = new QWidget;
        rootWidget = root;
        auto* bar = new HPanel(root, Qt::WindowFlags());
        QVERIFY(bar->adjustSize(1920, 1080) >= 0);
        auto* handle = dynamic_cast<ExportDialogHandle*>(bar->aviDialog());
        QVERIFY(handle && handle->dialog());
        // The count taken after the root is gone has to be exactly 1: the dialog was deleted, and
        // its destroyed signal came once.
        QSignalSpy gone(handle->dialog(), &QObject::destroyed);
        // QPointers turn null when their object is deleted, so they show that the dialog's boxes
        // went with it.
        QPointer<QMyMessageBox> message = handle->dialog()->messageBox();
        QPointer<QProgressBox> progress = handle->dialog()->progressBox();
        // QWidget::raise() moves the bar to the end of the parent's child list, and the root
        // deletes its children in list order. The check below makes sure that the order wanted for
        // this pass was really reached.
        if (barRaised)
            bar->raise();
        QVERIFY((root->children().last() == bar) == barRaised);
        delete root;
        rootWidget = nullptr;
        QCOMPARE(gone.size(), 1);
        QVERIFY(!message && !progress);
    }
    // The factory is global, so it is taken back before the second part, which makes its handle by
    // hand.
    AviExportDialogs::setFactory(nullptr);

    // A handle whose dialog went answers without it.
    QWidget root;
    rootWidget = &root;
    ExportDialogHandle handle(new QConvertToAviFileDialog(&root, Qt::WindowFlags()));
    // The dialog is deleted behind the handle's back. From here on the handle has to notice that
    // by itself: no box, -1 for the layout and false for an error code.
    delete handle.dialog();
    QVERIFY(!handle.box());
    QCOMPARE(handle.adjustSize(1920, 1080), -1);
    QVERIFY(!handle.convertAviError(112));
    // These two calls return nothing to compare; the test is that they come back without touching
    // the deleted dialog.
    handle.reset();
    handle.startUsbStateTimer();
    // The root is a local variable, so the global pointer is cleared before it goes out of scope.
    rootWidget = nullptr;
}

QTEST_MAIN(TestExportDialog)
#include "test_export_dialog.moc"
