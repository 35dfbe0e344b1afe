#pragma once
// The event notification dialog's form: a fixed 960 x 520 frame centred on
// the screen with the info text, the event table, the Alert sound check box
// and the Clear (hidden), Clear All and Close buttons. The widgets, their
// rectangles and texts are the table in EventDialogForm.cpp, walked once by
// setupUi; later calls only place the frame again.

#include <QRect>
#include <memory>
#include <vector>

class CKbMsFilter;
class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QTableWidget;
class QWidget;

class Ui_QEventNotificationDialog {
public:
    static constexpr int kDialogWidth = 960;
    static constexpr int kDialogHeight = 520;
    static constexpr int kColumnCount = 4;

    QCheckBox* buzzerCheckbox = nullptr;
    QPushButton* pushButton = nullptr;    // Clear
    QPushButton* pushButton_2 = nullptr;  // Clear All
    QPushButton* pushButton_3 = nullptr;  // Close
    QLabel* label = nullptr;
    QTableWidget* tableWidget = nullptr;

    Ui_QEventNotificationDialog();
    ~Ui_QEventNotificationDialog();
    Ui_QEventNotificationDialog(const Ui_QEventNotificationDialog&) = delete;
    Ui_QEventNotificationDialog& operator=(const Ui_QEventNotificationDialog&) = delete;

    // Builds the widgets on the first call and centres the frame on a screen
    // of that size. 0, or -1 when a widget could not be made.
    int setupUi(QFrame* frame, int screenWidth, int screenHeight);
    void retranslateUi(QFrame* frame);
    // Rebuilds the key navigation from the controls' shown and enabled
    // states: Tab and Right go from Alert sound to the first shown and
    // enabled button, on to Close, Tab from Close to the table and from the
    // table back to Alert sound; Left and Shift+Tab go the other way.
    void setKeyboardControlOrder();
    // The design rectangle of a widget of the form by its object name.
    static QRect designRect(const char* objectName);

private:
    std::vector<std::unique_ptr<CKbMsFilter>> m_filters;
};
