// The AVI export run of the playback window against the recorder simulator:
// the export's search and session, the pacing, continuation files, the
// full disk and the failures that create no file. The files are read back
// with ffprobe and ffmpeg; the frame codes the simulator draws into its
// pictures show that every picture arrived, once and in order.
#include "ExportDialogRun.h"
#include "ExportRunFixture.h"

#include "live/login/SessionSteps.h"
#include "live/panels/HPanelButtons.h"
#include "live/panels/Ui_QMonitorHPanelClass.h"
#include "media/stream/QHttpPlaybackStream.h"
#include "playback/export/ExportDialogTimersTestHook.h"
#include "playback/export/ExportFileChooser.h"
#include "playback/export/ExportRunHost.h"
#include "playback/export/Ui_QConvertToAviFileDialog.h"
#include "widgets/boxes/QProgressBox.h"
#include "widgets/panel/QPanelButton_V2.h"

#include "core/GuiThreadGapProbe.h"
#include "tests/support/HeldAnswer.h"
#include "tests/support/TimerBounds.h"

#include <QPushButton>
#include <QTest>

using namespace exportrun;
using playbackwindow::recording;
using playbackwindow::requestsTo;
using playbackwindow::verbs;
using playbackwindow::waitForHeldListings;

namespace {

constexpr int kClipFrames = 60;

// Five seconds of channel 0 from 10:00, then into playback.
bool enterWithShortRecording(ExportRunFixture& x)
{
    x.sim.addRecording(recording(0, "2024-05-01 10:00:00", "2024-05-01 10:00:04"));
    return x.enter();
}

// A file size at which a few pictures fill an export file.
constexpr uint32_t kSmallFileBytes = 150000;

bool consecutive(const QList<int>& codes, int first = 0) { return consecutiveCodes(codes, first); }

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The pixels of the first exported picture's time-bar corner: how many are
// the bar's grey and how many its yellow text.
struct BarPixels {
    int grey = 0;
    int yellow = 0;
};

BarPixels timeBarCorner(const QString& path)
{
    const ToolRun run =
        Tools::run(QStringLiteral("ffmpeg"),
                   {"-v", "error", "-i", path, "-frames:v", "1", "-f", "rawvideo", "-pix_fmt", "rgb24", "-"});
    BarPixels pixels;
    if (run.exitCode != 0 || run.out.size() < kWidth * kHeight * 3)
        return pixels;
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 120; ++x) {
            const auto* p = reinterpret_cast<const quint8*>(run.out.constData()) + (y * kWidth + x) * 3;
            if (qAbs(p[0] - 48) < 16 && qAbs(p[1] - 48) < 16 && qAbs(p[2] - 48) < 16)
                ++pixels.grey;
            if (p[0] > 160 && p[1] > 160 && p[2] < 110)
                ++pixels.yellow;
        }
    }
    return pixels;
}

}  // namespace

class TestExportRun : public QObject {
    Q_OBJECT
private slots:
    void exportOfAKnownRangeHoldsEveryPictureAndItsSound();
    void turboSessionLosesNoPicture();
    void recordingWithBFramesLosesNoPicture();
    void picturesQueuedAtTheRecordersEndReachTheFile();
    void pictureSizeChangeContinuesInTheNextFile();
    void fullFilesContinueUntilTheBudgetEndsAsAFullDisk();
    void exportsThatCreateNoFile_data();
    void exportsThatCreateNoFile();
    void fullDiskEndsTheExportWithAReadableFile();
    void continuationFileThatCannotBeMadeEndsTheExport();
    void leavingDuringAnExportFinishesTheFile_data();
    void leavingDuringAnExportFinishesTheFile();
    void exportFromTheDialogRunsToItsEnd();
    void switchingToLiveDuringAnExportFinishesTheFile();
    void exportSearchRunsBesideTheGuiThread();
};

