// The export dialog's timers at their real lengths: the progress tick reads
// the export file every 3 s, and the USB-state timer gives OK back 5 s
// after a message box closes. Each expiry no sooner than its length (less
// the 5 % the toolkit grants a coarse timer), late only by what a loaded
// machine makes it.

#include "media/avi/AviFileLock.h"
#include "tests/avi/AviTestSupport.h"
#include "tests/playback/export/ExportDialogTestFixture.h"
#include "tests/support/TimerBounds.h"
#include "tests/support/TimerExpiries.h"
#include "widgets/boxes/QProgressBoxUi.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTimer>

using namespace exportdialog;

class TestExportDialogSlow : public QObject {
    Q_OBJECT
private slots:
    void progressTickComesEveryThreeSeconds();
    void okComesBackFiveSecondsAfterAMessage();
};

void TestExportDialogSlow::progressTickComesEveryThreeSeconds()
{
    QTemporaryDir dir;
    auto* writer = new CAviFile(nullptr, nullptr, false, 320, 240, 30, 0, 10000, false);
    QCOMPARE(writer->openFile(QFile::encodeName(dir.filePath(QStringLiteral("a.avi"))).constData()), 0);
    constexpr int start = 1714557600;
    writer->setAviFrameCount(start, start + 100);
    {
        QMutexLocker lock(&aviFileLock());
        m_pAviFile = writer;
    }
    ExportDialogFixture f;
    QElapsedTimer clock;
    clock.start();
    TimerExpiries ticks(f.dialog->progressTimer(), clock);
    const qint64 startedAfter = clock.elapsed();
    f.startExport(0);
    const qint64 startedBefore = clock.elapsed();
    QCOMPARE(f.dialog->progressTimer()->interval(), 3000);
    QByteArray picture = TestPictures::i420Gradient(176, 144, 0);
    MediaFrameData frame = TestPictures::frame(MediaOutputFormat::I420, 176, 144, picture, (start + 39) * 1000LL);
    QCOMPARE(addVideoToExportFile(&frame, nullptr, "Lobby"), 0);
    QProgressBar* bar = f.dialog->progressBox()->form()->progressBar;
    // The bar follows the file at the first tick, not before.
    QTRY_VERIFY_WITH_TIMEOUT(bar->value() == 40, kReadinessWaitMs);
    QVERIFY(!ticks.expiries().isEmpty());
    const QString faults = ticks.lengthFaults(3000, startedAfter, startedBefore);
    QVERIFY2(faults.isEmpty(), qPrintable(faults));
}

void TestExportDialogSlow::okComesBackFiveSecondsAfterAMessage()
{
    ExportDialogFixture f;
    f.startExport(-2);
    QVERIFY(!f.ui()->okButton->isEnabled());
    QElapsedTimer clock;
    clock.start();
    TimerExpiries usbState(f.dialog->usbStateTimer(), clock);
    const qint64 startedAfter = clock.elapsed();
    emit f.dialog->messageBox()->dialogClosed(true);
    const qint64 startedBefore = clock.elapsed();
    QCOMPARE(f.dialog->usbStateTimer()->interval(), 5000);
    QVERIFY(!f.ui()->okButton->isEnabled());
    // OK comes back at the timer's expiry, not before.
    QTRY_VERIFY_WITH_TIMEOUT(f.ui()->okButton->isEnabled(), kReadinessWaitMs);
    QVERIFY(!usbState.expiries().isEmpty());
    const QString faults = usbState.lengthFaults(5000, startedAfter, startedBefore);
    QVERIFY2(faults.isEmpty(), qPrintable(faults));
}

QTEST_MAIN(TestExportDialogSlow)
#include "test_export_dialog_slow.moc"
