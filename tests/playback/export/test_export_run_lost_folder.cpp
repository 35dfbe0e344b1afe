// Exports from the real dialog whose folder goes while they write: deleted
// (a folder removed, a USB stick pulled) or moved away (to the trash),
// during the first file or during a continuation file. The export stops
// within a second of recorded time and tells the user where it stopped;
// the log does not call it a normal end; files that still exist elsewhere
// read back to their last picture.
#include "ExportDialogRun.h"
#include "ExportRunFixture.h"

#include "widgets/boxes/QMyMessageBox.h"
#include "widgets/boxes/QMyMessageBoxUi.h"

#include <QDir>
#include <QLabel>

using namespace exportrun;
using playbackwindow::recording;

namespace {

// A file size at which a file holds some seconds of the simulator's
// pictures, so the folder goes while one file is being written.
constexpr uint32_t kContinuedFileBytes = 3000000;
constexpr int kEndWithinMs = 30000;

const QString kFailedText = QStringLiteral("Failed to convert the file into AVI format.");
const QByteArray kNormalEnd = "EnableTranscoding--avi file finished\n";
const QByteArray kLostEnd = "EnableTranscoding--avi file closed: it had left its path, the export failed\n";

QString secondOf(long long stampMs)
{
    return QDateTime::fromMSecsSinceEpoch(stampMs, Qt::UTC).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// The export's files in `folder`, in the order written.
QStringList exportFiles(const QString& folder, const QString& name)
{
    QStringList files;
    if (QFile::exists(folder + '/' + name))
        files << folder + '/' + name;
    for (int n = 1; QFile::exists(folder + '/' + name + QStringLiteral("_%1").arg(n)); ++n)
        files << folder + '/' + name + QStringLiteral("_%1").arg(n);
    return files;
}

// When the folder goes, and how.
struct FolderLoss {
    bool duringContinuation = false;
    bool movedAway = false;
};

}  // namespace

Q_DECLARE_METATYPE(FolderLoss)

class TestExportRunLostFolder : public QObject {
    Q_OBJECT
private slots:
    void exportStopsWhenItsFolderGoes_data();
    void exportStopsWhenItsFolderGoes();
};

void TestExportRunLostFolder::exportStopsWhenItsFolderGoes_data()
{
    QTest::addColumn<FolderLoss>("loss");
    QTest::newRow("first file, folder deleted") << FolderLoss{false, false};
    QTest::newRow("first file, folder moved away") << FolderLoss{false, true};
    QTest::newRow("continuation file, folder deleted") << FolderLoss{true, false};
    QTest::newRow("continuation file, folder moved away") << FolderLoss{true, true};
}

void TestExportRunLostFolder::exportStopsWhenItsFolderGoes()
{
    QFETCH(FolderLoss, loss);
    const bool continued = loss.duringContinuation;
    const bool movedAway = loss.movedAway;
    ExportRunFixture x;
    x.sim.addRecording(recording(0, "2024-05-01 10:00:00", "2024-05-01 10:00:59"));
    if (continued)
        CAviFile::setSizeCapForTesting(kContinuedFileBytes);
    QVERIFY(x.enter());
    const QString folder = x.target("stick");
    const QString trash = x.target("trash");
    QVERIFY(QDir().mkpath(folder));
    const QString name = QStringLiteral("gone.avi");
    const QString path = folder + '/' + name;
    const DialogExport run(path);
    startWritingFromTheDialog(x, path);
    if (QTest::currentTestFailed())
        return;
    if (continued) {
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(path + "_1"), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(lastPictureStampInExportFile() > 0, 5000);
    }
    QConvertToAviFileDialog* dialog = x.dialog();
    QVERIFY(dialog->progressBox()->isVisible());

    // The folder goes while the pictures of some second are written: the
    // first picture of a later second finds it gone.
    const long long before = lastPictureStampInExportFile();
    if (movedAway)
        QVERIFY(QDir().rename(folder, trash));
    else
        QVERIFY(QDir(folder).removeRecursively());
    const long long after = lastPictureStampInExportFile();
    QVERIFY(before > 0 && after >= before);

    QTRY_VERIFY_WITH_TIMEOUT(dialog->progressBox()->isHidden(), kEndWithinMs);
    QVERIFY(!isExportFileOpen());
    QVERIFY(!x.window()->isExportFileLost());

    // The user is told that the export failed, and at which second.
    const QString message = shownMessage(dialog);
    const QString prefix = kFailedText + QStringLiteral("\nThe export stopped at ");
    QVERIFY2(message.startsWith(prefix) && message.endsWith('.'), qPrintable(message));
    const QString stoppedAt = message.mid(prefix.size()).chopped(1);
    QVERIFY2(
        stoppedAt >= secondOf(before) && stoppedAt <= secondOf(after),
        qPrintable(
            QStringLiteral("stopped at %1, gone between %2 and %3").arg(stoppedAt, secondOf(before), secondOf(after))));

    // The log tells the same: the last file ended because it had gone.
    const QByteArray log = x.f.live.page.log->text();
    QVERIFY(log.contains("CAviFile--the export file has left its path"));
    QVERIFY2(log.lastIndexOf(kLostEnd) > log.lastIndexOf(kNormalEnd), log.right(2000).constData());

    QVERIFY(!QFile::exists(path));
    if (!movedAway)
        return;
    // Moved with their folder, every file written reads back to its last
    // picture, which is the time the user was told.
    const QStringList files = exportFiles(trash, name);
    QCOMPARE(files.size() > 1, continued);
    int pictures = 0;
    for (const QString& file : files) {
        const QList<int> codes = exportedFrameCodes(file, kWidth, kHeight);
        QVERIFY2(!codes.isEmpty() && !codes.contains(-1), qPrintable(file));
        QCOMPARE(Tools::decodeStrictly(file).exitCode, 0);
        pictures += codes.size();
    }
    const QDateTime first(kExportDay, QTime(10, 0), Qt::UTC);
    QCOMPARE(stoppedAt, first.addMSecs(qint64(pictures - 1) * 33).toString("yyyy-MM-dd HH:mm:ss"));
}

QTEST_MAIN(TestExportRunLostFolder)
#include "test_export_run_lost_folder.moc"
