/*
 * Lets several threads write through DebugOutput at once while the log passes its size limit, then
 * checks that the two slot files together hold every line whole, once and in its thread's order.
 * The first slot is padded almost to kLogLimit beforehand, and the files are read only after the
 * writers are joined and the log is ended.
 */
#include "core/DebugLog.h"
#include "tests/log/LogTestTree.h"

#include <QRegularExpression>
#include <QtTest>
#include <thread>
#include <vector>

namespace {

constexpr int kThreads = 8;
constexpr int kLinesPerThread = 400;

}

class TestDebugLogThreads : public QObject {
    Q_OBJECT
private slots:
    void threadsWritingAcrossARotationGiveWholeLines()
    {
        LogTestTree log;
        DebugOutput_Start();
        // Leave room for about a tenth of the lines before the limit.
        const qint64 padding = kLogLimit - 40000;
        // Without its stamp a line is 137 to 139 bytes, so the 3200 lines need over 438000 bytes
        // against the 40000 left here.
        QVERIFY(log.resize(slotName(0), padding));

        const QByteArray payload(120, 'p');
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t) {
            threads.emplace_back([t, &payload] {
                for (int i = 0; i < kLinesPerThread; ++i)
                    DebugOutput("thread %d line %d %s\n", t, i, payload.constData());
            });
        }
        for (std::thread& thread : threads)
            thread.join();
        DebugOutput_End();

        QCOMPARE(log.entries(), (QStringList{slotName(0), slotName(1)}));
        const QByteArray first = log.file(slotName(0));
        const QByteArray second = log.file(slotName(1));
        QVERIFY(first.endsWith(kEndMarker));
        QVERIFY(second.startsWith(kStartMarker));
        QVERIFY(second.endsWith(kEndMarker));

        // The thread number is matched as a single digit, so kThreads can't exceed 10 with this
        // pattern.
        const QRegularExpression line("\\A" + kStampPattern + "thread (\\d) line (\\d+) p{120}\\z");
        QList<int> nextLine(kThreads, 0);
        int linesInFirst = 0;
        // Cuts off the padding and the second start marker, which would not match the line
        // pattern.
        const QByteArray texts[] = {first.mid(padding), second.mid(kStartMarker.size())};
        for (const QByteArray& text : texts) {
            for (const QByteArray& raw : text.split('\n')) {
                if (raw.isEmpty() || raw == "End of debug...")
                    continue;
                const QRegularExpressionMatch match = line.match(QString::fromLatin1(raw));
                QVERIFY2(match.hasMatch(), raw.left(200).constData());
                const int t = match.captured(1).toInt();
                // Every thread's lines arrive once each, in order, across both files.
                QCOMPARE(match.captured(2).toInt(), nextLine[t]);
                ++nextLine[t];
                if (&text == &texts[0])
                    ++linesInFirst;
            }
        }
        // Catches lines missing from a thread's end, which the order check above can't notice.
        for (int t = 0; t < kThreads; ++t)
            QCOMPARE(nextLine[t], kLinesPerThread);
        // Both bounds together show that the rotation fell among the threads' lines.
        QVERIFY(linesInFirst > 0);
        QVERIFY(linesInFirst < kThreads * kLinesPerThread);
    }
};

QTEST_GUILESS_MAIN(TestDebugLogThreads)
#include "test_debug_log_threads.moc"
