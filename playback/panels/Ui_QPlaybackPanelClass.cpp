/*
 * Builds and paints the search panel: a camera page over a calendar, From and To fields and the
 * search button, with captions, the calendar's frame and the date and time texts painted on the
 * panel itself. setupUi makes each group once and places it on every call from playbackPanelRect,
 * using the window height it stores; paint reads the same height, so widgets and painted parts
 * stay aligned. The getters and setters pass values straight to the widgets and never check one
 * field against another. Before setupUi they fall back to defaults or do nothing.
 */
#include "playback/panels/Ui_QPlaybackPanelClass.h"

#include "core/DebugLog.h"
#include "core/LangSetting.h"
#include "live/panels/QCameraPage.h"
#include "playback/panels/PlaybackPanelLayout.h"
#include "widgets/focus/CKbMsFilter.h"
#include "widgets/panel/FittedFont.h"
#include "widgets/panel/QPanelButton_V2.h"
#include "widgets/panel/QPanelTreeWidget.h"
#include "widgets/style/FocusMarkPainter.h"
#include "widgets/style/SharedStyles.h"

#include <QCalendarWidget>
#include <QCoreApplication>
#include <QDateEdit>
#include <QHeaderView>
#include <QPainter>
#include <QStackedWidget>
#include <QTableView>
#include <QTextCharFormat>
#include <QTimeEdit>

namespace {

constexpr const char* kSearchImage = ":/res/res/playback/search.png";
constexpr const char* kBottomPicture = ":/res/res/playback/PL_logobar.png";
constexpr int kSearchFrameWidth = 41;
constexpr int kSearchFrameHeight = 38;
constexpr int kEditPointSize = 13;
constexpr int kCaptionPointSize = 13;
constexpr int kSearchFilterTableSize = 104;
constexpr int kSearchFilterGroup = 1;

// Calendar and date fields share these limits, so a day picked in the calendar also fits the
// fields.
const QDate kFirstSearchDate(1980, 1, 1);
const QDate kLastSearchDate(2099, 12, 31);

const char* const kCalendarStyleSheet =
    "QWidget {background-color: rgb(155, 154, 158);font-size: 12pt;font-family: Arial;} QCalendarWidget "
    "{background-color: rgb(155, 154, 158);border-width: 1px; border-style: solid; border-color: rgb(65, 115, 174); "
    "border-radius: 6px;font-size: 12pt;font-family: Arial;}";

const QColor kPanelBackground(190, 209, 231);
const QColor kCalendarFrame(65, 115, 174);
const QColor kWeekdayBackground(137, 168, 208);
const QColor kWeekendText(254, 226, 66);
const QColor kRecordingDayBackground(0, 208, 232);

// Looks the month's grid up by the object name Qt gives it inside the calendar. That name is
// internal to Qt, so the result can be null and callers have to test it.
QTableView* monthTable(QCalendarWidget* calendar)
{
    return calendar->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
}

// The month's table keeps all six week rows inside the calendar's design
// height: its rows share the height left under the navigation bar instead of
// keeping the font's row height and cutting off the last week.
void fitMonthIntoCalendar(QCalendarWidget* calendar)
{
    if (QTableView* view = monthTable(calendar))
        view->verticalHeader()->setMinimumSectionSize(0);
}

// The month's table takes the calendar's focus; the mark goes along it.
void markCalendarFocus(QCalendarWidget* calendar)
{
    if (QTableView* view = monthTable(calendar))
        FocusMarkPainter::install(view);
}

QRect rectOf(int part, int windowHeight) { return playbackPanelRect(part, windowHeight); }

// Shared by date and time fields; only name and format differ. Wrapping lets a step past a
// section's last value go round to its first, so minute 59 steps to 00.
template <typename Edit>
void prepareEdit(Edit* edit, QWidget* panel, const char* objectName, const QString& format)
{
    edit->setObjectName(QLatin1String(objectName));
    QFont font = panel->font();
    font.setPointSize(kEditPointSize);
    edit->setFont(font);
    edit->setStyle(SharedStyles::fusion());
    edit->setCalendarPopup(false);
    edit->setWrapping(true);
    edit->setDisplayFormat(format);
    // The panel's style only tints the border of the field with the focus.
    FocusMarkPainter::install(edit);
}

}

Ui_QPlaybackPanelClass::Ui_QPlaybackPanelClass() = default;

// Only the filter is deleted here; the widgets are children of the panel and go with it. Qt drops
// a destroyed filter from the objects it watched.
Ui_QPlaybackPanelClass::~Ui_QPlaybackPanelClass() { delete m_filter; }

