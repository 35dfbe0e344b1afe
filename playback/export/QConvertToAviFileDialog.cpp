/*
 * Builds the export dialog, keeps its OK button in step with the form, and handles the file
 * choice, the pointer regions and closing. Changes to camera, dates, times and file all lead to
 * doSearchConditionChanged(), which reads the whole form afresh and lets evaluateExportOkRule()
 * decide. The USB-state timer runs the same evaluation at every tick. adjustSize() has to come
 * before anything that reads the form, since it makes the widgets and connects them.
 */
#include "playback/export/QConvertToAviFileDialog.h"

#include "core/DebugLog.h"
#include "core/SessionGlobals.h"
#include "playback/export/ExportDialogTimers.h"
#include "playback/export/ExportFileChooser.h"
#include "playback/export/ExportOkRule.h"
#include "playback/export/ExportRunHost.h"
#include "playback/export/Ui_QConvertToAviFileDialog.h"
#include "widgets/boxes/FramedBoxLook.h"
#include "widgets/boxes/QMyMessageBox.h"
#include "widgets/boxes/QProgressBox.h"
#include "widgets/panel/QPanelComboBox.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDir>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimeEdit>
#include <QTimer>

namespace {

constexpr int kExportMessageBoxType = 0;
constexpr int kExportProgressBoxType = 1;
constexpr int kExportMessageBoxWidth = 420;
// Every file, not only names with a dot, in the second choice.
constexpr const char* kExportFileFilter = "Export AVI Resources (*.avi);;All files (*)";

}  // namespace

// Makes only the two boxes and the timers; the form's widgets follow in adjustSize(). Both boxes
// report their closing to the same slot, childDialogClosed().
QConvertToAviFileDialog::QConvertToAviFileDialog(QWidget* parent, Qt::WindowFlags flags)
    : QFramedBox(parent, flags, QStringLiteral("QConvertToAviFileDialogClass"), 1),
      m_pUi(new Ui_QConvertToAviFileDialog)
{
    m_msgBox = new QMyMessageBox(rootWidget, Qt::WindowFlags(), kExportMessageBoxType);
    m_progressBox = new QProgressBox(rootWidget, Qt::WindowFlags(), kExportProgressBoxType);
    m_msgBox->hide();
    m_progressBox->hide();
    connect(m_msgBox, &QFramedBox::dialogClosed, this, &QConvertToAviFileDialog::childDialogClosed);
    connect(m_progressBox, &QFramedBox::dialogClosed, this, &QConvertToAviFileDialog::childDialogClosed);

    m_progressTimer = new QTimer(this);
    m_usbStateTimer = new QTimer(this);
    connect(m_progressTimer, &QTimer::timeout, this, &QConvertToAviFileDialog::updateProgressTimerDone);
    connect(m_usbStateTimer, &QTimer::timeout, this, &QConvertToAviFileDialog::updateUsbStateTimerDone);
}

QConvertToAviFileDialog::~QConvertToAviFileDialog()
{
    // The override cursor belongs to the whole application, so a dialog destroyed with its list
    // open would otherwise leave the arrow cursor set.
    popupChanged(false);
    delete m_pUi;
    // The QPointers are null if the root window has deleted the boxes already, and deleting null
    // does nothing.
    delete m_msgBox.data();
    delete m_progressBox.data();
}

void QConvertToAviFileDialog::setExportRunHost(ExportRunHost* host) { m_host = host; }

// Resolved at each call, so a host set later, or set back to null, counts from the next call on.
ExportRunHost& QConvertToAviFileDialog::host() const { return m_host ? *m_host : playbackWindowExportHost(); }

int QConvertToAviFileDialog::adjustSize(int screenWidth, int screenHeight)
{
    // connectForm() is handed in as a callback because the connects need the widgets, which
    // setupUi() makes.
    const int result = m_pUi->setupUi(this, screenWidth, screenHeight, [this] { connectForm(); });
    if (m_msgBox) {
        m_msgBox->adjustSize(screenWidth, screenHeight, kExportMessageBoxWidth);
        m_msgBox->hide();
    }
    if (m_progressBox) {
        m_progressBox->adjustSize(screenWidth, screenHeight);
        m_progressBox->hide();
    }
    // The boxes are laid out even after a failure, but the focus proxy is left alone, as
    // Channel_Name may be the widget that could not be made.
    if (result < 0)
        return result;
    setFocusProxy(m_pUi->Channel_Name);
    return result;
}

