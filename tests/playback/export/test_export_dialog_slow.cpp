// The export dialog's timers at their real lengths: the progress tick reads
// the export file every 3 s, and the USB-state timer gives OK back 5 s
// after a message box closes. The toolkit's coarse timers may fire up to
// 5 % early.

#include "media/avi/AviFileLock.h"
#include "tests/avi/AviTestSupport.h"
#include "tests/playback/export/ExportDialogTestFixture.h"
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
    f.startExport(0);
    QCOMPARE(f.dialog->progressTimer()->interval(), 3000);
    QByteArray picture = TestPictures::i420Gradient(176, 144, 0);
    MediaFrameData frame = TestPictures::frame(MediaOutputFormat::I420, 176, 144, picture, (start + 39) * 1000LL);
    QCOMPARE(addVideoToExportFile(&frame, nullptr, "Lobby"), 0);
    QProgressBar* bar = f.dialog->progressBox()->form()->progressBar;
    QTRY_VERIFY_WITH_TIMEOUT(bar->value() == 40, 6000);
    QVERIFY2(clock.elapsed() >= 2800, QByteArray::number(clock.elapsed()).constData());
    QVERIFY2(clock.elapsed() < 4500, QByteArray::number(clock.elapsed()).constData());
}

void TestExportDialogSlow::okComesBackFiveSecondsAfterAMessage()
{
    ExportDialogFixture f;
    f.startExport(-2);
    QVERIFY(!f.ui()->okButton->isEnabled());
    QElapsedTimer clock;
    clock.start();
    emit f.dialog->messageBox()->dialogClosed(true);
    QCOMPARE(f.dialog->usbStateTimer()->interval(), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(f.ui()->okButton->isEnabled(), 8000);
    QVERIFY2(clock.elapsed() >= 4700, QByteArray::number(clock.elapsed()).constData());
    QVERIFY2(clock.elapsed() < 6500, QByteArray::number(clock.elapsed()).constData());
}

QTEST_MAIN(TestExportDialogSlow)
#include "test_export_dialog_slow.moc"
