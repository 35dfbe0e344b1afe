/*
 * Builds the form of a monitor options dialog from a constant table of rows. setupUi centres the
 * frame, lets the shared form builder fill m_made (a map from object name to widget), then copies
 * typed pointers out of that map into the public members. Texts come from the same table through
 * retranslateUi, so they can be applied again without rebuilding. The key filters come last
 * because they need the finished widgets, and they are made once even if setupUi runs again.
 */
#include "live/dialogs/Ui_QMonitorSettingsDialog.h"

#include "widgets/focus/CKbMsFilter.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QPushButton>
#include <QTabWidget>

#include <new>

namespace {

using DialogForm::Kind;
using DialogForm::Row;

// A row names its parent by object name, and a parent's row comes before the rows that refer to
// it; a null parent means the frame itself. Rectangles are relative to the parent, so the group
// boxes at x 20 with width 740 end at 760 inside the 780 wide tab widget. The right edges of the
// tab widget (30 + 780) and of Cancel (670 + 140) both fall on 810.
constexpr Row kOptionsFormRows[] = {
    {"monitorSetTabWidget", Kind::TabWidget, nullptr, {30, 30, 780, 270}, nullptr, true},
    {"generalTab",
     Kind::TabPage,
     "monitorSetTabWidget",
     {},
     QT_TRANSLATE_NOOP("QMonitorSettingsDialogClass", "General")},
    {"eventNotiGroupBox",
     Kind::GroupBox,
     "generalTab",
     {20, 20, 740, 90},
     QT_TRANSLATE_NOOP("QMonitorSettingsDialogClass", "Event Notification")},
    {"eventNotiCheckBox",
     Kind::CheckBox,
     "eventNotiGroupBox",
     {20, 30, 700, 20},
     QT_TRANSLATE_NOOP("QMonitorSettingsDialogClass", "Enable alert for all surveillance events"),
     true},
    {"popoutDialogCheckBox",
     Kind::CheckBox,
     "eventNotiGroupBox",
     {20, 60, 700, 20},
     QT_TRANSLATE_NOOP("QMonitorSettingsDialogClass", "Enable alert for disk error and warning"),
     true},
    {"displayOrderGroupBox",
     Kind::GroupBox,
     "generalTab",
     {20, 130, 740, 100},
     QT_TRANSLATE_NOOP("QMonitorSettingsDialogClass", "Display Order")},
    {"resetDisplayButton",
     Kind::PushButton,
     "displayOrderGroupBox",
     {20, 30, 140, 30},
     QT_TRANSLATE_NOOP("QMonitorSettingsDialogClass", "Reset")},
    {"displayOrderLabel",
     Kind::TextBlock,
     "displayOrderGroupBox",
     {180, 30, 540, 60},
     QT_TRANSLATE_NOOP("QMonitorSettingsDialogClass", "Reset the display order of the monitoring channels.")},
    {"videoTab", Kind::TabPage, "monitorSetTabWidget", {}, QT_TRANSLATE_NOOP("QMonitorSettingsDialogClass", "Video")},
    {"videoWinGroupBox",
     Kind::GroupBox,
     "videoTab",
     {20, 20, 740, 120},
     QT_TRANSLATE_NOOP("QMonitorSettingsDialogClass", "Video Windows")},
    {"highlightCheckBox",
     Kind::CheckBox,
     "videoWinGroupBox",
     {20, 30, 700, 20},
     QT_TRANSLATE_NOOP("QMonitorSettingsDialogClass", "Highlight video window when an event is triggered"),
     true},
    {"unauthorizedCheckBox",
     Kind::CheckBox,
     "videoWinGroupBox",
     {20, 60, 700, 20},
     QT_TRANSLATE_NOOP("QMonitorSettingsDialogClass", "Display unauthorized channels"),
     true},
    {"unconfiguredCheckBox",
     Kind::CheckBox,
     "videoWinGroupBox",
     {20, 90, 700, 20},
     QT_TRANSLATE_NOOP("QMonitorSettingsDialogClass", "Display unconfigured channels"),
     true},
    {"digitalZoomGroupBox",
     Kind::GroupBox,
     "videoTab",
     {20, 160, 740, 60},
     QT_TRANSLATE_NOOP("QMonitorSettingsDialogClass", "Performance Guard")},
    {"onlyOneCheckBox",
     Kind::CheckBox,
     "digitalZoomGroupBox",
     {20, 30, 700, 20},
     QT_TRANSLATE_NOOP("QMonitorSettingsDialogClass", "Enable digital zoom for only one channel"),
     true},
    {"okButton",
     Kind::PushButton,
     nullptr,
     {520, 320, 140, 40},
     QT_TRANSLATE_NOOP("QMonitorSettingsDialogClass", "OK")},
    {"cancelButton",
     Kind::PushButton,
     nullptr,
     {670, 320, 140, 40},
     QT_TRANSLATE_NOOP("QMonitorSettingsDialogClass", "Cancel")},
};

// QT_TRANSLATE_NOOP only marks the literal for the translation tools and leaves it as it is; the
// lookup happens in retranslateUi. The context written here has to stay equal to kTextContext, or
// the lookup finds nothing and the English source is shown.
constexpr const char* kOptionsTitle = QT_TRANSLATE_NOOP("QMonitorSettingsDialogClass", "MonitorSettings");
constexpr int kOptionsKeyTableSize = 104;
constexpr int kOptionsFocusGroup = 2;

}  // namespace

