#pragma once
// The export dialog on a shown, active root window, opened the way the
// control bar opens it, with a host that records what the dialog asks of
// the export run and finishes the export file as the playback window does.
// The file chooser answers at once with the name a test gives it.

#include "core/SessionGlobals.h"
#include "media/avi/AviFileLock.h"
#include "media/avi/CAviFile.h"
#include "media/avi/ExportFileEnds.h"
#include "playback/export/ExportDialogTimersTestHook.h"
#include "playback/export/ExportFileChooser.h"
#include "playback/export/ExportRunHost.h"
#include "playback/export/QConvertToAviFileDialog.h"
#include "playback/export/Ui_QConvertToAviFileDialog.h"
#include "tests/playback/export/ExportShownMessage.h"
#include "tests/widgets/WidgetTestRoot.h"
#include "widgets/focus/CKbMsFilter.h"

#include <QMutexLocker>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace exportdialog {

struct SearchCall {
    int channel = -1;
    int recordingType = -1;
    QDate startDate;
    QTime startTime;
    QDate endDate;
    QTime endTime;
    int maxSizeMB = 0;
    QByteArray path;
};

class RecordingExportHost final : public ExportRunHost {
public:
    void doConvertSearch(int channel, int recordingType, QDate startDate, QTime startTime, QDate endDate, QTime endTime,
                         int maxSizeMB, const char* path, StartDone done) override
    {
        searches << SearchCall{channel, recordingType, startDate, startTime,
                               endDate, endTime,       maxSizeMB, QByteArray(path)};
        done(searchResult);
    }
    void abandonConvertSearch() override {}
    // As the window does it: the writer finishes the file when deleted.
    void closeExportFile() override
    {
        ++closes;
        QMutexLocker lock(&aviFileLock());
        // As the playback window does it, when a test asks: beside the GUI
        // thread.
        if (finishBeside)
            ExportFileEnds::finish(m_pAviFile);
        else
            delete m_pAviFile;
        m_pAviFile = nullptr;
    }
    void stopConvertPlayback() override { ++stops; }
    void convertAviPlay() override { ++plays; }
    bool isExportFileLost() const override { return lost; }
    bool isExportEndedOnLeaving() const override { return endedOnLeaving; }
    bool isExportWhole(long long) const override { return whole; }

    int searchResult = 0;
    QList<SearchCall> searches;
    int closes = 0;
    int stops = 0;
    int plays = 0;
    bool lost = false;
    bool endedOnLeaving = false;
    // The export's files hold its recordings into their last second.
    bool whole = true;
    bool finishBeside = false;
};

// One recorder whose channels carry the right where rights[k] is '1'.
inline std::vector<CameraTreeNVRData> cameraRecords(const char* rights)
{
    CameraTreeNVRData recorder;
    recorder.text = QStringLiteral("Recorder");
    recorder.key = QStringLiteral("127.0.0.1");
    for (int k = 0; rights[k]; ++k) {
        CameraTreeCameraData camera;
        camera.channel = k;
        camera.text = QStringLiteral("Camera %1").arg(k + 1);
        camera.enabled = rights[k] == '1';
        recorder.cameras.push_back(camera);
    }
    return {recorder};
}

class ExportDialogFixture {
public:
    explicit ExportDialogFixture(int width = 1920, int height = 1080)
    {
        rootWidget = root.widget();
        root.widget()->resize(width, height);
        dialog = new QConvertToAviFileDialog(root.widget(), Qt::WindowFlags());
        dialog->setExportRunHost(&host);
        layout = dialog->adjustSize(width, height);
        dialog->hide();
        ExportFileChooser::setChooserForTest(
            [this](QWidget*, const QString& caption, const QString& start, const QString& filter) {
                askedCaption = caption;
                askedStart = start;
                askedFilter = filter;
                ++chooserCalls;
                return chooserAnswer;
            });
    }
    ~ExportDialogFixture()
    {
        ExportFileChooser::setChooserForTest(nullptr);
        delete dialog.data();
        {
            QMutexLocker lock(&aviFileLock());
            delete m_pAviFile;
            m_pAviFile = nullptr;
        }
        convertAviVideoProcessStop = false;
        convertAviAudioProcessStop = false;
        CKbMsFilter::m_nCurrentGroupID = -1;
        resetExportDialogTimersForTest();
        rootWidget = nullptr;
    }

    Ui_QConvertToAviFileDialog* ui() const { return dialog->form(); }

    // The bar's steps: camera list, reset, timer, shown with the focus group
    // of dialogs, the focus and the pointer grab.
    void open(const char* rights = "1111")
    {
        dialog->updateCameraList(cameraRecords(rights));
        dialog->reset();
        dialog->startUsbStateTimer();
        dialog->show();
        CKbMsFilter::m_nCurrentGroupID = 2;
        dialog->setFocus(Qt::OtherFocusReason);
        dialog->myGrabMouse();
        dialog->raise();
    }

    void setRange(QDate startDate, QTime startTime, QDate endDate, QTime endTime) const
    {
        ui()->setStartDate(startDate);
        ui()->setStartTime(startTime);
        ui()->setEndDate(endDate);
        ui()->setEndTime(endTime);
    }
    // 2024-05-01 10:00 to 11:00.
    void setOneHour() const { setRange(QDate(2024, 5, 1), QTime(10, 0), QDate(2024, 5, 1), QTime(11, 0)); }

    void chooseFile(const QString& name)
    {
        chooserAnswer = name;
        ui()->saveAsButton->click();
    }

    // Open, with a range, a file and OK pressed; the host answers result.
    void startExport(int result = 0, const char* rights = "1111")
    {
        open(rights);
        setOneHour();
        chooseFile(QStringLiteral("/tmp/export.avi"));
        host.searchResult = result;
        ui()->okButton->click();
    }

    WidgetTestRoot root;
    RecordingExportHost host;
    QPointer<QConvertToAviFileDialog> dialog;
    int layout = -1;
    QString chooserAnswer;
    QString askedCaption;
    QString askedStart;
    QString askedFilter;
    int chooserCalls = 0;
};

}  // namespace exportdialog
