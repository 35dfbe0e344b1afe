// The sound of an export from a recorder that sends faster than real time
// (the simulator's turbo mode) at 1280x960: the writer is slower than the
// recorder, so the sound player's queue fills as well as the pictures'; the
// data connection is held for either, and every file of the export holds
// as much sound as pictures.
#include "ExportRunFixture.h"

#include "media/stream/QHttpPlaybackStream.h"

#include <QTest>

using namespace exportrun;
using playbackwindow::recording;

namespace {

constexpr int kRecordingSeconds = 20;
// Files of this size hold a few seconds of 1280x960 pictures, so the
// export goes on over continuation files.
constexpr uint32_t kFileBytes = 24 * 1024 * 1024;
constexpr double kToleranceSeconds = 0.2;

}  // namespace

class TestExportRunSound : public QObject {
    Q_OBJECT
private slots:
    void turboExportAtFullSizeKeepsItsSound();
};

void TestExportRunSound::turboExportAtFullSizeKeepsItsSound()
{
    ExportRunFixture x;
    recsim::StreamInfo large;
    large.id = 0;
    large.resolution = 4;  // 1280x960
    x.sim.setStreams(0, {large});
    x.sim.addRecording(recording(0, "2024-05-01 10:00:00", "2024-05-01 10:00:19"));
    QVERIFY(x.sim.prepareMedia());
    x.sim.setPlaybackTurbo(true);
    QVERIFY(x.enter());
    CAviFile::setSizeCapForTesting(kFileBytes);
    const QString path = x.target("turbo.avi");

    QCOMPARE(x.startExport(path), 0);
    QVERIFY(x.exportPlaybackDone(240000));
    const QHttpPlaybackStream* stream = x.window()->playbackStream();
    QCOMPARE(stream->framesDropped.load(), 0);
    x.finishExport();

    const QStringList files = exportFiles(path);
    QVERIFY2(files.size() >= 2, qPrintable(files.join(' ')));
    double pictures = 0;
    QStringList lengths;
    bool allMatch = true;
    for (const QString& file : files) {
        const QJsonObject video = streamOf(Tools::ffprobe(file), "video");
        QCOMPARE(video.value("width").toInt(), 1280);
        QCOMPARE(video.value("height").toInt(), 960);
        const double picture = durationOf(video);
        const double sound = decodedSoundSeconds(file, 16000);
        lengths
            << QStringLiteral("%1: pictures %2 s, sound %3 s").arg(QFileInfo(file).fileName()).arg(picture).arg(sound);
        allMatch = allMatch && qAbs(picture - sound) <= kToleranceSeconds;
        pictures += picture;
    }
    QVERIFY2(allMatch, qPrintable(lengths.join("; ")));
    QVERIFY2(pictures >= kRecordingSeconds - 1, qPrintable(lengths.join("; ")));
    QCOMPARE(x.f.live.page.log->count("The audio decoder queue is full"), 0);
}

QTEST_MAIN(TestExportRunSound)
#include "test_export_run_sound.moc"