void TestExportRun::exportOfAKnownRangeHoldsEveryPictureAndItsSound()
{
    ExportRunFixture x;
    QVERIFY(enterWithShortRecording(x));
    const QString path = x.target("range.avi");

    QCOMPARE(x.startExport(path), 0);
    QVERIFY(isExportFileOpen());
    QCOMPARE(x.window()->getSelectedChannelPlayMode(), int(PlaybackWin::kPlayPlaying));
    QVERIFY(x.window()->bExportRan);
    QVERIFY(!convertAviVideoProcessStop && !convertAviAudioProcessStop);
    QCOMPARE(QByteArray(x.window()->exportBaseName()), QFile::encodeName(path));
    const QList<recsim::LoggedRequest> zplay = x.sim.requests("/cgi-bin/zplay.cgi");
    QVERIFY(!zplay.isEmpty());
    QCOMPARE(zplay.first().target,
             QByteArray("/cgi-bin/zplay.cgi?cmd=open&ch=0&query_type=2&start_time="
                        "20240501100000&end_time=20240501100100&data_type=1"));

    QVERIFY(x.exportPlaybackDone());
    const QHttpPlaybackStream* stream = x.window()->playbackStream();
    QCOMPARE(stream->framesDropped.load(), 0);
    x.finishExport();
    QVERIFY(!isExportFileOpen());

    const QJsonObject probe = Tools::ffprobe(path);
    const QJsonObject video = streamOf(probe, "video");
    const QJsonObject audio = streamOf(probe, "audio");
    QCOMPARE(video.value("codec_name").toString(), QStringLiteral("mjpeg"));
    QCOMPARE(video.value("width").toInt(), kWidth);
    QCOMPARE(video.value("height").toInt(), kHeight);
    QCOMPARE(audio.value("codec_name").toString(), QStringLiteral("pcm_s16le"));
    QCOMPARE(audio.value("sample_rate").toString(), QStringLiteral("16000"));
    const double sound = decodedSoundSeconds(path, 16000);
    QVERIFY2(qAbs(durationOf(video) - sound) < 0.2,
             qPrintable(QStringLiteral("video %1 s, sound %2 s").arg(durationOf(video)).arg(sound)));
    QCOMPARE(Tools::decodeStrictly(path).exitCode, 0);

    const QList<int> codes = exportedFrameCodes(path, kWidth, kHeight);
    QCOMPARE(codes.size(), stream->framesReceived.load());
    QVERIFY2(codes.size() >= 4 * 30, qPrintable(QString::number(codes.size())));
    QVERIFY(consecutive(codes));
    const BarPixels bar = timeBarCorner(path);
    QVERIFY2(bar.grey > 200 && bar.yellow > 20, qPrintable(QStringLiteral("%1 %2").arg(bar.grey).arg(bar.yellow)));
}

// H.264 with B-frames: the decoder holds pictures back, and those it holds
// when the range ends reach the file too, one for each frame received, in
// their order. The range may end inside a run of B-frames, before the
// frames that the recorder would have sent after it: their pictures are
// the only ones missing from the run of codes.
void TestExportRun::recordingWithBFramesLosesNoPicture()
{
    ExportRunFixture x;
    recsim::MediaOptions media;
    media.bFrames = 2;
    x.sim.setMediaOptions(media);
    QVERIFY(enterWithShortRecording(x));
    const QString path = x.target("bframes.avi");

    QCOMPARE(x.startExport(path), 0);
    QVERIFY(x.exportPlaybackDone());
    const QHttpPlaybackStream* stream = x.window()->playbackStream();
    QCOMPARE(stream->framesDropped.load(), 0);
    const int received = stream->framesReceived.load();
    x.finishExport();

    const QList<int> codes = exportedFrameCodes(path, kWidth, kHeight);
    QVERIFY2(codes.size() >= 4 * 30, qPrintable(QString::number(codes.size())));
    QCOMPARE(codes.size(), received);
    const int lastRun = media.bFrames + 1;
    bool inOrder = consecutive(codes.mid(0, codes.size() - lastRun));
    for (int i = codes.size() - lastRun; i < codes.size(); ++i)
        inOrder = inOrder && (codes[i] > codes[i - 1] || codes[i - 1] - codes[i] > kClipFrames / 2);
    QVERIFY2(inOrder, qPrintable(codesText(codes)));
}