void QConvertToAviFileDialog::connectForm()
{
    using D = QConvertToAviFileDialog;
    Ui_QConvertToAviFileDialog* ui = m_pUi;
    // activated reports only the user's own choice, so a row set by code does not reach the slot;
    // reset() evaluates the rule itself for that reason.
    connect(ui->Channel_Name, &QComboBox::activated, this, &D::cameraCurrentIndexChanged);
    connect(ui->Channel_Name, &QPanelComboBox::popupChanged, this, &D::popupChanged);
    connect(ui->StartDate, &QDateEdit::dateChanged, this, &D::startDateChanged);
    connect(ui->EndDate, &QDateEdit::dateChanged, this, &D::endDateChanged);
    connect(ui->StartTime, &QTimeEdit::timeChanged, this, &D::startTimeChanged);
    connect(ui->EndTime, &QTimeEdit::timeChanged, this, &D::endTimeChanged);
    connect(ui->saveAsButton, &QPushButton::clicked, this, &D::slotSaveAsClick);
    connect(ui->okButton, &QPushButton::clicked, this, &D::accept);
    connect(ui->cancelButton, &QPushButton::clicked, this, &D::reject);
}

void QConvertToAviFileDialog::updateCameraList(const std::vector<CameraTreeNVRData>& records)
{
    m_pUi->updateCameraList(records);
}

void QConvertToAviFileDialog::reset()
{
    m_pUi->setCameraIndex(0);
    m_pUi->setRecordingTypeIndex(0);
    m_pUi->setStartDate(QDate::currentDate());
    m_pUi->setStartTime(QTime(0, 0));
    m_pUi->setEndDate(QDate::currentDate());
    m_pUi->setEndTime(QTime::currentTime());
    m_pUi->setFreeDataText(QString());
    // Both figures go into the OK rule, so they have to be set before the evaluation that ends the
    // reset.
    m_totalFigure = kStorageFigure;
    m_freeFigure = kStorageFigure;
    doSearchConditionChanged();
}

void QConvertToAviFileDialog::startUsbStateTimer()
{
    m_usbStateTimer->stop();
    m_usbStateTimer->start(exportDialogTimers().usbStateMs);
}

void QConvertToAviFileDialog::stopUsbStateTimer() { m_usbStateTimer->stop(); }

void QConvertToAviFileDialog::updateUsbStateTimerDone()
{
    m_totalFigure = kStorageFigure;
    m_freeFigure = kStorageFigure;
    doSearchConditionChanged();
}

// Sets the text without evaluating the OK rule, as no signal of the text is connected. OK follows
// at the next evaluation, at the latest with the next USB-state tick while that timer runs.
void QConvertToAviFileDialog::setFreeDataText(const QString& text) { m_pUi->setFreeDataText(text); }

void QConvertToAviFileDialog::doSearchConditionChanged()
{
    // Refreshed at every evaluation, so chosenCamera() gives the camera as of the last one,
    // whether or not OK was allowed.
    m_camera = m_pUi->getCameraIDNow();
    ExportOkInputs in;
    in.totalFigure = m_totalFigure;
    in.freeFigure = m_freeFigure;
    in.camera = m_camera;
    in.startDate = m_pUi->getStartDate();
    in.startTime = m_pUi->getStartTime();
    in.endDate = m_pUi->getEndDate();
    in.endTime = m_pUi->getEndTime();
    in.fileName = m_pUi->getFreeDataText();
    const ExportOkVerdict verdict = evaluateExportOkRule(in);
    if (verdict == ExportOkVerdict::NoStorage)
        DebugOutput("No USB Disk!!\n");
    else if (verdict == ExportOkVerdict::NoFileName)
        DebugOutput("doSearchConditionChanged-filename is empty!\n");
    // Every verdict but Allowed disables OK; the two logged above differ only in their debug line.
    m_pUi->setOKButtonEnable(verdict == ExportOkVerdict::Allowed);
}

