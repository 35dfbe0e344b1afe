// The remembered password and the secret key file that seals it: whatever
// lies at the key file's name (nothing, a whole key, a file cut short or
// grown by a crash, a folder), the password a login remembers opens at the
// next start from the files alone.
#include "core/SettingsFileSaves.h"
#include "live/login/RememberedLogin.h"
#include "recorder/PasswordSeal.h"
#include "recorder/SecretKeyFile.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestAppTree.h"

#include <QDir>
#include <QFile>
#include <QXmlStreamReader>
#include <QtTest>
#include <sys/stat.h>

namespace {

const char kPassword[] = "S3cret-pw";

enum class KeyPlace { Nothing, File, EmptyFolder, FolderWithFile };

QByteArray wholeKey()
{
    QByteArray key(kSecretKeyFileSize, '\0');
    for (int i = 0; i < key.size(); ++i)
        key[i] = static_cast<char>(i * 29 + 3);
    return key;
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The password key of the settings file, read with Qt's own XML reader.
QByteArray storedPassword(const QString& settingsFile)
{
    QXmlStreamReader reader(readFile(settingsFile));
    while (reader.readNextStartElement() || !reader.atEnd()) {
        if (reader.isStartElement() && reader.name() == QLatin1String("password"))
            return reader.readElementText().toLatin1();
        if (!reader.isStartElement())
            reader.readNext();
    }
    return QByteArray();
}

// The names in the settings folder that begin with the key file's name.
QStringList keyFileNames(const QString& configDir)
{
    return QDir(configDir).entryList({"pomix.key*"}, QDir::AllEntries | QDir::Hidden | QDir::System, QDir::Name);
}

}  // namespace

class RememberedLoginTest : public QObject {
    Q_OBJECT

private slots:
    void passwordOpensAtNextStartWhateverTheKeyFile_data()
    {
        QTest::addColumn<int>("place");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("keyKept");
        QTest::addColumn<QByteArray>("warning");
        const QByteArray notAKey = "is not a file of 64 bytes; a new key replaces it";
        QTest::newRow("no key file") << int(KeyPlace::Nothing) << QByteArray() << false << QByteArray();
        QTest::newRow("whole key") << int(KeyPlace::File) << wholeKey() << true << QByteArray();
        QTest::newRow("0 bytes: crash after the create") << int(KeyPlace::File) << QByteArray() << false << notAKey;
        QTest::newRow("10 bytes") << int(KeyPlace::File) << wholeKey().left(10) << false << notAKey;
        QTest::newRow("65 bytes: a whole key and one more") << int(KeyPlace::File) << wholeKey() + '\n'
                                                            << false << notAKey;
        QTest::newRow("empty folder") << int(KeyPlace::EmptyFolder) << QByteArray() << false
                                      << QByteArray("is an empty folder; it is removed and a new key made");
        QTest::newRow("folder with a file: moved aside") << int(KeyPlace::FolderWithFile) << QByteArray("kept") << false
                                                         << QByteArray("is a folder; it is moved to ");
    }

    void passwordOpensAtNextStartWhateverTheKeyFile()
    {
        QFETCH(int, place);
        QFETCH(QByteArray, content);
        QFETCH(bool, keyKept);
        QFETCH(QByteArray, warning);
        TestAppTree tree;
        LogCapture log(tree);
        const QString keyFile = QFile::decodeName(QByteArray::fromStdString(secretKeyFilePath()));
        QCOMPARE(keyFile, tree.configDir() + "/pomix.key");
        switch (KeyPlace(place)) {
        case KeyPlace::Nothing:
            break;
        case KeyPlace::File:
            QVERIFY(tree.writeFile("Config/pomix.key", content));
            QVERIFY(QFile::setPermissions(keyFile, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
            break;
        case KeyPlace::EmptyFolder:
            QVERIFY(QDir().mkdir(keyFile));
            break;
        case KeyPlace::FolderWithFile:
            QVERIFY(tree.writeFile("Config/pomix.key/note.txt", content));
            break;
        }

        // What a login with both boxes ticked remembers.
        RememberedLogin{"127.0.0.1", "80", "admin", kPassword}.write();
        finishSettingsSaves();

        // The next start: the key and the sealed password as the files hold them.
        struct stat info {};
        QCOMPARE(lstat(QFile::encodeName(keyFile).constData(), &info), 0);
        QVERIFY(S_ISREG(info.st_mode));
        QCOMPARE(info.st_mode & 0777, 0600u);
        const QByteArray key = readFile(keyFile);
        QCOMPARE(key.size(), kSecretKeyFileSize);
        QCOMPARE(key == wholeKey(), keyKept);
        const QByteArray sealed = storedPassword(tree.configFile());
        QVERIFY(!sealed.isEmpty());
        std::string opened;
        QVERIFY(openPassword(reinterpret_cast<const unsigned char*>(key.constData()), sealed.toStdString(), &opened));
        QCOMPARE(QByteArray::fromStdString(opened), QByteArray(kPassword));
        const RememberedLogin remembered = RememberedLogin::read();
        QCOMPARE(remembered.password, QByteArray(kPassword));
        QCOMPARE(remembered.user, QByteArray("admin"));

        // Nothing but the key is left at its name, a moved folder with
        // what it held beside it.
        QStringList names = keyFileNames(tree.configDir());
        QCOMPARE(names.takeFirst(), QString("pomix.key"));
        if (KeyPlace(place) == KeyPlace::FolderWithFile) {
            QCOMPARE(names.size(), 1);
            QVERIFY(names.first().startsWith("pomix.key.folder-"));
            QCOMPARE(readFile(tree.configDir() + "/" + names.first() + "/note.txt"), content);
        } else {
            QCOMPARE(names, QStringList());
        }

        // A replacement is told once, with the file's name; nothing secret
        // reaches the log.
        const QByteArray text = log.text();
        if (warning.isEmpty()) {
            QVERIFY(!text.contains("secret key file"));
        } else {
            QCOMPARE(log.count("secret key file " + QFile::encodeName(keyFile) + " " + warning), 1);
        }
        QVERIFY(!text.contains("no secret key to seal the password"));
        for (const QByteArray& secret : {QByteArray(kPassword), key, key.toHex(), key.toBase64()})
            QVERIFY(!text.contains(secret));
    }
};

QTEST_GUILESS_MAIN(RememberedLoginTest)
#include "test_remembered_login.moc"