void TestExportRun::turboSessionLosesNoPicture()
{
    ExportRunFixture x;
    x.sim.addRecording(recording(0, "2024-05-01 10:00:00", "2024-05-01 10:00:19"));
    x.sim.setPlaybackTurbo(true);
    QVERIFY(x.enter());
    const QString path = x.target("turbo.avi");

    QCOMPARE(x.startExport(path), 0);
    QVERIFY(x.exportPlaybackDone());
    const QHttpPlaybackStream* stream = x.window()->playbackStream();
    const int received = stream->framesReceived.load();
    const int dropped = stream->framesDropped.load();
    x.finishExport();
    // Frames piled up behind the writer and the recorder was asked to pause.
    // A turbo recorder sends on while the pause is under way: the data
    // connection is then held rather than frames dropped, so every picture
    // of the range reaches the file, in order.
    const QList<QByteArray> sent = verbs(x.sim);
    QVERIFY2(sent.contains("pause"), sent.join(' '));
    QCOMPARE(dropped, 0);
    QCOMPARE(Tools::decodeStrictly(path).exitCode, 0);
    const QList<int> codes = exportedFrameCodes(path, kWidth, kHeight);
    QCOMPARE(codes.size(), received);
    QVERIFY2(codes.size() >= 19 * 30, qPrintable(QString::number(codes.size())));
    QVERIFY(consecutive(codes));
}

// A writer slower than the recorder (a slow disk, a busy machine): when the
// recorder ends the session at the end of its recordings, pictures still
// wait behind the writer. They reach the file all the same, with their
// sound, and the stream is disabled once they have.
void TestExportRun::picturesQueuedAtTheRecordersEndReachTheFile()
{
    ExportRunFixture x;
    x.sim.addRecording(recording(0, "2024-05-01 10:00:00", "2024-05-01 10:00:02"));
    x.sim.setPlaybackTurbo(true);
    QVERIFY(x.enter());
    x.counting.pictureDelayMs = 100;
    const QString path = x.target("slow-writer.avi");

    QCOMPARE(x.startExport(path), 0);
    QVERIFY(x.exportPlaybackDone());
    const QHttpPlaybackStream* stream = x.window()->playbackStream();
    QTRY_VERIFY_WITH_TIMEOUT(!stream->isEnabled(), kReadinessWaitMs);
    const int received = stream->framesReceived.load();
    QCOMPARE(stream->framesDropped.load(), 0);
    x.finishExport();

    const QList<int> codes = exportedFrameCodes(path, kWidth, kHeight);
    QCOMPARE(codes.size(), received);
    QVERIFY2(codes.size() >= 2 * 30, qPrintable(QString::number(codes.size())));
    QVERIFY(consecutive(codes));
    const double pictures = durationOf(streamOf(Tools::ffprobe(path), "video"));
    const double sound = decodedSoundSeconds(path, 16000);
    QVERIFY2(qAbs(pictures - sound) < 0.2,
             qPrintable(QStringLiteral("video %1 s, sound %2 s").arg(pictures).arg(sound)));
}

void TestExportRun::pictureSizeChangeContinuesInTheNextFile()
{
    ExportRunFixture x;
    recsim::StreamFault fault;
    fault.sizeChangeAfterFrames = 45;
    x.sim.setStreamFault(0, fault);
    QVERIFY(enterWithShortRecording(x));
    const QString path = x.target("sizes.avi");

    QCOMPARE(x.startExport(path), 0);
    QVERIFY(x.exportPlaybackDone());
    QCOMPARE(x.window()->exportContinuation(), 1);
    x.finishExport();

    const QString next = path + QStringLiteral("_1");
    const QJsonObject first = streamOf(Tools::ffprobe(path), "video");
    const QJsonObject second = streamOf(Tools::ffprobe(next), "video");
    QCOMPARE(first.value("width").toInt(), kWidth);
    QCOMPARE(first.value("height").toInt(), kHeight);
    QCOMPARE(second.value("width").toInt(), 2 * kWidth);
    QCOMPARE(second.value("height").toInt(), 2 * kHeight);
    QVERIFY(!QFile::exists(path + QStringLiteral("_2")));
    const QList<int> before = exportedFrameCodes(path, kWidth, kHeight);
    const QList<int> after = exportedFrameCodes(next, 2 * kWidth, 2 * kHeight);
    QVERIFY(before.size() >= 45 && !after.isEmpty());
    const QHttpPlaybackStream* stream = x.window()->playbackStream();
    QVERIFY2(consecutive(before + after),
             qPrintable(codesText(before) + " | " + codesText(after) + " dropped "
                        + QString::number(stream->framesDropped) + " " + verbs(x.sim).join(' ')));
    QCOMPARE(before.size() + after.size(), x.window()->playbackStream()->framesReceived.load());
}

