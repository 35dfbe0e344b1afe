/*
 * Relays the playback bar's input outwards and draws the host's play state inwards. Button presses
 * and releases go through slots that find the button's index and let one press through at a time,
 * while slider signals are connected straight to the bar's own signals. In the other direction
 * updatePlaybackPanel() reads the state from the host and applyPlayState() spreads it over the
 * form's controls. adjustSize() must have built the form, and setHost() must have been called,
 * before a refresh can show anything.
 */
#include "playback/panels/PHPanel.h"

#include "playback/panels/PlaybackBarHost.h"
#include "widgets/focus/LeftButtonState.h"
#include "widgets/focus/ScreenGroups.h"
#include "widgets/panel/QPanelButton_V2.h"

#include <QEvent>
#include <QPaintEvent>
#include <QSlider>
#include <QWheelEvent>

namespace {

const char* const kPlaybackBarStyleSheet =
    "QWidget {background-color: rgb(190, 209, 231);} QSlider {background-color: rgb(155, 154, 158);} QToolTip "
    "{background-color: rgb(200,200,255);border-color: darkslategray;border-width: 1px;border-style: "
    "solid;padding: 3px;font-size: 14pt;font-family: Arial;font: bold;border-radius: 0px;opacity: 200;}";

}  // namespace

PHPanel::PHPanel(QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags), m_ui(std::make_unique<Ui_QPlaybackHPanelClass>())
{
    // The style sheet and cursor set here also hold for the child controls, as Qt passes both down
    // the widget tree; the cursor's hot spot is pixel (3, 3) of its picture.
    setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);
    ScreenGroups::leaveByEscape(this);
    setStyleSheet(QLatin1String(kPlaybackBarStyleSheet));
    setFont(QFont(QStringLiteral("Arial")));
    setObjectName(QStringLiteral("QPlaybackHPanelClass"));
    setCursor(QCursor(QPixmap(QStringLiteral(":/res/res/Arrow_48.png")), 3, 3));
}

PHPanel::~PHPanel() = default;

int PHPanel::adjustSize(int width, int height)
{
    // The form receives functions that connect a control, so the signal wiring stays in this class
    // while the form makes the widgets.
    Ui_QPlaybackHPanelClass::Wiring wiring;
    wiring.button = [this](QPanelButton_V2* button) {
        connect(button, &QAbstractButton::pressed, this, &PHPanel::onButtonClicked);
        connect(button, &QAbstractButton::released, this, &PHPanel::onButtonReleased);
        connect(button, &QAbstractButton::toggled, this, &PHPanel::onButtonToggled);
    };
    wiring.timeSlider = [this](QSlider* slider) {
        connect(slider, &QSlider::sliderPressed, this, &PHPanel::controlPHPanelTimeSliderPressed);
        connect(slider, &QSlider::sliderReleased, this, &PHPanel::controlPHPanelTimeSliderReleased);
        connect(slider, &QSlider::sliderMoved, this, &PHPanel::controlPHPanelTimeSliderMoved);
        connect(slider, &QSlider::actionTriggered, this, &PHPanel::controlPHPanelTimeSliderActionTriggered);
    };
    wiring.speedSlider = [this](QSlider* slider) {
        connect(slider, &QSlider::sliderPressed, this, &PHPanel::controlPHPanelSpeedSliderPressed);
        connect(slider, &QSlider::sliderReleased, this, &PHPanel::controlPHPanelSpeedSliderReleased);
        connect(slider, &QSlider::actionTriggered, this, &PHPanel::controlPHPanelSpeedSliderActionTriggered);
    };
    return m_ui->setupUi(this, wiring, width, height);
}

void PHPanel::adjustWithVPanel()
{
    // Updates are off while the controls move, so the half-moved bar is never drawn; switching
    // them on again schedules one repaint.
    setUpdatesEnabled(false);
    m_ui->adjustWithVPanel(this);
    setUpdatesEnabled(true);
}

void PHPanel::adjustWithoutVPanel()
{
    setUpdatesEnabled(false);
    m_ui->adjustWithoutVPanel(this);
    setUpdatesEnabled(true);
}

void PHPanel::reset()
{
    m_nPressedButton = -1;
    m_bPressArmed = true;
}

// Works only inside a slot run by a button's signal, since sender() is null otherwise; -1 means
// that no button of the bar matches.
int PHPanel::indexOfSender() const
{
    for (int i = 0; i < PHPanelButton::Count; ++i) {
        if (sender() == m_ui->button(i))
            return i;
    }
    return -1;
}

