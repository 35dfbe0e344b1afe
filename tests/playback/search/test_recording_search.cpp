// The recording search against the recorder simulator: which folders the
// walks list, in which order, and what they keep.
#include "playback/search/RecordingSearch.h"
#include "recorder/CKelomarkCgi.h"
#include "recorder/ProtocolTimers.h"
#include "recorder/RequestWait.h"
#include "tests/recorder/SimFixture.h"
#include "tests/support/LogCapture.h"

#include "RangeTime.h"

#include <QTest>
#include <algorithm>
#include <thread>
#include <vector>

namespace {

// "YYYY-MM-DD hh:mm:ss" of the recorder's wall clock, as the simulator takes it.
QDateTime wallClock(const char* text)
{
    // fromString() yields local time. setTimeSpec() relabels it as UTC and keeps the digits, while
    // toUTC() would shift them by the test machine's offset, and the recording names built from
    // them would no longer match.
    QDateTime time = QDateTime::fromString(QString::fromLatin1(text), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    time.setTimeSpec(Qt::UTC);
    return time;
}

// One recording for the simulator to hold. The channel is a zero-based index, so 3 ends up in
// folder channel4, and alarm selects the alarm tree over the normal one.
struct Rec {
    bool alarm;
    int channel;
    const char* start;
    const char* end;
};

// A raw listing line placed in a folder, for content that a Rec cannot describe, such as index
// files, subfolders or a recording in a "D" folder.
struct FolderEntry {
    const char* folder;
    const char* line;
};

// Folder paths of the request log in a short form: "N:" stands for
// "/record_nvr/channel1/", "A:" for "/record_nvr_alarm/channel1/".
QStringList expand(const QStringList& paths)
{
    QStringList out;
    for (const QString& path : paths) {
        // Paths without a short prefix pass through unchanged, which the channel4 case relies on.
        if (path.startsWith(QLatin1String("N:")))
            out << QStringLiteral("/record_nvr/channel1/") + path.mid(2);
        else if (path.startsWith(QLatin1String("A:")))
            out << QStringLiteral("/record_nvr_alarm/channel1/") + path.mid(2);
        else
            out << path;
    }
    return out;
}

// Both folders of every hour from `from` to `to` (downward when to < from).
QStringList hours(const QString& day, int from, int to)
{
    QStringList out;
    // Equal bounds give step 1 and a single hour. The loop ends on equality after adding the hour,
    // so both bounds are included: 20 to 23 yields eight folders, and 6 to 4 yields six in falling
    // order.
    const int step = from <= to ? 1 : -1;
    for (int hour = from;; hour += step) {
        const QString folder = day + QLatin1Char('/') + QString::number(hour).rightJustified(2, QLatin1Char('0'));
        out << folder << folder + QLatin1Char('D');
        if (hour == to)
            break;
    }
    return out;
}

// One row of the walks test. The cases fill it by position, so a new or moved member has to be
// matched in every initializer that reaches it.
struct WalkCase {
    const char* name;
    std::vector<Rec> recordings;
    std::vector<FolderEntry> entries;
    // Null means the real listing is served. The test checks isNull(), so an empty but non-null
    // body would still replace the reply.
    QByteArray firstReply;  // body of the first listing instead of the real one
    unsigned channel = 0;
    const char* start;
    const char* end;
    int recordType = RecordingSearch::kNormalRecordings;
    bool abortBefore = false;
    bool found;
    QStringList requests;
    // Both walks append to the same list, so a recording that both of them keep is expected twice.
    QStringList names;  // the result, sorted
};

const QString k0501 = QStringLiteral("N:2024-05-01");

std::vector<WalkCase> walkCases()
{
    std::vector<WalkCase> cases;
    // The forward walk drops the first recording, since its end minute 10 is below 15, and keeps
    // the other two. The backward walk drops the third, since its start minute 50 is above 45, and
    // keeps the first two. Neither walk checks the far end of the range, so the outer recordings
    // appear once and the middle one twice.
    cases.push_back({"same-hour range",
                     {{false, 0, "2024-05-01 10:00:00", "2024-05-01 10:10:00"},
                      {false, 0, "2024-05-01 10:20:00", "2024-05-01 10:30:00"},
                      {false, 0, "2024-05-01 10:50:00", "2024-05-01 10:55:00"}},
                     {},
                     {},
                     0,
                     "2024-05-01 10:15",
                     "2024-05-01 10:45",
                     RecordingSearch::kNormalRecordings,
                     false,
                     true,
                     {k0501, k0501 + "/10", k0501, k0501 + "/10"},
                     {"2024-05-01_10-00-00~10-10-00.avi", "2024-05-01_10-20-00~10-30-00.avi",
                      "2024-05-01_10-20-00~10-30-00.avi", "2024-05-01_10-50-00~10-55-00.avi"}});
    // The recording in hour 10 ended at 10:20, before 10:30, so the folder counts as empty and the
    // walk moves on to 10D and then 11. A walk stops at the first folder that gives it a
    // recording, which is why 11D is not requested.
    cases.push_back(
        {"hour ended before the start minute, then its D folder, then the next hour",
         {{false, 0, "2024-05-01 10:00:00", "2024-05-01 10:20:00"},
          {false, 0, "2024-05-01 11:05:00", "2024-05-01 11:40:00"}},
         {},
         {},
         0,
         "2024-05-01 10:30",
         "2024-05-01 12:00",
         RecordingSearch::kNormalRecordings,
         false,
         true,
         {k0501, k0501 + "/10", k0501 + "/10D", k0501 + "/11", k0501, k0501 + "/12", k0501 + "/12D", k0501 + "/11"},
         {"2024-05-01_11-05-00~11-40-00.avi", "2024-05-01_11-05-00~11-40-00.avi"}});
    // Hour 10 holds an index file and a subfolder but no recording name. If either counted as a
    // find, both walks would stop there and miss the recording in 10D.
    cases.push_back({"entries that are not recordings are passed over",
                     {},
                     {{"/record_nvr/channel1/2024-05-01", "D 0 10 2024-05-01"},
                      {"/record_nvr/channel1/2024-05-01", "D 0 10D 2024-05-01"},
                      {"/record_nvr/channel1/2024-05-01/10", "F 10 index.dat 2024-05-01"},
                      {"/record_nvr/channel1/2024-05-01/10", "D 0 sub 2024-05-01 10-00-00"},
                      {"/record_nvr/channel1/2024-05-01/10D", "F 9 x 2024-05-01 10-05-00~10-25-00.avi"}},
                     {},
                     0,
                     "2024-05-01 10:00",
                     "2024-05-01 10:59",
                     RecordingSearch::kNormalRecordings,
                     false,
                     true,
                     {k0501, k0501 + "/10", k0501 + "/10D", k0501, k0501 + "/10", k0501 + "/10D"},
                     {"2024-05-01_10-05-00~10-25-00.avi", "2024-05-01_10-05-00~10-25-00.avi"}});
    // May 1 has a folder, so hours 20 to 23 are requested although its listing names only hour 08.
    // The walk does not use the day listing to skip hours.
    cases.push_back({"start day with nothing from the start hour on",
                     {{false, 0, "2024-05-01 08:00:00", "2024-05-01 08:30:00"},
                      {false, 0, "2024-05-02 03:10:00", "2024-05-02 03:20:00"}},
                     {},
                     {},
                     0,
                     "2024-05-01 20:00",
                     "2024-05-02 06:00",
                     RecordingSearch::kNormalRecordings,
                     false,
                     true,
                     QStringList{k0501} + hours(k0501, 20, 23) + QStringList{"N:2024-05-02"}
                         + hours("N:2024-05-02", 0, 2) + QStringList{"N:2024-05-02/03", "N:2024-05-02"}
                         + hours("N:2024-05-02", 6, 4) + QStringList{"N:2024-05-02/03"},
                     {"2024-05-02_03-10-00~03-20-00.avi", "2024-05-02_03-10-00~03-20-00.avi"}});
    // Here the listing of May 1 fails, and the walk goes straight to May 2 without trying any hour
    // of May 1.
    cases.push_back({"start day without a folder",
                     {{false, 0, "2024-05-02 03:10:00", "2024-05-02 03:20:00"}},
                     {},
                     {},
                     0,
                     "2024-05-01 20:00",
                     "2024-05-02 06:00",
                     RecordingSearch::kNormalRecordings,
                     false,
                     true,
                     QStringList{k0501, "N:2024-05-02"} + hours("N:2024-05-02", 0, 2)
                         + QStringList{"N:2024-05-02/03", "N:2024-05-02"} + hours("N:2024-05-02", 6, 4)
                         + QStringList{"N:2024-05-02/03"},
                     {"2024-05-02_03-10-00~03-20-00.avi", "2024-05-02_03-10-00~03-20-00.avi"}});
    // The forward walk keeps the 02:10 recording, as it does not compare with the range end. The
    // backward walk drops it, since minute 10 is after 02:00, and then runs down to the start hour
    // 22 without a find. A search needs a result from both walks, so it returns false, yet the
    // name already added stays in the list.
    cases.push_back({"April 30 22:00 to May 1 02:00 over April 31",
                     {{false, 0, "2024-04-30 21:00:00", "2024-04-30 21:30:00"},
                      {false, 0, "2024-05-01 02:10:00", "2024-05-01 02:20:00"}},
                     {},
                     {},
                     0,
                     "2024-04-30 22:00",
                     "2024-05-01 02:00",
                     RecordingSearch::kNormalRecordings,
                     false,
                     false,
                     QStringList{"N:2024-04-30"} + hours("N:2024-04-30", 22, 23) + QStringList{"N:2024-04-31", k0501}
                         + hours(k0501, 0, 1) + QStringList{k0501 + "/02", k0501} + hours(k0501, 2, 0)
                         + QStringList{"N:2024-04-31", "N:2024-04-30"} + hours("N:2024-04-30", 23, 22),
                     {"2024-05-01_02-10-00~02-20-00.avi"}});
    cases.push_back({"new year",
                     {{false, 0, "2025-01-01 00:10:00", "2025-01-01 00:20:00"}},
                     {},
                     {},
                     0,
                     "2024-12-31 23:00",
                     "2025-01-01 01:00",
                     RecordingSearch::kNormalRecordings,
                     false,
                     true,
                     {"N:2024-12-31", "N:2025-01-01", "N:2025-01-01/00", "N:2025-01-01", "N:2025-01-01/01",
                      "N:2025-01-01/01D", "N:2025-01-01/00"},
                     {"2025-01-01_00-10-00~00-20-00.avi", "2025-01-01_00-10-00~00-20-00.avi"}});
    // The end hour 01 limits only the end day. Once the backward walk steps from May 2 to May 1 it
    // begins at hour 23, where it finds the recording at once.
    cases.push_back(
        {"recording into the next day in the start day's last hour",
         {},
         {{"/record_nvr/channel1/2024-05-01", "D 0 23 2024-05-01"},
          {"/record_nvr/channel1/2024-05-01/23", "F 9 x 2024-05-01 23-50-00~00-10-00.avi"}},
         {},
         0,
         "2024-05-01 00:30",
         "2024-05-02 01:00",
         RecordingSearch::kNormalRecordings,
         false,
         true,
         QStringList{k0501} + hours(k0501, 0, 22) + QStringList{k0501 + "/23", "N:2024-05-02", k0501, k0501 + "/23"},
         {"2024-05-01_23-50-00~00-10-00.avi", "2024-05-01_23-50-00~00-10-00.avi"}});
    // A single request is expected: after the forward walk fails, the backward walk of that tree
    // is not started.
    cases.push_back({"day without a folder",
                     {{false, 0, "2024-05-01 10:00:00", "2024-05-01 10:20:00"}},
                     {},
                     {},
                     0,
                     "2024-05-05 09:00",
                     "2024-05-05 11:00",
                     RecordingSearch::kNormalRecordings,
                     false,
                     false,
                     {"N:2024-05-05"},
                     {}});
    // The reply does carry an entry for hour 10, but the listing counts as failed, so no hour
    // folder is requested.
    cases.push_back({"day listing with a non-zero result code",
                     {{false, 0, "2024-05-01 10:00:00", "2024-05-01 10:20:00"}},
                     {},
                     "\n2\n1\nD 0 10 2024-05-01\n",
                     0,
                     "2024-05-01 09:00",
                     "2024-05-01 11:00",
                     RecordingSearch::kNormalRecordings,
                     false,
                     false,
                     {k0501},
                     {}});
    // The two trees hold different times, 10:05 for alarm and 10:20 for normal, so the names in
    // the result show which tree was read.
    const std::vector<Rec> bothTrees = {{true, 0, "2024-05-01 10:05:00", "2024-05-01 10:10:00"},
                                        {false, 0, "2024-05-01 10:20:00", "2024-05-01 10:30:00"}};
    cases.push_back(
        {"record type 1: alarm recordings",
         bothTrees,
         {},
         {},
         0,
         "2024-05-01 10:00",
         "2024-05-01 11:00",
         RecordingSearch::kAlarmRecordings,
         false,
         true,
         {"A:2024-05-01", "A:2024-05-01/10", "A:2024-05-01", "A:2024-05-01/11", "A:2024-05-01/11D", "A:2024-05-01/10"},
         {"2024-05-01_10-05-00~10-10-00.avi", "2024-05-01_10-05-00~10-10-00.avi"}});
    cases.push_back({"record type 2: normal recordings",
                     bothTrees,
                     {},
                     {},
                     0,
                     "2024-05-01 10:00",
                     "2024-05-01 11:00",
                     RecordingSearch::kNormalRecordings,
                     false,
                     true,
                     {k0501, k0501 + "/10", k0501, k0501 + "/11", k0501 + "/11D", k0501 + "/10"},
                     {"2024-05-01_10-20-00~10-30-00.avi", "2024-05-01_10-20-00~10-30-00.avi"}});
    cases.push_back({"record type 3: no tree",
                     bothTrees,
                     {},
                     {},
                     0,
                     "2024-05-01 10:00",
                     "2024-05-01 11:00",
                     3,
                     false,
                     false,
                     {},
                     {}});
    // In the alarm tree the forward walk keeps the 10:40 recording, but the backward walk drops it
    // because 40 is after 30. The search still goes on to the normal tree, where both walks
    // succeed. One complete tree is enough for true, and the single alarm name remains beside the
    // two normal ones.
    cases.push_back(
        {"record type 0: alarm tree without a last hour, normal tree with both",
         {{true, 0, "2024-05-01 10:40:00", "2024-05-01 10:50:00"},
          {false, 0, "2024-05-01 10:10:00", "2024-05-01 10:20:00"}},
         {},
         {},
         0,
         "2024-05-01 10:00",
         "2024-05-01 10:30",
         RecordingSearch::kAllRecordings,
         false,
         true,
         {"A:2024-05-01", "A:2024-05-01/10", "A:2024-05-01", "A:2024-05-01/10", "A:2024-05-01/10D", k0501,
          k0501 + "/10", k0501, k0501 + "/10"},
         {"2024-05-01_10-10-00~10-20-00.avi", "2024-05-01_10-10-00~10-20-00.avi", "2024-05-01_10-40-00~10-50-00.avi"}});
    // The 10:40 recording in channel 0 is a decoy: a search in the wrong folder would return its
    // name.
    cases.push_back({"channel index 3 is folder channel4",
                     {{false, 3, "2024-05-01 10:20:00", "2024-05-01 10:30:00"},
                      {false, 0, "2024-05-01 10:40:00", "2024-05-01 10:45:00"}},
                     {},
                     {},
                     3,
                     "2024-05-01 10:00",
                     "2024-05-01 10:59",
                     RecordingSearch::kNormalRecordings,
                     false,
                     true,
                     {"/record_nvr/channel4/2024-05-01", "/record_nvr/channel4/2024-05-01/10",
                      "/record_nvr/channel4/2024-05-01", "/record_nvr/channel4/2024-05-01/10"},
                     {"2024-05-01_10-20-00~10-30-00.avi", "2024-05-01_10-20-00~10-30-00.avi"}});
    cases.push_back({"abort flag set before the call",
                     bothTrees,
                     {},
                     {},
                     0,
                     "2024-05-01 10:00",
                     "2024-05-01 11:00",
                     RecordingSearch::kAllRecordings,
                     true,
                     false,
                     {},
                     {}});
    return cases;
}

// The folder paths of the listings the simulator received, in order;
// anything but a folder listing shows as its whole target.
QStringList listedFolders(const recsim::RecorderSim& sim)
{
    QStringList out;
    const QByteArray prefix = "/cgi-bin/rec_file.cgi?func=0&path=";
    for (const recsim::LoggedRequest& request : sim.requestLog()) {
        // A request without valid authorization is logged with its whole target, so it cannot
        // match an expected folder path and makes the comparison fail.
        const bool listing = request.target.startsWith(prefix) && request.authorized;
        out << QString::fromLatin1(listing ? request.target.mid(prefix.size()) : request.target);
    }
    return out;
}

QStringList sortedNames(CKelomarkFindFileData& list)
{
    // This reorders the caller's list in place, so anything that depends on the order of the finds
    // has to be checked beforehand.
    std::stable_sort(list.m_list.begin(), list.m_list.end(), findDataCaseInsensitiveLessThan);
    QStringList names;
    for (const KELOMARK_FIND_DATA* entry : list.m_list)
        names << QString::fromLatin1(entry->cFileName);
    return names;
}

// A day folder listed by the simulator: it holds one hour folder.
void addDayFolders(recsim::RecorderSim& sim, QDate from, int days)
{
    for (int i = 0; i < days; ++i) {
        const QByteArray day = from.addDays(i).toString(QStringLiteral("yyyy-MM-dd")).toLatin1();
        // The day listing names only hour 05, but that is enough for the day to exist, and a walk
        // then requests all its hours.
        sim.addFolderEntry("/record_nvr/channel1/" + day, "D 0 05 " + day);
    }
}

}

class TestRecordingSearch : public QObject {
    Q_OBJECT