void TestExportRun::fullFilesContinueUntilTheBudgetEndsAsAFullDisk()
{
    ExportRunFixture x;
    QVERIFY(enterWithShortRecording(x));
    // Budgets 2100, 1076 and 52 MiB: two continuations, and the third file
    // is the budget's last.
    CAviFile::setSizeCapForTesting(kSmallFileBytes);
    const QString path = x.target("full.avi");

    QCOMPARE(x.startExport(path, 2100), 0);
    QVERIFY(x.dialog());
    QTRY_COMPARE_WITH_TIMEOUT(x.dialog()->diskFullMark(), 112, 60000);
    QVERIFY(convertAviVideoProcessStop && convertAviAudioProcessStop);
    QCOMPARE(x.window()->getSelectedChannelPlayMode(), int(PlaybackWin::kPlayClosed));
    QVERIFY(!x.window()->isSelectedChannelPlayable());
    QCOMPARE(x.window()->exportContinuation(), 2);
    QVERIFY(!x.window()->isExportFileLost());
    // The file stays open until the dialog's tick closes it.
    QVERIFY(isExportFileOpen());
    QVERIFY(x.sim.playbackSessions().isEmpty());

    // A search that plays closes what the export left open and lets the
    // writers go again.
    x.f.checkCamera(0);
    x.f.setRange("09:00", "12:00");
    QVERIFY(x.f.search());
    QVERIFY(x.f.isPlaying());
    QVERIFY(!isExportFileOpen());
    QVERIFY(!convertAviVideoProcessStop && !convertAviAudioProcessStop);
    QVERIFY(!x.window()->bExportRan);

    QList<int> codes;
    for (const QString& file : {path, path + "_1", path + "_2"}) {
        const QJsonObject video = streamOf(Tools::ffprobe(file), "video");
        QCOMPARE(video.value("codec_name").toString(), QStringLiteral("mjpeg"));
        QVERIFY(QFileInfo(file).size() < kSmallFileBytes + 60000);
        codes += exportedFrameCodes(file, kWidth, kHeight);
    }
    QVERIFY(!QFile::exists(path + "_3"));
    QVERIFY(consecutive(codes));
}

void TestExportRun::exportsThatCreateNoFile_data()
{
    QTest::addColumn<bool>("withRecording");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("existing");
    QTest::addColumn<int>("result");
    QTest::newRow("a file of that name") << true << "there.avi" << QByteArray("keep these bytes") << -3;
    QTest::newRow("a link of that name") << true << "link.avi" << QByteArray() << -3;
    QTest::newRow("no recording in the range") << false << "none.avi" << QByteArray() << -2;
    QTest::newRow("a folder that is not there") << true << "missing/new.avi" << QByteArray() << -4;
    QTest::newRow("a path longer than 255 bytes")
        << true << QString(250, QLatin1Char('n')) + ".avi" << QByteArray() << -1;
}

