// The recorded-file catalogue and its time helpers. Runs in Europe/Berlin
// (see CMakeLists.txt).
#include "playback/search/CKLFileList.h"
#include "playback/search/CKLLocalFile.h"
#include "playback/search/CKLTime.h"
#include "playback/search/CKLTimePeriod.h"

#include <QTemporaryDir>
#include <QTest>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

// Checks the file catalogue from the bottom up: time stamps, spans read from file names, merging
// of spans, the sorted list and one real file on disk. Stamps here are milliseconds of real time
// since 1970 and are shown through localText in Berlin time, one or two hours ahead of UTC in
// these rows. The list slots file CountedFile objects, which belong to the list once it has taken
// them in and are deleted by it. The shared count of deletions must be set back to 0 before a slot
// relies on it.
QByteArray localText(long long stamp)
{
    tm local{};
    if (!CKLTime::TimeStampToSystemTime(stamp, &local))
        return "invalid";
    char text[32];
    strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

// A file that counts its deletions.
class CountedFile : public CKLLocalFile {
public:
    explicit CountedFile(const char* path) : CKLLocalFile(path) {}
    ~CountedFile() override { ++deleted; }
    static int deleted;
};
int CountedFile::deleted = 0;

// The two paths first differ after record_nvr, where '/' sorts before '_' in byte order. The
// ordering slot relies on this to put a normal recording ahead of an alarm recording with the same
// span.
const char kNormal[] = "/rec/record_nvr/channel1/2024-05-01/";
const char kAlarm[] = "/rec/record_nvr_alarm/channel1/2024-05-01/";

QByteArray pathOf(const char* tree, const char* name) { return QByteArray(tree) + name; }

}

