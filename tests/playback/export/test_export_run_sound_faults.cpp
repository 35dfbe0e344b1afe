// Exports from the real dialog of a recording whose sound stops for a while
// and comes back, and of one whose sound changes its sample rate half-way:
// every file, read back chunk by chunk, keeps its sound in step with its
// pictures where the sound comes back and at its end, and no sound is lost
// after the change.
#include "ExportDialogRun.h"
#include "ExportRunFixture.h"

#include <QTest>

#include <tuple>
#include <utility>

using namespace exportrun;
using playbackwindow::recording;

namespace {

constexpr int kFps = 30;
constexpr double kToleranceMs = 200;
// Silence longer than this before a sound chunk marks a gap in the sound.
constexpr double kGapMs = 1000;

double msOf(const SoundTimeline& t, const QByteArray& samples)
{
    return double(samples.size()) * 1000 / (double(t.rate) * t.channels * (t.bits / 8));
}

// One exported file: its sound at its start, after each gap and at its end
// against its pictures.
struct FileSound {
    SoundTimeline timeline;
    double recordedMs = 0;    // sound that is not silence
    double longestGapMs = 0;  // silence between two chunks of sound
    QStringList outOfStep;
};

FileSound readSound(const QString& path)
{
    FileSound f;
    RiffFile file;
    if (!file.load(path))
        return f;
    f.timeline = soundTimeline(file, kFps);
    double soundEnd = 0;
    double picturesBefore = 0;
    for (int i = 0; i < f.timeline.sound.size(); ++i) {
        const SoundPlace& p = f.timeline.sound.at(i);
        // A gap: silence before this sound, or pictures without any sound.
        const double silence = p.soundMs - soundEnd;
        const bool afterGap = i == 0 || silence > kGapMs || p.videoMs - picturesBefore > kGapMs;
        f.longestGapMs = qMax(f.longestGapMs, i == 0 ? 0 : silence);
        if (afterGap && qAbs(p.soundMs - p.videoMs) > kToleranceMs)
            f.outOfStep << QStringLiteral("sound after %1 ms of silence and %2 ms of pictures: %3")
                               .arg(silence)
                               .arg(p.videoMs - picturesBefore)
                               .arg(describePlace(p));
        picturesBefore = p.videoMs;
        soundEnd = p.soundMs + msOf(f.timeline, p.samples);
        f.recordedMs += msOf(f.timeline, p.samples);
    }
    const SoundPlace& end = f.timeline.end;
    if (qAbs(end.soundMs - end.videoMs) > kToleranceMs)
        f.outOfStep << QStringLiteral("end: %1").arg(describePlace(end));
    return f;
}

// The recording 10:00:00 to 10:00:29 with the sound fault, exported from
// the dialog to its end: the one file it wrote, whole and with its sound in
// step with its pictures after every gap and at its end.
FileSound exportWithSoundFault(ExportRunFixture& x, const recsim::StreamFault& fault, const char* name)
{
    const QString path = x.target(name);
    FileSound sound;
    [&] {
        x.sim.addRecording(recording(0, "2024-05-01 10:00:00", "2024-05-01 10:00:29"));
        x.sim.setStreamFault(0, fault);
        QVERIFY(x.sim.prepareMedia());
        QVERIFY(x.enter());
        const DialogExport run(path);
        startFromTheDialog(x, path);
        if (QTest::currentTestFailed())
            return;
        QTRY_VERIFY_WITH_TIMEOUT(x.dialog()->progressBox()->isHidden(), 120000);
        QVERIFY(!isExportFileOpen());
        QCOMPARE(exportFiles(path), QStringList{path});
        sound = readSound(path);
        const SoundPlace& end = sound.timeline.end;
        QVERIFY2(end.videoMs >= 29000, qPrintable(describePlace(end)));
        QVERIFY2(sound.outOfStep.isEmpty(), qPrintable(sound.outOfStep.join("; ")));
    }();
    return sound;
}

}  // namespace

class TestExportRunSoundFaults : public QObject {
    Q_OBJECT
private slots:
    void soundGapKeepsTheSoundInStep();
    void soundFormatChangeLosesNoSound();
};

// No sound from 8 s to 18 s of a 30 s recording.
void TestExportRunSoundFaults::soundGapKeepsTheSoundInStep()
{
    recsim::StreamFault noSound;
    std::tie(noSound.soundGapFromMs, noSound.soundGapToMs) = std::pair(8000, 18000);
    ExportRunFixture x;
    const FileSound f = exportWithSoundFault(x, noSound, "gap.avi");
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(f.longestGapMs > 9000 && f.longestGapMs < 11000, qPrintable(QString::number(f.longestGapMs)));
    QVERIFY2(f.recordedMs > f.timeline.end.videoMs - 11000, qPrintable(QString::number(f.recordedMs)));
}

// The sound goes from 16 kHz to 8 kHz 10 s into a 30 s recording.
void TestExportRunSoundFaults::soundFormatChangeLosesNoSound()
{
    recsim::StreamFault change;
    std::tie(change.soundRateChangeAtMs, change.soundRateThen) = std::pair(10000, 8000);
    ExportRunFixture x;
    const FileSound f = exportWithSoundFault(x, change, "change.avi");
    QVERIFY(x.f.live.page.log->count("create audio codec for channel0: 1, 8000") > 0);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(f.timeline.rate, 16000);
    // All of it is recorded sound: nothing after the change was dropped.
    QVERIFY2(f.recordedMs > f.timeline.end.videoMs - 1000,
             qPrintable(QStringLiteral("%1 ms of sound; %2").arg(f.recordedMs).arg(describePlace(f.timeline.end))));
}

QTEST_MAIN(TestExportRunSoundFaults)
#include "test_export_run_sound_faults.moc"