// Returns 0, or -1 without a panel or when a group cannot be made. A later call, for a new window
// height, skips creation and renews only geometry, focus proxy and texts.
int Ui_QPlaybackPanelClass::setupUi(QWidget* panel, int, int height)
{
    if (!panel)
        return -1;
    m_windowHeight = height;
    const QRect whole = rectOf(PlaybackPanelPart::Panel, height);
    panel->setGeometry(whole);
    DebugOutput("whole pvapnel size: %d %d %d %d\n", whole.x(), whole.y(), whole.width(), whole.height());
    if (!m_pages) {
        m_pages = new QStackedWidget(panel);
        m_pages->setObjectName(QStringLiteral("ControlPages"));
        m_pages->setFont(panel->font());
        if (createPages(panel) != 0)
            return -1;
    }
    // One member stands for its pair: both date fields are made in one call, as are both time
    // fields.
    if (!m_startDate && !createDateEdits(panel))
        return -1;
    if (!m_startTime && !createTimeEdits(panel))
        return -1;
    if (!m_calendar && !createCalendar(panel))
        return -1;
    if (!m_search && !createSearchButton(panel))
        return -1;
    placeWidgets();
    panel->setFocusProxy(m_pages);
    // Made once and last, because the filter and the Tab order need the finished button, tree and
    // fields.
    if (!m_filter) {
        m_filter = new CKbMsFilter(kSearchFilterTableSize, false, kSearchFilterGroup, m_search, true);
        for (int key : {int(Qt::Key_Up), int(Qt::Key_Down), int(Qt::Key_Left), int(Qt::Key_Right)})
            m_filter->RegisterKbAction(key, nullptr);
        // Tab from Search, the panel's last control, goes round to the
        // camera tree: a Tab that stayed on Search left no key to the rest.
        m_filter->RegisterKbAction(Qt::Key_Tab, m_cameraPage->tree());
        m_search->installEventFilter(m_filter);
        setTabOrder();
    }
    retranslateUi(panel);
    return 0;
}