void TestExportRun::exportsThatCreateNoFile()
{
    QFETCH(bool, withRecording);
    QFETCH(QString, name);
    QFETCH(QByteArray, existing);
    QFETCH(int, result);
    ExportRunFixture x;
    QVERIFY(withRecording ? enterWithShortRecording(x) : x.enter());
    const QString path = x.target(name.toLatin1().constData());
    if (!existing.isEmpty())
        QVERIFY(writeFile(path, existing));
    const QString linkTarget = x.target("elsewhere.avi");
    if (name == QLatin1String("link.avi"))
        QVERIFY(QFile::link(linkTarget, path));
    const QStringList before = QDir(x.dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);

    QCOMPARE(x.startExport(path), result);
    QVERIFY(!isExportFileOpen());
    QCOMPARE(x.window()->getSelectedChannelPlayMode(), int(PlaybackWin::kPlayClosed));
    QCOMPARE(QDir(x.dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System), before);
    if (!existing.isEmpty())
        QCOMPARE(fileBytes(path), existing);
    QVERIFY(!QFile::exists(linkTarget));
    if (withRecording) {
        // The session was opened for the range and closed again, and
        // nothing opened it again. The close goes out from the stream's own
        // thread; the data connection's request may reach the recorder after
        // it.
        QTRY_VERIFY_WITH_TIMEOUT(verbs(x.sim).contains("close"), kReadinessWaitMs);
        const QList<QByteArray> sent = verbs(x.sim);
        QCOMPARE(sent.first(), QByteArray("open"));
        QVERIFY(!sent.mid(sent.lastIndexOf("close")).contains("open"));
        QTRY_VERIFY_WITH_TIMEOUT(x.sim.playbackSessions().isEmpty(), kReadinessWaitMs);
    } else {
        QVERIFY(verbs(x.sim).isEmpty());
    }
}

void TestExportRun::fullDiskEndsTheExportWithAReadableFile()
{
    ExportRunFixture x;
    QVERIFY(enterWithShortRecording(x));
    const QString path = x.target("disk.avi");
    FileSizeLimit limit(300000);
    QVERIFY(limit.ok());

    QCOMPARE(x.startExport(path), 0);
    QVERIFY(x.dialog());
    QTRY_COMPARE_WITH_TIMEOUT(x.dialog()->diskFullMark(), 112, 60000);
    QVERIFY(convertAviVideoProcessStop && convertAviAudioProcessStop);
    QCOMPARE(x.window()->getSelectedChannelPlayMode(), int(PlaybackWin::kPlayClosed));
    QVERIFY(!QFile::exists(path + "_1"));
    // The file is finished while the disk is still full.
    x.finishExport();
    limit.lift();

    const QJsonObject video = streamOf(Tools::ffprobe(path), "video");
    QCOMPARE(video.value("codec_name").toString(), QStringLiteral("mjpeg"));
    const QList<int> codes = exportedFrameCodes(path, kWidth, kHeight);
    QVERIFY(codes.size() >= 5);
    QVERIFY(consecutive(codes));
}

void TestExportRun::continuationFileThatCannotBeMadeEndsTheExport()
{
    ExportRunFixture x;
    QVERIFY(enterWithShortRecording(x));
    CAviFile::setSizeCapForTesting(kSmallFileBytes);
    const QString path = x.target("lost.avi");
    const QByteArray inTheWay("not an export");
    QVERIFY(writeFile(path + "_1", inTheWay));

    QCOMPARE(x.startExport(path), 0);
    QTRY_VERIFY_WITH_TIMEOUT(x.window()->isExportFileLost(), 60000);
    QVERIFY(convertAviVideoProcessStop && convertAviAudioProcessStop);
    QVERIFY(!isExportFileOpen());
    QCOMPARE(x.window()->getSelectedChannelPlayMode(), int(PlaybackWin::kPlayClosed));
    QVERIFY(!x.window()->playbackStream()->isEnabled());
    QVERIFY(!x.window()->isSelectedChannelPlayable());
    QTRY_VERIFY_WITH_TIMEOUT(x.sim.playbackSessions().isEmpty(), 10000);
    QVERIFY(x.dialog());
    QCOMPARE(x.dialog()->diskFullMark(), 0);

    QCOMPARE(fileBytes(path + "_1"), inTheWay);
    QVERIFY(!QFile::exists(path + "_2"));
    const QList<int> codes = exportedFrameCodes(path, kWidth, kHeight);
    QVERIFY(codes.size() >= 2);
    QVERIFY(consecutive(codes));

    // The next export starts afresh.
    QVERIFY(QFile::remove(path + "_1"));
    CAviFile::setSizeCapForTesting(0);
    QCOMPARE(x.startExport(x.target("again.avi")), 0);
    QVERIFY(!x.window()->isExportFileLost());
    QCOMPARE(x.window()->exportContinuation(), 0);
    QVERIFY(!convertAviVideoProcessStop);
}

void TestExportRun::leavingDuringAnExportFinishesTheFile_data()
{
    QTest::addColumn<bool>("exit");
    QTest::newRow("logout") << false;
    QTest::newRow("exit: the session's objects deleted") << true;
}