    bool startSim(recsim::RecorderSim& sim)
    {
        if (!simfixture::startSim(sim, 4))
            return false;
        // Requests made while the simulator starts are removed here, so the log a test compares
        // begins with its own search.
        sim.clearRequestLog();
        return true;
    }

private slots:
    // The shortened timers are global to the process. They are set before the first test and
    // restored after the last one.
    void initTestCase() { setProtocolTimersForTest(simfixture::shortTimers()); }
    void cleanupTestCase() { resetProtocolTimersForTest(); }

    void walks_data()
    {
        QTest::addColumn<int>("index");
        const std::vector<WalkCase> cases = walkCases();
        // A row carries just an index, because a WalkCase in a column would have to be registered
        // as a meta type. The body builds the table again, so walkCases() must give the same order
        // on each call.
        for (size_t i = 0; i < cases.size(); ++i)
            QTest::newRow(cases[i].name) << static_cast<int>(i);
    }
    void walks()
    {
        QFETCH(int, index);
        // The case is copied, since the table is a temporary that is gone after this statement and
        // a reference into it would dangle.
        const WalkCase c = walkCases()[static_cast<size_t>(index)];
        recsim::RecorderSim sim;
        QVERIFY(startSim(sim));
        for (const Rec& r : c.recordings) {
            recsim::Recording recording;
            recording.alarm = r.alarm;
            recording.channel = r.channel;
            recording.start = wallClock(r.start);
            recording.end = wallClock(r.end);
            sim.addRecording(recording);
        }
        for (const FolderEntry& entry : c.entries)
            sim.addFolderEntry(entry.folder, entry.line);
        if (!c.firstReply.isNull()) {
            recsim::Fault fault;
            fault.body = c.firstReply;
            // The replaced body serves one listing; later ones get the simulator's real content.
            fault.times = 1;
            sim.addFault(recsim::Endpoint::RecFileList, fault);
        }
        const tm start = rangeTime(c.start);
        const tm end = rangeTime(c.end);
        int abortFlag = c.abortBefore ? 1 : 0;
        CKelomarkFindFileData list;
        // The entry is there before the search and its name sorts ahead of any year. Its presence
        // in the final comparison proves that the search did not clear or replace the list.
        list.m_list.append(new KELOMARK_FIND_DATA);  // the search only appends
        qstrcpy(list.m_list[0]->cFileName, "0000-kept");

        const bool found =
            RecordingSearch::QueryPlaybackFileListByHttp(&list, c.channel, &start, &end, c.recordType, &abortFlag);

        // The requests are compared first, so a walk that takes a wrong turn is reported by its
        // folder path and not just by a missing name.
        QCOMPARE(listedFolders(sim), expand(c.requests));
        QCOMPARE(found, c.found);
        QCOMPARE(sortedNames(list), QStringList{"0000-kept"} + c.names);
    }

