// The recording listings against the recorder simulator.
#include "SimFixture.h"
#include "recorder/CKelomarkCgi.h"
#include "recorder/ProtocolTimers.h"

#include "tests/support/LogCapture.h"
#include "tests/support/TimerBounds.h"

#include <QElapsedTimer>
#include <QTest>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {
// UTC keeps the recordings on the intended day whatever time zone the machine is set to.
QDateTime at(int day, int hour) { return QDateTime(QDate(2024, 5, day), QTime(hour, 0), Qt::UTC); }

// Raises an abort flag after a while, so that a listing that would never
// end on its own still comes back and the test can report it.
class AbortLater {
public:
    // The thread starts in the initialiser list and sleeps until the time is up or the destructor
    // ends it early. wait_for returns the value of the predicate, so false means that the time ran
    // out with m_finished still unset, and only then is the flag raised. The predicate also makes
    // a spurious wake-up go back to waiting.
    explicit AbortLater(int ms)
        : m_thread([this, ms] {
              std::unique_lock<std::mutex> lock(m_mutex);
              if (!m_done.wait_for(lock, std::chrono::milliseconds(ms), [this] { return m_finished; }))
                  storeSharedFlag(&flag, 1);
          })
    {
    }
    // m_finished is set under the mutex, so the change cannot fall between the thread's check and
    // its wait and be missed. The join keeps the thread from using the members after they are
    // gone.
    ~AbortLater()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_finished = true;
        }
        m_done.notify_one();
        m_thread.join();
    }
    // The address of this flag is handed to the listing as its abort flag, so the object must live
    // until the listing has returned.
    int flag = 0;

private:
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_finished = false;
    // The thread must stay the last member. Members are initialised in the order of declaration,
    // and the thread uses the flag, the mutex, the condition and m_finished as soon as it starts.
    std::thread m_thread;
};

// One of the two listings, func=0 (folder entries) or func=2 (days); the
// number of records it left in its list.
bool runListing(recsim::RecorderSim& sim, bool days, int* records, int* abortFlag)
{
    if (days) {
        // The list is local, so its size is copied out before the return. That happens on failure
        // too, because a listing that is cut off returns false and may still hold the records read
        // so far.
        CKelomarkFindRecordingDay list;
        int error = 0;
        const bool ok =
            CKelomarkCgi::GetRecordingDate("127.0.0.1", sim.port(), simfixture::kUser, simfixture::kPassword, 1,
                                           "20240501", "20240531", &list, &error, abortFlag);
        *records = static_cast<int>(list.m_list.size());
        return ok;
    }
    CKelomarkFindFileData list;
    int code = 0;
    const bool ok = CKelomarkCgi::GetFileList("127.0.0.1", sim.port(), simfixture::kUser, simfixture::kPassword,
                                              "/record_nvr", &code, &list, abortFlag);
    *records = static_cast<int>(list.m_list.size());
    return ok;
}
}

// All tests talk to one simulator, which runs from initTestCase to the end. Faults and timers are
// set back before each test, while recordings and folder entries added to the simulator are left
// in place, so a test that adds some uses a folder of its own.
class TestListings : public QObject {
    Q_OBJECT
    recsim::RecorderSim m_sim;

    // The helper passes the caller's list on without clearing it, so repeated calls with the same
    // list gather their entries there.
    bool list(const char* path, CKelomarkFindFileData* result, int* code, int* abortFlag = nullptr)
    {
        return CKelomarkCgi::GetFileList("127.0.0.1", m_sim.port(), simfixture::kUser, simfixture::kPassword, path,
                                         code, result, abortFlag);
    }

private slots:
    void initTestCase()
    {
        setProtocolTimersForTest(simfixture::shortTimers());
        QVERIFY(simfixture::startSim(m_sim, 4));
        recsim::Recording recording;
        // Channel 0 in the simulator is channel 1 in the protocol: it is listed as "channel1" and
        // asked for with channel=1.
        recording.channel = 0;
        recording.start = at(1, 10);
        // One second is taken off so that the recording ends at 10:59:59 and does not touch the
        // next hour. The second recording is on 3 May, which leaves 2 May as a gap for the day
        // listing.
        recording.end = at(1, 11).addSecs(-1);
        m_sim.addRecording(recording);
        recording.start = at(3, 8);
        recording.end = at(3, 9).addSecs(-1);
        m_sim.addRecording(recording);
    }
    void init()
    {
        m_sim.clearAllFaults();
        // The timers are shared by the whole process, and listingsThatWouldNotEndAreCutOff puts in
        // budgets without a limit. Without this line the tests after it would run with those.
        setProtocolTimersForTest(simfixture::shortTimers());
    }
    void cleanupTestCase() { resetProtocolTimersForTest(); }

