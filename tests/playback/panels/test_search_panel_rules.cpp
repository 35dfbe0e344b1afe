// The search panel's rules: which ranges may be searched, which days the
// calendar asks the recorder about and which of the listed days it marks.
#include "playback/panels/CalendarMarks.h"
#include "playback/panels/SearchRangeRule.h"

#include <QTest>

// Checks isSearchRangeAccepted, calendarQueryRange and calendarMarkedDays with fixed dates. The
// first two are driven by tables: Qt Test runs the _data slot first, then calls the slot of the
// same name once per row, which fetches the columns by name. A column's name and type must
// therefore match in both slots. The last slot builds its own list of days and compares the marked
// dates in order.
class TestSearchPanelRules : public QObject {
    Q_OBJECT
private slots:
    void searchRange_data();
    void searchRange();
    void calendarQuery_data();
    void calendarQuery();
    void markedDaysStayInsideTheShownWindow();
};

void TestSearchPanelRules::searchRange_data()
{
    QTest::addColumn<QDate>("fromDate");
    QTest::addColumn<QTime>("fromTime");
    QTest::addColumn<QDate>("toDate");
    QTest::addColumn<QTime>("toTime");
    QTest::addColumn<bool>("accepted");
    const QDate day(2013, 6, 10);
    QTest::newRow("same day, later minute") << day << QTime(10, 0) << day << QTime(10, 1) << true;
    // The 40 seconds between the times do not count: both lie in minute 10:05, and To must be in a
    // later minute.
    QTest::newRow("same minute, seconds apart") << day << QTime(10, 5, 0) << day << QTime(10, 5, 40) << false;
    QTest::newRow("same day, To before From") << day << QTime(10, 30) << day << QTime(10, 5) << false;
    QTest::newRow("next day, To earlier in the day") << day << QTime(10, 30) << day.addDays(1) << QTime(10, 5) << true;
    QTest::newRow("across midnight") << day << QTime(23, 0) << day.addDays(1) << QTime(1, 0) << true;
    QTest::newRow("two days later, same time") << day << QTime(10, 0) << day.addDays(2) << QTime(10, 0) << true;
    // 10 to 13 June is 3 days, one more than the longest span accepted here.
    QTest::newRow("three days later") << day << QTime(0, 0) << day.addDays(3) << QTime(0, 1) << false;
    QTest::newRow("To date before From date") << day << QTime(9, 0) << day.addDays(-1) << QTime(12, 0) << false;
    QTest::newRow("year end, span 2") << QDate(2012, 12, 30) << QTime(8, 0) << QDate(2013, 1, 1) << QTime(8, 0) << true;
    QTest::newRow("year end, span 3") << QDate(2012, 12, 30) << QTime(8, 0) << QDate(2013, 1, 2) << QTime(8, 0)
                                      << false;
    // 29 February exists in 2012, so 1 March is 2 days after the 28th; in 2013 the same 2 days
    // reach 2 March.
    QTest::newRow("leap February, span 2")
        << QDate(2012, 2, 28) << QTime(8, 0) << QDate(2012, 3, 1) << QTime(8, 0) << true;
    QTest::newRow("common February, span 2 to Mar 2")
        << QDate(2013, 2, 28) << QTime(8, 0) << QDate(2013, 3, 2) << QTime(8, 0) << true;
    QTest::newRow("leap year end, Dec 31 to Jan 2")
        << QDate(2012, 12, 31) << QTime(8, 0) << QDate(2013, 1, 2) << QTime(8, 0) << true;
    // 366 days apart. A day-of-year count that allowed for one year end would get 1 + 366 - 366 =
    // 1 and accept the range.
    QTest::newRow("two years apart") << QDate(2012, 12, 31) << QTime(8, 0) << QDate(2014, 1, 1) << QTime(8, 0) << false;
}

void TestSearchPanelRules::searchRange()
{
    QFETCH(QDate, fromDate);
    QFETCH(QTime, fromTime);
    QFETCH(QDate, toDate);
    QFETCH(QTime, toTime);
    QFETCH(bool, accepted);
    QCOMPARE(isSearchRangeAccepted(fromDate, fromTime, toDate, toTime), accepted);
}

void TestSearchPanelRules::calendarQuery_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<QByteArray>("start");
    QTest::addColumn<QByteArray>("end");
    // The asked range runs from the 20th of the month before to the 10th of the month after;
    // January and December carry it into the neighbouring year.
    QTest::newRow("March") << 2024 << 3 << QByteArray("20240220") << QByteArray("20240410");
    QTest::newRow("January") << 2024 << 1 << QByteArray("20231220") << QByteArray("20240210");
    QTest::newRow("December") << 2024 << 12 << QByteArray("20241120") << QByteArray("20250110");
    QTest::newRow("year 1980") << 1980 << 1 << QByteArray("19791220") << QByteArray("19800210");
}

void TestSearchPanelRules::calendarQuery()
{
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(QByteArray, start);
    QFETCH(QByteArray, end);
    const CalendarQueryRange range = calendarQueryRange(year, month);
    QCOMPARE(range.start, start);
    QCOMPARE(range.end, end);
}

// The recorder answers the whole asked range (from the 20th before); only
// the 21st on of the month before, the month and the 1st to 10th after are
// marked, and only days the list names exactly.
void TestSearchPanelRules::markedDaysStayInsideTheShownWindow()
{
    // 20240220 lies a day before the shown window and 20240411 a day after it. The last two
    // entries are near misses of 5 March, one digit short and one with a trailing blank, and must
    // add no mark.
    const QSet<QByteArray> listed = {"20240220", "20240221", "20240229", "20240305", "20240331",
                                     "20240410", "20240411", "2024035",  "20240305 "};
    const QList<QDate> marked = calendarMarkedDays(2024, 3, listed);
    // A QSet has no order, so the dates must come out in calendar order whatever order the set
    // yields.
    QCOMPARE(marked,
             (QList<QDate>{QDate(2024, 2, 21), QDate(2024, 2, 29), QDate(2024, 3, 5), QDate(2024, 3, 31),
                           QDate(2024, 4, 10)}));
    QVERIFY(calendarMarkedDays(2024, 3, {}).isEmpty());
    // January reaches back into December of the year before.
    QCOMPARE(calendarMarkedDays(2024, 1, {"20231221", "20231220"}), QList<QDate>{QDate(2023, 12, 21)});
}

QTEST_GUILESS_MAIN(TestSearchPanelRules)
#include "test_search_panel_rules.moc"
