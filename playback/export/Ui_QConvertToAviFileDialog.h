#pragma once
// Form of the export dialog: 860 x 320, centred on the screen, at its design
// size on every screen. Camera list, From and To (date and minute), the
// chosen file with Save As, OK and Cancel; four key filters route Tab
// around EndTime, Save As, OK and Cancel. The camera map turns a row of the
// list into a channel index.

#include "live/dialogs/DialogFormRows.h"
#include "live/panels/CameraTreeData.h"

#include <QDate>
#include <QTime>

#include <array>
#include <functional>
#include <vector>

class CKbMsFilter;
class QDateEdit;
class QLabel;
class QPanelComboBox;
class QPushButton;
class QTimeEdit;

class Ui_QConvertToAviFileDialog {
public:
    static constexpr int kWidth = 860;
    static constexpr int kHeight = 320;
    static constexpr int kCameraMapSize = 256;
    static constexpr const char* kTextContext = "QConvertToAviFileDialogClass";

    QLabel* channelLabel = nullptr;
    QLabel* fromLabel = nullptr;
    QLabel* toLabel = nullptr;
    QLabel* freeTitleLabel = nullptr;
    QPanelComboBox* Channel_Name = nullptr;
    QDateEdit* StartDate = nullptr;
    QTimeEdit* StartTime = nullptr;
    QDateEdit* EndDate = nullptr;
    QTimeEdit* EndTime = nullptr;
    QLabel* freeDataLabel = nullptr;
    QPushButton* saveAsButton = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
    CKbMsFilter* endTimeFilter = nullptr;
    CKbMsFilter* saveAsFilter = nullptr;
    CKbMsFilter* okFilter = nullptr;
    CKbMsFilter* cancelFilter = nullptr;

    Ui_QConvertToAviFileDialog();
    ~Ui_QConvertToAviFileDialog();
    Ui_QConvertToAviFileDialog(const Ui_QConvertToAviFileDialog&) = delete;
    Ui_QConvertToAviFileDialog& operator=(const Ui_QConvertToAviFileDialog&) = delete;

    // Places the dialog, makes the widgets that do not exist yet (with their
    // settings; connectWidgets runs once they are made) and places every
    // one, sets the texts and makes the filters the first time. 0, or -1
    // when a widget or filter could not be made.
    int setupUi(QFrame* dialog, int screenWidth, int screenHeight, const std::function<void()>& connectWidgets);
    // Style sheet, title and texts; the chosen file is forgotten.
    void retranslateUi(QFrame* dialog);

    // Fills the camera list with the cameras that carry the right, at most
    // kCameraMapSize rows.
    void updateCameraList(const std::vector<CameraTreeNVRData>& records);
    // Channel index of the current row; -1 when none is current.
    int getCameraIDNow() const;
    void setCameraIndex(int row);

    QDate getStartDate() const;
    QDate getEndDate() const;
    QTime getStartTime() const;
    QTime getEndTime() const;
    void setStartDate(QDate date);
    void setEndDate(QDate date);
    void setStartTime(QTime time);
    void setEndTime(QTime time);
    // The export always covers every recording: always 0, and no control.
    int getRecordingType() const { return 0; }
    void setRecordingTypeIndex(int) {}
    QString getFreeDataText() const;
    void setFreeDataText(const QString& text);
    // OK follows enable; Tab from Save As goes to OK while it is enabled and
    // to Cancel otherwise.
    void setOKButtonEnable(bool enable);
    void setCancelButtonEnable(bool enable);

private:
    void takeMadeWidgets();
    void applyFirstSettings(QFrame* dialog);
    bool makeFilters();

    DialogForm::Widgets m_made;
    std::array<int, kCameraMapSize> m_cameraMap;
};
