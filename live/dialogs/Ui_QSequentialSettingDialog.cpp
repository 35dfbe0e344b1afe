/*
 * Lays out a small form for choosing an interval in seconds and steers the keyboard among the spin
 * box, OK and Cancel. setupUi has the widgets built from a row table, sets the range and start
 * value once, then applies the texts and creates the key filters. routeKeys later rewrites the
 * routes that involve OK, depending on whether OK can be reached; it needs the filters from
 * setupUi and does nothing without them.
 */
#include "live/dialogs/Ui_QSequentialSettingDialog.h"

#include "widgets/focus/CKbMsFilter.h"
#include "widgets/panel/QPanelSpinBox.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include <new>

namespace {

using DialogForm::Kind;
using DialogForm::Row;

// All rows sit directly on the frame, so the rectangles are frame coordinates. OK starts at 145
// and Cancel ends at 405, which leaves 145 on either side of the pair in the 550 wide frame. The
// spin box has a null text because it shows a number and has nothing to translate.
constexpr Row kSequentialFormRows[] = {
    {"okButton",
     Kind::PushButton,
     nullptr,
     {145, 120, 120, 40},
     QT_TRANSLATE_NOOP("QSequentialSettingDialogClass", "OK")},
    {"cancelButton",
     Kind::PushButton,
     nullptr,
     {285, 120, 120, 40},
     QT_TRANSLATE_NOOP("QSequentialSettingDialogClass", "Cancel")},
    {"label",
     Kind::Label,
     nullptr,
     {30, 50, 202, 32},
     QT_TRANSLATE_NOOP("QSequentialSettingDialogClass", "Sequential Interval:")},
    {"label_2",
     Kind::Label,
     nullptr,
     {350, 50, 172, 32},
     QT_TRANSLATE_NOOP("QSequentialSettingDialogClass", "second(s).")},
    {"spinBox", Kind::SpinBox, nullptr, {240, 50, 92, 32}, nullptr},
};

constexpr const char* kSequentialTitle = QT_TRANSLATE_NOOP("QSequentialSettingDialogClass", "Sequential Mode Setting");
constexpr int kSequentialKeyTableSize = 104;
constexpr int kSequentialFocusGroup = 2;

// Gives null both for a name missing from the map and for a widget of another type, so T must fit
// the row's kind.
template <typename T>
T* sequentialWidgetAs(const DialogForm::Widgets& made, const char* name)
{
    return qobject_cast<T*>(made.value(QString::fromLatin1(name)));
}

}  // namespace

// The filters go before the spin box and the buttons they are installed on. Deleting a null
// pointer does nothing, so a form that was never set up can be destroyed too.
Ui_QSequentialSettingDialog::~Ui_QSequentialSettingDialog()
{
    delete spinBoxFilter;
    delete okFilter;
    delete cancelFilter;
    delete spinBox;
    delete okButton;
    delete cancelButton;
    delete label;
    delete label_2;
}

int Ui_QSequentialSettingDialog::setupUi(QFrame* frame, int screenWidth, int screenHeight)
{
    frame->setGeometry((screenWidth - kWidth) / 2, (screenHeight - kHeight) / 2, kWidth, kHeight);
    // Must be read before spinBox is assigned below; afterwards it would be false even on the
    // first call, and the range would not be set. A failed build leaves spinBox null, so the next
    // attempt still counts as the first.
    const bool firstTime = !spinBox;
    if (DialogForm::buildDialogForm(frame, kSequentialFormRows, m_made) != 0)
        return -1;
    okButton = sequentialWidgetAs<QPushButton>(m_made, "okButton");
    cancelButton = sequentialWidgetAs<QPushButton>(m_made, "cancelButton");
    label = sequentialWidgetAs<QLabel>(m_made, "label");
    label_2 = sequentialWidgetAs<QLabel>(m_made, "label_2");
    spinBox = sequentialWidgetAs<QPanelSpinBox>(m_made, "spinBox");
    // Done once so that opening the dialog again keeps the value already in the spin box instead
    // of going back to 5.
    if (firstTime) {
        spinBox->setRange(kMinimumSeconds, kMaximumSeconds);
        spinBox->setValue(kFirstSeconds);
    }
    retranslateUi(frame);
    // Creates the filters only when none exists, so that repeated calls do not stack filters on
    // the same controls. A partly failed allocation is not retried and keeps the result at -1.
    if (!spinBoxFilter && !okFilter && !cancelFilter)
        makeFilters();
    return spinBoxFilter && okFilter && cancelFilter ? 0 : -1;
}

