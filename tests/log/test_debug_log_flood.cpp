// A flood of one line, through the log's own calls and from a recorder that
// streams junk into the frame reader: the start of the run stays in the first
// slot, nothing rotates, and every line of the flood is either written or
// counted.
#include "core/DebugLog.h"
#include "media/frame/FrameReader.h"
#include "tests/log/LogTestTree.h"

#include <QRegularExpression>
#include <QtTest>

namespace {

const char kStartOfRun[] = "pomix version 9.9.9 started\n";

void logStartOfRun()
{
    DebugOutput_Start();
    DebugOutput("%s", kStartOfRun);
    DebugOutput("settings--language [%s]\n", "English");
    DebugOutput("login--user [%s] ok\n", "admin");
}

bool startOfRunKept(const QByteArray& firstSlot)
{
    return QRegularExpression("\\A" + QRegularExpression::escape(QString::fromLatin1(kStartMarker)) + kStampPattern
                              + QRegularExpression::escape(kStartOfRun) + kStampPattern
                              + "settings--language \\[English\\]\\n" + kStampPattern + "login--user \\[admin\\] ok\\n")
        .match(QString::fromLatin1(firstSlot))
        .hasMatch();
}

// Sum of the counts of left-out lines written for format.
long long leftOutCount(const QByteArray& text, const char* format)
{
    QString quoted = QString::fromLatin1(format);
    quoted.remove('\n');
    const QRegularExpression line(kStampPattern + "(\\d+) more lines like \"" + QRegularExpression::escape(quoted)
                                  + "\" left out\\n");
    long long sum = 0;
    for (auto it = line.globalMatch(QString::fromLatin1(text)); it.hasNext();)
        sum += it.next().captured(1).toLongLong();
    return sum;
}

int countMatches(const QByteArray& text, const QString& pattern)
{
    int count = 0;
    for (auto it = QRegularExpression(pattern).globalMatch(QString::fromLatin1(text)); it.hasNext(); it.next())
        ++count;
    return count;
}

class JunkSink : public FrameReaderClient {
public:
    int queryKnownFCC(const char*) override { return -1; }
    void frameReady(MediaFrameData*&) override {}
};

}

class TestDebugLogFlood : public QObject {
    Q_OBJECT
private slots:
    void floodThroughTheLogKeepsTheStartOfTheRun_data()
    {
        QTest::addColumn<bool>("newNumbers");
        QTest::newRow("one line repeated") << false;
        QTest::newRow("one line with new numbers") << true;
    }
    void floodThroughTheLogKeepsTheStartOfTheRun()
    {
        QFETCH(bool, newNumbers);
        // Written whole, these lines (about 114 MiB) would pass through all ten
        // slot files and rotate the start of the run away.
        constexpr int kFloodLines = 60000;
        static const char kFormat[] =
            "Got some unknown data (%s) for monitor channel %d. Try to read them out (%lld).\n";
        LogTestTree log;
        logStartOfRun();
        const QByteArray junk(1900, 'Q');
        for (int i = 0; i < kFloodLines; ++i)
            DebugOutput(kFormat, junk.constData(), newNumbers ? i % 16 : 3, newNumbers ? 1024LL * i : 131072LL);
        DebugOutput("after the flood\n");
        DebugOutput_End();

        QCOMPARE(log.entries(), QStringList{slotName(0)});
        const QByteArray text = log.file(slotName(0));
        QVERIFY(startOfRunKept(text));
        // The count still open is written at the end.
        QVERIFY(QRegularExpression(kStampPattern + "after the flood\\n" + kStampPattern
                                   + "\\d+ more lines like \"Got some[^\\n]*\\n" + QString::fromLatin1(kEndMarker)
                                   + "\\z")
                    .match(QString::fromLatin1(text))
                    .hasMatch());
        const long long written = countMatches(text, "Q\\) for monitor channel \\d+\\.");
        QVERIFY2(written < kFloodLines / 10, QByteArray::number(written).constData());
        QCOMPARE(written + leftOutCount(text, kFormat), kFloodLines);
    }

    // A recorder that sends junk where frames should be: every 128 KiB
    // notification logs one "Got some unknown data" line, one line per KiB
    // read out and an empty line.
    void junkStreamKeepsTheStartOfTheRun()
    {
        constexpr int kNotifications = 2000;
        constexpr int kLinesPerNotification = 128;
        LogTestTree log;
        logStartOfRun();
        JunkSink sink;
        FrameReader reader(FrameReader::Source::Live, sink);
        reader.setChannel(3);
        const QByteArray junk(128 * 1024, 'Q');
        for (int i = 0; i < kNotifications; ++i) {
            reader.restart();
            reader.feed(reinterpret_cast<const unsigned char*>(junk.constData()), size_t(junk.size()));
        }
        DebugOutput_End();

        QCOMPARE(log.entries(), QStringList{slotName(0)});
        const QByteArray text = log.file(slotName(0));
        QVERIFY(startOfRunKept(text));
        QVERIFY2(text.size() < 1024 * 1024, QByteArray::number(text.size()).constData());
        const long long written = countMatches(text, "Read monitor \\d+ unknown data2 \\(\\d+\\)\\n");
        QCOMPARE(written + leftOutCount(text, "Read monitor %lld unknown data2 (%lld)\n"),
                 kNotifications * kLinesPerNotification);
    }
};

QTEST_GUILESS_MAIN(TestDebugLogFlood)
#include "test_debug_log_flood.moc"