void QConvertToAviFileDialog::cameraCurrentIndexChanged(int) { doSearchConditionChanged(); }
void QConvertToAviFileDialog::startDateChanged(QDate) { doSearchConditionChanged(); }
void QConvertToAviFileDialog::startTimeChanged(QTime) { doSearchConditionChanged(); }
void QConvertToAviFileDialog::endDateChanged(QDate) { doSearchConditionChanged(); }
void QConvertToAviFileDialog::endTimeChanged(QTime) { doSearchConditionChanged(); }
void QConvertToAviFileDialog::filenameChanged(const QString&) { doSearchConditionChanged(); }

void QConvertToAviFileDialog::slotSaveAsClick()
{
    const QString current = m_pUi->getFreeDataText();
    // The chooser opens at the file chosen before, or in the home directory when there is none
    // yet.
    const QString start = current.isEmpty() ? QDir::homePath() : current;
    const QString name =
        ExportFileChooser::chooseSaveFile(this, QCoreApplication::translate("QConvertToAviFileDialog", "Save File"),
                                          start, QString::fromLatin1(kExportFileFilter));
    DebugOutput("file=%s\n", name.toLocal8Bit().constData());
    // An empty name keeps the earlier choice and the state of OK.
    if (name.isEmpty())
        return;
    // The text goes into the form first, because filenameChanged() ignores its argument and the
    // rule reads the name from the form.
    m_pUi->setFreeDataText(name);
    filenameChanged(name);
}

// The dialog lets the pointer go over each of its controls, with a margin
// of 5 pixels, as the other dialogs do.
QList<QWidget*> QConvertToAviFileDialog::pointerZoneControls() const
{
    const Ui_QConvertToAviFileDialog* ui = m_pUi;
    return {ui->Channel_Name, ui->StartDate,    ui->StartTime, ui->EndDate,
            ui->EndTime,      ui->saveAsButton, ui->okButton,  ui->cancelButton};
}

QRect QConvertToAviFileDialog::releaseRegionOf(const QWidget* control) const
{
    if (!control)
        return {};
    QRect region = pointerZone(control);
    // Only the corner is moved from screen to parent coordinates; the size stays. With the
    // parent's corner at (100, 50) on the screen, a zone at (130, 90) comes out at (30, 40).
    // Without a parent the zone is returned unmapped.
    if (parentWidget())
        region.moveTopLeft(parentWidget()->mapFromGlobal(region.topLeft()));
    return region;
}

QRect QConvertToAviFileDialog::comboReleaseRegion() const { return releaseRegionOf(m_pUi->Channel_Name); }

QRect QConvertToAviFileDialog::okReleaseRegion() const { return releaseRegionOf(m_pUi->okButton); }

QRect QConvertToAviFileDialog::cancelReleaseRegion() const { return releaseRegionOf(m_pUi->cancelButton); }

// Qt keeps override cursors on a stack, so each one set needs exactly one restore. m_popupCursor
// pairs them: a repeated report of the same state changes nothing.
void QConvertToAviFileDialog::popupChanged(bool shown)
{
    if (shown && !m_popupCursor) {
        QApplication::setOverrideCursor(FramedBoxLook::arrowCursor());
        m_popupCursor = true;
    } else if (!shown && m_popupCursor) {
        QApplication::restoreOverrideCursor();
        m_popupCursor = false;
    }
}

void QConvertToAviFileDialog::reject()
{
    // Esc while the export's search runs abandons it; its start serves
    // events: Esc (or a Cancel) then would hide the dialog while the export
    // still starts behind it.
    if (m_starting)
        host().abandonConvertSearch();
    // Read a second time on purpose: abandoning a running search calls done at once, which may
    // have ended the start, and the dialog can then close. If the flag is still set, the search is
    // over and the export is being started, so the close is refused.
    if (m_starting) {
        DebugOutput("QConvertToAviFileDialog--close refused while the export starts\n");
        return;
    }
    // The pointer grab is let go before the signal, because the bar hides the dialog in answer to
    // it.
    myReleaseMouse();
    emit dialogClosed(false);
}

void QConvertToAviFileDialog::escapePressed() { reject(); }

// The texts are set again, which forgets the chosen file: OK follows.
void QConvertToAviFileDialog::retranslate()
{
    m_pUi->retranslateUi(this);
    doSearchConditionChanged();
}
