// The log on a disk that really fills (a small tmpfs in a child process):
// lines that fail end the file once, not every slot in turn, so the start of
// the run stays on disk; once the disk has room the lines go on in the next
// slot, and the next time it fills, one more slot is started. The first line
// written after each full spell is preceded by the count of lines it lost.
#include "core/DebugLog.h"
#include "tests/log/LogTestTree.h"
#include "tests/log/SmallDisk.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

constexpr int kDiskBytes = 64 * 1024;
constexpr int kLinesWhileFull = 200;

void logWhileTheDiskIsFull(const std::string& folder, int spell)
{
    const std::string filler = SmallDisk::fill(folder);
    const QByteArray text(100, 'x');
    for (int i = 0; i < kLinesWhileFull; ++i)
        DebugOutput("line %d of spell %d while the disk is full %s\n", i, spell, text.constData());
    unlink(filler.c_str());
}

// The lines of that spell that are in the log whole.
int linesWritten(const QString& log, int spell)
{
    const QRegularExpression line("(?:^|(?<=\n))" + kStampPattern + "line (\\d+) of spell " + QString::number(spell)
                                  + " while the disk is full x{100}\n");
    QSet<int> written;
    for (const QRegularExpressionMatch& match : line.globalMatch(log))
        written.insert(match.captured(1).toInt());
    return int(written.size());
}

// The count the line before text gives; -1 when there is none.
int lostBefore(const QString& log, const QString& text)
{
    const QRegularExpression lost(kStampPattern + "(\\d+) lines lost while the log could not be written\n"
                                  + kStampPattern + QRegularExpression::escape(text) + "\n");
    const QRegularExpressionMatch match = lost.match(log);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

}

class TestDebugLogFullDisk : public QObject {
    Q_OBJECT
private slots:
    void fullDiskEndsOneSlotAndKeepsTheStartOfTheRun()
    {
        LogTestTree log;
        QTemporaryDir copy;
        QVERIFY(copy.isValid());
        const std::string folder = QFile::encodeName(log.dir()).toStdString();
        const int result = SmallDisk::run(log.dir(), kDiskBytes, copy.path(), [&folder] {
            DebugOutput_Start();
            DebugOutput("pomix version %s started\n", "9.9.9");
            DebugOutput("login--user [%s] ok\n", "admin");
            logWhileTheDiskIsFull(folder, 1);
            DebugOutput("room again\n");
            logWhileTheDiskIsFull(folder, 2);
            DebugOutput("room once more\n");
            DebugOutput_End();
            return 0;
        });
        if (result == SmallDisk::kNoMount)
            QSKIP("no tmpfs can be mounted here, not even in a user namespace");
        QCOMPARE(result, 0);

        const QDir copied(copy.path());
        QCOMPARE(copied.entryList(QDir::Files, QDir::Name), (QStringList{slotName(0), slotName(1), slotName(2)}));
        auto content = [&copied](int slot) {
            QFile file(copied.filePath(slotName(slot)));
            return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
        };
        // The first slot holds the start of the run and the lines that fitted
        // before the disk was full.
        QVERIFY(QRegularExpression("\\A" + QRegularExpression::escape(QString::fromLatin1(kStartMarker)) + kStampPattern
                                   + "pomix version 9\\.9\\.9 started\\n" + kStampPattern
                                   + "login--user \\[admin\\] ok\\n" + kStampPattern
                                   + "line 0 of spell 1 while the disk is full x{100}\\n")
                    .match(content(0))
                    .hasMatch());
        // The slot started when the disk was full took the lines once there
        // was room, until the disk filled again; each spell's lost lines are
        // counted before the first line written after it.
        const QString lostPattern = kStampPattern + "\\d+ lines lost while the log could not be written\\n";
        QVERIFY(QRegularExpression("\\A" + lostPattern + kStampPattern + "room again\\n(" + kStampPattern
                                   + "line \\d+ of spell 2 while the disk is full x{100}\\n)+")
                    .match(content(1))
                    .hasMatch());
        QVERIFY(QRegularExpression("\\A" + lostPattern + kStampPattern + "room once more\\n"
                                   + QString::fromLatin1(kEndMarker) + "\\z")
                    .match(content(2))
                    .hasMatch());
        const QString all = content(0) + content(1) + content(2);
        QCOMPARE(lostBefore(all, "room again"), kLinesWhileFull - linesWritten(all, 1));
        QCOMPARE(lostBefore(all, "room once more"), kLinesWhileFull - linesWritten(all, 2));
    }
};

QTEST_GUILESS_MAIN(TestDebugLogFullDisk)
#include "test_debug_log_full_disk.moc"