void TestExportRun::leavingDuringAnExportFinishesTheFile()
{
    QFETCH(bool, exit);
    ExportRunFixture x;
    QVERIFY(enterWithShortRecording(x));
    const QString path = x.target("leave.avi");

    QCOMPARE(x.startExport(path), 0);
    QTRY_VERIFY_WITH_TIMEOUT(x.counting.videoCalls.load() >= 10, 30000);
    if (exit) {
        SessionSteps& steps = sessionSteps();
        steps.deleteEventSeq();
        steps.deleteHPanel();
        steps.deletePlaybackWin();
        QVERIFY(!playbackWin);
    } else {
        x.window()->doLogout();
        // The user's own logout: no failure to report.
        QVERIFY(x.window()->isExportEndedOnLeaving());
        // Its file is finished beside the GUI thread.
        ExportFileEnds::waitForAll();
        QVERIFY(!x.window()->isExportLostWithSession());
    }
    QVERIFY(!isExportFileOpen());

    const QJsonObject video = streamOf(Tools::ffprobe(path), "video");
    QCOMPARE(video.value("codec_name").toString(), QStringLiteral("mjpeg"));
    QCOMPARE(Tools::decodeStrictly(path).exitCode, 0);
    const QList<int> codes = exportedFrameCodes(path, kWidth, kHeight);
    QVERIFY(codes.size() >= 10);
    QVERIFY(consecutive(codes));
}

// The way a user exports: the bar's export button, the dialog's range and
// file, OK. The progress box stays up while pictures are written, and once
// the recorder has ended the session and the progress stood still it
// closes the finished file, with no message.
void TestExportRun::exportFromTheDialogRunsToItsEnd()
{
    ExportRunFixture x;
    QVERIFY(enterWithShortRecording(x));
    const QString path = x.target("dialog.avi");
    const DialogExport run(path);
    startFromTheDialog(x, path);
    if (QTest::currentTestFailed())
        return;
    QConvertToAviFileDialog* dialog = x.dialog();

    QTRY_VERIFY_WITH_TIMEOUT(dialog->progressBox()->isHidden(), 60000);
    QVERIFY(!isExportFileOpen());
    QVERIFY(dialog->messageBox()->isHidden());
    QVERIFY(dialog->isVisible());
    QCOMPARE(x.window()->getSelectedChannelPlayMode(), int(PlaybackWin::kPlayClosed));
    const QHttpPlaybackStream* stream = x.window()->playbackStream();
    QCOMPARE(stream->framesDropped.load(), 0);
    const QList<int> codes = exportedFrameCodes(path, kWidth, kHeight);
    QCOMPARE(codes.size(), stream->framesReceived.load());
    QVERIFY2(codes.size() >= 4 * 30, qPrintable(QString::number(codes.size())));
    QVERIFY(consecutive(codes));
}

// The bar's live-view button pressed while an export runs: the screen's
// session ends, and so does the export, with the pictures so far in a
// finished file; the dialog closes with the screen, its progress box at its
// next tick, with no message.
void TestExportRun::switchingToLiveDuringAnExportFinishesTheFile()
{
    ExportRunFixture x;
    x.sim.addRecording(recording(0, "2024-05-01 10:00:00", "2024-05-01 10:00:19"));
    QVERIFY(x.enter());
    const QString path = x.target("live.avi");
    const DialogExport run(path);
    startFromTheDialog(x, path);
    if (QTest::currentTestFailed())
        return;
    QConvertToAviFileDialog* dialog = x.dialog();
    QTRY_VERIFY_WITH_TIMEOUT(x.counting.videoCalls.load() >= 30, 30000);

    playbackwindow::sendBarButton(MonitorButton);
    QCOMPARE(nCurrentMode.load(), 0);
    QVERIFY(x.window()->isHidden());
    QVERIFY(mainWin && mainWin->isVisible());
    QVERIFY(!isExportFileOpen());
    QVERIFY(x.window()->isExportEndedOnLeaving());
    // Its file is finished beside the GUI thread.
    ExportFileEnds::waitForAll();
    const int written = x.counting.videoCalls.load();
    QTRY_VERIFY_WITH_TIMEOUT(dialog->progressBox()->isHidden(), 5000);
    QVERIFY(dialog->messageBox()->isHidden());
    QVERIFY(dialog->isHidden());
    QTRY_VERIFY_WITH_TIMEOUT(x.sim.playbackSessions().isEmpty(), 10000);

    const QJsonObject video = streamOf(Tools::ffprobe(path), "video");
    QCOMPARE(video.value("codec_name").toString(), QStringLiteral("mjpeg"));
    QCOMPARE(Tools::decodeStrictly(path).exitCode, 0);
    const QList<int> codes = exportedFrameCodes(path, kWidth, kHeight);
    QVERIFY2(codes.size() >= 30 && codes.size() <= written, qPrintable(QString::number(codes.size())));
    QVERIFY2(consecutive(codes), qPrintable(codesText(codes)));
}