    void folderListing()
    {
        CKelomarkFindFileData result;
        // 99 is a value the listing is not expected to give, so a test can tell whether the code
        // was written or left alone.
        int code = 99;
        QVERIFY(list("/record_nvr", &result, &code));
        QCOMPARE(code, 0);
        // Both recordings belong to the same channel, so they show up as a single folder.
        QCOMPARE(result.m_list.size(), 1);
        QCOMPARE(result.m_list[0]->isFolder, int64_t(1));
        QCOMPARE(QByteArray(result.m_list[0]->name), QByteArray("channel1"));
        const QList<recsim::LoggedRequest> logged = m_sim.requests("/cgi-bin/rec_file.cgi");
        // The request is compared byte by byte, including the order of the headers and the slash
        // in the path, which is sent unescaped.
        QCOMPARE(logged.last().raw,
                 "GET /cgi-bin/rec_file.cgi?func=0&path=/record_nvr HTTP/1.1\r\nHost: 127.0.0.1:"
                     + QByteArray::number(m_sim.port()) + "\r\nAuthorization: Basic " + simfixture::authToken()
                     + "\r\n\r\n");
    }

    void emptyFolderIsAnError()
    {
        CKelomarkFindFileData result;
        int code = 99;
        // A folder without entries gives false and code -1. This differs from a reply that
        // announces zero entries with code 0, which shortAndBrokenLists accepts as a success.
        QVERIFY(!list("/record_nvr_alarm", &result, &code));
        QCOMPARE(code, -1);
        QCOMPARE(result.m_list.size(), 0);
    }

    void mergedListingsSortTogether()
    {
        // The order goes by cFileName, that is by date and time, and not by the name: the entry
        // "c" from April comes first although it was added last.
        m_sim.addFolderEntry("/record_nvr/extra", "F 10 b 2024-05-02");
        m_sim.addFolderEntry("/record_nvr/extra", "F 11 a 2024-05-02");
        m_sim.addFolderEntry("/record_nvr/extra", "F 12 c 2024-04-30 23-00-00");
        CKelomarkFindFileData result;
        int code = 0;
        QVERIFY(list("/record_nvr/extra", &result, &code));
        // The second call adds its three entries to the same list, and the whole list is then in
        // order: two entries from April, then four from 2 May. The order among the four equal ones
        // is not checked.
        QVERIFY(list("/record_nvr/extra", &result, &code));
        QCOMPARE(result.m_list.size(), 6);
        QCOMPARE(QByteArray(result.m_list[0]->cFileName), QByteArray("2024-04-30_23-00-00"));
        QCOMPARE(QByteArray(result.m_list[5]->cFileName), QByteArray("2024-05-02"));
    }