// Tab runs from the camera tree over the calendar, From and To to Search.
void Ui_QPlaybackPanelClass::setTabOrder()
{
    QWidget* const order[] = {
        m_cameraPage->tree(), m_calendar, m_startDate, m_startTime, m_endDate, m_endTime, m_search};
    // Qt takes the order as pairs, each placing its second widget after its first, so the list
    // must be linked from front to back.
    for (size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

int Ui_QPlaybackPanelClass::createPages(QWidget* panel)
{
    // The page has no parent until addWidget gives it to the stack, so a failed init must delete
    // it here. The member is set only after init succeeds.
    auto* page = new QCameraPage(nullptr, true);
    if (page->init(panel) != 0) {
        delete page;
        return -1;
    }
    m_cameraPage = page;
    m_pages->addWidget(page);
    // The focus given to the panel goes on to the camera tree.
    m_pages->setFocusProxy(page);
    return 0;
}

bool Ui_QPlaybackPanelClass::createDateEdits(QWidget* panel)
{
    m_startDate = new QDateEdit(QDate::currentDate(), panel);
    m_endDate = new QDateEdit(QDate::currentDate(), panel);
    prepareEdit(m_startDate, panel, "StartDate", QStringLiteral("yyyy/MM/dd"));
    prepareEdit(m_endDate, panel, "EndDate", QStringLiteral("yyyy/MM/dd"));
    for (QDateEdit* edit : {m_startDate, m_endDate})
        edit->setDateRange(kFirstSearchDate, kLastSearchDate);
    return true;
}

bool Ui_QPlaybackPanelClass::createTimeEdits(QWidget* panel)
{
    // With both dates at today and both times at 00:00, the untouched fields form a range
    // isSearchRangeAccepted refuses, since From is not before To.
    m_startTime = new QTimeEdit(QTime(0, 0), panel);
    m_endTime = new QTimeEdit(QTime(0, 0), panel);
    prepareEdit(m_startTime, panel, "StartTime", QStringLiteral("hh:mm"));
    prepareEdit(m_endTime, panel, "EndTime", QStringLiteral("hh:mm"));
    return true;
}

bool Ui_QPlaybackPanelClass::createCalendar(QWidget* panel)
{
    m_calendar = new QCalendarWidget(panel);
    m_calendar->setStyleSheet(QLatin1String(kCalendarStyleSheet));
    m_calendar->setObjectName(QStringLiteral("StartCalendar"));
    m_calendar->setFont(panel->font());
    m_calendar->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    m_calendar->setGridVisible(false);
    m_calendar->setSelectionMode(QCalendarWidget::SingleSelection);
    m_calendar->setHorizontalHeaderFormat(QCalendarWidget::ShortDayNames);
    m_calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    m_calendar->setNavigationBarVisible(true);
    m_calendar->setDateEditEnabled(false);
    m_calendar->setDateRange(kFirstSearchDate, kLastSearchDate);
    m_calendar->setSelectedDate(QDate::currentDate());
    QTextCharFormat weekday;
    weekday.setBackground(kWeekdayBackground);
    QTextCharFormat weekend = weekday;
    weekend.setForeground(kWeekendText);
    for (Qt::DayOfWeek day : {Qt::Monday, Qt::Tuesday, Qt::Wednesday, Qt::Thursday, Qt::Friday})
        m_calendar->setWeekdayTextFormat(day, weekday);
    for (Qt::DayOfWeek day : {Qt::Saturday, Qt::Sunday})
        m_calendar->setWeekdayTextFormat(day, weekend);
    fitMonthIntoCalendar(m_calendar);
    markCalendarFocus(m_calendar);
    m_calendar->show();
    return true;
}

bool Ui_QPlaybackPanelClass::createSearchButton(QWidget* panel)
{
    m_search = new QPanelButton_V2(panel, this);
    m_search->setObjectName(QStringLiteral("Search"));
    m_searchImagePath = QLatin1String(kSearchImage);
    m_search->setImagePath(kSearchImage, kSearchFrameWidth, kSearchFrameHeight);
    m_search->setFont(panel->font());
    m_search->setCursor(QCursor(QPixmap(QStringLiteral(":/res/res/Hand_32.png")), 8, 3));
    m_search->setCheckable(false);
    m_search->show();
    return true;
}

// Needs all the widgets, since it does not test for null. For a window height of 768 the pages get
// y 12 and height 768 - 377 = 391, ending at 403, and the calendar starts at 768 - 352 = 416. At a
// height of 377 or less nothing is left for the pages.
void Ui_QPlaybackPanelClass::placeWidgets()
{
    const int h = m_windowHeight;
    const QRect pages = rectOf(PlaybackPanelPart::ControlPages, h);
    m_pages->setGeometry(pages);
    for (int i = 0; i < m_pages->count(); ++i)
        m_pages->widget(i)->setGeometry(0, 0, pages.width(), pages.height());
    m_pages->setCurrentIndex(0);
    m_calendar->setGeometry(rectOf(PlaybackPanelPart::Calendar, h));
    m_startDate->setGeometry(rectOf(PlaybackPanelPart::StartDate, h));
    m_startTime->setGeometry(rectOf(PlaybackPanelPart::StartTime, h));
    m_endDate->setGeometry(rectOf(PlaybackPanelPart::EndDate, h));
    m_endTime->setGeometry(rectOf(PlaybackPanelPart::EndTime, h));
    const QRect search = rectOf(PlaybackPanelPart::Search, h);
    m_search->setGeometry(search);
}

// The painted captions need no work here, because paint translates them each time it runs.
void Ui_QPlaybackPanelClass::retranslateUi(QWidget*)
{
    if (m_search)
        m_search->setToolTip(QCoreApplication::translate("QPlaybackPanelClass", "Search Recordings by Time"));
    if (m_cameraPage)
        m_cameraPage->retranslateUi();
    const QLocale locale = getLocaleByLanguageName();
    if (m_startDate)
        m_startDate->setLocale(locale);
    if (m_startTime)
        m_startTime->setLocale(locale);
    if (m_calendar)
        m_calendar->setLocale(locale);
}

void Ui_QPlaybackPanelClass::paint(QWidget* panel)
{
    QPainter painter(panel);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.fillRect(panel->rect(), kPanelBackground);
    const int h = m_windowHeight;
    const QRect bottom = rectOf(PlaybackPanelPart::BottomArea, h);
    painter.drawPixmap(bottom.topLeft(), QPixmap(QLatin1String(kBottomPicture)));
    if (m_calendar) {
        const QRect c = rectOf(PlaybackPanelPart::Calendar, h);
        painter.setPen(kCalendarFrame);
        // The frame lies one pixel outside the calendar, which would cover anything drawn within
        // its own rectangle. QRect::right is left + width - 1: with x 7 and width 336 the side
        // lines fall at 6 and 343.
        painter.drawLine(c.left() - 1, c.top() - 1, c.right() + 1, c.top() - 1);
        painter.drawLine(c.left() - 1, c.bottom() + 1, c.right() + 1, c.bottom() + 1);
        painter.drawLine(c.left() - 1, c.top(), c.left() - 1, c.bottom());
        painter.drawLine(c.right() + 1, c.top(), c.right() + 1, c.bottom());
    }
    QFont font = panel->font();
    font.setPointSize(kCaptionPointSize);
    font.setWeight(QFont::Normal);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const QMargins inset(1, 2, 1, 2);
    painter.drawText(rectOf(PlaybackPanelPart::FromCaption, h) - inset, Qt::AlignLeft | Qt::AlignVCenter,
                     QCoreApplication::translate("QObject", "From:"));
    painter.drawText(rectOf(PlaybackPanelPart::ToCaption, h) - inset, Qt::AlignLeft | Qt::AlignVCenter,
                     QCoreApplication::translate("QObject", "To:"));
    // The time is drawn before the font changes, so it keeps the caption size; only the date is
    // fitted to its 60 pixels.
    painter.drawText(rectOf(PlaybackPanelPart::TimeText, h), Qt::AlignCenter, m_timeText);
    const QRect dateRect = rectOf(PlaybackPanelPart::DateText, h);
    painter.setFont(fittedFont(font, m_dateText, dateRect.width()));
    painter.drawText(dateRect, Qt::AlignCenter, m_dateText);
}

// Without the widgets the getters answer with today and 00:00, so callers get a valid value before
// setupUi too.
QDate Ui_QPlaybackPanelClass::getStartDate() const { return m_startDate ? m_startDate->date() : QDate::currentDate(); }
QDate Ui_QPlaybackPanelClass::getEndDate() const { return m_endDate ? m_endDate->date() : QDate::currentDate(); }
QTime Ui_QPlaybackPanelClass::getStartTime() const { return m_startTime ? m_startTime->time() : QTime(0, 0); }
QTime Ui_QPlaybackPanelClass::getEndTime() const { return m_endTime ? m_endTime->time() : QTime(0, 0); }

QDate Ui_QPlaybackPanelClass::getCalendarDate() const
{
    return m_calendar ? m_calendar->selectedDate() : QDate::currentDate();
}

int Ui_QPlaybackPanelClass::getCameraTreeCheckedIndex() const
{
    return m_cameraPage ? m_cameraPage->getCameraTreeCheckedIndex() : -1;
}

// Like the setters below, drops the value when the widget has not been made; it is not kept for
// later.
void Ui_QPlaybackPanelClass::setStartDate(const QDate& date)
{
    if (m_startDate)
        m_startDate->setDate(date);
}

void Ui_QPlaybackPanelClass::setEndDate(const QDate& date)
{
    if (m_endDate)
        m_endDate->setDate(date);
}

void Ui_QPlaybackPanelClass::setStartTime(const QTime& time)
{
    if (m_startTime)
        m_startTime->setTime(time);
}

void Ui_QPlaybackPanelClass::setEndTime(const QTime& time)
{
    if (m_endTime)
        m_endTime->setTime(time);
}

// A changed selection makes the calendar emit selectionChanged, just as a click does, so connected
// code hears this call too.
void Ui_QPlaybackPanelClass::setCalendarDate(const QDate& date)
{
    if (m_calendar)
        m_calendar->setSelectedDate(date);
}

void Ui_QPlaybackPanelClass::setCalendarDateFormat(const QDate& date, int mark)
{
    if (!m_calendar)
        return;
    // Mark 0 ignores the date: given a null date, Qt clears the formats of all dates. After
    // marking the 3rd and the 5th, one call with 0 removes both.
    if (mark == 0) {
        m_calendar->setDateTextFormat(QDate(), QTextCharFormat());
        return;
    }
    // Starts from the format the day already has, so other properties set on it survive. Any mark
    // but 0 gives the same look.
    QTextCharFormat format = m_calendar->dateTextFormat(date);
    format.setUnderlineStyle(QTextCharFormat::SingleUnderline);
    format.setBackground(QBrush(kRecordingDayBackground, Qt::SolidPattern));
    m_calendar->setDateTextFormat(date, format);
}

// Takes the selection along to the month now shown, keeping the day. From 15 March to April it
// becomes 15 April; from 31 January to February the date would be invalid, so 31 January stays
// selected.
void Ui_QPlaybackPanelClass::calendarCurrentPageChanged(int year, int month)
{
    if (!m_calendar)
        return;
    const QDate moved(year, month, m_calendar->selectedDate().day());
    if (moved.isValid())
        m_calendar->setSelectedDate(moved);
}

void Ui_QPlaybackPanelClass::setCameraTreeNVRData(const std::vector<CameraTreeNVRData>& records)
{
    if (m_cameraPage)
        m_cameraPage->setCameraTreeNVRData(records);
}

void Ui_QPlaybackPanelClass::resetCameraTree()
{
    if (m_cameraPage)
        m_cameraPage->reset();
}

// Only stores the texts; paint shows them the next time it runs, so the caller has to ask for the
// repaint.
void Ui_QPlaybackPanelClass::setDateTimeText(const QString& date, const QString& time)
{
    m_dateText = date;
    m_timeText = time;
}

void Ui_QPlaybackPanelClass::setButtonEnable(int index, bool enabled)
{
    if (index == kSearchButton && m_search && m_search->isEnabled() != enabled)
        m_search->setEnabled(enabled);
}

// False for any other index and before the button exists. Qt also reports a button as disabled
// while its parent is.
bool Ui_QPlaybackPanelClass::isButtonEnabled(int index) const
{
    return index == kSearchButton && m_search && m_search->isEnabled();
}
