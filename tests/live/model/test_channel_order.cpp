// The arithmetic of the live view's channel order: slots and pages of a
// layout, the channel filter and its stable-front partition, the slot that
// holds a position, and the comma lists of the settings sections.
#include "live/model/ChannelListText.h"
#include "live/model/LayoutPages.h"
#include "live/model/TileLayouts.h"

#include <QtTest>

#include <set>

// Feeds small fixed inputs to the free functions behind the channel order and compares whole
// results, so both the values and their order count. The partition and list-scan tests take their
// rows from the matching _data methods; the others hold their cases inline. The tests share no
// state, and the last one feeds the formatter's text back to the scanner to show that the two
// agree.
class TestChannelOrder : public QObject {
    Q_OBJECT
private slots:
    void slotsAndPages()
    {
        // 16 channels in the 12-tile layout: 24 slots, two pages.
        QCOMPARE(layoutSlotCount(winLayoutParm[6].nWinCount, 16), 24);
        // The arguments are channels first, then tiles, the reverse of layoutSlotCount. A
        // part-filled page counts as a whole one: 16 over 12 gives 2.
        QCOMPARE(layoutPageCount(16, 12), 2);
        // 5 visible channels on 4 tiles: two pages; none visible: no page.
        QCOMPARE(layoutPageCount(5, 4), 2);
        QCOMPARE(layoutPageCount(0, 4), 0);
        QCOMPARE(layoutSlotCount(16, 0), 0);
        QCOMPARE(layoutSlotCount(1, 7), 7);
    }

    void filterFromOptions()
    {
        // Each option that is off adds its own amount, 2 for the first and 1 for the second, so
        // the four results are distinct.
        QCOMPARE(displayFilterFor(true, true), 0);
        QCOMPARE(displayFilterFor(true, false), 1);
        QCOMPARE(displayFilterFor(false, true), 2);
        QCOMPARE(displayFilterFor(false, false), 3);
    }

    // Rows: the visible order before, the channels that pass; the order
    // after and the count. Entries of 8 or more are empty positions.
    void partition_data()
    {
        QTest::addColumn<std::vector<int>>("order");
        QTest::addColumn<QList<int>>("passing");
        QTest::addColumn<std::vector<int>>("expected");
        QTest::addColumn<int>("count");
        const std::vector<int> identity{0, 1, 2, 3, 4, 5, 6, 7};
        // Passing channels keep their order, but the others need not, because each passing one
        // swaps with the entry at the next front position. Here 3 swaps with 0, then 7 swaps with
        // 1, which leaves 1 at the end.
        QTest::newRow("rights 00010001") << identity << QList<int>{3, 7} << std::vector<int>{3, 7, 2, 0, 4, 5, 6, 1}
                                         << 2;
        QTest::newRow("all pass") << identity << QList<int>{0, 1, 2, 3, 4, 5, 6, 7} << identity << 8;
        QTest::newRow("none pass") << identity << QList<int>{} << identity << 0;
        // An empty position can still be moved by a swap: 5 trades places with 0, then 2 with 9,
        // so 9 ends last.
        QTest::newRow("empty positions stay")
            << std::vector<int>{0, 9, 5, 8, 2} << QList<int>{5, 2} << std::vector<int>{5, 2, 0, 8, 9} << 2;
    }

    void partition()
    {
        QFETCH(std::vector<int>, order);
        QFETCH(QList<int>, passing);
        QFETCH(std::vector<int>, expected);
        QFETCH(int, count);
        // Records the channels the filter is asked about: the empty entries 8 and 9 must never
        // reach it, as they name no channel.
        std::set<int> asked;
        const int passed = partitionShownChannels(order, 8, [&](int channel) {
            asked.insert(channel);
            return passing.contains(channel);
        });
        QCOMPARE(passed, count);
        QCOMPARE(order, expected);
        for (int channel : asked)
            QVERIFY(channel >= 0 && channel < 8);
    }

