/*
 * Checks the time functions against fixed stamps, counted in milliseconds since 1970 in UTC, whose
 * local readings were worked out beforehand. Most tests install a zone through ScopedTimeZone,
 * convert, and compare with the expected text, date or offset; the table-driven ones take their
 * rows from the slot with the same name plus _data. Functions that read the real clock have no
 * fixed answer, so they are compared with each other or checked for plausible progress. The zone
 * is process-wide state, and the first test depends on being run before the clock has been used.
 */
#include "core/TimeFunctions.h"
#include "tests/support/CapturedStandardError.h"
#include "tests/time/ScopedTimeZone.h"

#include <QtTest>
#include <climits>
#include <cstring>

namespace {

const char* const kBerlin = "Europe/Berlin";
const char* const kShanghai = "Asia/Shanghai";
const char* const kBogota = "America/Bogota";

date_st makeDate(int year, int month, int day, int hour, int minute, int second, int millisecond = 0)
{
    // The closing 0 is isDst, so a date built here starts out marked as standard time.
    return date_st{year, month, day, hour, minute, second, millisecond, 0};
}

}

// Lets date_st travel through a test table column; the macro has to stand outside any namespace
// and ahead of the first use.
Q_DECLARE_METATYPE(date_st)

class TestTimeFunctions : public QObject {
    Q_OBJECT
private slots:
    // Must run first: nothing before it may have read the clock.
    void firstUseWritesOneLineOnly()
    {
        // A failing check inside the lambda leaves just the lambda, so the count after it is still
        // compared. Qt Test runs the slots in the order they are declared, which is why this one
        // stands at the top of the class.
        const QByteArray written = captureStandardError([] {
            const long long first = current_time_stamp();
            // Fourteen digits and the terminating zero.
            char digits[15];
            QCOMPARE(Get_Current_Date_Time(digits), 0);
            const long long second = current_time_stamp();
            QVERIFY(second >= first);
        });
        // The zone file of this machine may or may not exist; either way the
        // first-use line comes exactly once.
        QCOMPARE(written.count("current_time_stamp\n"), 1);
    }

    // The stamp is in milliseconds, the offset in seconds east of UTC. The text runs year, month,
    // day with a two-digit year, while the digits run month, day, four-digit year, then the time:
    // 15 January 2012, 13:00:00 is "12/01/15-13:00:00" in one and "01152012130000" in the other.
    void stampsAndStrings_data()
    {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<qlonglong>("stamp");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("digits");
        QTest::addColumn<int>("offset");
        QTest::addColumn<bool>("dst");

        QTest::newRow("Berlin winter") << kBerlin << 1326628800123LL << "12/01/15-13:00:00.123"
                                       << "01152012130000" << 3600 << false;
        // 1347009348 seconds is 09:15:48 UTC; two hours of summer time make it 11:15:48. The
        // Shanghai and Bogota rows reach the same wall clock from other stamps, 6 hours earlier
        // and 7 hours later, so mixing up zones would show.
        QTest::newRow("Berlin summer") << kBerlin << 1347009348123LL << "12/09/07-11:15:48.123"
                                       << "09072012111548" << 7200 << true;
        QTest::newRow("Shanghai") << kShanghai << 1346987748123LL << "12/09/07-11:15:48.123"
                                  << "09072012111548" << 28800 << false;
        QTest::newRow("Bogota") << kBogota << 1347034548123LL << "12/09/07-11:15:48.123"
                                << "09072012111548" << -18000 << false;
        // The smallest stamp with a real text, since 0 itself yields the all-zero one.
        QTest::newRow("UTC 1970 first millisecond") << "UTC" << 1LL << "70/01/01-00:00:00.001"
                                                    << "01011970000000" << 0 << false;
        QTest::newRow("Berlin 1970") << kBerlin << 500LL << "70/01/01-01:00:00.500"
                                     << "01011970010000" << 3600 << false;
        QTest::newRow("UTC 1999 last millisecond") << "UTC" << 946684799999LL << "99/12/31-23:59:59.999"
                                                   << "12311999235959" << 0 << false;
        // 4102444800 seconds lies beyond the signed 32-bit range, which ends in 2038. The text
        // shows the year as 00, the digits as 2100.
        QTest::newRow("Berlin 2100 new year") << kBerlin << 4102444800000LL << "00/01/01-01:00:00.000"
                                              << "01012100010000" << 3600 << false;
        QTest::newRow("Berlin 2100 summer") << kBerlin << 4118119200000LL << "00/07/01-12:00:00.000"
                                            << "07012100120000" << 7200 << true;
    }
    void stampsAndStrings()
    {
        QFETCH(QString, zone);
        QFETCH(qlonglong, stamp);
        QFETCH(QString, text);
        QFETCH(QString, digits);
        QFETCH(int, offset);
        QFETCH(bool, dst);
        // The temporary byte array lasts until the constructor has returned; setenv has copied the
        // name by then.
        ScopedTimeZone tz(zone.toLatin1().constData());

        char buffer[kTimeStringSize + 8];
        // The filler makes a write past the promised size visible: the first byte after it must
        // still be 'x'.
        memset(buffer, 'x', sizeof buffer);
        make_time_string2(buffer, stamp);
        QCOMPARE(QString::fromLatin1(buffer), text);
        QCOMPARE(buffer[kTimeStringSize], 'x');

        char digitBuffer[16];
        memset(digitBuffer, 'x', sizeof digitBuffer);
        QCOMPARE(make_date_time_digits(digitBuffer, stamp), 0);
        QCOMPARE(QString::fromLatin1(digitBuffer), digits);
        // The digits and their terminator take indexes 0 to 14, so 15 is the first byte that has
        // to stay untouched.
        QCOMPARE(digitBuffer[15], 'x');

        // This function takes whole seconds, is_in_dst below takes milliseconds.
        QCOMPARE(do_get_time_zone(static_cast<long>(stamp / 1000)), offset);
        QCOMPARE(is_in_dst(stamp), dst);
    }