    void nullListSearchesNothing()
    {
        recsim::RecorderSim sim;
        QVERIFY(startSim(sim));
        const tm start = rangeTime("2024-05-01 10:00");
        const tm end = rangeTime("2024-05-01 11:00");
        // The range and channel are valid, so the null list alone is what stops the search before
        // its first request.
        QVERIFY(!RecordingSearch::QueryPlaybackFileListByHttp(nullptr, 0, &start, &end, 0, nullptr));
        QCOMPARE(listedFolders(sim), QStringList());
    }

    // A channel index no recorder has (-1, no camera, read as unsigned; the
    // first past the channel cap) lists no folder, in the search and in the
    // walks alone; the last channel under the cap is listed.
    void channelOutsideTheCapListsNothing()
    {
        recsim::RecorderSim sim;
        QVERIFY(startSim(sim));
        const tm start = rangeTime("2024-05-01 10:00");
        const tm end = rangeTime("2024-05-01 11:00");
        // unsigned(-1) is the largest unsigned value, and adding one for the folder number would
        // wrap it to 0. 128 is the first index past the cap, as valid ones run from 0 to 127.
        for (const unsigned channel : {unsigned(-1), 128u}) {
            CKelomarkFindFileData list;
            QVERIFY(!RecordingSearch::QueryPlaybackFileListByHttp(&list, channel, &start, &end, 0, nullptr));
            QVERIFY(!RecordingSearch::EnumeratePlaybackStartFileListByHttp("/record_nvr", channel, &list, &start, &end,
                                                                           nullptr));
            QVERIFY(!RecordingSearch::EnumeratePlaybackEndFileListByHttp("/record_nvr", channel, &list, &start, &end,
                                                                         nullptr));
            QCOMPARE(sim.requests("/cgi-bin/rec_file.cgi").size(), 0);
        }
        CKelomarkFindFileData list;
        // The result is ignored because this channel has no recordings. What counts is that
        // requests go out and that index 127 becomes folder channel128.
        RecordingSearch::QueryPlaybackFileListByHttp(&list, 127, &start, &end, 0, nullptr);
        QVERIFY(sim.requests("/cgi-bin/rec_file.cgi").size() > 0);
        QVERIFY(sim.requests("/cgi-bin/rec_file.cgi").first().target.contains("channel128"));
    }