class TestRecordedFileCatalogue : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QCOMPARE(qgetenv("TZ"), QByteArray("Europe/Berlin")); }

    // Spans from recording names, as local times; an end before the start
    // is on the next day, across a month end, a year end or a leap day.
    void spansFromNames_data()
    {
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<QByteArray>("start");  // empty: no span
        QTest::addColumn<QByteArray>("end");
        QTest::newRow("same day") << QByteArray("/r/10/2024-05-01_10-00-30~10-59-59.avi")
                                  << QByteArray("2024-05-01 10:00:30") << QByteArray("2024-05-01 10:59:59");
        QTest::newRow("across midnight") << QByteArray("/r/23/2024-05-01_23-50-00~00-10-00.avi")
                                         << QByteArray("2024-05-01 23:50:00") << QByteArray("2024-05-02 00:10:00");
        QTest::newRow("across a month end") << QByteArray("2024-04-30_23-30-00~00-15-00.avi")
                                            << QByteArray("2024-04-30 23:30:00") << QByteArray("2024-05-01 00:15:00");
        QTest::newRow("across the year end") << QByteArray("2024-12-31_23-30-00~00-15-00.avi")
                                             << QByteArray("2024-12-31 23:30:00") << QByteArray("2025-01-01 00:15:00");
        QTest::newRow("into a leap day") << QByteArray("2024-02-28_23-45-00~00-05-00.avi")
                                         << QByteArray("2024-02-28 23:45:00") << QByteArray("2024-02-29 00:05:00");
        QTest::newRow("out of a leap day") << QByteArray("2024-02-29_23-59-59~00-00-00.avi")
                                           << QByteArray("2024-02-29 23:59:59") << QByteArray("2024-03-01 00:00:00");
        QTest::newRow("no leap day in 2023") << QByteArray("2023-02-28_23-45-00~00-05-00.avi")
                                             << QByteArray("2023-02-28 23:45:00") << QByteArray("2023-03-01 00:05:00");
        // The clocks jump from 02:00 to 03:00, so this span is 40 real minutes although the name
        // reads as 100. Both ends need their own offset, one hour and two hours.
        QTest::newRow("over the spring change")
            << QByteArray("2024-03-31_01-30-00~03-10-00.avi") << QByteArray("2024-03-31 01:30:00")
            << QByteArray("2024-03-31 03:10:00");
        QTest::newRow("back-slashed path") << QByteArray("C:\\rec\\2024-05-01_10-00-30~10-59-59.avi")
                                           << QByteArray("2024-05-01 10:00:30") << QByteArray("2024-05-01 10:59:59");
        // Reading the numbers from the start of the path would take 2023-01-01 as the date; the
        // name begins after the last slash.
        QTest::newRow("digits of the folders are not read")
            << QByteArray("/r/2023-01-01/2024-05-01_10-00-30~10-59-59.avi") << QByteArray("2024-05-01 10:00:30")
            << QByteArray("2024-05-01 10:59:59");
        QTest::newRow("eight numbers") << QByteArray("2024-05-01_10-00-30~10-59.avi") << QByteArray() << QByteArray();
        QTest::newRow("month 13") << QByteArray("2024-13-01_10-00-30~10-59-59.avi") << QByteArray() << QByteArray();
        // mktime would quietly turn 30 February into 1 March, so the date has to be checked as
        // well as converted.
        QTest::newRow("February 30") << QByteArray("2024-02-30_10-00-30~10-59-59.avi") << QByteArray() << QByteArray();
        // Eleven digits do not fit a 32-bit int; the name must be refused and not wrap round to
        // some year.
        QTest::newRow("huge number") << QByteArray("99999999999-05-01_10-00-30~10-59-59.avi") << QByteArray()
                                     << QByteArray();
        QTest::newRow("no digits") << QByteArray("/r/notes.avi") << QByteArray() << QByteArray();
    }
    void spansFromNames()
    {
        QFETCH(QByteArray, path);
        QFETCH(QByteArray, start);
        QFETCH(QByteArray, end);
        // Not 0, so the check below shows that a refused name sets the end to 0 itself.
        long long endStamp = -5;
        const long long startStamp = CKLFile::FileNameToTimeStamp(path.constData(), &endStamp);
        if (start.isEmpty()) {
            QCOMPARE(startStamp, 0LL);
            QCOMPARE(endStamp, 0LL);
            return;
        }
        QCOMPARE(localText(startStamp), start);
        QCOMPARE(localText(endStamp), end);
        QCOMPARE(startStamp % 1000, 0LL);
        QCOMPARE(endStamp % 1000, 0LL);
    }

    void spanOfAKnownMoment()
    {
        long long end = 0;
        // 10:00:30 in Berlin summer time is 08:00:30 UTC. The end follows 59 minutes 29 seconds
        // later: 3569 * 1000 more.
        QCOMPARE(CKLFile::FileNameToTimeStamp("2024-05-01_10-00-30~10-59-59.avi", &end), 1714550430000LL);
        QCOMPARE(end, 1714553999000LL);
    }

    void localTimes_data()
    {
        QTest::addColumn<long long>("stamp");
        QTest::addColumn<QByteArray>("local");
        QTest::newRow("second 1") << 1999LL << QByteArray("1970-01-01 01:00:01");
        // Milliseconds are cut off towards zero: -1999 becomes second -1, shown as 00:59:59.
        // Rounding down would give -2 and 00:59:58.
        QTest::newRow("second -1") << -1999LL << QByteArray("1970-01-01 00:59:59");
        QTest::newRow("last moment of 2023") << 1704063599999LL << QByteArray("2023-12-31 23:59:59");
        QTest::newRow("first moment of 2024") << 1704063600000LL << QByteArray("2024-01-01 00:00:00");
        QTest::newRow("start of a leap day") << 1709161200000LL << QByteArray("2024-02-29 00:00:00");
        QTest::newRow("summer") << 1714550430000LL << QByteArray("2024-05-01 10:00:30");
    }
    void localTimes()
    {
        QFETCH(long long, stamp);
        QFETCH(QByteArray, local);
        QCOMPARE(localText(stamp), local);
        const tm* shared = CKLTime::TimeStampToSystemTime(stamp);
        QVERIFY(shared != nullptr);
        tm copy = *shared;
        // -1 is the C library's value for not known, so whether summer time applies has to be
        // found from the date.
        copy.tm_isdst = -1;
        // A tm has no field for milliseconds, so for 1999 the way through the file time must drop
        // the 999 as well.
        QCOMPARE(CKLTime::SystemTimeToTimeStamp(copy),
                 CKLTime::FileTimeToTimeStamp(CKLTime::TimeStampToFileTime(stamp)));
    }

    void utcTexts_data()
    {
        QTest::addColumn<long long>("stamp");
        QTest::addColumn<int>("addSeconds");
        QTest::addColumn<QByteArray>("text");
        // These texts are in UTC, month first. In Berlin this stamp would already be 1 March,
        // 00:59:59.
        QTest::newRow("end of a leap day") << 1709251199000LL << 0 << QByteArray("02/29/2024 23:59:59");
        QTest::newRow("after a leap day") << 1709251199000LL << 1 << QByteArray("03/01/2024 00:00:00");
        QTest::newRow("year end") << 1735689599000LL << 0 << QByteArray("12/31/2024 23:59:59");
        QTest::newRow("new year") << 1735689599000LL << 1 << QByteArray("01/01/2025 00:00:00");
        QTest::newRow("a day back over midnight") << 1735689599000LL << -86400 << QByteArray("12/30/2024 23:59:59");
    }
    void utcTexts()
    {
        QFETCH(long long, stamp);
        QFETCH(int, addSeconds);
        QFETCH(QByteArray, text);
        QCOMPARE(QByteArray(CKLTime::TimeStampToString(CKLTime::AddTimeStampBySeconds(stamp, addSeconds)).c_str()),
                 text);
    }

    void periods_data()
    {
        QTest::addColumn<long long>("aStart");
        QTest::addColumn<long long>("aEnd");
        QTest::addColumn<long long>("bStart");
        QTest::addColumn<long long>("bEnd");
        QTest::addColumn<bool>("adjacent");
        QTest::addColumn<bool>("overlapped");
        QTest::addColumn<long long>("mergedStart");
        QTest::addColumn<long long>("mergedEnd");
        QTest::newRow("overlapping") << 1000LL << 5000LL << 4000LL << 9000LL << true << true << 1000LL << 9000LL;
        // The gap is 65000 - 5000 = 60000 ms. Exactly a minute still counts as adjacent; the next
        // row has 60001 and does not.
        QTest::newRow("a minute apart") << 1000LL << 5000LL << 65000LL << 70000LL << true << false << 1000LL << 70000LL;
        // Add returns false here and yet widens the span to cover both, gap included.
        QTest::newRow("just over a minute")
            << 1000LL << 5000LL << 65001LL << 70000LL << false << false << 1000LL << 70000LL;
        // The gap is measured the other way too: 100000 - 40000 = 60000. A start of 0 does not
        // make a span empty.
        QTest::newRow("other before") << 100000LL << 200000LL << 0LL << 40000LL << true << false << 0LL << 200000LL;
        QTest::newRow("inside") << 1000LL << 9000LL << 2000LL << 3000LL << true << true << 1000LL << 9000LL;
        // An empty span has no place of its own, so Add takes over the other; the next row shows
        // that adding one changes nothing.
        QTest::newRow("to an empty span") << 0LL << 0LL << 2000LL << 3000LL << false << false << 2000LL << 3000LL;
        QTest::newRow("an empty span") << 2000LL << 3000LL << 0LL << 0LL << false << false << 2000LL << 3000LL;
    }
    void periods()
    {
        QFETCH(long long, aStart);
        QFETCH(long long, aEnd);
        QFETCH(long long, bStart);
        QFETCH(long long, bEnd);
        QFETCH(bool, adjacent);
        QFETCH(bool, overlapped);
        QFETCH(long long, mergedStart);
        QFETCH(long long, mergedEnd);
        CKLTimePeriod a(aStart, aEnd);
        const CKLTimePeriod b(bStart, bEnd);
        if (!a.IsEmpty() && !b.IsEmpty())
            QCOMPARE(a.IsAdjacent(b), adjacent);
        QCOMPARE(a.IsOverlapped(bStart, bEnd), overlapped);
        // Add changes a, so it comes after the two questions. Asked later, the row "other before"
        // would report an overlap, as a would already cover b.
        QCOMPARE(a.Add(b), adjacent);
        QCOMPARE(a.m_start, mergedStart);
        QCOMPARE(a.m_end, mergedEnd);
    }

    // Alarm and normal recordings of a channel filed together in time order:
    // by start, then by end, then by name; the covered span follows.
    void alarmAndNormalRecordingsInOneOrder()
    {
        CountedFile::deleted = 0;
        struct Added {
            QByteArray path;
            int index;
        };
        // The index is the file's place at the moment it is added. The third file gets 0, but the
        // three filed after it move it to 3, where GetIdxViaFilename finds it.
        const QList<Added> added = {
            {pathOf(kNormal, "11/2024-05-01_11-00-00~11-30-00.avi"), 0},
            {pathOf(kAlarm, "11/2024-05-01_11-30-30~11-40-00.avi"), 1},  // after the span: appended
            {pathOf(kAlarm, "10/2024-05-01_10-15-00~10-20-00.avi"), 0},
            {pathOf(kNormal, "10/2024-05-01_10-00-00~10-59-59.avi"), 0},
            {pathOf(kAlarm, "10/2024-05-01_10-00-00~10-59-59.avi"), 1},   // same span, name after
            {pathOf(kNormal, "10/2024-05-01_10-00-00~10-10-00.avi"), 0},  // same start, ends sooner
        };
        CKLFileList list;
        for (const Added& file : added)
            QCOMPARE(list.AddFile(new CountedFile(file.path.constData()), true), file.index);
        // Three files start at 10:00:00: the one ending at 10:10 comes first, then the two ending
        // at 10:59:59 by name.
        const QList<QByteArray> order = {added[5].path, added[3].path, added[4].path,
                                         added[2].path, added[0].path, added[1].path};
        QCOMPARE(list.GetCount(), order.size());
        for (int i = 0; i < order.size(); ++i)
            QCOMPARE(QByteArray(list.GetFileName(i)), order[i]);
        QCOMPARE(localText(list.GetStartTimeStamp()), QByteArray("2024-05-01 10:00:00"));
        QCOMPARE(localText(list.GetEndTimeStamp()), QByteArray("2024-05-01 11:40:00"));
        QCOMPARE(list.GetIdxViaFilename(added[2].path.constData()), 3);
        QCOMPARE(list.GetIdxViaFilename("/rec/none.avi"), -1);

        // RemoveAt deletes the file too. The one that ended at 11:40 is gone, so the covered span
        // shrinks to the next latest end, 11:30.
        QVERIFY(list.RemoveAt(5));
        QCOMPARE(CountedFile::deleted, 1);
        QCOMPARE(localText(list.GetEndTimeStamp()), QByteArray("2024-05-01 11:30:00"));
        QVERIFY(!list.RemoveAt(5));
        QCOMPARE(list.GetAt(5), nullptr);
        QCOMPARE(QByteArray(list.GetFileName(-1)), QByteArray());

        list.Reset();
        QCOMPARE(CountedFile::deleted, 6);
        QCOMPARE(list.GetCount(), 0);
        QCOMPARE(list.GetStartTimeStamp(), 0LL);
        QCOMPARE(list.GetEndTimeStamp(), 0LL);
    }

    void filesWithoutATimeStayWithTheCaller()
    {
        CKLFileList list;
        list.Reset();
        QCOMPARE(list.GetCount(), 0);
        QCOMPARE(list.GetStartTimeStamp(), 0LL);
        QCOMPARE(list.AddFile(nullptr, true), -1);
        CountedFile::deleted = 0;
        // This file lives on the stack. -1 means the list has not taken it, so the list must
        // neither keep nor delete it.
        CountedFile notes("/rec/notes.avi");
        QCOMPARE(list.AddFile(&notes, true), -1);
        QCOMPARE(list.GetCount(), 0);
        QCOMPARE(CountedFile::deleted, 0);
    }

    void deletingTheListDeletesItsFiles()
    {
        CountedFile::deleted = 0;
        {
            CKLFileList list;
            list.AddFile(new CountedFile("2024-05-01_10-00-00~10-10-00.avi"), true);
            list.AddFile(new CountedFile("2024-05-01_09-00-00~09-10-00.avi"), true);
        }
        // The list's destructor ran at the closing brace above, so the count can be read here.
        QCOMPARE(CountedFile::deleted, 2);
    }

    // A file of this machine: its bytes, and its span from its name and its
    // last modification.
    void localFile()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QByteArray path = QFile::encodeName(folder.filePath("2024-05-01_10-00-00~10-10-00.avi"));
        QFile out(QString::fromLocal8Bit(path));
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write("0123456789");
        // Closed before the times are set, because writing out the buffer later would change the
        // modification time again.
        out.close();
        // utimensat takes the access time first and the modification time second; 250000000 ns are
        // the 250 ms expected below.
        const timespec times[2] = {{1714554000, 0}, {1714554000, 250000000}};  // 2024-05-01 11:00:00.250 local
        QCOMPARE(utimensat(AT_FDCWD, path.constData(), times, 0), 0);

        CKLLocalFile file(path.constData());
        QVERIFY(!file.IsOpen());
        char buffer[8] = {};
        unsigned read = 99;
        // Reading before Open gives -1, closing a file that is not open gives 2.
        QCOMPARE(file.Read(buffer, 4, &read), -1);
        QCOMPARE(file.Close(), 2);
        QCOMPARE(file.Open(), 0);
        QCOMPARE(file.Read(buffer, 4, &read), 0);
        QCOMPARE(read, 4u);
        QCOMPARE(QByteArray(buffer, 4), QByteArray("0123"));
        // Three before the end of 10 bytes is 7. Two further on is 9, which leaves one byte for
        // the read of 8; at the end a read still succeeds, with 0 bytes.
        QCOMPARE(file.Seek(-3, SEEK_END), 0);
        QCOMPARE(file.GetPosition(), 7LL);
        QCOMPARE(file.Seek(2, SEEK_CUR), 0);
        QCOMPARE(file.Read(buffer, 8, &read), 0);
        QCOMPARE(read, 1u);
        QCOMPARE(file.Read(buffer, 8, &read), 0);
        QCOMPARE(read, 0u);
        QCOMPARE(file.Seek(0, 7u), -1);
        QCOMPARE(file.GetFileSize(), 10LL);
        QCOMPARE(file.GetFileLastModifiedTimeStamp(), 1714554000250LL);
        // false takes the end from the last modification, 11:00:00.250, and true from the name,
        // 10:10:00. The start comes from the name.
        QCOMPARE(file.GetTimeStamp(false), 0);
        QCOMPARE(localText(file.span().m_start), QByteArray("2024-05-01 10:00:00"));
        QCOMPARE(file.span().m_end, 1714554000250LL);
        QCOMPARE(file.GetTimeStamp(true), 0);
        QCOMPARE(localText(file.span().m_end), QByteArray("2024-05-01 10:10:00"));
        QCOMPARE(file.Close(), 0);
        QCOMPARE(file.Close(), 2);

        // The name would give a span, but with no file there is no modification time, so the span
        // stays empty.
        CKLLocalFile missing(QFile::encodeName(folder.filePath("2024-05-01_11-00-00~11-10-00.avi")).constData());
        QCOMPARE(missing.Open(), 3);
        QCOMPARE(missing.GetFileSize(), -1LL);
        QCOMPARE(missing.GetTimeStamp(false), -1);
        QVERIFY(missing.span().IsEmpty());
    }

    void fileTypes_data()
    {
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<QByteArray>("extension");
        QTest::addColumn<int>("type");
        QTest::newRow("ikl") << QByteArray("/r/a.ikl") << QByteArray("ikl") << 2;
        // The extension keeps its case, but the type ignores it.
        QTest::newRow("KL3") << QByteArray("/r/a.KL3") << QByteArray("KL3") << 3;
        QTest::newRow("Avi") << QByteArray("/r/a.b.Avi") << QByteArray("Avi") << 4;
        // The last dot is in the folder's name, so the file has no extension.
        QTest::newRow("dot in a folder") << QByteArray("/r.avi/file") << QByteArray() << 0;
        QTest::newRow("other") << QByteArray("/r/a.mp4") << QByteArray("mp4") << 0;
        QTest::newRow("none") << QByteArray("/r/a") << QByteArray() << 0;
    }
    void fileTypes()
    {
        QFETCH(QByteArray, path);
        QFETCH(QByteArray, extension);
        QFETCH(int, type);
        QCOMPARE(QByteArray(CKLFileList::GetFileExtensionFromPath(path.constData()).c_str()), extension);
        QCOMPARE(CKLFileList::GetFileType(path.constData()), type);
    }
};

QTEST_GUILESS_MAIN(TestRecordedFileCatalogue)
#include "test_recorded_file_catalogue.moc"