    void zeroAndNegativeStampsGiveZeroTexts()
    {
        ScopedTimeZone tz(kBerlin);
        // Zero and negative stamps count as having no time: the text drops its milliseconds and
        // the digits function returns 1 instead of 0. Berlin would otherwise show 01:00 on 1
        // January 1970 for stamp 0.
        for (long long stamp : {0LL, -1LL, -86400000LL}) {
            char buffer[kTimeStringSize];
            make_time_string2(buffer, stamp);
            QCOMPARE(QByteArray(buffer), QByteArray("00/00/00-00:00:00"));
            char digits[15];
            QCOMPARE(make_date_time_digits(digits, stamp), 1);
            QCOMPARE(QByteArray(digits), QByteArray("00000000000000"));
        }
    }

    void timeStringNeverWritesPastItsSize()
    {
        ScopedTimeZone tz("UTC");
        char buffer[16];
        memset(buffer, 'x', sizeof buffer);
        // The size includes the terminator: 10 leaves nine characters, which ends the text right
        // after the dash.
        make_time_string2(buffer, 10, 946684799999LL);
        QCOMPARE(QByteArray(buffer), QByteArray("99/12/31-"));
        QCOMPARE(buffer[10], 'x');
        // With size 0 not even a terminator is written, so the text of the previous call must
        // still be there.
        make_time_string2(buffer, 0, 946684799999LL);  // nothing at all
        QCOMPARE(QByteArray(buffer), QByteArray("99/12/31-"));
        // Far-off years keep the two-digit layout.
        make_time_string2(buffer, sizeof buffer, 253402300799000LL);  // 9999-12-31 23:59:59
        QCOMPARE(QByteArray(buffer), QByteArray("99/12/31-23:59:"));
        // The largest stamp: a nine-digit year still fits both texts.
        char text[kTimeStringSize + 4];
        memset(text, 'x', sizeof text);
        make_time_string2(text, LLONG_MAX);
        QCOMPARE(strlen(text), size_t(21));
        QCOMPARE(text[kTimeStringSize], 'x');
        char digits[20];
        memset(digits, 'x', sizeof digits);
        make_date_time_digits(digits, LLONG_MAX);
        QCOMPARE(strlen(digits), size_t(14));
        QCOMPARE(digits[15], 'x');
    }