    // The walks alone: the backward walk runs without a forward walk before it.
    void walksAlone()
    {
        recsim::RecorderSim sim;
        QVERIFY(startSim(sim));
        recsim::Recording recording;
        recording.start = wallClock("2024-05-01 10:20:00");
        recording.end = wallClock("2024-05-01 10:30:00");
        sim.addRecording(recording);
        const tm start = rangeTime("2024-05-01 09:00");
        const tm end = rangeTime("2024-05-01 11:00");
        CKelomarkFindFileData list;
        // The walk starts at the end hour 11 and stops at hour 10, where the recording lies, so
        // hour 09 is not requested.
        QVERIFY(RecordingSearch::EnumeratePlaybackEndFileListByHttp("/record_nvr", 0, &list, &start, &end, nullptr));
        QCOMPARE(listedFolders(sim), expand({k0501, k0501 + "/11", k0501 + "/11D", k0501 + "/10"}));
        QCOMPARE(list.m_list.size(), 1);
        sim.clearRequestLog();
        // The alarm tree has no folder for the day, so this walk fails after one request. The
        // entry found by the walk before must survive that failure.
        QVERIFY(!RecordingSearch::EnumeratePlaybackStartFileListByHttp("/record_nvr_alarm", 0, &list, &start, &end,
                                                                       nullptr));
        QCOMPARE(listedFolders(sim), expand({"A:2024-05-01"}));
        QCOMPARE(list.m_list.size(), 1);
    }

