/*
 * Runs the search panel's life cycle and its Search button. adjustSize() builds the form and
 * connects its widgets to the slots that keep the dates, calendar and Search state together;
 * updatePlaybackPanel() then refreshes the visible panel. Hiding or destroying the panel first
 * drops a running calendar request, and showing it again starts from fresh dates. The pair
 * m_pressedIndex and m_pressArmed limits the button to one reported press at a time.
 */
#include "playback/panels/PVPanel.h"

#include "core/SessionGlobals.h"
#include "live/window/MainWin.h"
#include "live/window/PlaybackScreen.h"
#include "playback/panels/PlaybackPanelLayout.h"
#include "widgets/focus/FocusContainment.h"
#include "widgets/focus/ScreenGroups.h"
#include "widgets/panel/QPanelButton_V2.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QEvent>
#include <QMouseEvent>
#include <QTimeEdit>
#include <QWheelEvent>

namespace {
const char* const kSearchPanelStyleSheet =
    "QWidget {background-color: rgb(190, 209, 231);} QDateEdit, QTimeEdit {border-width: 1;border-color: "
    "rgb(62,116,174);background-color: rgb(255,255,255);padding: 3px;font-size: 12pt;font-family: Arial;} QToolTip "
    "{background-color: rgb(200,200,255);border-color: darkslategray;border-width: 1px;border-style: solid;padding: "
    "3px;font-size: 14pt;font-family: Arial;font: bold;border-radius: 0px;opacity: 200;}";
}

PVPanel::PVPanel(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags), m_ui(new Ui_QPlaybackPanelClass)
{
    setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);
    ScreenGroups::leaveByEscape(this);
    setStyleSheet(QLatin1String(kSearchPanelStyleSheet));
    setFont(QFont(QStringLiteral("Arial")));
    setObjectName(QStringLiteral("QPlaybackPanelClass"));
    setCursor(QCursor(QPixmap(QStringLiteral(":/res/res/Arrow_48.png")), 3, 3));
    // Uses the form before adjustSize() has called setupUi(), so what reset() calls on it has to
    // work at that stage.
    reset();
}

PVPanel::~PVPanel()
{
    // The request's finishing step writes to m_ui and the busy pointer, so it must be abandoned
    // before the form is deleted.
    abandonCalendarQuery();
    delete m_ui;
}

int PVPanel::adjustSize(int width, int height)
{
    if (m_ui->setupUi(this, width, height) != 0)
        return -1;
    connectForm();
    return 0;
}

void PVPanel::connectForm()
{
    // adjustSize() may run again for a new window size. Qt keeps duplicate connections, so without
    // this flag one change would run its slot twice.
    if (m_formConnected)
        return;
    m_formConnected = true;
    connect(m_ui->startDateEdit(), &QDateEdit::dateChanged, this, &PVPanel::startDateChanged);
    connect(m_ui->startDateEdit(), &QDateEdit::editingFinished, this, &PVPanel::startDateEditingFinished);
    connect(m_ui->endDateEdit(), &QDateEdit::dateChanged, this, &PVPanel::endDateChanged);
    connect(m_ui->endDateEdit(), &QDateEdit::editingFinished, this, &PVPanel::endDateEditingFinished);
    connect(m_ui->startTimeEdit(), &QTimeEdit::timeChanged, this, &PVPanel::startTimeChanged);
    connect(m_ui->endTimeEdit(), &QTimeEdit::timeChanged, this, &PVPanel::endTimeChanged);
    connect(m_ui->calendar(), &QCalendarWidget::selectionChanged, this, &PVPanel::calendarSelectionChanged);
    connect(m_ui->calendar(), &QCalendarWidget::currentPageChanged, this, &PVPanel::calendarCurrentPageChanged);
    connect(m_ui->calendar(), &QCalendarWidget::clicked, this, &PVPanel::calendarclicked);
    connect(m_ui->searchButton(), &QAbstractButton::released, this, &PVPanel::onButtonReleased);
    connect(m_ui->searchButton(), &QAbstractButton::pressed, this, &PVPanel::onButtonClicked);
}

int PVPanel::getCurrentChannelIndex() const { return m_ui->getCameraTreeCheckedIndex(); }

void PVPanel::updatePlaybackPanel()
{
    if (isHidden())
        return;
    doSearchConditionChanged();
    updateRecordingFileToCalendar();
    if (mainWin) {
        const std::vector<CameraTreeNVRData> records = mainWin->getCameraTreeNVRData(CameraTreeKind::Playback);
        // An empty answer leaves the camera tree as it is instead of clearing it.
        if (!records.empty())
            m_ui->setCameraTreeNVRData(records);
    }
    m_ui->setKeyboardControlOrder();
}

void PVPanel::setDateTimeText(const QString& date, const QString& time)
{
    m_ui->setDateTimeText(date, time);
    // repaint() draws at once, and only the bottom area, rather than waiting for the event loop.
    repaint(playbackPanelRect(PlaybackPanelPart::BottomArea, m_ui->windowHeight()));
}

void PVPanel::saveAndHide()
{
    // Abandoning also forgets the queried camera and month, so the next refresh asks again instead
    // of taking the unanswered query for a finished one.
    abandonCalendarQuery();
    hide();
}

void PVPanel::restoreAndShow()
{
    // Only the dates and times start afresh; unlike reset(), this keeps the checked camera.
    resetFields();
    show();
}

void PVPanel::reset()
{
    m_pressedIndex = -1;
    m_pressArmed = true;
    resetFields();
    m_ui->resetCameraTree();
}

void PVPanel::onButtonClicked()
{
    if (!m_pressArmed)
        return;
    m_pressArmed = false;
    m_pressedIndex = Ui_QPlaybackPanelClass::kSearchButton;
    emit controlPanelButtonClicked(m_pressedIndex, true, m_ui->searchButton()->isChecked());
}

void PVPanel::onButtonReleased()
{
    // Qt also reports a release when the pointer is dragged off a held button. That is no click,
    // so the press stays recorded until the mouse button is really let go.
    if (QApplication::mouseButtons() & Qt::LeftButton)
        return;
    emit controlPanelButtonReleased(Ui_QPlaybackPanelClass::kSearchButton, false, m_ui->searchButton()->isChecked());
    m_pressedIndex = -1;
    m_pressArmed = true;
}

void PVPanel::mouseReleaseEvent(QMouseEvent* event)
{
    // Ends a press that was dragged off the button, with no release signal. The base class then
    // ignores the event, which passes it on to the parent.
    m_pressedIndex = -1;
    m_pressArmed = true;
    QWidget::mouseReleaseEvent(event);
}

void PVPanel::wheelEvent(QWheelEvent* event)
{
    PlaybackScreen* screen = PlaybackScreens::current();
    // Without a playback screen the wheel event is ignored, so the parent gets it.
    if (!screen || !screen->screenWidget()) {
        event->ignore();
        return;
    }
    // The copy keeps the position relative to this panel, so only the global position is right for
    // the receiving screen. sendEvent() returns after delivery, which is why a local event is
    // enough.
    QWheelEvent forwarded(event->position(), event->globalPosition(), event->pixelDelta(), event->angleDelta(),
                          event->buttons(), event->modifiers(), event->phase(), event->inverted());
    QCoreApplication::sendEvent(screen->screenWidget(), &forwarded);
}

void PVPanel::paintEvent(QPaintEvent*) { m_ui->paint(this); }

void PVPanel::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        updatePlaybackPanel();
    }
}

bool PVPanel::focusNextPrevChild(bool next) { return FocusContainment::focusNextPrevWithin(this, next); }
