// The export dialog's side of the export run: OK starts it through the
// playback window, the progress box follows it, a confirmed cancel stops
// it, the progress tick ends it and finishes the file, and the message box
// reports the outcome.
#include "core/DebugLog.h"
#include "core/SessionGlobals.h"
#include "media/avi/AviFileLock.h"
#include "media/avi/CAviFile.h"
#include "media/avi/ExportFileEnds.h"
#include "playback/export/ExportDialogTimers.h"
#include "playback/export/ExportRunHost.h"
#include "playback/export/QConvertToAviFileDialog.h"
#include "playback/export/Ui_QConvertToAviFileDialog.h"
#include "widgets/boxes/QMyMessageBox.h"
#include "widgets/boxes/QProgressBox.h"
#include "widgets/boxes/QProgressBoxUi.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QMutexLocker>
#include <QTimer>

#include <utility>

namespace {

// Progress at or below this (of 10000) when the export stalls: hardly
// anything was written, which is reported as a failure.
constexpr int kExportHardlyWritten = 94;
constexpr int kIdleTicksAfterStop = 2;
constexpr int kFirstResumeIdleTick = 3;
constexpr int kLastResumeIdleTick = 6;
constexpr int kIdleTicksToEnd = 10;

QString exportDialogText(const char* text) { return QCoreApplication::translate("QConvertToAviFileDialog", text); }

const char* const kExportFailedText =
    QT_TRANSLATE_NOOP("QConvertToAviFileDialog", "Failed to convert the file into AVI format.");

const char* const kDiskFullText = "The USB disk has reached its storage limit.";

// The export file's progress, 0..10000; -1 while no export file is open.
int exportFileProgress()
{
    QMutexLocker lock(&aviFileLock());
    return m_pAviFile ? m_pAviFile->getAviFrameProgress() : -1;
}

// The time stamp of the last picture in the export file: only a picture
// that moves the file on changes it (one sent again is left out).
long long exportLastPicture()
{
    QMutexLocker lock(&aviFileLock());
    return m_pAviFile ? m_pAviFile->lastWrittenPictureStamp() : 0;
}

// How far the export file got, read before it is finished, and whether it
// has left its path (looked at now: no picture may have come since).
struct ExportReach {
    // ms: the time of the last picture in the export's files, where the
    // recording has got to (a jump of the recorder's clock moves it no
    // further than the recording); 0 when no picture is in the file
    long long reachedStamp = 0;
    bool sizeBudgetEnded = false;
    bool fileLost = false;
    // Pictures are missing after the last one in the file (the session
    // could not go back after its data connection was restarted).
    bool hole = false;
};

ExportReach exportFileReach()
{
    QMutexLocker lock(&aviFileLock());
    ExportReach reach;
    if (m_pAviFile) {
        reach.reachedStamp = m_pAviFile->rangeReachedStamp();
        reach.sizeBudgetEnded = m_pAviFile->sizeBudgetEnded();
        reach.fileLost = m_pAviFile->lookForLoss();
        reach.hole = m_pAviFile->hasHole();
    }
    return reach;
}

// The pictures' time stamps carry the recorder's clock read as UTC, as the
// time bar shows them.
QString recordingTimeText(long long stampMs)
{
    return QDateTime::fromMSecsSinceEpoch(stampMs, Qt::UTC).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// A message and, when a picture was written, the time the export reached.
QString withTimeReached(const char* text, long long stampMs)
{
    QString message = exportDialogText(text);
    if (stampMs > 0)
        message += QLatin1Char('\n')
            + exportDialogText(QT_TRANSLATE_NOOP("QConvertToAviFileDialog", "The export stopped at %1."))
                  .arg(recordingTimeText(stampMs));
    return message;
}

// The message for an export that a write refused.
QString writeRefusedText(const ExportReach& reach)
{
    // The file left its path (deleted, moved away, its disk gone): a
    // failure, wherever the file may still be.
    if (reach.fileLost)
        return withTimeReached(kExportFailedText, reach.reachedStamp);
    if (!reach.sizeBudgetEnded)
        return withTimeReached(kDiskFullText, reach.reachedStamp);
    return exportDialogText(
               QT_TRANSLATE_NOOP("QConvertToAviFileDialog",
                                 "The export has reached its size limit. The range was exported up to %1."))
        .arg(recordingTimeText(reach.reachedStamp));
}

}  // namespace

void QConvertToAviFileDialog::accept()
{
    myGrabMouse();
    QApplication::setOverrideCursor(Qt::BusyCursor);
    m_pUi->setOKButtonEnable(false);
    m_pUi->setCancelButtonEnable(false);
    stopUsbStateTimer();
    m_diskFull = 0;
    m_refusalText.clear();
    m_endPending = false;
    m_endMessage.clear();
    // An end that failed before this export is no news of it.
    ExportFileEnds::takeFailedEnd();

    m_camera = m_pUi->getCameraIDNow();
    m_recordingType = m_pUi->getRecordingType();
    const QDate startDate = m_pUi->getStartDate();
    const QDate endDate = m_pUi->getEndDate();
    const QTime startTime = m_pUi->getStartTime();
    const QTime endTime = m_pUi->getEndTime();
    // The whole name in the file-name encoding: a name the export cannot
    // take is refused there, never shortened here.
    m_exportPath = QFile::encodeName(m_pUi->getFreeDataText());
    DebugOutput("QConvertToAviFileDialog--accept-cAviName=%s\n", m_exportPath.constData());

    // The export's search runs beside the GUI thread and its start serves
    // events: the session may end and take this dialog with it meanwhile.
    const QPointer<QConvertToAviFileDialog> self(this);
    m_starting = true;
    host().doConvertSearch(m_camera, m_recordingType, startDate, startTime, endDate, endTime, m_freeFigure,
                           m_exportPath.constData(), [self](int result) {
                               QApplication::restoreOverrideCursor();
                               if (self)
                                   self->exportStarted(result);
                           });
}

void QConvertToAviFileDialog::exportStarted(int result)
{
    m_starting = false;
    // A session that ended, a screen that changed or Esc meanwhile closed
    // the dialog: no box opens over what is shown now.
    if (!isVisible() || result == ExportRunHost::kStartAbandoned)
        return;
    reportStart(result);
    m_pUi->setCancelButtonEnable(true);
}

void QConvertToAviFileDialog::reportStart(int result)
{
    switch (result) {
    case -4:
        showMyMessageBoxDialog(
            exportDialogText("You do not have the permission to save the exported file to this folder."));
        break;
    case -3:
        showMyMessageBoxDialog(exportDialogText(
            "There is already a file with the same name in this location. Please rename the exported file."));
        break;
    case -2:
        showMyMessageBoxDialog(exportDialogText("No recording files were found."));
        break;
    case -1:
        showMyMessageBoxDialog(exportDialogText(kExportFailedText));
        break;
    default:
        showProgressBoxDialog();
        break;
    }
}

void QConvertToAviFileDialog::showProgressBoxDialog()
{
    myReleaseMouse();
    if (!m_progressBox)
        return;
    m_progressBox->setMsgText(
        exportDialogText("Exporting file operation will be terminated, do you want to continue?"));
    m_progressBox->form()->setMovieEnable(true);
    m_progressBox->form()->setProgressBarValue(0);
    m_progressBox->setButtonEnable(true);
    m_progressTimer->stop();
    m_progressTimer->start(exportDialogTimers().progressTickMs);
    m_idleTicks = 0;
    m_progressBox->show();
    clearFocus();
    m_progressBox->setFocus(Qt::OtherFocusReason);
    m_progressBox->myGrabMouse();
    m_progressBox->raise();
}

void QConvertToAviFileDialog::closeProgressBoxDialog()
{
    DebugOutput("closeProgressBoxDialog\n");
    startUsbStateTimer();
    m_progressTimer->stop();
    if (m_progressBox) {
        m_progressBox->myReleaseMouse();
        m_progressBox->form()->setMovieEnable(false);
        m_progressBox->hide();
        m_progressBox->clearFocus();
    }
    grabIfShown();
}

// Back to the dialog after one of its boxes: only a dialog still shown
// takes the focus and the pointer (a hidden one would keep every click).
void QConvertToAviFileDialog::grabIfShown()
{
    if (!isVisible())
        return;
    setFocus(Qt::OtherFocusReason);
    myGrabMouse();
}

void QConvertToAviFileDialog::showMyMessageBoxDialog(const QString& text)
{
    myReleaseMouse();
    if (!m_msgBox)
        return;
    m_msgBox->setText(text);
    m_msgBox->show();
    clearFocus();
    m_msgBox->setFocus(Qt::OtherFocusReason);
    m_msgBox->myGrabMouse();
    m_msgBox->raise();
}

void QConvertToAviFileDialog::finishExportFile() { host().closeExportFile(); }

void QConvertToAviFileDialog::endExport(const QString& message, long long reachedStamp)
{
    finishExportFile();
    closeWhenFileFinished(message, reachedStamp);
}

void QConvertToAviFileDialog::closeWhenFileFinished(const QString& message, long long reachedStamp)
{
    m_endMessage = message;
    m_endReachedStamp = reachedStamp;
    m_endPending = true;
    closeOnceFileFinished();
}

void QConvertToAviFileDialog::closeOnceFileFinished()
{
    if (!m_endPending || ExportFileEnds::underWay())
        return;
    m_endPending = false;
    // A file of the export whose index or header could not be written: the
    // export failed, whatever else its end said.
    if (ExportFileEnds::takeFailedEnd() && m_endMessage.isEmpty() && isVisible()) {
        DebugOutput("closeProgressBoxDialog--an export file could not be finished\n");
        m_endMessage = withTimeReached(kExportFailedText, m_endReachedStamp);
    }
    closeProgressBoxDialog();
    if (!m_endMessage.isEmpty())
        showMyMessageBoxDialog(std::exchange(m_endMessage, QString()));
}

void QConvertToAviFileDialog::updateProgressTimerDone()
{
    // The export has ended: the box stays until its file is finished.
    if (m_endPending) {
        closeOnceFileFinished();
        return;
    }
    const int progress = exportFileProgress();
    if (progress < 0) {
        // The export has ended without the tick, and no later tick would
        // close the box.
        if (host().isExportFileLost()) {
            // A continuation file could not be made.
            DebugOutput("updateProgressTimerDone--export file lost\n");
            host().stopConvertPlayback();
            // The box stays until the last file is finished.
            closeWhenFileFinished(exportDialogText(kExportFailedText), 0);
        } else if (host().isExportEndedOnLeaving()) {
            // The session left the playback screen, which finished the file
            // with the pictures so far: the export ends as a confirmed
            // cancel does, without a message; unless the session ended
            // under it (the recorder lost), which is a failure.
            DebugOutput("updateProgressTimerDone--export ended on leaving playback\n");
            closeWhenFileFinished(QString(), 0);
            if (host().isExportLostWithSession())
                host().tellAfterSession(withTimeReached(kExportFailedText, host().exportLeftAtStamp()));
        }
        return;
    }
    if (m_progressBox)
        m_progressBox->form()->setProgressBarValue(progress / 100);
    // Only pictures that move the file on count as work: also where the
    // progress stands still (within a second of the range), but not the
    // pictures sent again after the session went back, which the file
    // leaves out, however long the recorder sends them.
    const long long lastPicture = exportLastPicture();
    if (progress == m_lastProgress && lastPicture == m_lastPictureSeen) {
        ++m_idleTicks;
    } else {
        m_lastProgress = progress;
        m_lastPictureSeen = lastPicture;
        m_idleTicks = 0;
    }

    if (convertAviVideoProcessStop && m_idleTicks >= kIdleTicksAfterStop) {
        const ExportReach reach = exportFileReach();
        // A write refusal is reported by an event of the decoding thread,
        // which may be handled after its stop is seen here.
        QString message;
        if (reach.hole)
            message = withTimeReached(kExportFailedText, reach.reachedStamp);
        else if (m_diskFull == kDiskFullMark)
            message = writeRefusedText(reach);
        else
            m_refusalText = writeRefusedText(reach);
        endExport(message, reach.reachedStamp);
        return;
    }
    if (m_idleTicks >= kFirstResumeIdleTick && m_idleTicks <= kLastResumeIdleTick) {
        DebugOutput("updateProgressTimerDone--convertAviPlay\n");
        host().convertAviPlay();
    }
    if (m_idleTicks >= kIdleTicksToEnd) {
        DebugOutput("updateProgressTimerDone--stop convert playback!\n");
        // Nothing came for a while. Unless the files hold the recordings
        // into their last second within the range, the export stopped
        // short (a lost recorder): a failure. So is a file that left its
        // path after its last picture.
        const ExportReach reach = exportFileReach();
        const bool complete = host().isExportWhole(reach.reachedStamp);
        host().stopConvertPlayback();
        const bool failed = progress <= kExportHardlyWritten || !complete || reach.fileLost || reach.hole;
        endExport(failed ? withTimeReached(kExportFailedText, reach.reachedStamp) : QString(), reach.reachedStamp);
    }
}

void QConvertToAviFileDialog::childDialogClosed(bool ok)
{
    QObject* from = sender();
    if (from && from == m_msgBox.data()) {
        startUsbStateTimer();
        m_msgBox->myReleaseMouse();
        m_msgBox->hide();
        m_msgBox->clearFocus();
        if (ok)
            grabIfShown();
        else if (isVisible())
            setFocus(Qt::OtherFocusReason);
    } else if (from && from == m_progressBox.data()) {
        convertAviVideoProcessStop = true;
        convertAviAudioProcessStop = true;
        m_progressBox->setButtonEnable(false);
        DebugOutput("stop convert playback!\n");
        host().stopConvertPlayback();
    }
}

bool QConvertToAviFileDialog::convertAviError(int code)
{
    if (code == kDiskFullMark) {
        m_diskFull = kDiskFullMark;
        DebugOutput("convertAviError--ERROR_DISK_FULL\n");
        if (!m_refusalText.isEmpty())
            showMyMessageBoxDialog(std::exchange(m_refusalText, QString()));
    }
    return true;
}
