// The stored server list, the index file and the status dump.
#include "recorder/KeloAgent.h"
#include "recorder/KeloMultiAgent.h"
#include "recorder/PasswordSeal.h"
#include "recorder/SecretKeyFile.h"

#include "tests/support/TestAppTree.h"

#include <QFile>
#include <QTest>
#include <sys/stat.h>

// Checks how server passwords are sealed and how the server list and the index file survive saving
// and loading. The sealing tests work on keys built in memory, while the file tests run inside a
// temporary application tree that also holds the key file. The index list and the index file's
// default path are static members of KeloMultiAgent, shared by all its objects, so the tests clear
// them wherever a result must come from the file just read.
class TestServerList : public QObject {
    Q_OBJECT

private slots:
    void sealing()
    {
        unsigned char key[kSecretKeyFileSize];
        for (int i = 0; i < kSecretKeyFileSize; ++i)
            key[i] = static_cast<unsigned char>(i * 7);
        const std::string sealed = sealPassword(key, "pa55word");
        QVERIFY(sealed.find("pa55word") == std::string::npos);
        QVERIFY(sealed != sealPassword(key, "pa55word"));  // a fresh IV every time
        std::string back;
        QVERIFY(openPassword(key, sealed, &back));
        QCOMPARE(back, std::string("pa55word"));

        QByteArray raw = QByteArray::fromBase64(QByteArray::fromStdString(sealed));
        // An 8-byte password seals to 16 + 16 + 32 = 64 bytes, so byte 20 exists; a single flipped
        // bit must make opening fail.
        raw[20] = static_cast<char>(raw[20] ^ 1);
        QVERIFY(!openPassword(key, raw.toBase64().toStdString(), &back));
        // The earlier successful call had filled this string, so a failed opening has to empty it
        // rather than leave the old password behind.
        QCOMPARE(back, std::string());
        key[40] ^= 1;
        QVERIFY(!openPassword(key, sealed, &back));
        QVERIFY(!openPassword(key, "not base64 at all", &back));
        QVERIFY(!openPassword(key, "", &back));
    }

    // Every length seals to whole cipher blocks and opens to itself; the
    // empty password too (its sealed form is the padding block alone).
    void sealsAndOpensEveryLength_data()
    {
        QTest::addColumn<QByteArray>("password");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("one byte") << QByteArray("x");
        // Padding adds at least one byte: 15 bytes still fit one block, while 16 need a second.
        QTest::newRow("15 bytes") << QByteArray(15, 'p');
        QTest::newRow("one block") << QByteArray(16, 'p');
        QTest::newRow("127 bytes") << QByteArray(127, 'p');
    }
    void sealsAndOpensEveryLength()
    {
        QFETCH(QByteArray, password);
        unsigned char key[kSecretKeyFileSize];
        for (int i = 0; i < kSecretKeyFileSize; ++i)
            key[i] = static_cast<unsigned char>(i * 11 + 3);
        const std::string sealed = sealPassword(key, password.toStdString());
        const QByteArray raw = QByteArray::fromBase64(QByteArray::fromStdString(sealed));
        // IV, padded cipher blocks and a 32-byte authentication code. The integer division gives
        // 64 bytes in all for lengths 0 and 15, 80 for 16 and 176 for 127.
        QCOMPARE(raw.size(), 16 + (password.size() / 16 + 1) * 16 + 32);
        // Starts filled so that opening the empty password must really clear it.
        std::string back = "left over";
        QVERIFY(openPassword(key, sealed, &back));
        QCOMPARE(QByteArray::fromStdString(back), password);
        key[40] ^= 1;  // the authentication key
        QVERIFY(!openPassword(key, sealed, &back));
    }

