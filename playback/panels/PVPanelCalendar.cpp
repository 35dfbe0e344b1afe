// The calendar's marks: the days with recordings of the checked camera
// around the shown month, asked of the recorder once per camera and month.
#include "playback/panels/PVPanel.h"

#include "core/DebugLog.h"
#include "core/SessionGlobals.h"
#include "playback/panels/CalendarMarks.h"
#include "recorder/CKelomarkCgi.h"

#include <QApplication>

void PVPanel::updateRecordingFileToCalendar()
{
    const int channel = m_ui->getCameraTreeCheckedIndex();
    const QDate shown = m_ui->getCalendarDate();
    DebugOutput("0-updateRecordingFileToCalendar-nowChannel=%d, nowyear=%d, nowmonth=%d \n", m_queryChannel,
                m_queryYear, m_queryMonth);
    DebugOutput("0-updateRecordingFileToCalendar-channel=%d, date.year=%d, date.month=%d \n", channel, shown.year(),
                shown.month());
    if (channel < 0) {
        m_ui->setCalendarDateFormat(QDate(), 0);
        m_queryChannel = -1;
        m_queryYear = shown.year();
        m_queryMonth = shown.month();
        return;
    }
    if (channel == m_queryChannel && shown.year() == m_queryYear && shown.month() == m_queryMonth)
        return;

    QApplication::setOverrideCursor(Qt::BusyCursor);
    const CalendarQueryRange range = calendarQueryRange(shown.year(), shown.month());
    CKelomarkFindRecordingDay list;
    int errorCode = 0;
    bool answered = false;
    {
        const RecorderLogin login;
        answered = CKelomarkCgi::GetRecordingDate(login.address, login.port, login.user, login.password, channel + 1,
                                                  range.start.constData(), range.end.constData(), &list, &errorCode,
                                                  &m_abortCalendarQuery);
    }
    m_ui->setCalendarDateFormat(QDate(), 0);
    QSet<QByteArray> listed;
    for (const KELOMARK_FIND_DAY_DATA* day : list.m_list)
        listed.insert(QByteArray(day->day));
    for (const QDate& day : calendarMarkedDays(shown.year(), shown.month(), listed))
        m_ui->setCalendarDateFormat(day, 1);
    // A query that failed is asked again at the next refresh.
    if (answered && errorCode == 0) {
        m_queryChannel = channel;
        m_queryYear = shown.year();
        m_queryMonth = shown.month();
    } else {
        forgetCalendarQuery();
    }
    QApplication::restoreOverrideCursor();
}

void PVPanel::forgetCalendarQuery()
{
    m_queryChannel = -1;
    m_queryYear = 0;
    m_queryMonth = 0;
}