    void slotOfAPosition()
    {
        const int block[] = {2, 0, 1, 3};
        // The answer is an index into the block, not the value there: position 1 is found at index
        // 2. An absent position or a null block gives -1.
        QCOMPARE(slotHoldingPosition(block, 4, 1), 2);
        QCOMPARE(slotHoldingPosition(block, 4, 2), 0);
        QCOMPARE(slotHoldingPosition(block, 4, 7), -1);
        QCOMPARE(slotHoldingPosition(nullptr, 4, 0), -1);
    }

    // Rows: list text, limit and capacity; the numbers taken and the fault.
    void scanLists_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QList<int>>("values");
        QTest::addColumn<int>("fault");  // ChannelListScan::Fault
        const int none = int(ChannelListScan::Fault::None);
        const int comma = int(ChannelListScan::Fault::BadFollowedByComma);
        const int last = int(ChannelListScan::Fault::BadLast);
        QTest::newRow("good list") << QByteArray("2,0,1,3") << 4 << QList<int>{2, 0, 1, 3} << none;
        QTest::newRow("short list") << QByteArray("0,1,2") << 4 << QList<int>{0, 1, 2} << none;
        QTest::newRow("empty last number") << QByteArray("0,1,") << 4 << QList<int>{0, 1} << none;
        QTest::newRow("trailing comma after a full list")
            << QByteArray("0,1,2,3,") << 4 << QList<int>{0, 1, 2, 3} << none;
        // The scan stops once four numbers are taken, so 4 and 5 are not reached and raise no
        // fault, though both are too large for the limit.
        QTest::newRow("more than the slots") << QByteArray("0,1,2,3,4,5") << 4 << QList<int>{0, 1, 2, 3} << none;
        QTest::newRow("empty") << QByteArray("") << 4 << QList<int>{} << none;
        // An empty number ends the list without a fault, even with good numbers after it.
        QTest::newRow("empty first number") << QByteArray(",1,2") << 4 << QList<int>{} << none;
        // The limit itself is already too large. Numbers before the bad one are kept, those after
        // it are dropped, and the fault tells whether a comma follows it.
        QTest::newRow("too large, comma follows") << QByteArray("0,4,1,2") << 4 << QList<int>{0} << comma;
        QTest::newRow("too large, last") << QByteArray("0,1,2,4") << 4 << QList<int>{0, 1, 2} << last;
        QTest::newRow("not a number") << QByteArray("0,x,1,2") << 4 << QList<int>{0} << comma;
        QTest::newRow("sign") << QByteArray("-1") << 4 << QList<int>{} << last;
        // Blanks are not skipped, so the second number is bad.
        QTest::newRow("blank") << QByteArray("0, 1") << 4 << QList<int>{0} << last;
        QTest::newRow("huge number") << QByteArray("99999999999999999999") << 4 << QList<int>{} << last;
    }

    void scanLists()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, limit);
        QFETCH(QList<int>, values);
        QFETCH(int, fault);
        // The limit is passed twice, as the bound each number must stay below and as the most
        // numbers to take.
        const ChannelListScan scan = scanChannelList(text.toStdString(), limit, limit);
        QCOMPARE(QList<int>(scan.values.begin(), scan.values.end()), values);
        QCOMPARE(int(scan.fault), fault);
    }

    void formatLists()
    {
        const int values[] = {0, 12, 3};
        QCOMPARE(formatChannelList(values, 3), std::string("0,12,3"));
        QCOMPARE(formatChannelList(values, 1), std::string("0"));
        QCOMPARE(formatChannelList(values, 0), std::string());
        // 128 channels: a list longer than the old 511-character limit
        // comes back whole.
        std::vector<int> many(200);
        // Descending values from 199 to 0 all stay below the limit of 200. They take 490 digits
        // and 199 commas, 689 characters in all.
        for (int i = 0; i < 200; ++i)
            many[size_t(i)] = 199 - i;
        const std::string text = formatChannelList(many.data(), 200);
        QVERIFY(text.size() > 511);
        const ChannelListScan scan = scanChannelList(text, 200, 200);
        QCOMPARE(scan.values, many);
    }
};

QTEST_APPLESS_MAIN(TestChannelOrder)
#include "test_channel_order.moc"