// The export's search walks the recorder's folders beside the GUI thread.
// A stalled walk abandoned (as Esc in the dialog does) tells the start at
// once, asks nothing more, opens no file and leaves Search as it was. With a listing held, the GUI
// thread keeps ticking and answers a key, a second start is refused while
// the walk runs, and the export starts when it ends.
void TestExportRun::exportSearchRunsBesideTheGuiThread()
{
    ExportRunFixture x;
    waitForHeldListings();
    QVERIFY(enterWithShortRecording(x));
    const QByteArray path = QFile::encodeName(x.target("beside.avi"));
    auto start = [&](int& result) {
        result = -100;
        x.window()->doConvertSearch(0, 0, kExportDay, QTime(10, 0), kExportDay, QTime(10, 1), 10000, path.constData(),
                                    [&result](int r) { result = r; });
    };
    auto listings = [&] { return requestsTo(x.sim, recsim::Endpoint::RecFileList).size(); };

    recsim::Fault stalled;
    stalled.stall = true;
    stalled.times = 1;
    x.sim.addFault(recsim::Endpoint::RecFileList, stalled);
    x.sim.clearRequestLog();
    const bool searchEnabled = x.f.form().searchButton()->isEnabled();
    int abandoned = -100;
    start(abandoned);
    QVERIFY(x.window()->isSearching());
    QVERIFY(QTest::qWaitFor([&] { return listings() > 0; }, kReadinessWaitMs));
    QCOMPARE(abandoned, -100);
    x.window()->abandonConvertSearch();
    QCOMPARE(abandoned, int(ExportRunHost::kStartAbandoned));
    QVERIFY(!x.window()->isSearching());
    QCOMPARE(x.f.form().searchButton()->isEnabled(), searchEnabled);
    QTest::qWait(1000);
    QCOMPARE(listings(), 1);
    QCOMPARE(abandoned, int(ExportRunHost::kStartAbandoned));
    QVERIFY(!isExportFileOpen());
    QVERIFY(!verbs(x.sim).contains("open"));

    // The listing is held while a key is answered and a second start is
    // refused: both come while the search runs, however loaded the machine.
    recsim::Fault held;
    held.delayMs = kHeldAnswerMs;
    held.times = 1;
    x.sim.addFault(recsim::Endpoint::RecFileList, held);
    x.sim.clearRequestLog();
    GuiThreadGapProbe probe;
    probe.start();
    int result = -100;
    start(result);
    QVERIFY(QTest::qWaitFor([&] { return listings() > 0; }, kDuringHoldWaitMs));
    QVERIFY(x.f.keyAnswered());
    QVERIFY(x.window()->isSearching());
    int second = -100;
    start(second);
    QCOMPARE(second, -1);
    QVERIFY(QTest::qWaitFor([&] { return result != -100; }, kHeldAnswerMs + kReadinessWaitMs));
    probe.stop();
    QVERIFY2(probe.longestGapMs() < kLoadedGuiGapMs, qPrintable(QString::number(probe.longestGapMs())));
    QCOMPARE(result, 0);
    QVERIFY(!x.window()->isSearching());
    QVERIFY(isExportFileOpen());
    QCOMPARE(verbs(x.sim).count("open"), 1);
    QVERIFY(x.exportPlaybackDone());
}

QTEST_MAIN(TestExportRun)
#include "test_export_run.moc"
