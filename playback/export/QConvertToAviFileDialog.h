#pragma once
// The AVI export dialog of the control bar, in playback: the user picks a
// camera with the playback right, a range of at most three calendar days
// to the minute and a target file, and starts the export with OK. The
// dialog then follows the run in a progress box with Cancel, reading the
// writer's progress every tick, ends it when the progress stands still,
// finishes the file and reports failures in a message box. It stays open
// after every end; Cancel and Escape report dialogClosed(false) and the bar
// hides it. GUI thread only.
//
// Split by concern:
//   QConvertToAviFileDialog.cpp        construction, layout, OK rule, file choice,
//                                      pointer, keys
//   QConvertToAviFileDialogExport.cpp  OK, the progress box and its tick, messages,
//                                      cancel

#include "live/panels/CameraTreeData.h"
#include "widgets/boxes/QFramedBox.h"
#include "widgets/boxes/QMyMessageBox.h"
#include "widgets/boxes/QProgressBox.h"

#include <QByteArray>
#include <QDate>
#include <QPointer>
#include <QRect>
#include <QTime>

#include <vector>

class ExportRunHost;
class QTimer;
class Ui_QConvertToAviFileDialog;

class QConvertToAviFileDialog : public QFramedBox {
    Q_OBJECT
public:
    // The storage figures every reset and USB-state tick sets; the free one
    // is the export's size budget in MiB.
    static constexpr int kStorageFigure = 10000;
    static constexpr int kDiskFullMark = 112;

    QConvertToAviFileDialog(QWidget* parent, Qt::WindowFlags flags);
    ~QConvertToAviFileDialog() override;

    // Centres the dialog and its two boxes on the screen, making the widgets
    // the first time. 0, or -1 when a widget could not be made.
    int adjustSize(int screenWidth, int screenHeight);
    void updateCameraList(const std::vector<CameraTreeNVRData>& records);
    // Camera row 0, today 00:00 to now, no file; the OK rule evaluated.
    void reset();
    void startUsbStateTimer();
    void stopUsbStateTimer();
    // 112 (disk full) marks the running export; always true.
    bool convertAviError(int code);
    void setFreeDataText(const QString& text);

    // Null: the session's playback window.
    void setExportRunHost(ExportRunHost* host);

    Ui_QConvertToAviFileDialog* form() const { return m_pUi; }
    QMyMessageBox* messageBox() const { return m_msgBox.data(); }
    QProgressBox* progressBox() const { return m_progressBox.data(); }
    QTimer* progressTimer() const { return m_progressTimer; }
    QTimer* usbStateTimer() const { return m_usbStateTimer; }
    // Where the pointer grab is let go over the list, OK and Cancel, in the
    // parent's coordinates.
    QRect comboReleaseRegion() const;
    QRect okReleaseRegion() const;
    QRect cancelReleaseRegion() const;
    int idleTickCount() const { return m_idleTicks; }
    int lastProgressValue() const { return m_lastProgress; }
    int diskFullMark() const { return m_diskFull; }
    int chosenCamera() const { return m_camera; }

public slots:
    void accept();
    void reject();
    void cameraCurrentIndexChanged(int row);
    void popupChanged(bool shown);
    void startDateChanged(QDate date);
    void startTimeChanged(QTime time);
    void endDateChanged(QDate date);
    void endTimeChanged(QTime time);
    void childDialogClosed(bool ok);
    void updateProgressTimerDone();
    void filenameChanged(const QString& name);
    void updateUsbStateTimerDone();
    void slotSaveAsClick();

protected:
    QList<QWidget*> pointerZoneControls() const override;
    void retranslate() override;
    void escapePressed() override;

private:
    // The form's widgets to this dialog's slots, once they are made.
    void connectForm();
    // The OK rule on the form's values; OK follows it.
    void doSearchConditionChanged();
    void showProgressBoxDialog();
    void closeProgressBoxDialog();
    void grabIfShown();
    void showMyMessageBoxDialog(const QString& text);
    // The export's start ended (ExportRunHost::doConvertSearch's done).
    void exportStarted(int result);
    // The result of starting an export: a message, or the progress box.
    void reportStart(int result);
    void finishExportFile();
    // The export has ended: its file is finished (beside the GUI thread),
    // and the progress box closes with the message (none when empty) once
    // it is, at the latest by the next progress tick. A file whose end
    // could not be written makes the export a failure at reachedStamp (ms,
    // the place the export reached; 0: none).
    void endExport(const QString& message, long long reachedStamp);
    // The same for an export whose last file was handed over already.
    void closeWhenFileFinished(const QString& message, long long reachedStamp);
    void closeOnceFileFinished();
    QRect releaseRegionOf(const QWidget* control) const;
    ExportRunHost& host() const;

    Ui_QConvertToAviFileDialog* m_pUi;
    int m_camera = -1;
    int m_recordingType = -1;
    // Children of the root window, which may delete them first.
    QPointer<QMyMessageBox> m_msgBox;
    QPointer<QProgressBox> m_progressBox;
    QTimer* m_progressTimer = nullptr;
    QTimer* m_usbStateTimer = nullptr;
    int m_idleTicks = 0;
    int m_lastProgress = 0;
    // The time of the last picture the export file held at the tick before.
    long long m_lastPictureSeen = 0;
    int m_totalFigure = 0;
    int m_freeFigure = 0;
    // The chosen file in the file-name encoding, handed to the export.
    QByteArray m_exportPath;
    int m_diskFull = 0;
    // The message of a write refusal whose report came after the export's
    // stop was seen: told when the report comes.
    QString m_refusalText;
    bool m_endPending = false;
    QString m_endMessage;
    long long m_endReachedStamp = 0;
    bool m_popupCursor = false;
    // True while OK's search and start run (the search beside the GUI
    // thread, the start serving events).
    bool m_starting = false;
    ExportRunHost* m_host = nullptr;
};
