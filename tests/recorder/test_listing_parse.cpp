// Listing entry lines, trimming, the strict sort and the result lists.
#include "recorder/CKelomarkCgi.h"

#include <QTest>
#include <algorithm>
#include <cstring>

// Everything here works on memory alone. The entry rows pass through parseFindDataLine, and the
// sort test uses the comparison function with the standard algorithms, so a failure points to the
// parsing or the ordering and not to the transport.
class TestListingParse : public QObject {
    Q_OBJECT

private slots:
    void entryLines_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("folder");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("fileName");
        // With four fields the last one, the date, becomes cFileName by itself. A fifth field, as
        // in the next row, is the time and is joined to the date with an underscore.
        QTest::newRow("folder, four fields") << QByteArray("D 0 channel1 2024-05-01") << true << 1 << qint64(0)
                                             << QByteArray("channel1") << QByteArray("2024-05-01");
        QTest::newRow("file, five fields")
            << QByteArray("F 52428800 rec 2024-05-01 10-00-00~10-59-59.avi") << true << 0 << qint64(52428800)
            << QByteArray("rec") << QByteArray("2024-05-01_10-00-00~10-59-59.avi");
        // A run of blanks counts as one separator, so no empty fields arise.
        QTest::newRow("runs of blanks") << QByteArray("F   7   a    b") << true << 0 << qint64(7) << QByteArray("a")
                                        << QByteArray("b");
        // The date is the missing field here: a name alone does not make an entry.
        QTest::newRow("three fields") << QByteArray("F 1 a") << false << 0 << qint64(0) << QByteArray() << QByteArray();
        QTest::newRow("other type") << QByteArray("X 1 a b") << false << 0 << qint64(0) << QByteArray() << QByteArray();
        QTest::newRow("empty") << QByteArray("") << false << 0 << qint64(0) << QByteArray() << QByteArray();
        // The name is cut to 254 characters, and the parser still finds the date behind the cut
        // part.
        QTest::newRow("over-long name") << "F 1 " + QByteArray(300, 'n') + " d" << true << 0 << qint64(1)
                                        << QByteArray(254, 'n') << QByteArray("d");
        // The limit holds for the joined text: 200 + 1 + 53 = 254, so the time loses its last 147
        // characters.
        QTest::newRow("over-long date and time")
            << "F 1 n " + QByteArray(200, 'd') + ' ' + QByteArray(200, 't') << true << 0 << qint64(1) << QByteArray("n")
            << (QByteArray(200, 'd') + '_' + QByteArray(53, 't'));
    }
    void entryLines()
    {
        QFETCH(QByteArray, line);
        QFETCH(bool, ok);
        KELOMARK_FIND_DATA entry;
        QCOMPARE(parseFindDataLine(line.constData(), &entry), ok);
        // For a refused line the remaining columns are mere fillers, and the content of the entry
        // is not checked.
        if (!ok)
            return;
        QFETCH(int, folder);
        QFETCH(qint64, size);
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, fileName);
        QCOMPARE(entry.isFolder, static_cast<int64_t>(folder));
        QCOMPARE(static_cast<qint64>(entry.size), size);
        QCOMPARE(QByteArray(entry.name), name);
        QCOMPARE(QByteArray(entry.cFileName), fileName);
    }

    void trimming()
    {
        std::string text = " \t x y \r\n";
        QCOMPARE(trimleft(text), std::string("x y \r\n"));
        // This continues with the text that trimleft has already shortened: the functions change
        // their argument as well as return it. The blank between x and y stays.
        QCOMPARE(trimright(text), std::string("x y"));
        // Vertical tab and form feed count as white space too, and a text of nothing else ends up
        // empty.
        std::string all = "\v\f ";
        QCOMPARE(trim(all), std::string());
        std::string both = "\n 20240501 \r\n";
        QCOMPARE(trim(both), std::string("20240501"));
    }

    void strictSortWithEqualNames()
    {
        CKelomarkFindFileData list;
        for (int i = 0; i < 64; ++i) {
            auto* entry = new KELOMARK_FIND_DATA;
            // Only three different names are spread over 64 entries, so the sort meets many equal
            // pairs.
            snprintf(entry->cFileName, sizeof entry->cFileName, "2024-05-0%d", i % 3);
            entry->size = i;
            list.m_list.append(entry);
        }
        KELOMARK_FIND_DATA same;
        // An entry must not be less than itself. std::sort requires a strict order, and a
        // comparison that returned true for equal names could send it beyond the ends of the list.
        QVERIFY(!findDataCaseInsensitiveLessThan(&same, &same));
        std::sort(list.m_list.begin(), list.m_list.end(), findDataCaseInsensitiveLessThan);
        QVERIFY(std::is_sorted(list.m_list.begin(), list.m_list.end(), findDataCaseInsensitiveLessThan));
        QCOMPARE(QByteArray(list.m_list.first()->cFileName), QByteArray("2024-05-00"));
        QCOMPARE(QByteArray(list.m_list.last()->cFileName), QByteArray("2024-05-02"));
        // RemoveAll returns the number of entries it took out, so the second call, on the emptied
        // list, gives 0.
        QCOMPARE(list.RemoveAll(), 64);
        QCOMPARE(list.RemoveAll(), 0);
        CKelomarkFindRecordingDay days;
        QCOMPARE(days.RemoveAll(), 0);
    }
};

QTEST_GUILESS_MAIN(TestListingParse)
#include "test_listing_parse.moc"
