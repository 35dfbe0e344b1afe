/*
 * Turns the raw events of the side panel's controls into signals for the live window. adjustSize
 * has the form build its widgets and connects each one to a slot here; the slots find the button
 * by its sender and emit its index. A press disarms further presses until a release or reset arms
 * them again, so m_bClickArmed and m_nPressedButton have to change together. Wheel events go on to
 * the host's target, and painting is left to the form.
 */
#include "live/panels/VPanel.h"

#include "live/panels/SidePanelHost.h"
#include "live/panels/Ui_QMonitorPanelClass.h"
#include "widgets/boxes/FramedBoxLook.h"
#include "widgets/focus/LeftButtonState.h"
#include "widgets/focus/ScreenGroups.h"
#include "widgets/panel/QPanelButton.h"
#include "widgets/panel/QPanelComboBox.h"

#include <QApplication>
#include <QCursor>
#include <QWheelEvent>

namespace {
constexpr const char* kVPanelStyleSheet =
    "QWidget {background-color: rgb(190, 209, 231);} QComboBox, QListView {border-width: 1;border-color: "
    "rgb(62,116,174);show-decoration-selected: 0;background-color: rgb(255,255,255);padding: 3px;font-size: "
    "12pt;font-family: Arial;} QToolTip {background-color: rgb(200,200,255);border-color: darkslategray;border-width: "
    "1px;border-style: solid;padding: 3px;font-size: 14pt;font-family: Arial;font: bold;border-radius: 0px;opacity: "
    "200;}";
}  // namespace

// The form exists from here on but holds no widgets until adjustSize succeeds. The explicit hide
// keeps the panel from appearing together with its parent.
VPanel::VPanel(QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags), m_pUi(std::make_unique<Ui_QMonitorPanelClass>())
{
    setStyleSheet(QString::fromLatin1(kVPanelStyleSheet));
    setFont(QFont(QStringLiteral("Arial")));
    setObjectName(QStringLiteral("QMonitorPanelClass"));
    setFocusPolicy(Qt::StrongFocus);
    ScreenGroups::leaveByEscape(this);
    setAutoFillBackground(true);
    setCursor(FramedBoxLook::arrowCursor());
    hide();
}

// Takes back the arrow cursor if the preset list is still open, since the override cursor belongs
// to the application and would outlast the panel. The form then deletes its widgets before
// QWidget's destructor looks for children to delete.
VPanel::~VPanel()
{
    popupChanged(false);
    m_pUi.reset();
}

int VPanel::adjustSize(int width, int height)
{
    if (height <= 0)
        return -1;
    // The form calls these functions only while creating a control and does not keep them, so
    // repeated calls for new sizes add no second connection.
    Ui_QMonitorPanelClass::Wiring wiring;
    wiring.button = [this](QPanelButton* button) {
        connect(button, &QAbstractButton::released, this, &VPanel::onButtonReleased);
        connect(button, &QAbstractButton::pressed, this, &VPanel::onButtonClicked);
        connect(button, &QAbstractButton::toggled, this, &VPanel::onButtonToggled);
    };
    wiring.presetList = [this](QPanelComboBox* list) {
        connect(list, &QComboBox::activated, this, &VPanel::currentIndexChanged);
        connect(list, &QPanelComboBox::popupChanged, this, &VPanel::popupChanged);
    };
    return m_pUi->setupUi(this, wiring, width, height);
}

void VPanel::reset()
{
    m_nPressedButton = -1;
    m_bClickArmed = true;
}

void* VPanel::getDragAndDropParam() const { return m_pUi->getCameraTreeCurrentParam(); }

void VPanel::setCameraTreeSelectedItem(void* stream) { m_pUi->setCameraTreeSelectedItem(stream); }

void VPanel::setDateTimeText(const QString& date, const QString& time)
{
    m_pUi->setDateTimeText(date, time);
    // A hidden panel just keeps the texts and draws them when it is next shown. Otherwise only the
    // logo and clock area is redrawn, at once.
    if (isVisible())
        repaint(m_pUi->geometry().dateTime);
}

const QString& VPanel::dateText() const { return m_pUi->dateText(); }
const QString& VPanel::timeText() const { return m_pUi->timeText(); }

int VPanel::indexOfSender() const
{
    const QObject* from = sender();
    for (int i = 0; i < VPanelButtons::kButtonCount; ++i) {
        // sender() is null outside a signal call, and buttons are null before adjustSize. Without
        // the first test the two nulls would match and give index 0.
        if (from && from == m_pUi->button(i))
            return i;
    }
    return -1;
}

bool VPanel::isButtonChecked(int index) const
{
    const QPanelButton* button = m_pUi->button(index);
    return button && button->isChecked();
}

void VPanel::onButtonClicked()
{
    const int index = indexOfSender();
    // While one press is in progress, others are dropped. A button dragged off and back on emits
    // pressed again, and this keeps that from being reported twice.
    if (index < 0 || !m_bClickArmed)
        return;
    m_bClickArmed = false;
    m_nPressedButton = index;
    // QAbstractButton flips a checkable button only before it emits released, so this reports the
    // state before the click and onButtonReleased the state after it.
    emit controlPanelButtonClicked(index, true, isButtonChecked(index));
}

void VPanel::onButtonReleased()
{
    const int index = indexOfSender();
    if (index < 0)
        return;
    // A button dragged off while held reports a release: not a click.
    if (LeftButtonState::isHeld())
        return;
    emit controlPanelButtonReleased(index, false, isButtonChecked(index));
    // Arming again comes after the emit, so a press that arrives while a directly connected slot
    // is still running is dropped.
    m_nPressedButton = -1;
    m_bClickArmed = true;
}

// Ends a press whose button was dragged off. onButtonReleased returned early then, and the button,
// no longer down, ignores the final mouse release, which therefore passes up to the panel.
void VPanel::mouseReleaseEvent(QMouseEvent*)
{
    if (m_nPressedButton != -1)
        reset();
}

// Runs for a user's click and for setButtonChecked alike, so the tool tip follows the state in
// both cases.
void VPanel::onButtonToggled(bool checked)
{
    const int index = indexOfSender();
    if (index >= 0)
        m_pUi->setButtonTooltip(index, checked);
}

void VPanel::currentIndexChanged(int item) { emit controlPanelPresetComboboxChanged(item); }

// The arrow while the preset list is open; only the cursor set here is
// taken back.
void VPanel::popupChanged(bool shown)
{
    // Override cursors form a stack, so each set needs exactly one restore. Ignoring repeated
    // values keeps the two paired and leaves cursors set by others alone.
    if (shown == m_bPopupCursor)
        return;
    m_bPopupCursor = shown;
    if (shown)
        QApplication::setOverrideCursor(FramedBoxLook::arrowCursor());
    else
        QApplication::restoreOverrideCursor();
}

void VPanel::cameraTreePressed(void* stream, bool doubleclicked)
{
    emit controlPanelCameraTreePressed(stream, doubleclicked);
}

// The wheel over the panel zooms the selected tile.
void VPanel::wheelEvent(QWheelEvent* event)
{
    // Without a host or a target the wheel does nothing. sendEvent delivers at once and does not
    // take ownership of the event.
    if (QWidget* target = m_pHost ? m_pHost->wheelTarget() : nullptr)
        QApplication::sendEvent(target, event);
}

void VPanel::paintEvent(QPaintEvent*) { m_pUi->paint(this); }

void VPanel::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        // The base class has handled the event by now. Texts are renewed before the refresh for
        // the selected tile.
        m_pUi->retranslateUi(this);
        updateMonitorPanel();
    }
}