    void roundTrip()
    {
        TestAppTree tree;
        const std::string keyFile = secretKeyFilePath();
        // The tree has to exist before the path is asked for; this check makes sure the key file
        // is created inside it and not in a real configuration.
        QVERIFY(QString::fromStdString(keyFile).startsWith(tree.configDir()));
        const QByteArray listPath = QFile::encodeName(tree.configDir() + "/servers.xml");
        {
            KeloMultiAgent set;
            set.SetServerIndex(0, "10.0.0.1");
            set.AddAgent(new KeloAgent("10.0.0.1", 8080, "admin", "first secret"));
            // This password contains XML markup characters, which must come back unchanged after
            // the round trip.
            set.AddAgent(new KeloAgent("10.0.0.2", 81, "viewer", "<&second>"));
            QVERIFY(set.SaveXMLConfig(listPath.constData()));
            QVERIFY(set.DumpCurrentStatus(QFile::encodeName(tree.configDir() + "/dump.xml").constData()));
        }
        struct stat info {};
        QCOMPARE(stat(keyFile.c_str(), &info), 0);
        // The mask drops the file type bits; what remains must be read and write for the owner
        // alone.
        QCOMPARE(info.st_mode & 0777, 0600u);
        QCOMPARE(info.st_size, off_t(kSecretKeyFileSize));
        const QByteArray stored = tree.readFile("Config/servers.xml");
        QVERIFY(stored.contains("<IPAddress>10.0.0.2</IPAddress>"));
        QVERIFY(!stored.contains("first secret"));
        // Searching for the bare word also catches a password written with its markup characters
        // escaped.
        QVERIFY(!stored.contains("second"));
        QVERIFY(!tree.readFile("Config/dump.xml").contains("secret"));

        // The list is static and still holds the entry set above, so it is emptied before another
        // object loads.
        KeloMultiAgent::m_sSrvIndexList.clear();
        KeloMultiAgent loaded;
        QVERIFY(loaded.LoadXMLConfig(listPath.constData()));
        QCOMPARE(int(loaded.m_KeloAgents.size()), 2);
        KeloAgent* second = loaded.m_KeloAgents[1];
        QCOMPARE(second->address(), std::string("10.0.0.2"));
        QCOMPARE(second->port(), 81u);
        QCOMPARE(second->userName(), std::string("viewer"));
        QCOMPARE(second->password(), std::string("<&second>"));
        QCOMPARE(loaded.m_KeloAgents[0]->password(), std::string("first secret"));

        // Another key: the passwords count as not remembered.
        KeloMultiAgent other;
        const QString otherKey = tree.configDir() + "/other.key";
        // Must be set before loading. The list still loads with a different key: user names are
        // kept and the passwords come back empty.
        other.setKeyFilePath(QFile::encodeName(otherKey).toStdString());
        KeloMultiAgent::m_sSrvIndexList.clear();
        QVERIFY(other.LoadXMLConfig(listPath.constData()));
        QCOMPARE(other.m_KeloAgents[0]->password(), std::string());
        QCOMPARE(other.m_KeloAgents[0]->userName(), std::string("admin"));

        QVERIFY(!loaded.LoadXMLConfig(QFile::encodeName(tree.configDir() + "/missing.xml").constData()));
        // Well-formed XML with another root element is refused, just like a file that does not
        // exist.
        tree.writeFile("Config/wrong.xml", "<?xml version=\"1.0\"?><Other/>");
        QVERIFY(!loaded.LoadXMLConfig(QFile::encodeName(tree.configDir() + "/wrong.xml").constData()));
        QVERIFY(loaded.SaveXMLConfig(nullptr));  // the list read last is the default path
    }

    void indexFile()
    {
        TestAppTree tree;
        const QByteArray path = QFile::encodeName(tree.configDir() + "/index.xml");
        KeloMultiAgent set;
        set.SetServerIndex(3, "10.0.0.3");
        // Writes straight into the static list that SetServerIndex fills, so the saved file should
        // hold ids 3 and 5.
        KeloMultiAgent::m_sSrvIndexList[5] = "nvr.local";
        QVERIFY(set.SaveServerIndex(path.constData()));
        KeloMultiAgent::m_sSrvIndexList.clear();
        QVERIFY(set.LoadServerIndex(path.constData()));
        QCOMPARE(KeloMultiAgent::m_sSrvIndexList.size(), size_t(2));
        QCOMPARE(KeloMultiAgent::m_sSrvIndexList[5], std::string("nvr.local"));
        QVERIFY(set.SaveServerIndex(nullptr));  // to the file read last
        tree.writeFile("Config/noid.xml",
                       "<ZDocRoot version=\"0.1\"><Indexlist><SrvIndex id=\"4\">a</SrvIndex><SrvIndex>b</SrvIndex>"
                       "</Indexlist></ZDocRoot>");
        // The second entry has no id and ends up under 4, replacing the text of the entry before
        // it.
        QVERIFY(set.LoadServerIndex(QFile::encodeName(tree.configDir() + "/noid.xml").constData()));
        QCOMPARE(KeloMultiAgent::m_sSrvIndexList[4], std::string("b"));
        KeloMultiAgent empty;
        // The path is static too, so without clearing it even this new object would save to the
        // file loaded above.
        KeloMultiAgent::m_strXMLIndexFile.clear();
        QVERIFY(!empty.SaveServerIndex(nullptr));
    }
};

QTEST_GUILESS_MAIN(TestServerList)
#include "test_server_list.moc"
