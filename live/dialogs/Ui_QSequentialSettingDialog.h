#pragma once
// Form of the sequential-interval dialog: 550 x 200, centred on the screen;
// "Sequential Interval:", a spin box of seconds (3 to 3600), "second(s).",
// OK and Cancel, with the key routes among spin box, OK and Cancel.

#include "live/dialogs/DialogFormRows.h"

class CKbMsFilter;
class QFrame;
class QLabel;
class QPanelSpinBox;
class QPushButton;

class Ui_QSequentialSettingDialog {
public:
    static constexpr int kWidth = 550;
    static constexpr int kHeight = 200;
    static constexpr int kMinimumSeconds = 3;
    static constexpr int kMaximumSeconds = 3600;
    static constexpr int kFirstSeconds = 5;
    static constexpr const char* kTextContext = "QSequentialSettingDialogClass";

    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QLabel* label = nullptr;
    QLabel* label_2 = nullptr;
    QPanelSpinBox* spinBox = nullptr;
    CKbMsFilter* spinBoxFilter = nullptr;
    CKbMsFilter* okFilter = nullptr;
    CKbMsFilter* cancelFilter = nullptr;

    Ui_QSequentialSettingDialog() = default;
    ~Ui_QSequentialSettingDialog();
    Ui_QSequentialSettingDialog(const Ui_QSequentialSettingDialog&) = delete;
    Ui_QSequentialSettingDialog& operator=(const Ui_QSequentialSettingDialog&) = delete;

    // Makes the widgets the first time and places them; 0, or -1 when a
    // widget could not be made.
    int setupUi(QFrame* frame, int screenWidth, int screenHeight);
    void retranslateUi(QFrame* frame);
    // The key routes for a valid interval (OK reachable) or an invalid one
    // (OK disabled and left out: Tab from the spin box goes to Cancel).
    void routeKeys(bool okReachable);

private:
    void makeFilters();

    DialogForm::Widgets m_made;
};
