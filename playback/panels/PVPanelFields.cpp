// Keeping the From and To fields together, with the calendar and the rule
// that enables Search.
#include "playback/panels/PVPanel.h"

#include "playback/panels/SearchRangeRule.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QSignalBlocker>
#include <QTimeEdit>

// Search needs both a checked camera and a range that isSearchRangeAccepted() takes, so whatever
// changes either has to lead back here.
void PVPanel::doSearchConditionChanged()
{
    const bool accepted = m_ui->getCameraTreeCheckedIndex() >= 0
        && isSearchRangeAccepted(m_ui->getStartDate(), m_ui->getStartTime(), m_ui->getEndDate(), m_ui->getEndTime());
    m_ui->setButtonEnable(Ui_QPlaybackPanelClass::kSearchButton, accepted);
}

// From today 00:00 to now. The fields are set quietly: their own reactions
// would move To to tomorrow.
void PVPanel::resetFields()
{
    const QDate today = QDate::currentDate();
    {
        const QSignalBlocker a(m_ui->startDateEdit());
        const QSignalBlocker b(m_ui->endDateEdit());
        const QSignalBlocker c(m_ui->startTimeEdit());
        const QSignalBlocker d(m_ui->endTimeEdit());
        const QSignalBlocker e(m_ui->calendar());
        m_ui->setStartDate(today);
        m_ui->setCalendarDate(today);
        m_ui->setStartTime(QTime(0, 0));
        m_ui->setEndDate(today);
        m_ui->setEndTime(QTime::currentTime());
    }
    // The blocked calendar could not report its new day, so it is remembered by hand;
    // calendarclicked() compares against it.
    m_rememberedSelection = m_ui->getCalendarDate();
    m_activeField = kFromField;
    m_updateGuard = false;
    doSearchConditionChanged();
}

void PVPanel::startDateChanged(QDate date)
{
    // From becomes active before the calendar moves, because calendarSelectionChanged() writes the
    // day into the active field and would otherwise overwrite To.
    m_activeField = kFromField;
    m_ui->setCalendarDate(date);
    // To follows one day later at the same time: From 10 March 09:30 gives To 11 March 09:30. The
    // guard stops endDateChanged() from making To active and moving the calendar there.
    m_updateGuard = true;
    m_ui->setEndDate(date.addDays(1));
    m_ui->setEndTime(m_ui->getStartTime());
    m_activeField = kFromField;
    m_updateGuard = false;
    doSearchConditionChanged();
}

void PVPanel::startTimeChanged(QTime time)
{
    doSearchConditionChanged();
    m_updateGuard = true;
    m_ui->setEndDate(m_ui->getCalendarDate().addDays(1));
    m_ui->setEndTime(time);
    m_activeField = kFromField;
    m_updateGuard = false;
}

void PVPanel::endDateChanged(QDate date)
{
    if (m_updateGuard)
        return;
    // Set before the calendar moves, so that its selection signal writes back to To and not to
    // From.
    m_activeField = kToField;
    m_ui->setCalendarDate(date);
    doSearchConditionChanged();
}

void PVPanel::endTimeChanged(QTime) { doSearchConditionChanged(); }

// Sent on Enter or when the field loses focus, even with the date unchanged, so the field last
// left is the one a calendar pick fills.
void PVPanel::startDateEditingFinished() { m_activeField = kFromField; }

void PVPanel::endDateEditingFinished() { m_activeField = kToField; }

void PVPanel::calendarSelectionChanged()
{
    // Remembered first, since writing the field below can run the date slots, which set the
    // calendar again.
    m_rememberedSelection = m_ui->getCalendarDate();
    if (m_activeField == kFromField)
        m_ui->setStartDateEditDate(m_rememberedSelection);
    else
        m_ui->setEndDateEditDate(m_rememberedSelection);
    askCalendarOnUserChoice();
    doSearchConditionChanged();
}

void PVPanel::calendarclicked(QDate date)
{
    // Clicking the day already selected emits no selectionChanged, so this slot fills the active
    // field: with the 10th selected and To active, a click on the 10th sets To to the 10th.
    if (m_ui->getCalendarDate() != m_rememberedSelection)
        return;
    if (m_activeField == kFromField)
        m_ui->setStartDateEditDate(date);
    else
        m_ui->setEndDateEditDate(date);
}

void PVPanel::calendarCurrentPageChanged(int year, int month) { m_ui->calendarCurrentPageChanged(year, month); }

void PVPanel::cameraTreeItemChecked()
{
    // A user's choice of camera retries a failed calendar query, which a plain refresh would not.
    askCalendarOnUserChoice();
    doSearchConditionChanged();
}
