#pragma once
// An export started the way a user starts it: the bar's export button, the
// dialog's range, Save As and OK, with the dialog's progress tick shortened.

#include "ExportRunFixture.h"
#include "ExportShownMessage.h"

#include "live/panels/HPanelButtons.h"
#include "live/panels/Ui_QMonitorHPanelClass.h"
#include "playback/export/ExportDialogTimersTestHook.h"
#include "playback/export/ExportFileChooser.h"
#include "playback/export/Ui_QConvertToAviFileDialog.h"
#include "widgets/boxes/QProgressBox.h"
#include "widgets/panel/QPanelButton_V2.h"

#include <QPushButton>
#include <QTest>

namespace exportrun {

// How many zplay.cgi requests of this verb ("seek", "get", "open") the
// recorder was sent.
inline int zplayRequests(const recsim::RecorderSim& sim, const QByteArray& verb)
{
    int count = 0;
    for (const auto& request : sim.requests("/cgi-bin/zplay.cgi"))
        count += request.target.contains("cmd=" + verb + "&") ? 1 : 0;
    return count;
}

// The export dialog's progress tick (200 ms unless given) and Save As
// answering with `path`, for one test.
struct DialogExport {
    explicit DialogExport(const QString& path, int progressTickMs = 200)
    {
        ExportDialogTimers timers;
        timers.progressTickMs = progressTickMs;
        setExportDialogTimersForTest(timers);
        ExportFileChooser::setChooserForTest(
            [path](QWidget*, const QString&, const QString&, const QString&) { return path; });
    }
    ~DialogExport()
    {
        resetExportDialogTimersForTest();
        ExportFileChooser::setChooserForTest(nullptr);
    }
};

// The way a user exports: the bar's export button, channel 0 from 10:00 to
// `to` (10:01 unless given), Save As and OK. The export's search then runs
// beside the GUI thread.
inline void askFromTheDialog(ExportRunFixture& x, const QString& path, QTime to = QTime(10, 1))
{
    QTest::mouseClick(hPanel->form()->button(ExportAviFileButton), Qt::LeftButton);
    QConvertToAviFileDialog* dialog = x.dialog();
    QVERIFY(dialog && dialog->isVisible());
    Ui_QConvertToAviFileDialog* ui = dialog->form();
    QCOMPARE(ui->getCameraIDNow(), 0);
    ui->setStartDate(kExportDay);
    ui->setEndDate(kExportDay);
    ui->setStartTime(QTime(10, 0));
    ui->setEndTime(to);
    QTest::mouseClick(ui->saveAsButton, Qt::LeftButton);
    QCOMPARE(ui->getFreeDataText(), path);
    QVERIFY(ui->okButton->isEnabled());
    QTest::mouseClick(ui->okButton, Qt::LeftButton);
}

// askFromTheDialog, then until the progress box is up and the file open.
inline void startFromTheDialog(ExportRunFixture& x, const QString& path, QTime to = QTime(10, 1))
{
    askFromTheDialog(x, path, to);
    if (QTest::currentTestFailed())
        return;
    QTRY_VERIFY_WITH_TIMEOUT(x.dialog()->progressBox()->isVisible(), 30000);
    QVERIFY(isExportFileOpen());
}

// startFromTheDialog, then until the writer has taken the export's first
// second of pictures (30).
inline void startWritingFromTheDialog(ExportRunFixture& x, const QString& path)
{
    startFromTheDialog(x, path);
    if (QTest::currentTestFailed())
        return;
    QTRY_VERIFY_WITH_TIMEOUT(x.counting.videoCalls.load() >= 30, 30000);
}

}  // namespace exportrun
