/*
 * Stores the session's identity texts through their setters and reads them back through the
 * getters, looking at cut lengths, untouched bytes and a reader racing a writer. The values are
 * shared by the whole process and outlive a test, so each test stores what it reads.
 */
#include "core/BoundedText.h"
#include "core/SessionGlobals.h"

#include <QtTest>
#include <cstring>
#include <thread>

class TestSessionGlobals : public QObject {
    Q_OBJECT
private slots:
    void identityAccessorsTruncateAndTerminate_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("expected");
        QTest::newRow("10 bytes") << 10 << "1.1.0 Bui";
        QTest::newRow("1 byte") << 1 << "";
        // The text has 16 characters, so 17 bytes hold it with its terminator, while 10 leave room
        // for nine, "1.1.0 Bui".
        QTest::newRow("exact fit") << 17 << "1.1.0 Build 5707";
        QTest::newRow("large") << 64 << "1.1.0 Build 5707";
    }
    void identityAccessorsTruncateAndTerminate()
    {
        QFETCH(int, size);
        QFETCH(QString, expected);
        Set_App_Version("1.1.0 Build 5707");
        // Longer than the largest size, 64, so buffer[size] exists in each row.
        char buffer[80];
        memset(buffer, 'x', sizeof buffer);
        QCOMPARE(Get_App_Version(buffer, size), 0);
        QCOMPARE(QString::fromLatin1(buffer), expected);
        QCOMPARE(buffer[size], 'x');  // nothing written past the given size
    }

    void sizeZeroOrLessWritesNothing()
    {
        Set_Server_Name("Recorder");
        char buffer[4] = {'a', 'b', 'c', 'd'};
        QCOMPARE(Get_Server_Name(buffer, 0), 0);
        QCOMPARE(Get_Server_Name(buffer, -5), 0);
        QCOMPARE(QByteArray(buffer, 4), QByteArray("abcd"));
    }

    void emptyServerNameBeforeAnyStatus()
    {
        // An earlier test may have left "Recorder" here.
        Set_Server_Name("");
        char buffer[16];
        memset(buffer, 'x', sizeof buffer);
        Get_Server_Name(buffer, sizeof buffer);
        QCOMPARE(buffer[0], '\0');
    }

    void recordingFolderFollowsAddress()
    {
        copyBounded(szNvrIpAddr, sizeof szNvrIpAddr, "192.168.0.10");
        char* folder = get_nvr_rec_folder();
        QCOMPARE(QByteArray(folder), QByteArray("/tmp/192.168.0.10"));
        // The caller owns the array.
        delete[] folder;
    }

    void concurrentWriterNeverShowsUnterminatedText()
    {
        std::atomic<bool> stop{false};
        Set_Model_Name("A");
        std::thread writer([&] {
            for (int i = 0; i < 20000; ++i)
                Set_Model_Name(i % 2 ? "NV-1600-LONG-MODEL-NAME-XYZ" : "A");
            stop = true;
        });
        // Counted here and compared after the join: a QCOMPARE failing inside the loop would
        // return while the thread is still joinable, which ends the program.
        int bad = 0;
        while (!stop) {
            char buffer[32];
            Get_Model_Name(buffer, sizeof buffer);
            // The length comes first, as QByteArray(buffer) would read past the end of an
            // unterminated buffer.
            if (strnlen(buffer, sizeof buffer) >= sizeof buffer
                || (QByteArray(buffer) != "A" && QByteArray(buffer) != "NV-1600-LONG-MODEL-NAME-XYZ"))
                ++bad;
        }
        writer.join();
        QCOMPARE(bad, 0);
    }
};

QTEST_GUILESS_MAIN(TestSessionGlobals)
#include "test_session_globals.moc"