    void shortAndBrokenLists_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("records");
        // The body starts with an empty line, followed by a result code, the number of entries and
        // then the entries themselves. Here both numbers are 0 and the listing succeeds with
        // nothing in it.
        QTest::newRow("zero entries") << QByteArray("\n0\n0\n") << true << 0;
        // Three entries are announced and two arrive: the listing fails, but the two stay in the
        // list.
        QTest::newRow("count 3, two lines") << QByteArray("\n0\n3\nF 1 a 2024-05-01\nF 2 b 2024-05-01\n") << false << 2;
        // The line of unknown type ends the reading, so the good third line is not taken and one
        // record remains.
        QTest::newRow("stop line") << QByteArray("\n0\n3\nF 1 a 2024-05-01\nX 2 b 2024-05-01\nF 3 c 2024-05-01\n")
                                   << false << 1;
        // The very first entry lacks its date, so nothing is kept although the second line is well
        // formed.
        QTest::newRow("missing field") << QByteArray("\n0\n2\nF 1 a\nF 3 c 2024-05-01\n") << false << 0;
        QTest::newRow("no data lines") << QByteArray("\n") << false << 0;
        // An over-long name is no error for the listing: the entry is kept with its name cut to
        // 254 characters.
        QTest::newRow("over-long name") << QByteArray("\n0\n1\nF 1 " + QByteArray(300, 'n') + " d\n") << true << 1;
        // A line beyond 4095 characters is cut there and loses its date field.
        QTest::newRow("over-long line") << QByteArray("\n0\n1\nF 1 " + QByteArray(5000, 'n') + " d\n") << false << 0;
    }
    void shortAndBrokenLists()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, ok);
        QFETCH(int, records);
        recsim::Fault fault;
        fault.body = body;
        m_sim.addFault(recsim::Endpoint::RecFileList, fault);
        CKelomarkFindFileData result;
        int code = 99;
        QCOMPARE(list("/record_nvr", &result, &code), ok);
        QCOMPARE(result.m_list.size(), records);
        for (const KELOMARK_FIND_DATA* entry : result.m_list)
            QVERIFY(strlen(entry->name) <= 254);
    }

    void refusedRequests()
    {
        CKelomarkFindFileData result;
        int code = 99;
        const int before = m_sim.requests("/cgi-bin/rec_file.cgi").size();
        QVERIFY(!list("/record_nvr/a b", &result, &code));
        QVERIFY(!list("/record_nvr\r\nX: y", &result, &code));
        // The blank and the line break are refused before anything is sent: the simulator has
        // logged no further request, and the code still has its starting value.
        QCOMPARE(m_sim.requests("/cgi-bin/rec_file.cgi").size(), before);
        QCOMPARE(code, 99);
        // Without a list to fill the call fails as well.
        QVERIFY(
            !CKelomarkCgi::GetFileList("127.0.0.1", m_sim.port(), "u", "p", "/record_nvr", &code, nullptr, nullptr));
        recsim::Fault fault;
        fault.status = 401;
        m_sim.addFault(recsim::Endpoint::RecFileList, fault);
        QVERIFY(!list("/record_nvr", &result, &code));
        // An HTTP error makes the listing fail but is not passed on in code, which keeps its 99.
        QCOMPARE(code, 99);
    }

    void abortedRequest()
    {
        recsim::Fault stall;
        stall.stall = true;
        m_sim.addFault(recsim::Endpoint::RecFileList, stall);
        // The flag is up before the call, so the listing returns although the recorder stalls. The
        // null code pointer is accepted here.
        int abort = 1;
        CKelomarkFindFileData result;
        QVERIFY(!list("/record_nvr", &result, nullptr, &abort));
    }

    // Listings that would not end in time: a recorder that sends one byte
    // every 200 ms is cut off at the listing's time limit, whatever its
    // budgets would still allow (the line it was in the middle of is
    // dropped); one that announces a million entries, and sends them, is
    // read up to the entry cap. The budgets never run out here, so only the
    // limit or the cap can end a listing.
    void listingsThatWouldNotEndAreCutOff_data()
    {
        QTest::addColumn<bool>("days");
        QTest::addColumn<int>("trickleMs");
        QTest::addColumn<int>("entries");
        QTest::addColumn<int>("limitMs");
        QTest::addColumn<int>("records");
        QTest::addColumn<QByteArray>("logLine");
        // One byte every 200 ms makes about 15 bytes in 3000 ms, and no record is complete by
        // then.
        QTest::newRow("trickled folder entries")
            << false << 200 << 0 << 3000 << 0 << QByteArray("GetFileList--listing cut off after 3000 ms\n");
        QTest::newRow("trickled recording days")
            << true << 200 << 0 << 3000 << 0 << QByteArray("GetRecordingDate--listing cut off after 3000 ms\n");
        // The limit of 90 s is far away so that the cap of 100000 entries is what ends the
        // reading. The records up to the cap are kept, although the listing returns false.
        QTest::newRow("a million folder entries")
            << false << 0 << 1000000 << 90000 << ProtocolCounts::kMaxListingEntries
            << QByteArray("GetFileList--listing cut off at 100000 of 1000000 entries\n");
        QTest::newRow("a million recording days")
            << true << 0 << 1000000 << 90000 << ProtocolCounts::kMaxListingEntries
            << QByteArray("GetRecordingDate--listing cut off at 100000 of 1000000 entries\n");
    }
    void listingsThatWouldNotEndAreCutOff()
    {
        QFETCH(bool, days);
        QFETCH(int, trickleMs);
        QFETCH(int, entries);
        QFETCH(int, limitMs);
        QFETCH(int, records);
        QFETCH(QByteArray, logLine);
        TestAppTree tree;
        LogCapture log(tree);
        ProtocolTimers timers = simfixture::shortTimers();
        // With both budgets lifted, the total limit and the entry cap are the only ends left. init
        // puts the short timers back before the next row.
        timers.listingRequestBudgetMs = CHttpTran::kNoLimit;
        timers.listingBodyBudgetMs = CHttpTran::kNoLimit;
        timers.listingTotalLimitMs = static_cast<unsigned long>(limitMs);
        setProtocolTimersForTest(timers);
        recsim::Fault fault;
        fault.trickleMs = trickleMs;
        fault.listingEntries = entries;
        m_sim.addFault(days ? recsim::Endpoint::RecFileDays : recsim::Endpoint::RecFileList, fault);

        // The watchdog waits 12 s longer than the limit, for example 15 s for a limit of 3 s, so
        // it acts only if the cut-off fails. It is declared ahead of the call because its flag is
        // passed in.
        AbortLater watchdog(limitMs + 12000);
        QElapsedTimer clock;
        clock.start();
        int read = -1;
        QVERIFY(!runListing(m_sim, days, &read, &watchdog.flag));
        const qint64 elapsed = clock.elapsed();
        // The flag is still 0, so the listing ended by its own rule and was not rescued by the
        // watchdog.
        QCOMPARE(loadSharedFlag(&watchdog.flag), 0);
        QVERIFY2(elapsed <= limitMs + kLoadedLatenessMs, qPrintable(QString::number(elapsed)));
        // A trickled listing must use up its time, less 100 ms of tolerance: 2900 ms for a limit
        // of 3000. The rows that end at the cap may finish much sooner and have no lower bound.
        if (trickleMs > 0)
            QVERIFY2(elapsed >= limitMs - 100, qPrintable(QString::number(elapsed)));
        QCOMPARE(read, records);
        // The cut-off must be logged exactly once, with the limit or the counts that applied.
        QCOMPARE(log.count(logLine), 1);
    }

    void recordingDays()
    {
        CKelomarkFindRecordingDay days;
        int error = 0;
        QVERIFY(CKelomarkCgi::GetRecordingDate("127.0.0.1", m_sim.port(), simfixture::kUser, simfixture::kPassword, 1,
                                               "20240501", "20240531", &days, &error, nullptr));
        // Each day with a recording appears once, in the order of the dates; 2 May has none and is
        // left out.
        QCOMPARE(days.m_list.size(), 2);
        QCOMPARE(QByteArray(days.m_list[0]->day), QByteArray("20240501"));
        QCOMPARE(QByteArray(days.m_list[1]->day), QByteArray("20240503"));
        QCOMPARE(m_sim.requests("/cgi-bin/rec_file.cgi").last().raw,
                 "GET /cgi-bin/rec_file.cgi?func=2&channel=1&start=20240501&end=20240531 HTTP/1.1\r\nHost: 127.0.0.1:"
                     + QByteArray::number(m_sim.port()) + "\r\nAuthorization: Basic " + simfixture::authToken()
                     + "\r\n\r\n");
    }

    void recordingDaysErrors()
    {
        CKelomarkFindRecordingDay days;
        int error = 0;
        m_sim.setRecordingDaysError(2);
        QVERIFY(!CKelomarkCgi::GetRecordingDate("127.0.0.1", m_sim.port(), simfixture::kUser, simfixture::kPassword, 1,
                                                "20240501", "20240531", &days, &error, nullptr));
        // The error number 2 of the recorder comes back negated, as -2, and no days are added.
        QCOMPARE(error, -2);
        QCOMPARE(days.m_list.size(), 0);
        // The error is taken back so that the failures below come from their reply bodies alone.
        m_sim.setRecordingDaysError(0);

        recsim::Fault fault;
        fault.body = "\n2\n20240501\n20240502\n";  // one LF-led empty line only
        m_sim.addFault(recsim::Endpoint::RecFileDays, fault);
        QVERIFY(!CKelomarkCgi::GetRecordingDate("127.0.0.1", m_sim.port(), simfixture::kUser, simfixture::kPassword, 1,
                                                "20240501", "20240531", &days, &error, nullptr));
        QCOMPARE(days.m_list.size(), 0);
        // The first fault is removed before another is set for the same endpoint, so that the next
        // request gets the new body.
        m_sim.clearAllFaults();
        // This body has the two empty lines that the one above lacks, so the reading gets as far
        // as the days. It announces three and brings one: the call fails but keeps that day, with
        // the blanks around it trimmed off.
        fault.body = "\n\n3\n 20240501 \n";
        m_sim.addFault(recsim::Endpoint::RecFileDays, fault);
        QVERIFY(!CKelomarkCgi::GetRecordingDate("127.0.0.1", m_sim.port(), simfixture::kUser, simfixture::kPassword, 1,
                                                "20240501", "20240531", &days, &error, nullptr));
        QCOMPARE(days.m_list.size(), 1);
        QCOMPARE(QByteArray(days.m_list[0]->day), QByteArray("20240501"));
        // A blank in the start date makes the call fail, as a blank in the path does for the
        // folder listing.
        QVERIFY(!CKelomarkCgi::GetRecordingDate("127.0.0.1", m_sim.port(), "u", "p", 1, "2024 0501", "20240531", &days,
                                                &error, nullptr));
    }
};

QTEST_GUILESS_MAIN(TestListings)
#include "test_listings.moc"