// Before a successful setupUi the pointers are null and these deletes do nothing. The filters in
// m_returnFilters are released only after this body, when the members are destroyed, so they
// outlast the controls they were installed on.
Ui_QMonitorSettingsDialog::~Ui_QMonitorSettingsDialog()
{
    delete okFilter;
    delete cancelFilter;
    // The tab widget takes every widget of its pages with it.
    delete monitorSetTabWidget;
    delete okButton;
    delete cancelButton;
}

// value() gives a null pointer for a name that is not in the map and adds no entry, so a name that
// differs from the table shows up as a null member after setupUi.
QWidget* Ui_QMonitorSettingsDialog::widget(const char* objectName) const
{
    return m_made.value(QString::fromLatin1(objectName));
}

int Ui_QMonitorSettingsDialog::setupUi(QFrame* frame, int screenWidth, int screenHeight)
{
    // Runs on each call, so calling setupUi again recentres the dialog for a new screen size. On
    // 1920 x 1080 the corner lands at (1920 - 840) / 2 = 540 and (1080 - 390) / 2 = 345.
    frame->setGeometry((screenWidth - kWidth) / 2, (screenHeight - kHeight) / 2, kWidth, kHeight);
    // A failed build returns before any member is assigned, so after a failed first call the
    // public pointers are still null.
    if (DialogForm::buildDialogForm(frame, kOptionsFormRows, m_made) != 0)
        return -1;
    // The names must match the rows of kOptionsFormRows exactly, and the type must fit the row's
    // kind: qobject_cast turns a mismatch into null instead of a wrong pointer.
    monitorSetTabWidget = qobject_cast<QTabWidget*>(widget("monitorSetTabWidget"));
    eventNotiCheckBox = qobject_cast<QCheckBox*>(widget("eventNotiCheckBox"));
    popoutDialogCheckBox = qobject_cast<QCheckBox*>(widget("popoutDialogCheckBox"));
    resetDisplayButton = qobject_cast<QPushButton*>(widget("resetDisplayButton"));
    highlightCheckBox = qobject_cast<QCheckBox*>(widget("highlightCheckBox"));
    unauthorizedCheckBox = qobject_cast<QCheckBox*>(widget("unauthorizedCheckBox"));
    unconfiguredCheckBox = qobject_cast<QCheckBox*>(widget("unconfiguredCheckBox"));
    onlyOneCheckBox = qobject_cast<QCheckBox*>(widget("onlyOneCheckBox"));
    okButton = qobject_cast<QPushButton*>(widget("okButton"));
    cancelButton = qobject_cast<QPushButton*>(widget("cancelButton"));
    retranslateUi(frame);
    // Filters are made only while both pointers are null, so a repeated setupUi does not install a
    // second pair on the same buttons. If just one of the two was allocated, later calls do not
    // retry and keep returning -1.
    if (!okFilter && !cancelFilter)
        makeFilters();
    return okFilter && cancelFilter ? 0 : -1;
}

