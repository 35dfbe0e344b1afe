// The GUI-thread gap log the soak reads from the program's debug log: off
// unless its environment variable names a bound; on, it logs each stall of
// the GUI thread at least that long with its length, and none shorter.
#include "app/startup/GuiGapLog.h"
#include "tests/support/LogCapture.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QThread>
#include <QtTest>

namespace {

// The lengths of the logged gaps, in order.
QList<qint64> loggedGaps(const QByteArray& log)
{
    QList<qint64> gaps;
    static const QRegularExpression line(QStringLiteral("GUI thread gap: (\\d+) ms\n"));
    for (auto it = line.globalMatch(QString::fromLatin1(log)); it.hasNext();)
        gaps << it.next().captured(1).toLongLong();
    return gaps;
}

// Serves the events for ms, then blocks the thread for blockMs.
void serveThenBlock(int ms, int blockMs)
{
    QTest::qWait(ms);
    QThread::msleep(static_cast<unsigned long>(blockMs));
    QTest::qWait(ms);
}

}  // namespace

class GuiGapLogTest : public QObject {
    Q_OBJECT

private slots:
    void logsStallsFromItsBoundOnly_data()
    {
        QTest::addColumn<QByteArray>("bound");
        QTest::addColumn<int>("expectedGaps");
        QTest::newRow("unset") << QByteArray() << 0;
        QTest::newRow("not a number") << QByteArray("soon") << 0;
        QTest::newRow("zero") << QByteArray("0") << 0;
        QTest::newRow("150 ms") << QByteArray("150") << 1;
    }

    void logsStallsFromItsBoundOnly()
    {
        QFETCH(QByteArray, bound);
        QFETCH(int, expectedGaps);
        TestAppTree tree;
        LogCapture log(tree);
        if (bound.isNull())
            qunsetenv("POMIX_GUI_GAP_LOG_MS");
        else
            qputenv("POMIX_GUI_GAP_LOG_MS", bound);
        startGuiGapLog();
        // A stall of 60 ms stays under the bound, one of 300 ms is over it.
        serveThenBlock(100, 60);
        serveThenBlock(100, 300);
        stopGuiGapLog();
        qunsetenv("POMIX_GUI_GAP_LOG_MS");

        const QList<qint64> gaps = loggedGaps(log.text());
        QCOMPARE(gaps.size(), expectedGaps);
        if (expectedGaps > 0) {
            QVERIFY2(gaps.first() >= 300 && gaps.first() < 1000, qPrintable(QString::number(gaps.first())));
            QVERIFY(log.text().contains("GUI thread gap log from 150 ms\n"));
        }
    }
};

QTEST_MAIN(GuiGapLogTest)
#include "test_gui_gap_log.moc"