    void currentOffsets_data()
    {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<int>("winter");
        QTest::addColumn<int>("summer");
        QTest::newRow("Europe/Berlin") << kBerlin << 3600 << 7200;
        QTest::newRow("Asia/Shanghai") << kShanghai << 28800 << 28800;
        QTest::newRow("America/Bogota") << kBogota << -18000 << -18000;
        // POSIX rules count the offset westwards, so XST-3 lies three hours east of UTC, 10800
        // seconds. Summer time without an offset of its own is one hour more, 14400. The rule
        // carries its own change dates and needs no installed zone file.
        QTest::newRow("POSIX rule without zone data") << "XST-3XDT,M3.5.0,M10.5.0/3" << 10800 << 14400;
    }
    void currentOffsets()
    {
        QFETCH(QString, zone);
        QFETCH(int, winter);
        QFETCH(int, summer);
        ScopedTimeZone tz(zone.toLatin1().constData());
        QCOMPARE(do_get_time_zone(1326628800L), winter);  // 2012-01-15
        QCOMPARE(do_get_time_zone(1341144000L), summer);  // 2012-07-01
        QCOMPARE(do_get_time_zone(4102444800L), winter);  // 2100-01-01
        QCOMPARE(do_get_time_zone(4118119200L), summer);  // 2100-07-01
        // The answer depends on the day the test runs, so the expected value is chosen by asking
        // whether summer time is in force now.
        const int now = get_time_zone();
        QCOMPARE(now, is_time_in_dst(static_cast<long>(time(nullptr))) ? summer : winter);
    }

    void localDateToStamp_data()
    {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<date_st>("date");
        QTest::addColumn<int>("preferDst");
        QTest::addColumn<qlonglong>("stamp");

        // In the two ordinary rows the preference is the opposite of the real season; it must not
        // matter where the local time exists exactly once.
        QTest::newRow("Berlin ordinary summer")
            << kBerlin << makeDate(2012, 9, 7, 11, 15, 48, 123) << 0 << 1347009348123LL;
        QTest::newRow("Berlin ordinary winter")
            << kBerlin << makeDate(2012, 1, 15, 13, 0, 0, 123) << 1 << 1326628800123LL;
        // 2012-03-25: clocks go from 02:00 to 03:00; 02:30 is the moment of 03:30 summer time.
        QTest::newRow("gap, prefer standard") << kBerlin << makeDate(2012, 3, 25, 2, 30, 0) << 0 << 1332639000000LL;
        // Both preferences give the same stamp here. With the winter offset 02:30 is 01:30 UTC,
        // which local clocks show as 03:30; the summer offset would give 00:30 UTC, an hour before
        // that.
        QTest::newRow("gap, prefer daylight") << kBerlin << makeDate(2012, 3, 25, 2, 30, 0) << 1 << 1332639000000LL;
        // The first local time after the gap, exactly 01:00 UTC, when the change happens.
        QTest::newRow("gap edge 03:00") << kBerlin << makeDate(2012, 3, 25, 3, 0, 0) << 0 << 1332637200000LL;
        // 2012-10-28: clocks go from 03:00 back to 02:00; 02:30 happens twice.
        QTest::newRow("overlap, prefer standard")
            << kBerlin << makeDate(2012, 10, 28, 2, 30, 0) << 0 << 1351387800000LL;
        // The daylight reading is the earlier one, 00:30 UTC against 01:30 UTC, so the stamps of
        // the two overlap rows lie 3600000 apart.
        QTest::newRow("overlap, prefer daylight")
            << kBerlin << makeDate(2012, 10, 28, 2, 30, 0) << 1 << 1351384200000LL;
        QTest::newRow("Berlin 2100 gap") << kBerlin << makeDate(2100, 3, 28, 2, 30, 0) << 1 << 4109880600000LL;
        QTest::newRow("Berlin 2100 overlap, prefer daylight")
            << kBerlin << makeDate(2100, 10, 31, 2, 30, 0) << 1 << 4128625800000LL;
        QTest::newRow("Berlin 1970 epoch") << kBerlin << makeDate(1970, 1, 1, 1, 0, 0) << 0 << 0LL;
        // Midnight in Bogota is 05:00 UTC: 18000 seconds, plus the 999 milliseconds carried
        // through.
        QTest::newRow("Bogota 1970") << kBogota << makeDate(1970, 1, 1, 0, 0, 0, 999) << 0 << 18000999LL;
        QTest::newRow("Shanghai, no daylight saving")
            << kShanghai << makeDate(2012, 9, 7, 11, 15, 48, 123) << 1 << 1346987748123LL;
        QTest::newRow("UTC 2100") << "UTC" << makeDate(2100, 1, 1, 0, 0, 0) << 0 << 4102444800000LL;
    }
    void localDateToStamp()
    {
        QFETCH(QString, zone);
        QFETCH(date_st, date);
        QFETCH(int, preferDst);
        QFETCH(qlonglong, stamp);
        ScopedTimeZone tz(zone.toLatin1().constData());
        // Set against preferDst on purpose, so a conversion that looked at this field would get
        // the overlap rows wrong by an hour.
        date.isDst = preferDst ? 0 : 1;  // never consulted
        QCOMPARE(make_time_stamp_from_date_and_time2(&date, preferDst), stamp);
    }