    // An abort raised while a listing is under way: that listing fails and
    // no further folder is listed (or even tried: the trace ends there).
    void abortBetweenRequests()
    {
        TestAppTree tree;
        LogCapture log(tree);
        recsim::RecorderSim sim;
        QVERIFY(startSim(sim));
        sim.addFolderEntry("/record_nvr/channel1/2024-05-01", "D 0 23 2024-05-01");
        // This entry changes nothing in the reply; it uses up the first three listings (day, 00
        // and 00D), so the stall queued after it hits the fourth, hour 01.
        recsim::Fault normal;
        normal.times = 3;
        sim.addFault(recsim::Endpoint::RecFileList, normal);
        recsim::Fault stall;
        stall.stall = true;
        stall.times = 1;
        sim.addFault(recsim::Endpoint::RecFileList, stall);
        int abortFlag = 0;
        std::thread raiser([&] {
            // The flag is raised only after the fourth request has arrived, when the search is
            // already waiting on the stalled reply. Raised earlier, it would end the search
            // between two listings and test something else.
            if (sim.waitForRequests("/cgi-bin/rec_file.cgi", 4, 20000))
                storeSharedFlag(&abortFlag, 1);
        });
        const tm start = rangeTime("2024-05-01 00:00");
        const tm end = rangeTime("2024-05-01 23:00");
        CKelomarkFindFileData list;
        const bool found = RecordingSearch::QueryPlaybackFileListByHttp(&list, 0, &start, &end,
                                                                        RecordingSearch::kNormalRecordings, &abortFlag);
        // The join comes before the checks because a failing check returns from the test, and
        // destroying a thread that is still joinable ends the process.
        raiser.join();
        QVERIFY(!found);
        QCOMPARE(listedFolders(sim), expand({k0501, k0501 + "/00", k0501 + "/00D", k0501 + "/01"}));
        QCOMPARE(list.m_list.size(), 0);
        // The trace shows folders the search tried, even when no request reached the simulator.
        // Hour 01 appears once, while 01D and 02 must not appear at all.
        QCOMPARE(log.count("path-hour=[/record_nvr/channel1/2024-05-01/01]\n"), 1);
        QCOMPARE(log.count("path-hourD=[/record_nvr/channel1/2024-05-01/01D]\n"), 0);
        QCOMPARE(log.count("path-hour=[/record_nvr/channel1/2024-05-01/02]\n"), 0);
    }

