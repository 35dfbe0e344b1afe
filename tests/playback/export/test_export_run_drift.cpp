// Ten-minute exports from the real dialog of a camera whose pictures are
// stamped 1 % faster or slower than its 30 a second, played as fast as the
// simulator can (turbo). The file is written at 30 pictures a second: a
// picture is repeated where the stamps run ahead of the file and left out
// where the file runs ahead of them, so the sound (in step with the
// stamps) and the pictures end together.
#include "ExportDialogRun.h"
#include "ExportRunFixture.h"

using namespace exportrun;
using playbackwindow::recording;

namespace {

// Where the last picture in the file ends (s), empty video frames aside.
double lastPictureEnd(const QString& path)
{
    const ToolRun packets = Tools::run(
        "ffprobe", {"-v", "error", "-select_streams", "v", "-show_entries", "packet=pts,size", "-of", "csv=p=0", path},
        120000);
    qint64 last = -1;
    for (const QByteArray& line : packets.out.split('\n')) {
        const QList<QByteArray> parts = line.split(',');
        if (parts.size() == 2 && parts[1].toInt() > 0)
            last = qMax(last, parts[0].toLongLong());
    }
    return double(last + 1) / kSimFps;
}

// Where the recorded sound in the file ends (s), silence made up after it
// aside: its last sample that is not silent (16-bit mono at 16 kHz).
double recordedSoundEnd(const QString& path)
{
    const ToolRun run = Tools::run(QStringLiteral("ffmpeg"),
                                   {"-v", "error", "-i", path, "-map", "0:a", "-f", "s16le", "-ac", "1", "-"}, 120000);
    const auto* samples = reinterpret_cast<const qint16*>(run.out.constData());
    qsizetype n = run.out.size() / 2;
    while (n > 0 && qAbs(samples[n - 1]) < 64)
        --n;
    return double(n) / 16000;
}

}  // namespace

class TestExportRunDrift : public QObject {
    Q_OBJECT
private slots:
    void tenMinutesOffTheRateEndInStep_data();
    void tenMinutesOffTheRateEndInStep();
};

void TestExportRunDrift::tenMinutesOffTheRateEndInStep_data()
{
    QTest::addColumn<int>("ratePercent");
    QTest::newRow("stamped 1 % fast") << 1;
    QTest::newRow("stamped 1 % slow") << -1;
}

void TestExportRunDrift::tenMinutesOffTheRateEndInStep()
{
    QFETCH(int, ratePercent);
    ExportRunFixture x;
    x.sim.addRecording(recording(0, "2024-05-01 10:00:00", "2024-05-01 10:09:59"));
    recsim::StreamFault offRate;
    offRate.pictureRatePercent = ratePercent;
    x.sim.setStreamFault(0, offRate);
    x.sim.setPlaybackTurbo(true);
    QVERIFY(x.sim.prepareMedia());
    QVERIFY(x.enter());
    const QString path = x.target("drift.avi");
    const DialogExport run(path);
    startFromTheDialog(x, path, QTime(10, 10));
    if (QTest::currentTestFailed())
        return;
    QTRY_VERIFY_WITH_TIMEOUT(x.dialog()->progressBox()->isHidden(), 1200000);
    QCOMPARE(exportFiles(path), QStringList{path});
    const double pictures = lastPictureEnd(path);
    const double sound = recordedSoundEnd(path);
    QVERIFY2(sound > 590 && sound < 610, qPrintable(QString::number(sound)));
    QVERIFY2(qAbs(pictures - sound) < 0.2,
             qPrintable(QStringLiteral("video %1 s, sound %2 s").arg(pictures).arg(sound)));
}

QTEST_MAIN(TestExportRunDrift)
#include "test_export_run_drift.moc"
