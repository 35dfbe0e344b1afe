// Recording names, the walks' entry filters and the walk's folder days.
#include "playback/search/FolderDay.h"
#include "playback/search/RecordingName.h"
#include "playback/search/WalkFilters.h"

#include "RangeTime.h"

#include <QTest>

namespace {

// The nine fields are joined as plain decimals without padding, so "05" in a name shows as 5 and a
// single comparison covers date, start and end. The text is never empty, which leaves an empty
// expectation free to mean a refusal.
QByteArray fieldsOf(const RecordingName& n)
{
    return QString::asprintf("%d %d %d %d %d %d %d %d %d", n.year, n.month, n.day, n.startHour, n.startMinute,
                             n.startSecond, n.endHour, n.endMinute, n.endSecond)
        .toLatin1();
}

}

// Qt Test runs a slot once for each row of the slot with the same name plus _data; folderPaths()
// has no table and runs once. A new rule is normally covered by adding a row, not by changing a
// test body.
class TestRecordingNames : public QObject {
    Q_OBJECT
private slots:
    void names_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("fields");  // empty: refused
        QTest::addColumn<bool>("nextDay");
        QTest::newRow("recording") << QByteArray("2024-05-01_10-00-30~10-59-59.avi")
                                   << QByteArray("2024 5 1 10 0 30 10 59 59") << false;
        // Equal start and end times stay on the same day: endsNextDay() turns true only when the
        // end is earlier than the start.
        QTest::newRow("zero length") << QByteArray("2024-05-01_10-00-00~10-00-00.avi")
                                     << QByteArray("2024 5 1 10 0 0 10 0 0") << false;
        QTest::newRow("across midnight") << QByteArray("2024-05-01_23-50-00~00-10-00.avi")
                                         << QByteArray("2024 5 1 23 50 0 0 10 0") << true;
        // The end 00-00-00 is earlier than 23-59-59, so this one-second recording ends on March 1.
        // The parsed date stays that of the start, February 29.
        QTest::newRow("leap day") << QByteArray("2024-02-29_23-59-59~00-00-00.avi")
                                  << QByteArray("2024 2 29 23 59 59 0 0 0") << true;
        // 2000 is divisible by 400 and has a February 29; 2100, further down, is divisible by 100
        // but not by 400 and has none. A check for divisibility by 4 alone would accept both.
        QTest::newRow("leap day of 2000")
            << QByteArray("2000-02-29_08-00-00~08-10-00.avi") << QByteArray("2000 2 29 8 0 0 8 10 0") << false;
        QTest::newRow("February 29 of 2023") << QByteArray("2023-02-29_10-00-00~10-10-00.avi") << QByteArray() << false;
        QTest::newRow("February 29 of 2100") << QByteArray("2100-02-29_10-00-00~10-10-00.avi") << QByteArray() << false;
        QTest::newRow("April 31") << QByteArray("2024-04-31_10-00-00~10-10-00.avi") << QByteArray() << false;
        QTest::newRow("month 13") << QByteArray("2024-13-01_10-00-00~10-10-00.avi") << QByteArray() << false;
        QTest::newRow("month 0") << QByteArray("2024-00-01_10-00-00~10-10-00.avi") << QByteArray() << false;
        QTest::newRow("day 0") << QByteArray("2024-05-00_10-00-00~10-10-00.avi") << QByteArray() << false;
        QTest::newRow("before 1970") << QByteArray("1969-12-31_10-00-00~10-10-00.avi") << QByteArray() << false;
        QTest::newRow("hour 24") << QByteArray("2024-05-01_24-00-00~10-10-00.avi") << QByteArray() << false;
        QTest::newRow("end hour 24") << QByteArray("2024-05-01_10-00-00~24-10-00.avi") << QByteArray() << false;
        QTest::newRow("minute 60") << QByteArray("2024-05-01_10-60-00~10-10-00.avi") << QByteArray() << false;
        QTest::newRow("end second 60") << QByteArray("2024-05-01_10-00-00~10-10-60.avi") << QByteArray() << false;
        QTest::newRow("unpadded month") << QByteArray("2024-5-01_10-00-00~10-10-00.avi") << QByteArray() << false;
        // "+1" and " 1" both fill the two-character field, and a lenient number parser such as
        // strtol would read them as 1. These two rows require a digit in each position.
        QTest::newRow("signed field") << QByteArray("2024-05-01_+1-00-00~10-10-00.avi") << QByteArray() << false;
        QTest::newRow("blank field") << QByteArray("2024-05-01_ 1-00-00~10-10-00.avi") << QByteArray() << false;
        QTest::newRow("no tilde") << QByteArray("2024-05-01_10-00-00-10-10-00.avi") << QByteArray() << false;
        QTest::newRow("other extension") << QByteArray("2024-05-01_10-00-00~10-10-00.AVI") << QByteArray() << false;
        QTest::newRow("text after") << QByteArray("2024-05-01_10-00-00~10-10-00.avi ") << QByteArray() << false;
        QTest::newRow("text before") << QByteArray(" 2024-05-01_10-00-00~10-10-00.avi") << QByteArray() << false;
        QTest::newRow("longer extension") << QByteArray("2024-05-01_10-00-00~10-10-00.avix") << QByteArray() << false;
        // The name takes 32 characters, and the explicit length 34 adds the NUL and the "x".
        // Without the length the array would end at the NUL and hold a valid name.
        QTest::newRow("NUL inside") << QByteArray("2024-05-01_10-00-00~10-10-00.avi\0x", 34) << QByteArray() << false;
        QTest::newRow("folder date") << QByteArray("2024-05-01") << QByteArray() << false;
        QTest::newRow("start only") << QByteArray("2024-05-01_10-00-00") << QByteArray() << false;
        QTest::newRow("index file") << QByteArray("index.dat") << QByteArray() << false;
        QTest::newRow("empty") << QByteArray("") << QByteArray() << false;
    }
    void names()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, fields);
        QFETCH(bool, nextDay);
        RecordingName name;
        // The marker is a year that no accepted name can give. It shows whether a refused parse
        // has already written to the caller's structure.
        name.year = -7;
        // The view is built from pointer and size, so a NUL inside the text reaches the parser
        // instead of ending the input early.
        const bool ok = parseRecordingName(std::string_view(text.constData(), size_t(text.size())), &name);
        QCOMPARE(ok, !fields.isEmpty());
        if (!ok) {
            QCOMPARE(name.year, -7);  // untouched
            return;
        }
        QCOMPARE(fieldsOf(name), fields);
        QCOMPARE(name.endsNextDay(), nextDay);
    }

    // Only complete recording names are kept; of the recordings, the forward
    // walk leaves out those that ended in the start hour before the start
    // minute, the backward walk those that began in the end hour after the
    // end minute. An end before the start lies on the next day.
    void filters_data()
    {
        QTest::addColumn<bool>("forward");
        QTest::addColumn<QByteArray>("range");  // start (forward) or end (backward)
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<bool>("kept");
        const QByteArray at1030 = "2024-05-01 10:30";
        // With a start of 10:30, an end at 10:29:59 has minute 29, below 30, and is dropped. The
        // next row ends at 10:30:00, where the minutes are equal, and is kept.
        QTest::newRow("forward: ended a minute before")
            << true << at1030 << QByteArray("2024-05-01_10-00-00~10-29-59.avi") << false;
        QTest::newRow("forward: ended in the start minute")
            << true << at1030 << QByteArray("2024-05-01_10-00-00~10-30-00.avi") << true;
        QTest::newRow("forward: runs into the range")
            << true << at1030 << QByteArray("2024-05-01_10-10-00~10-45-00.avi") << true;
        // This recording ended a day before the range and is still kept. The end hour and minute
        // count only when the end falls on the start's own date, so the filter is no full range
        // check.
        QTest::newRow("forward: other day") << true << at1030 << QByteArray("2024-04-30_10-00-00~10-10-00.avi") << true;
        // The end 00:10 looks earlier than the start 00:30, but it belongs to May 2 while the
        // range starts on May 1. In the next row the recording begins on April 30, so its end does
        // fall on May 1 and it is dropped.
        QTest::newRow("forward: ends after midnight")
            << true << QByteArray("2024-05-01 00:30") << QByteArray("2024-05-01_23-50-00~00-10-00.avi") << true;
        QTest::newRow("forward: ended after midnight before the start")
            << true << QByteArray("2024-05-01 00:30") << QByteArray("2024-04-30_23-50-00~00-10-00.avi") << false;
        // The end date has to carry through day, month and year: December 31, 2024 becomes January
        // 1, 2025, and only then does 00:20 compare as before 00:30.
        QTest::newRow("forward: ended after the new year before the start")
            << true << QByteArray("2025-01-01 00:30") << QByteArray("2024-12-31_23-50-00~00-20-00.avi") << false;
        QTest::newRow("forward: folder line") << true << at1030 << QByteArray("2024-05-01") << false;
        QTest::newRow("forward: index file") << true << at1030 << QByteArray("index.dat") << false;
        QTest::newRow("forward: damaged name") << true << at1030 << QByteArray("2024-05-01_10-40-00~10-5") << false;
        QTest::newRow("backward: began a minute after")
            << false << at1030 << QByteArray("2024-05-01_10-31-00~10-40-00.avi") << false;
        // Seconds play no part: a start at 10:30:59 has minute 30, which is not after the end
        // minute 30.
        QTest::newRow("backward: began in the end minute")
            << false << at1030 << QByteArray("2024-05-01_10-30-59~10-40-00.avi") << true;
        // Minute 50 is greater than 30, but the start hour is 9 and not 10, so the minutes are not
        // compared.
        QTest::newRow("backward: began an hour before")
            << false << at1030 << QByteArray("2024-05-01_09-50-00~10-45-00.avi") << true;
        QTest::newRow("backward: other day")
            << false << at1030 << QByteArray("2024-05-02_10-45-00~10-50-00.avi") << true;
        QTest::newRow("backward: folder line") << false << at1030 << QByteArray("2024-05-01") << false;
        QTest::newRow("backward: empty") << false << at1030 << QByteArray("") << false;
    }
    void filters()
    {
        QFETCH(bool, forward);
        QFETCH(QByteArray, range);
        QFETCH(QByteArray, name);
        QFETCH(bool, kept);
        const tm time = rangeTime(range.constData());
        const std::string_view text(name.constData(), size_t(name.size()));
        QCOMPARE(forward ? forwardWalkKeeps(text, time) : backwardWalkKeeps(text, time), kept);
    }

    // The day counter runs 1..31 in every month.
    void folderDays_data()
    {
        QTest::addColumn<bool>("forward");
        QTest::addColumn<QByteArray>("from");
        QTest::addColumn<QByteArray>("to");
        // Dates travel as text because April 31 is no calendar date, and a calendar type such as
        // QDate would reject it.
        QTest::newRow("into April 31") << true << QByteArray("2024-04-30") << QByteArray("2024-04-31");
        QTest::newRow("April 31 to May 1") << true << QByteArray("2024-04-31") << QByteArray("2024-05-01");
        QTest::newRow("February 29 to 30") << true << QByteArray("2024-02-29") << QByteArray("2024-02-30");
        QTest::newRow("new year") << true << QByteArray("2024-12-31") << QByteArray("2025-01-01");
        QTest::newRow("back into April 31") << false << QByteArray("2024-05-01") << QByteArray("2024-04-31");
        // Stepping back from the first of a month gives day 31 whatever the month's length, so
        // March 1 leads to February 31 even in 2023.
        QTest::newRow("back into February 31") << false << QByteArray("2023-03-01") << QByteArray("2023-02-31");
        QTest::newRow("back over the new year") << false << QByteArray("2025-01-01") << QByteArray("2024-12-31");
    }
    void folderDays()
    {
        QFETCH(bool, forward);
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, to);
        const tm time = rangeTime((from + " 00:00").constData());
        const FolderDay day = FolderDay::of(time);
        const FolderDay stepped = forward ? day.next() : day.previous();
        // An empty root and channel index 0 leave "/channel1/" plus the date, so the path shows
        // the stepped day with its zero padding.
        QCOMPARE(QByteArray(dayFolderPath("", 0, stepped).c_str()), "/channel1/" + to);
        // The order has to hold for days such as April 31 too, which must sort after April 30 and
        // before May 1.
        QVERIFY(forward ? stepped.isAfter(day) : stepped.isBefore(day));
        QVERIFY(!stepped.isSameDay(day));
    }

    void folderPaths()
    {
        // The fields are set by hand, which gives a day the calendar lacks without going through
        // tm.
        FolderDay day;
        day.year = 2024;
        day.month = 4;
        day.day = 31;
        QCOMPARE(dayFolderPath("/record_nvr", 0, day), std::string("/record_nvr/channel1/2024-04-31"));
        // The folder number is the channel index plus one, so 15 gives channel16. Hour 3 is padded
        // to "03", and the last argument adds the "D" suffix.
        QCOMPARE(hourFolderPath("/record_nvr_alarm", 15, day, 3, false),
                 std::string("/record_nvr_alarm/channel16/2024-04-31/03"));
        QCOMPARE(hourFolderPath("/record_nvr", 0, day, 23, true), std::string("/record_nvr/channel1/2024-04-31/23D"));
    }
};

QTEST_GUILESS_MAIN(TestRecordingNames)
#include "test_recording_names.moc"