    void brokenDownDatesRoundTrip()
    {
        ScopedTimeZone tz(kBerlin);
        date_st date{};
        // The result follows the season: 1 for this September date, 0 for the January one below.
        QCOMPARE(get_date_and_time(&date, 1347009348123LL), 1);
        QCOMPARE(date.year, 2012);
        QCOMPARE(date.month, 9);
        QCOMPARE(date.day, 7);
        QCOMPARE(date.hour, 11);
        QCOMPARE(date.minute, 15);
        QCOMPARE(date.second, 48);
        QCOMPARE(date.millisecond, 123);
        // Going back must return the very same stamp, milliseconds included.
        QCOMPARE(make_time_stamp_from_date_and_time(&date), 1347009348123LL);

        QCOMPARE(get_date_and_time(&date, 4102444800000LL), 0);
        QCOMPARE(date.year, 2100);
        QCOMPARE(date.hour, 1);
        QCOMPARE(make_time_stamp_from_date_and_time(&date), 4102444800000LL);

        // One hour after 01:30 winter time on the night clocks go forward is 03:30 summer time.
        date = makeDate(2012, 3, 25, 1, 30, 0);
        // The amount is in seconds. The sum is made in elapsed time, not on the clock face, which
        // would give the nonexistent 02:30.
        QCOMPARE(date_and_time_add(&date, 3600), 1);
        QCOMPARE(date.hour, 3);
        QCOMPARE(date.minute, 30);
        QCOMPARE(date.isDst, 1);

        tm local{};
        get_date_and_time_from_tm(0, &local);
        // tm_year counts from 1900.
        QCOMPARE(local.tm_year, 70);
        QCOMPARE(local.tm_hour, 1);
    }

    void signalSafeStampMatchesLocalTime_data()
    {
        QTest::addColumn<QString>("zone");
        QTest::newRow("Berlin") << kBerlin;
        QTest::newRow("Bogota") << kBogota;
        QTest::newRow("Shanghai") << kShanghai;
    }
    void signalSafeStampMatchesLocalTime()
    {
        QFETCH(QString, zone);
        ScopedTimeZone tz(zone.toLatin1().constData());
        // Up to the minute, the signal-safe text agrees with the ordinary one
        // once an ordinary text has taught it the offset.
        bool agreed = false;
        // The minute may turn between the two calls, so a mismatch gets up to two more tries.
        for (int attempt = 0; attempt < 3 && !agreed; ++attempt) {
            char ordinary[kTimeStringSize];
            char safe[kTimeStringSize];
            // This call has to come first: it is the ordinary text from which the signal-safe one
            // learns the offset.
            make_time_string2(ordinary, current_time_stamp());
            make_time_string_signal_safe(safe, sizeof safe);
            QCOMPARE(strlen(safe), size_t(21));
            // Fourteen characters reach through the minutes, as in "12/09/07-11:15", and leave out
            // the seconds, which may differ.
            agreed = memcmp(ordinary, safe, 14) == 0;
        }
        QVERIFY(agreed);
    }

    void currentDateTimeDigitsMatchNow()
    {
        ScopedTimeZone tz(kShanghai);
        bool agreed = false;
        for (int attempt = 0; attempt < 3 && !agreed; ++attempt) {
            char expected[15];
            make_date_time_digits(expected, current_time_stamp());
            char now[15];
            QCOMPARE(Get_Current_Date_Time(now), 0);
            QCOMPARE(strlen(now), size_t(14));
            // Twelve digits, month to minute; the seconds are left out and the loop retries for
            // the same reason as in the signal-safe test.
            agreed = memcmp(expected, now, 12) == 0;
        }
        QVERIFY(agreed);
    }

    void clocksAdvance()
    {
        const uint32_t ms = GetTimerMS();
        const uint32_t us = GetTimer();
        QTest::qSleep(20);
        // Unsigned subtraction stays right when the counter wraps: from 4294967290 to 14 is 20.
        // One millisecond less than the sleep is accepted because both readings are cut to whole
        // units.
        QVERIFY(uint32_t(GetTimerMS() - ms) >= 19);
        QVERIFY(uint32_t(GetTimer() - us) >= 19000);
    }
};

QTEST_GUILESS_MAIN(TestTimeFunctions)
#include "test_time_functions.moc"