// Can be called again after a language change: the table keeps the source texts, which serve as
// the lookup keys, so nothing depends on what the widgets currently show.
void Ui_QMonitorSettingsDialog::retranslateUi(QFrame* frame)
{
    frame->setStyleSheet(QStringLiteral("background-color: rgb(214,214,214);"));
    frame->setWindowTitle(QCoreApplication::translate(kTextContext, kOptionsTitle));
    DialogForm::retranslateDialogForm(kOptionsFormRows, m_made, kTextContext);
}

// OK and Cancel: Right and Tab from OK to Cancel, Left and Tab back, every
// other arrow swallowed. Shift+Tab is left to the dialog's focus chain,
// which also reaches the tabs, the check boxes and the Reset button.
void Ui_QMonitorSettingsDialog::makeFilters()
{
    // The nothrow form yields null on exhausted memory, which the check below and the result of
    // setupUi rely on. No parent is given, so the destructor has to delete both filters.
    okFilter = new (std::nothrow) CKbMsFilter(kOptionsKeyTableSize, true, kOptionsFocusGroup, okButton, true);
    cancelFilter = new (std::nothrow) CKbMsFilter(kOptionsKeyTableSize, true, kOptionsFocusGroup, cancelButton, true);
    if (!okFilter || !cancelFilter)
        return;
    // A null target registers the key without a destination: Left on OK and Right on Cancel move
    // the focus nowhere, which keeps the arrows from wrapping around the pair.
    const struct {
        CKbMsFilter* filter;
        QPushButton* left;
        QPushButton* right;
        QPushButton* tab;
    } routes[] = {{okFilter, nullptr, cancelButton, cancelButton}, {cancelFilter, okButton, nullptr, okButton}};
    for (const auto& route : routes) {
        route.filter->RegisterKbAction(Qt::Key_Up, nullptr);
        route.filter->RegisterKbAction(Qt::Key_Down, nullptr);
        route.filter->RegisterKbAction(Qt::Key_Left, route.left);
        route.filter->RegisterKbAction(Qt::Key_Right, route.right);
        route.filter->RegisterKbAction(Qt::Key_Tab, route.tab);
    }
    // Installed only after both filters exist and carry all their routes, so neither button works
    // with half of the navigation.
    okButton->installEventFilter(okFilter);
    cancelButton->installEventFilter(cancelFilter);
    // These filters get no key routes, since moving between these controls is left to the focus
    // chain; they are here for the Return key.
    const QList<QWidget*> pressedByReturn{eventNotiCheckBox,    popoutDialogCheckBox, resetDisplayButton,
                                          highlightCheckBox,    unauthorizedCheckBox, unconfiguredCheckBox,
                                          onlyOneCheckBox};
    for (QWidget* control : pressedByReturn) {
        auto filter = std::make_unique<CKbMsFilter>(kOptionsKeyTableSize, false, kOptionsFocusGroup, control, true);
        control->installEventFilter(filter.get());
        // installEventFilter does not take ownership, so the vector keeps the filters alive.
        // Moving the unique_ptr leaves the filter at its address, so the pointer installed above
        // stays valid while the vector grows.
        m_returnFilters.push_back(std::move(filter));
    }
}
