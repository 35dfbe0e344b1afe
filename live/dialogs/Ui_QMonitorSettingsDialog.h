#pragma once
// Form of the monitor options dialog: 840 x 390, centred on the screen; a
// General tab (event alerts, the Reset button of the display order) and a
// Video tab (tile options, digital zoom), OK and Cancel with their key
// routes.

#include "live/dialogs/DialogFormRows.h"

#include <memory>
#include <vector>

class CKbMsFilter;
class QCheckBox;
class QFrame;
class QPushButton;
class QTabWidget;

class Ui_QMonitorSettingsDialog {
public:
    static constexpr int kWidth = 840;
    static constexpr int kHeight = 390;
    static constexpr const char* kTextContext = "QMonitorSettingsDialogClass";

    QTabWidget* monitorSetTabWidget = nullptr;
    QCheckBox* eventNotiCheckBox = nullptr;
    QCheckBox* popoutDialogCheckBox = nullptr;
    QPushButton* resetDisplayButton = nullptr;
    QCheckBox* highlightCheckBox = nullptr;
    QCheckBox* unauthorizedCheckBox = nullptr;
    QCheckBox* unconfiguredCheckBox = nullptr;
    QCheckBox* onlyOneCheckBox = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
    CKbMsFilter* okFilter = nullptr;
    CKbMsFilter* cancelFilter = nullptr;

    Ui_QMonitorSettingsDialog() = default;
    ~Ui_QMonitorSettingsDialog();
    Ui_QMonitorSettingsDialog(const Ui_QMonitorSettingsDialog&) = delete;
    Ui_QMonitorSettingsDialog& operator=(const Ui_QMonitorSettingsDialog&) = delete;

    // Makes the widgets the first time and places them; 0, or -1 when a
    // widget could not be made.
    int setupUi(QFrame* frame, int screenWidth, int screenHeight);
    void retranslateUi(QFrame* frame);
    // Any widget of the form by object name; null before setupUi.
    QWidget* widget(const char* objectName) const;

private:
    void makeFilters();

    DialogForm::Widgets m_made;
    // Return on the Reset button and the check boxes acts as Space, as it
    // does on every other button of the program.
    std::vector<std::unique_ptr<CKbMsFilter>> m_returnFilters;
};
