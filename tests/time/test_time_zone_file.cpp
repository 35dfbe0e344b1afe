/*
 * Feeds the zone file reader real, hand-made and damaged files and checks its result code together
 * with the table it fills. The helpers assemble a file byte by byte: tzif makes the header,
 * typeRecord the records, and writeFile stores the whole in a temporary folder that the tests
 * share. Tests on system zones are skipped where no zone data is installed. The rule behind the
 * failure tests is that a file which cannot be read leaves no records.
 */
#include "core/TimeZoneFile.h"

#include <QTemporaryDir>
#include <QtTest>
#include <cerrno>

namespace {

// Most significant byte first, as the format stores numbers: 3600 becomes 00 00 0e 10.
QByteArray bigEndian32(quint32 value)
{
    QByteArray bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[i] = char((value >> (24 - 8 * i)) & 0xff);
    return bytes;
}

// A version-1 TZif file with the given header counts, followed by body.
QByteArray tzif(quint32 transitions, quint32 types, quint32 abbrChars, const QByteArray& body)
{
    // Five bytes here, 15 zeros and six counts of four bytes make the 44-byte header. The first
    // three counts stay 0, so the body needs no data for them.
    QByteArray data("TZif2");
    data += QByteArray(15, '\0');
    for (quint32 count : {0u, 0u, 0u, transitions, types, abbrChars})
        data += bigEndian32(count);
    return data + body;
}

// Six bytes: a four-byte offset, the summer time flag and the position of the abbreviation. The
// cast keeps negative offsets in two's complement, so -18000 is stored as ff ff b9 b0.
QByteArray typeRecord(qint32 offset, int dst, int abbr)
{
    return bigEndian32(quint32(offset)) + char(dst) + char(abbr);
}

// Searches the whole table because a zone's records include offsets from its past, in no order the
// tests could rely on.
bool hasRecord(const ZoneTable& table, int offset, int dst)
{
    for (int i = 0; i < table.count; ++i) {
        if (table.records[i].utcOffset == offset && table.records[i].isDst == dst)
            return true;
    }
    return false;
}

}

class TestTimeZoneFile : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_dir;

    // Returns the path for the reader, or an empty one if the file cannot be created. The file is
    // closed on return, so its content is written out before the reader opens it.
    QByteArray writeFile(const QString& name, const QByteArray& content)
    {
        QFile file(m_dir.filePath(name));
        if (!file.open(QIODevice::WriteOnly))
            return QByteArray();
        file.write(content);
        return QFile::encodeName(file.fileName());
    }

private slots:
    void readsSystemZoneFiles_data()
    {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<int>("standard");
        QTest::addColumn<int>("daylight");  // 0: the zone has no summer time now
        QTest::newRow("Europe/Berlin") << "Europe/Berlin" << 3600 << 7200;
        QTest::newRow("Asia/Shanghai") << "Asia/Shanghai" << 28800 << 0;
        QTest::newRow("America/Bogota") << "America/Bogota" << -18000 << 0;
    }
    void readsSystemZoneFiles()
    {
        QFETCH(QString, zone);
        QFETCH(int, standard);
        QFETCH(int, daylight);
        const QByteArray path = QFile::encodeName("/usr/share/zoneinfo/" + zone);
        if (!QFile::exists(path))
            QSKIP("zone data not installed");
        ZoneTable table;
        QCOMPARE(read_zone_file(path.constData(), table), ZoneFileResult::Ok);
        QVERIFY(table.count > 1);
        QVERIFY(hasRecord(table, standard, 0));
        if (daylight)
            QVERIFY(hasRecord(table, daylight, 1));
        // The first record is the zone's historic local mean time, which is
        // why the present offset comes from the system's conversion instead.
        QVERIFY(table.records[0].utcOffset != standard);
    }

    void readsHandMadeFile()
    {
        // The length is given because the zeros inside would end the string early. "CET" and its
        // zero fill positions 0 to 3, so "CEST" starts at 4, the index in the second record.
        const QByteArray body = typeRecord(3600, 0, 0) + typeRecord(7200, 1, 4) + QByteArray("CET\0CEST\0", 9);
        const QByteArray path = writeFile("good", tzif(0, 2, 9, body));
        ZoneTable table;
        QCOMPARE(read_zone_file(path.constData(), table), ZoneFileResult::Ok);
        QCOMPARE(table.count, 2);
        QCOMPARE(table.records[0].utcOffset, 3600);
        QCOMPARE(int(table.records[1].isDst), 1);
        QCOMPARE(int(table.records[1].abbrIndex), 4);

        // Transition times and indices are skipped, negative offsets keep their sign.
        const QByteArray transitions = bigEndian32(0) + bigEndian32(100) + QByteArray("\0\0", 2);
        // Two transitions put ten bytes ahead of the record: two times of four bytes and two
        // one-byte indices. The table is reused, so its count has to fall from 2 to 1.
        const QByteArray west = writeFile("west", tzif(2, 1, 4, transitions + typeRecord(-18000, 0, 0) + "-05\0"));
        QCOMPARE(read_zone_file(west.constData(), table), ZoneFileResult::Ok);
        QCOMPARE(table.count, 1);
        QCOMPARE(table.records[0].utcOffset, -18000);
    }

    void badFilesLeaveTheTableEmpty_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("result");
        const int notTzif = int(ZoneFileResult::NotTzif);
        const int damaged = int(ZoneFileResult::Damaged);
        QTest::newRow("empty") << QByteArray() << notTzif;
        QTest::newRow("text") << QByteArray("Europe/Berlin\n") << notTzif;
        // The four magic bytes decide between the two failures: with them a file counts as
        // damaged, without them as not TZif at all.
        QTest::newRow("magic only") << QByteArray("TZif") << damaged;
        QTest::newRow("header cut") << tzif(0, 1, 4, QByteArray()).left(30) << damaged;
        // Two records are announced, 12 bytes, but only 6 follow.
        QTest::newRow("records missing") << tzif(0, 2, 4, typeRecord(3600, 0, 0)) << damaged;
        QTest::newRow("no types") << tzif(0, 0, 0, QByteArray()) << damaged;
        QTest::newRow("too many types") << tzif(0, 100000, 0, typeRecord(0, 0, 0)) << damaged;
        // At five bytes each the transitions would take 21474836475 bytes, more than 32 bits can
        // hold, so a size computed in 32 bits would wrap.
        QTest::newRow("huge transition count") << tzif(0xffffffffu, 1, 4, typeRecord(0, 0, 0)) << damaged;
    }
    void badFilesLeaveTheTableEmpty()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, result);
        // The row's name serves as file name, so it must not contain a slash.
        const QByteArray path = writeFile(QTest::currentDataTag(), content);
        ZoneTable table;
        // A leftover count shows whether the reader clears the table on each of these failures.
        table.count = 7;
        QCOMPARE(int(read_zone_file(path.constData(), table)), result);
        QCOMPARE(table.count, 0);
    }

    void missingFileReportsItsError()
    {
        ZoneTable table;
        int error = 0;
        const QByteArray path = QFile::encodeName(m_dir.filePath("absent"));
        QCOMPARE(read_zone_file(path.constData(), table, &error), ZoneFileResult::OpenFailed);
        QCOMPARE(error, ENOENT);
        QCOMPARE(table.count, 0);
    }
};

QTEST_GUILESS_MAIN(TestTimeZoneFile)
#include "test_time_zone_file.moc"