    // A range far longer than the callers allow, over days that hold
    // folders but no recordings: the search ends at its request bound.
    void requestBound()
    {
        TestAppTree tree;
        LogCapture log(tree);
        recsim::RecorderSim sim;
        QVERIFY(startSim(sim));
        // May has 31 real days, so the walk's day counter meets no day without a folder. The
        // forward walks alone would need 31 + 31 * 49 = 1550 listings, well over the bound.
        addDayFolders(sim, QDate(2024, 5, 1), 31);
        const tm start = rangeTime("2024-05-01 00:00");
        const tm end = rangeTime("2024-05-31 23:00");
        CKelomarkFindFileData list;
        QVERIFY(!RecordingSearch::QueryPlaybackFileListByHttp(&list, 0, &start, &end, RecordingSearch::kAllRecordings,
                                                              nullptr));
        const QStringList listed = listedFolders(sim);
        QCOMPARE(listed.size(), RecordingSearch::kMaxListingRequestsPerSearch);
        // The alarm tree has no day folders (31 day listings), the normal
        // tree one request per day and two per hour.
        QCOMPARE(listed.first(), QStringLiteral("/record_nvr_alarm/channel1/2024-05-01"));
        // Indexes 0 to 30 are the alarm tree's day listings, so the normal tree begins at 31. The
        // backward walk of the alarm tree adds none, as its forward walk found nothing.
        QCOMPARE(listed[31], QStringLiteral("/record_nvr/channel1/2024-05-01"));
        // 1200 - 31 = 1169 = 23 days of 49 listings, then the 24th day and
        // 41 of its hour folders.
        QCOMPARE(listed.last(), QStringLiteral("/record_nvr/channel1/2024-05-24/20"));
        // The bound ends the search with false and one log line, so a search cut short can be told
        // from one that found nothing.
        QCOMPARE(log.count("QueryPlaybackFileListByHttp--search stopped after 1200 listing requests\n"), 1);
    }
};

QTEST_GUILESS_MAIN(TestRecordingSearch)
#include "test_recording_search.moc"