bool PHPanel::isButtonChecked(int index) const
{
    const QPanelButton_V2* button = m_ui->button(index);
    return button && button->isChecked();
}

void PHPanel::onButtonClicked()
{
    const int index = indexOfSender();
    // A second press is dropped until reset() arms the bar again, so holding one button and
    // pressing another reports only the first.
    if (index < 0 || !m_bPressArmed)
        return;
    m_bPressArmed = false;
    m_nPressedButton = index;
    emit controlPHPanelButtonClicked(index, true, isButtonChecked(index));
}

void PHPanel::onButtonReleased()
{
    // The early return also leaves the press recorded, so further presses stay blocked until a
    // later release or reset() clears it.
    const int index = indexOfSender();
    // A button dragged off while held reports a release: not a click.
    if (index < 0 || LeftButtonState::isHeld())
        return;
    // The signal goes out before reset(), so a press arriving while its receivers run is still
    // dropped.
    emit controlPHPanelButtonReleased(index, false, isButtonChecked(index));
    reset();
}

// Qt emits toggled for changes made by code as well as by the user, so the tool tip follows both.
void PHPanel::onButtonToggled(bool checked)
{
    const int index = indexOfSender();
    if (index >= 0)
        m_ui->setButtonTooltip(index, checked);
}

// Clears a press whose button release was not accepted, without emitting a release signal.
void PHPanel::mouseReleaseEvent(QMouseEvent*)
{
    if (m_nPressedButton != -1)
        reset();
}

// Accepting the event keeps the wheel from reaching the parent window.
void PHPanel::wheelEvent(QWheelEvent* event) { event->accept(); }

void PHPanel::paintEvent(QPaintEvent* event)
{
    // The background picture starts below the 20-pixel time slider strip, so a repaint no taller
    // than that strip, such as one for a moving slider, skips drawing it.
    if (event->rect().height() <= PHPanelGeometry::kTimeSliderHeight)
        return;
    m_ui->paint(this);
}

void PHPanel::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        updatePlaybackPanel();
    }
}

void PHPanel::updatePlaybackPanel()
{
    if (isHidden() || !m_host)
        return;
    applyPlayState(m_host->playbackBarState());
    m_ui->setKeyboardControlOrder();
}

void PHPanel::applyPlayState(const PlaybackBarState& state)
{
    Ui_QPlaybackHPanelClass& ui = *m_ui;
    ui.setButtonChecked(PHPanelButton::Audio, state.audioOn);
    // Play mode 0 means nothing is open: Play then depends on playable alone, and the other
    // playback controls are disabled. Mode 2 is the one that shows Play as checked.
    const bool open = state.playMode != 0;
    ui.setButtonEnable(PHPanelButton::Play, open || state.playable);
    ui.setButtonChecked(PHPanelButton::Play, state.playMode == 2);
    for (int i = PHPanelButton::Stop; i <= PHPanelButton::NextFile; ++i)
        ui.setButtonEnable(i, open);
    ui.setButtonChecked(PHPanelButton::Reverse, open && state.backward);
    ui.setButtonEnable(PHPanelButton::DigitalZoom, open);
    const bool zooming = open && state.digitalZoom;
    // With nothing open the digital zoom button keeps its check mark, yet both zoom buttons are
    // hidden because zooming also needs open.
    if (open)
        ui.setButtonChecked(PHPanelButton::DigitalZoom, state.digitalZoom);
    for (int i : {int(PHPanelButton::ZoomOut), int(PHPanelButton::ZoomIn)}) {
        ui.setButtonVisible(i, zooming);
        ui.setButtonEnable(i, zooming);
    }
    ui.setTimeSliderEnable(open);
    ui.setSpeedSliderEnable(open);
    QSlider* speed = ui.speedSlider();
    if (!open) {
        // Setting a value from code does not emit the slider signals wired in adjustSize(), unless
        // the user is holding the slider down, when sliderMoved follows.
        ui.timeSlider()->setValue(0);
        speed->setValue(0);
        return;
    }
    // Backward play shows one step less: speed 4 gives 3, and speed 0 gives -1, which the clamp
    // lifts to 0. Forward speeds above 4 stay at 4.
    const int shown = state.backward ? state.speed - 1 : state.speed;
    speed->setValue(qBound(0, shown, PHPanelButtons::kForwardSpeedSteps));
}
