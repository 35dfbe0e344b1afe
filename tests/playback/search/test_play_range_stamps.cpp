// Play-range stamps and the play range of a search. Runs in Europe/Berlin
// (see CMakeLists.txt), a zone with daylight-saving time.
#include "playback/search/PlayRangeStamps.h"

#include <QTest>

namespace {

// Checks playRangeStamp, recordingStartOf, recordingEndOf and playRangeOf against expected times
// written as text. dateOf turns a row's text into a date_st, the function under test does its
// work, and textOf turns the result back for the comparison. wallClockSeconds is a separate count
// of the same fields, used as the yardstick for stamps. It does not depend on the time zone, so
// running in a zone with summer time shows up a conversion through local time.
date_st dateOf(const QByteArray& text)  // "YYYY-MM-DD hh:mm[:ss]"
{
    // Zeroed first because sscanf leaves the fields it does not reach alone: "2024-05-01 09:00"
    // fills five and keeps second 0.
    date_st date{};
    sscanf(text.constData(), "%d-%d-%d %d:%d:%d", &date.year, &date.month, &date.day, &date.hour, &date.minute,
           &date.second);
    return date;
}

QByteArray textOf(const date_st& d)
{
    return QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d", d.year, d.month, d.day, d.hour, d.minute, d.second)
        .toLatin1();
}

// The frames' scale: the wall-clock fields counted as if they were UTC.
long long wallClockSeconds(const date_st& d)
{
    tm fields{};
    fields.tm_year = d.year - 1900;
    fields.tm_mon = d.month - 1;
    fields.tm_mday = d.day;
    fields.tm_hour = d.hour;
    fields.tm_min = d.minute;
    fields.tm_sec = d.second;
    // timegm reads the fields as UTC; mktime would apply the Berlin offset, one hour in winter and
    // two in summer.
    return static_cast<long long>(timegm(&fields));
}

}

class TestPlayRangeStamps : public QObject {
    Q_OBJECT
private slots:
    // A failure here makes Qt Test skip the other slots. In a zone without summer time the
    // seasonal rows could pass without testing anything.
    void initTestCase() { QCOMPARE(qgetenv("TZ"), QByteArray("Europe/Berlin")); }

    // Whatever the season of the run, dates of either season land on the
    // frames' scale: no hour of difference between winter and summer.
    void stampsOfBothSeasons_data()
    {
        QTest::addColumn<QByteArray>("date");
        QTest::newRow("winter") << QByteArray("2024-01-15 10:00:00");
        QTest::newRow("summer") << QByteArray("2024-07-15 10:00:00");
        // This row and the next are one real second apart, but the wall clock jumps from 01:59:59
        // to 03:00:00, so their stamps differ by 3601.
        QTest::newRow("last winter hour before the change") << QByteArray("2024-03-31 01:59:59");
        QTest::newRow("first summer hour after the change") << QByteArray("2024-03-31 03:00:00");
        // 02:30 comes twice this night; the fields alone decide, so both passes share one stamp.
        QTest::newRow("hour that occurs twice") << QByteArray("2024-10-27 02:30:00");
        QTest::newRow("leap day") << QByteArray("2024-02-29 12:00:00");
        QTest::newRow("year end") << QByteArray("2024-12-31 23:59:59");
        QTest::newRow("new year") << QByteArray("2025-01-01 00:00:00");
    }
    void stampsOfBothSeasons()
    {
        QFETCH(QByteArray, date);
        const date_st d = dateOf(date);
        QCOMPARE(playRangeStamp(d), wallClockSeconds(d));
    }

    void stampOfAKnownMoment()
    {
        date_st d = dateOf("2024-05-01 10:00:30");
        d.millisecond = 999;
        d.isDst = 1;  // not read
        // A fixed number, so a mistake shared by playRangeStamp and wallClockSeconds would show.
        // The 999 milliseconds must not round it up to 1714557631.
        QCOMPARE(playRangeStamp(d), 1714557630LL);
    }

