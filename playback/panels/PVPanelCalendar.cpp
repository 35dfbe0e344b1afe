// The calendar's marks: the days with recordings of the checked camera
// around the shown month, asked of the recorder once per camera and month.
// The request runs beside the GUI thread; its answer marks the days when it
// arrives, unless another camera or month was chosen or the panel hidden
// meanwhile, which abandons it.
#include "playback/panels/PVPanel.h"

#include "core/DebugLog.h"
#include "core/SessionGlobals.h"
#include "playback/panels/CalendarMarks.h"
#include "recorder/CKelomarkCgi.h"

#include <QApplication>
#include <QSet>

namespace {

struct RecordingDays {
    // The days the recorder gave, as its "%04d%02d%02d" texts.
    QSet<QByteArray> listed;
    bool failed = true;
};

RecordingDays askRecordingDays(const RecorderLogin& login, int channel, const CalendarQueryRange& range,
                               int* abortFlag)
{
    CKelomarkFindRecordingDay list;
    int errorCode = 0;
    RecordingDays days;
    const bool answered =
        CKelomarkCgi::GetRecordingDate(login.address, login.port, login.user, login.password, channel + 1,
                                       range.start.constData(), range.end.constData(), &list, &errorCode, abortFlag);
    days.failed = !answered || errorCode != 0;
    for (const KELOMARK_FIND_DAY_DATA* day : list.m_list)
        days.listed.insert(QByteArray(day->day));
    return days;
}

}  // namespace

void PVPanel::updateRecordingFileToCalendar()
{
    const int channel = m_ui->getCameraTreeCheckedIndex();
    const QDate shown = m_ui->getCalendarDate();
    DebugOutput("0-updateRecordingFileToCalendar-nowChannel=%d, nowyear=%d, nowmonth=%d \n", m_queryChannel,
                m_queryYear, m_queryMonth);
    DebugOutput("0-updateRecordingFileToCalendar-channel=%d, date.year=%d, date.month=%d \n", channel, shown.year(),
                shown.month());
    if (channel < 0) {
        abandonCalendarQuery();
        m_ui->setCalendarDateFormat(QDate(), 0);
        m_queryChannel = -1;
        m_queryYear = shown.year();
        m_queryMonth = shown.month();
        return;
    }
    // The same camera and month as the last query, answered, failed or
    // under way: the marks stand (a failed query is asked again only on the
    // user's own choice, askCalendarOnUserChoice).
    if (channel == m_queryChannel && shown.year() == m_queryYear && shown.month() == m_queryMonth)
        return;

    abandonCalendarQuery();
    m_queryChannel = channel;
    m_queryYear = shown.year();
    m_queryMonth = shown.month();
    m_calendarQueryFailed = false;
    const int year = shown.year();
    const int month = shown.month();
    const CalendarQueryRange range = calendarQueryRange(year, month);
    // The login values are read here: logout wipes them while the request
    // may still run.
    auto login = std::make_shared<const RecorderLogin>();
    const bool started = m_calendarQuery.start([this, login, channel, range, year, month](int* abortFlag) {
        auto days = std::make_shared<RecordingDays>(askRecordingDays(*login, channel, range, abortFlag));
        return BesideGuiJob::Finish([this, days, year, month] {
            m_calendarPointer.set(false);
            m_calendarQueryFailed = days->failed;
            m_ui->setCalendarDateFormat(QDate(), 0);
            for (const QDate& day : calendarMarkedDays(year, month, days->listed))
                m_ui->setCalendarDateFormat(day, 1);
        });
    });
    if (started)
        m_calendarPointer.set(true);
}

void PVPanel::askCalendarOnUserChoice()
{
    if (m_calendarQueryFailed && !m_calendarQuery.underWay())
        forgetCalendarQuery();
    updateRecordingFileToCalendar();
}

void PVPanel::abandonCalendarQuery()
{
    if (!m_calendarQuery.underWay())
        return;
    m_calendarQuery.abandon();
    m_calendarPointer.set(false);
    // Never answered: the next refresh asks again.
    forgetCalendarQuery();
}

void PVPanel::forgetCalendarQuery()
{
    m_calendarQueryFailed = false;
    m_queryChannel = -1;
    m_queryYear = 0;
    m_queryMonth = 0;
}