void Ui_QSequentialSettingDialog::retranslateUi(QFrame* frame)
{
    frame->setStyleSheet(QStringLiteral("background-color: rgb(214,214,214);"));
    frame->setWindowTitle(QCoreApplication::translate(kTextContext, kSequentialTitle));
    DialogForm::retranslateDialogForm(kSequentialFormRows, m_made, kTextContext);
}

// Blocked arrows on the spin box are passed on, so Up and Down still step
// its value; on the buttons they are swallowed. Shift+Tab is left to the
// dialog's focus chain, which runs the other way round.
void Ui_QSequentialSettingDialog::makeFilters()
{
    spinBoxFilter =
        new (std::nothrow) CKbMsFilter(kSequentialKeyTableSize, false, kSequentialFocusGroup, spinBox, true);
    okFilter = new (std::nothrow) CKbMsFilter(kSequentialKeyTableSize, true, kSequentialFocusGroup, okButton, true);
    cancelFilter =
        new (std::nothrow) CKbMsFilter(kSequentialKeyTableSize, true, kSequentialFocusGroup, cancelButton, true);
    // If one allocation failed, no filter is installed at all; routeKeys makes the same check and
    // leaves the routes alone.
    if (!spinBoxFilter || !okFilter || !cancelFilter)
        return;
    // Arrows are first registered without a target on all three filters; the two that do lead
    // somewhere, Right on OK and Left on Cancel, are registered afterwards, so this order matters.
    for (CKbMsFilter* filter : {spinBoxFilter, okFilter, cancelFilter}) {
        for (int arrow : {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right})
            filter->RegisterKbAction(arrow, nullptr);
    }
    spinBoxFilter->RegisterKbAction(Qt::Key_Tab, okButton);
    okFilter->RegisterKbAction(Qt::Key_Right, cancelButton);
    okFilter->RegisterKbAction(Qt::Key_Tab, cancelButton);
    cancelFilter->RegisterKbAction(Qt::Key_Left, okButton);
    // Closes the Tab ring: spin box, OK, Cancel and back to the spin box.
    cancelFilter->RegisterKbAction(Qt::Key_Tab, spinBox);
    spinBox->installEventFilter(spinBoxFilter);
    okButton->installEventFilter(okFilter);
    cancelButton->installEventFilter(cancelFilter);
}

// Clears the routes that start at or lead to OK and then adds those for the wanted state, so it
// can be called repeatedly and in either direction. Tab from Cancel to the spin box is untouched
// because it holds in both states.
void Ui_QSequentialSettingDialog::routeKeys(bool okReachable)
{
    if (!spinBoxFilter || !okFilter || !cancelFilter)
        return;
    okFilter->UnRegisterKbAction(Qt::Key_Tab, nullptr);
    okFilter->UnRegisterKbAction(Qt::Key_Right, nullptr);
    spinBoxFilter->UnRegisterKbAction(Qt::Key_Tab, nullptr);
    cancelFilter->UnRegisterKbAction(Qt::Key_Left, nullptr);
    if (okReachable) {
        okFilter->RegisterKbAction(Qt::Key_Tab, cancelButton);
        okFilter->RegisterKbAction(Qt::Key_Right, cancelButton);
        spinBoxFilter->RegisterKbAction(Qt::Key_Tab, okButton);
        cancelFilter->RegisterKbAction(Qt::Key_Left, okButton);
    } else {
        // With OK out of reach, Tab alternates between the spin box and Cancel. OK's own routes
        // and Left from Cancel stay removed, so no route set up here leads to OK.
        spinBoxFilter->RegisterKbAction(Qt::Key_Tab, cancelButton);
    }
}
