// The recording listings against the recorder simulator.
#include "recorder/CKelomarkCgi.h"
#include "SimFixture.h"

#include <QTest>

namespace {
QDateTime at(int day, int hour)
{
    return QDateTime(QDate(2024, 5, day), QTime(hour, 0), Qt::UTC);
}
}

class TestListings : public QObject {
    Q_OBJECT
    recsim::RecorderSim m_sim;

    bool list(const char* path, CKelomarkFindFileData* result, int* code, int* abortFlag = nullptr)
    {
        return CKelomarkCgi::GetFileList("127.0.0.1", m_sim.port(), simfixture::kUser, simfixture::kPassword, path, code,
                                         result, abortFlag);
    }

private slots:
    void initTestCase()
    {
        setProtocolTimersForTest(simfixture::shortTimers());
        QVERIFY(simfixture::startSim(m_sim, 4));
        recsim::Recording recording;
        recording.channel = 0;
        recording.start = at(1, 10);
        recording.end = at(1, 11).addSecs(-1);
        m_sim.addRecording(recording);
        recording.start = at(3, 8);
        recording.end = at(3, 9).addSecs(-1);
        m_sim.addRecording(recording);
    }
    void init() { m_sim.clearAllFaults(); }
    void cleanupTestCase() { resetProtocolTimersForTest(); }

    void folderListing()
    {
        CKelomarkFindFileData result;
        int code = 99;
        QVERIFY(list("/record_nvr", &result, &code));
        QCOMPARE(code, 0);
        QCOMPARE(result.m_list.size(), 1);
        QCOMPARE(result.m_list[0]->isFolder, int64_t(1));
        QCOMPARE(QByteArray(result.m_list[0]->name), QByteArray("channel1"));
        const QList<recsim::LoggedRequest> logged = m_sim.requests("/cgi-bin/rec_file.cgi");
        QCOMPARE(logged.last().raw, "GET /cgi-bin/rec_file.cgi?func=0&path=/record_nvr HTTP/1.1\r\nHost: 127.0.0.1:"
                                        + QByteArray::number(m_sim.port()) + "\r\nAuthorization: Basic "
                                        + simfixture::authToken() + "\r\n\r\n");
    }

    void emptyFolderIsAnError()
    {
        CKelomarkFindFileData result;
        int code = 99;
        QVERIFY(!list("/record_nvr_alarm", &result, &code));
        QCOMPARE(code, -1);
        QCOMPARE(result.m_list.size(), 0);
    }

    void mergedListingsSortTogether()
    {
        m_sim.addFolderEntry("/record_nvr/extra", "F 10 b 2024-05-02");
        m_sim.addFolderEntry("/record_nvr/extra", "F 11 a 2024-05-02");
        m_sim.addFolderEntry("/record_nvr/extra", "F 12 c 2024-04-30 23-00-00");
        CKelomarkFindFileData result;
        int code = 0;
        QVERIFY(list("/record_nvr/extra", &result, &code));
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
        QTest::newRow("zero entries") << QByteArray("\n0\n0\n") << true << 0;
        QTest::newRow("count 3, two lines") << QByteArray("\n0\n3\nF 1 a 2024-05-01\nF 2 b 2024-05-01\n") << false << 2;
        QTest::newRow("stop line") << QByteArray("\n0\n3\nF 1 a 2024-05-01\nX 2 b 2024-05-01\nF 3 c 2024-05-01\n") << false << 1;
        QTest::newRow("missing field") << QByteArray("\n0\n2\nF 1 a\nF 3 c 2024-05-01\n") << false << 0;
        QTest::newRow("no data lines") << QByteArray("\n") << false << 0;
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
        QCOMPARE(m_sim.requests("/cgi-bin/rec_file.cgi").size(), before);
        QCOMPARE(code, 99);
        QVERIFY(!CKelomarkCgi::GetFileList("127.0.0.1", m_sim.port(), "u", "p", "/record_nvr", &code, nullptr, nullptr));
        recsim::Fault fault;
        fault.status = 401;
        m_sim.addFault(recsim::Endpoint::RecFileList, fault);
        QVERIFY(!list("/record_nvr", &result, &code));
        QCOMPARE(code, 99);
    }

    void abortedRequest()
    {
        recsim::Fault stall;
        stall.stall = true;
        m_sim.addFault(recsim::Endpoint::RecFileList, stall);
        int abort = 1;
        CKelomarkFindFileData result;
        QVERIFY(!list("/record_nvr", &result, nullptr, &abort));
    }

    void recordingDays()
    {
        CKelomarkFindRecordingDay days;
        int error = 0;
        QVERIFY(CKelomarkCgi::GetRecordingDate("127.0.0.1", m_sim.port(), simfixture::kUser, simfixture::kPassword, 1,
                                               "20240501", "20240531", &days, &error, nullptr));
        QCOMPARE(days.m_list.size(), 2);
        QCOMPARE(QByteArray(days.m_list[0]->day), QByteArray("20240501"));
        QCOMPARE(QByteArray(days.m_list[1]->day), QByteArray("20240503"));
        QCOMPARE(m_sim.requests("/cgi-bin/rec_file.cgi").last().raw,
                 "GET /cgi-bin/rec_file.cgi?func=2&channel=1&start=20240501&end=20240531 HTTP/1.1\r\nHost: 127.0.0.1:"
                     + QByteArray::number(m_sim.port()) + "\r\nAuthorization: Basic " + simfixture::authToken() + "\r\n\r\n");
    }

    void recordingDaysErrors()
    {
        CKelomarkFindRecordingDay days;
        int error = 0;
        m_sim.setRecordingDaysError(2);
        QVERIFY(!CKelomarkCgi::GetRecordingDate("127.0.0.1", m_sim.port(), simfixture::kUser, simfixture::kPassword, 1,
                                                "20240501", "20240531", &days, &error, nullptr));
        QCOMPARE(error, -2);
        QCOMPARE(days.m_list.size(), 0);
        m_sim.setRecordingDaysError(0);

        recsim::Fault fault;
        fault.body = "\n2\n20240501\n20240502\n";  // one LF-led empty line only
        m_sim.addFault(recsim::Endpoint::RecFileDays, fault);
        QVERIFY(!CKelomarkCgi::GetRecordingDate("127.0.0.1", m_sim.port(), simfixture::kUser, simfixture::kPassword, 1,
                                                "20240501", "20240531", &days, &error, nullptr));
        QCOMPARE(days.m_list.size(), 0);
        m_sim.clearAllFaults();
        fault.body = "\n\n3\n 20240501 \n";
        m_sim.addFault(recsim::Endpoint::RecFileDays, fault);
        QVERIFY(!CKelomarkCgi::GetRecordingDate("127.0.0.1", m_sim.port(), simfixture::kUser, simfixture::kPassword, 1,
                                                "20240501", "20240531", &days, &error, nullptr));
        QCOMPARE(days.m_list.size(), 1);
        QCOMPARE(QByteArray(days.m_list[0]->day), QByteArray("20240501"));
        QVERIFY(!CKelomarkCgi::GetRecordingDate("127.0.0.1", m_sim.port(), "u", "p", 1, "2024 0501", "20240531", &days,
                                                &error, nullptr));
    }
};

QTEST_GUILESS_MAIN(TestListings)
#include "test_listings.moc"