    void recordingTimes_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("start");
        QTest::addColumn<QByteArray>("end");
        QTest::newRow("one hour") << QByteArray("2024-05-01_10-00-30~10-59-59.avi") << QByteArray("2024-05-01 10:00:30")
                                  << QByteArray("2024-05-01 10:59:59");
        // The name has one date. An end time before the start time, 00:10 against 23:50, belongs
        // to the next day.
        QTest::newRow("across midnight") << QByteArray("2024-05-01_23-50-00~00-10-00.avi")
                                         << QByteArray("2024-05-01 23:50:00") << QByteArray("2024-05-02 00:10:00");
        QTest::newRow("across the year end") << QByteArray("2024-12-31_23-50-00~00-10-00.avi")
                                             << QByteArray("2024-12-31 23:50:00") << QByteArray("2025-01-01 00:10:00");
        QTest::newRow("into a leap day") << QByteArray("2024-02-28_23-50-00~00-10-00.avi")
                                         << QByteArray("2024-02-28 23:50:00") << QByteArray("2024-02-29 00:10:00");
        QTest::newRow("out of a leap day") << QByteArray("2024-02-29_23-50-00~00-10-00.avi")
                                           << QByteArray("2024-02-29 23:50:00") << QByteArray("2024-03-01 00:10:00");
        QTest::newRow("February 28 of 2023") << QByteArray("2023-02-28_23-50-00~00-10-00.avi")
                                             << QByteArray("2023-02-28 23:50:00") << QByteArray("2023-03-01 00:10:00");
        QTest::newRow("not a recording") << QByteArray("2024-05-01") << QByteArray() << QByteArray();
    }
    void recordingTimes()
    {
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, start);
        QFETCH(QByteArray, end);
        date_st first{};
        date_st last{};
        const std::string_view text(name.constData(), size_t(name.size()));
        // An empty expected text means the name must be refused, by both functions.
        QCOMPARE(recordingStartOf(text, &first), !start.isEmpty());
        QCOMPARE(recordingEndOf(text, &last), !end.isEmpty());
        if (start.isEmpty())
            return;
        QCOMPARE(textOf(first), start);
        QCOMPARE(textOf(last), end);
    }

    // The part of the searched range the recordings cover: from the first
    // recording's start minute (or the search start) to the last recording's
    // end (or the search end); its length is the time slider's range.
    void playRanges_data()
    {
        QTest::addColumn<QByteArray>("searchStart");
        QTest::addColumn<QByteArray>("searchEnd");
        QTest::addColumn<QByteArray>("first");
        QTest::addColumn<QByteArray>("last");
        QTest::addColumn<QByteArray>("realStart");
        QTest::addColumn<QByteArray>("realEnd");
        QTest::addColumn<long long>("length");
        const QByteArray hour = "2024-05-01_10-00-30~10-59-59.avi";
        // The start drops to its minute, 10:00:30 to 10:00:00, while the end keeps its seconds: 59
        // * 60 + 59 = 3599.
        QTest::newRow("search around the recording")
            << QByteArray("2024-05-01 09:00") << QByteArray("2024-05-01 12:00") << hour << hour
            << QByteArray("2024-05-01 10:00:00") << QByteArray("2024-05-01 10:59:59") << 3599LL;
        // The later start and the earlier end win, here both from the search: 10:15 to 10:45 is 30
        // * 60 = 1800.
        QTest::newRow("search inside the recording")
            << QByteArray("2024-05-01 10:15") << QByteArray("2024-05-01 10:45") << hour << hour
            << QByteArray("2024-05-01 10:15:00") << QByteArray("2024-05-01 10:45:00") << 1800LL;
        QTest::newRow("last recording ends after midnight")
            << QByteArray("2024-05-01 23:00") << QByteArray("2024-05-02 01:00")
            << QByteArray("2024-05-01_23-30-00~23-59-59.avi") << QByteArray("2024-05-01_23-30-00~00-20-00.avi")
            << QByteArray("2024-05-01 23:30:00") << QByteArray("2024-05-02 00:20:00") << 3000LL;
        QTest::newRow("across the year end")
            << QByteArray("2024-12-31 22:00") << QByteArray("2025-01-01 02:00")
            << QByteArray("2024-12-31_22-40-10~22-59-59.avi") << QByteArray("2024-12-31_23-50-00~00-10-00.avi")
            << QByteArray("2024-12-31 22:40:00") << QByteArray("2025-01-01 00:10:00") << 5400LL;
        // 50 minutes of 28 February, the whole 29th and 30 minutes of 1 March: 3000 + 86400 + 1800
        // = 91200.
        QTest::newRow("across a leap day")
            << QByteArray("2024-02-28 23:00") << QByteArray("2024-03-01 01:00")
            << QByteArray("2024-02-28_23-10-00~23-59-59.avi") << QByteArray("2024-02-29_23-50-00~00-30-00.avi")
            << QByteArray("2024-02-28 23:10:00") << QByteArray("2024-03-01 00:30:00") << 91200LL;
        // On the wall clock 01:00 to 03:30 is 9000 seconds. Really 12600 pass, as the hour from
        // 02:00 is repeated, but the range follows the frames' scale.
        QTest::newRow("night the clocks go back")
            << QByteArray("2024-10-27 00:00") << QByteArray("2024-10-27 05:00")
            << QByteArray("2024-10-27_01-00-00~01-59-59.avi") << QByteArray("2024-10-27_03-00-00~03-30-00.avi")
            << QByteArray("2024-10-27 01:00:00") << QByteArray("2024-10-27 03:30:00") << 9000LL;
    }
    void playRanges()
    {
        QFETCH(QByteArray, searchStart);
        QFETCH(QByteArray, searchEnd);
        QFETCH(QByteArray, first);
        QFETCH(QByteArray, last);
        QFETCH(QByteArray, realStart);
        QFETCH(QByteArray, realEnd);
        QFETCH(long long, length);
        PlayRange range;
        QVERIFY(playRangeOf(dateOf(searchStart), dateOf(searchEnd), first.toStdString(), last.toStdString(), &range));
        QCOMPARE(textOf(range.realStart), realStart);
        QCOMPARE(textOf(range.realEnd), realEnd);
        // The start stamp is checked absolutely and the end relative to it, so together the two
        // lines fix both stamps.
        QCOMPARE(range.realStartStamp, wallClockSeconds(range.realStart));
        QCOMPARE(range.realEndStamp - range.realStartStamp, length);
    }

    void playRangeNeedsRecordingNames()
    {
        PlayRange range;
        // A marker value: a refused call must leave the end stamp as it was, so 77 must still be
        // there after both calls.
        range.realEndStamp = 77;
        const date_st start = dateOf("2024-05-01 09:00");
        const date_st end = dateOf("2024-05-01 12:00");
        QVERIFY(!playRangeOf(start, end, "2024-05-01", "2024-05-01_10-00-30~10-59-59.avi", &range));
        // The first name is good here, so the last name has to be checked before the end stamp is
        // written.
        QVERIFY(!playRangeOf(start, end, "2024-05-01_10-00-30~10-59-59.avi", "index.dat", &range));
        QCOMPARE(range.realEndStamp, 77LL);
    }
};

QTEST_GUILESS_MAIN(TestPlayRangeStamps)
#include "test_play_range_stamps.moc"
