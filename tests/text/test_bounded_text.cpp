/*
 * Checks that copyBounded cuts a C string to the given buffer size, terminator included, and
 * writes nothing outside that size. A table of sizes and texts drives the ordinary copies; two
 * further tests cover unusable arguments and a buffer copied onto itself.
 */
#include "core/BoundedText.h"

#include <QtTest>
#include <cstring>

class TestBoundedText : public QObject {
    Q_OBJECT
private slots:
    void copiesTruncateAndTerminate_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<QByteArray>("text");
        // A flag of its own, because constData() of a null QByteArray still points to an empty
        // string and would not pass nullptr.
        QTest::addColumn<bool>("nullText");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("fits") << 16 << QByteArray("192.168.0.10") << false << QByteArray("192.168.0.10");
        QTest::newRow("exact fit") << 6 << QByteArray("admin") << false << QByteArray("admin");
        // Size 5 leaves four characters and the NUL, so the final "n" goes.
        QTest::newRow("one too long") << 5 << QByteArray("admin") << false << QByteArray("admi");
        QTest::newRow("one byte") << 1 << QByteArray("admin") << false << QByteArray("");
        QTest::newRow("empty text") << 8 << QByteArray("") << false << QByteArray("");
        QTest::newRow("null text") << 8 << QByteArray() << true << QByteArray("");
    }
    void copiesTruncateAndTerminate()
    {
        QFETCH(int, size);
        QFETCH(QByteArray, text);
        QFETCH(bool, nullText);
        QFETCH(QByteArray, expected);
        char buffer[32];
        // The filler makes stray writes visible; a row's size must stay below 32 for any bytes to
        // be checked.
        memset(buffer, 'x', sizeof buffer);
        copyBounded(buffer, size, nullText ? nullptr : text.constData());
        QCOMPARE(QByteArray(buffer), expected);
        for (int i = size; i < int(sizeof buffer); ++i)
            QCOMPARE(buffer[i], 'x');  // nothing written past the given size
    }

    void sizeZeroOrLessOrNullBufferWritesNothing()
    {
        char buffer[4] = {'a', 'b', 'c', 'd'};
        copyBounded(buffer, 0, "text");
        copyBounded(buffer, -3, "text");
        copyBounded(nullptr, 4, "text");
        // The length is given because these four bytes have no terminator.
        QCOMPARE(QByteArray(buffer, 4), QByteArray("abcd"));
    }

    void copyOntoItselfKeepsTheText()
    {
        char buffer[16] = "recorder";
        // Source and destination overlap fully: the NUL lands at index 4, over the "r".
        copyBounded(buffer, 5, buffer);
        QCOMPARE(QByteArray(buffer), QByteArray("reco"));
    }
};

QTEST_GUILESS_MAIN(TestBoundedText)
#include "test_bounded_text.moc"
