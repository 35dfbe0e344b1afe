// The pictures and sound an export's session sends again after it went back
// to the last picture in the file: the file leaves out what it holds, and
// keeps everything once the skip is over, whatever the recorder's clock
// does afterwards. Whether a picture or block was written is read from the
// writer itself (the last picture it holds, the length of its sound).

#include "media/avi/AviResult.h"
#include "media/avi/CAviFile.h"
#include "tests/avi/AviTestSupport.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

constexpr long long Base = 1357095845000LL;  // 2013-01-02 03:04:05 UTC
constexpr int Fps = 30;
// Small grey pictures, and sound in blocks of 64 ms at 16 kHz.
constexpr int Width = 64, Height = 48;
constexpr int SampleRate = 16000, BlockMs = 64;

struct RepeatFile {
    RepeatFile()
    {
        writer = std::make_unique<CAviFile>(nullptr, nullptr, true, 0, 0, Fps, 0, 0, false);
        opened = writer->openFile(QFile::encodeName(dir.filePath("repeat.avi")).constData()) == AviResult::Ok;
    }
    ~RepeatFile() { writer->Stop(); }
    // Whether the picture stamped at ms after Base went into the file (it
    // moves the place the export reached).
    bool picture(long long ms)
    {
        QByteArray pic = TestPictures::i420(Width, Height, 100, 128, 128);
        MediaFrameData f = TestPictures::frame(MediaOutputFormat::I420, Width, Height, pic, Base + ms);
        const long long before = writer->GetVideoLengthMS();
        return writer->AddVideoFrame(&f, nullptr, "Lobby") == AviResult::Ok && writer->GetVideoLengthMS() > before;
    }
    // Whether the sound block stamped at ms after Base went into the file.
    bool sound(long long ms)
    {
        const QByteArray samples(SampleRate * BlockMs / 1000 * 2, char(0x10));
        const long long before = writer->GetAudioLengthMS();
        return writer->AddAudioFrame(samples.constData(), int(samples.size()), Base + ms, 1, SampleRate, 16)
            == AviResult::Ok
            && writer->GetAudioLengthMS() > before;
    }
    // Pictures and sound from fromMs up to toMs: how many of each were left out.
    QPair<int, int> play(long long fromMs, long long toMs)
    {
        int picturesLeftOut = 0;
        int soundLeftOut = 0;
        long long nextSound = fromMs;
        for (long long n = 0; fromMs + n * 1000 / Fps < toMs; ++n) {
            const long long at = fromMs + n * 1000 / Fps;
            picturesLeftOut += picture(at) ? 0 : 1;
            for (; nextSound <= at; nextSound += BlockMs)
                soundLeftOut += sound(nextSound) ? 0 : 1;
        }
        return {picturesLeftOut, soundLeftOut};
    }
    QTemporaryDir dir;
    std::unique_ptr<CAviFile> writer;
    bool opened = false;
};

}  // namespace

class TestAviRepeatSkip : public QObject {
    Q_OBJECT
private slots:
    void repeatsAreLeftOutOnce_data();
    void repeatsAreLeftOutOnce();
    void clockStepBackAmongTheRepeatsIsWritten_data();
    void clockStepBackAmongTheRepeatsIsWritten();
    void seekBackThatLandsAfterTheLastPictureKeepsAStepOfTheClock_data();
    void seekBackThatLandsAfterTheLastPictureKeepsAStepOfTheClock();
};

void TestAviRepeatSkip::repeatsAreLeftOutOnce_data()
{
    QTest::addColumn<long long>("playedToMs");
    QTest::addColumn<long long>("keyFrameMs");
    QTest::newRow("key frame in the last picture's second") << 2500LL << 2000LL;
    // A camera that sends a key frame every 10 s.
    QTest::newRow("key frame 10 s back") << 12500LL << 2000LL;
}

// The session goes back to the last picture's second and the recorder
// starts again from the key frame at or before it: the pictures and sound
// from there up to the last picture are left out, however far back the key
// frame lies, then everything is written again.
void TestAviRepeatSkip::repeatsAreLeftOutOnce()
{
    QFETCH(long long, playedToMs);
    QFETCH(long long, keyFrameMs);
    RepeatFile f;
    QVERIFY(f.opened);
    QCOMPARE(f.play(0, playedToMs), qMakePair(0, 0));
    const long long last = f.writer->lastWrittenPictureStamp();
    QCOMPARE(f.writer->goBackToLastPicture(0), last);
    const QPair<int, int> again = f.play(keyFrameMs, playedToMs);
    QCOMPARE(again.first, int((playedToMs - keyFrameMs) * Fps / 1000));
    const int blocks = int((playedToMs - keyFrameMs) / BlockMs);
    QVERIFY2(again.second >= blocks - 1 && again.second <= blocks + 1, qPrintable(QString::number(again.second)));
    QCOMPARE(f.play(playedToMs, playedToMs + 1000), qMakePair(0, 0));
}

void TestAviRepeatSkip::clockStepBackAmongTheRepeatsIsWritten_data()
{
    QTest::addColumn<long long>("stepBackMs");
    // Pictures less than the gap limit (5 s) behind the file are left out
    // until they are in step with it: only the sound shows the step.
    QTest::newRow("2 s back") << 2000LL;
    QTest::newRow("8 s back") << 8000LL;
}

// The recorder's clock steps back while the repeats come, to stamps well
// within a key frame's reach of the last picture: the repeats before the
// step are left out, and the sound (and the pictures, once outside the gap
// limit) from the step on is written, though its stamps lie among those the
// file holds.
void TestAviRepeatSkip::clockStepBackAmongTheRepeatsIsWritten()
{
    QFETCH(long long, stepBackMs);
    RepeatFile f;
    QVERIFY(f.opened);
    QCOMPARE(f.play(0, 20000), qMakePair(0, 0));
    f.writer->goBackToLastPicture(0);
    QCOMPARE(f.play(19000, 19500).first, 15);
    const QPair<int, int> stepped = f.play(19500 - stepBackMs, 21000 - stepBackMs);
    QCOMPARE(stepped.second, 0);
    if (stepBackMs > 5000)
        QCOMPARE(stepped.first, 0);
}

void TestAviRepeatSkip::seekBackThatLandsAfterTheLastPictureKeepsAStepOfTheClock_data()
{
    QTest::addColumn<long long>("stepBackMs");
    QTest::newRow("two seconds back") << 2000LL;
    QTest::newRow("ten seconds back") << 10000LL;
    QTest::newRow("a minute back") << 60000LL;
}

// The seek back lands after the last picture: no repeat comes. A later
// step back of the recorder's clock brings stamps the file has passed, and
// its pictures and sound are written all the same.
void TestAviRepeatSkip::seekBackThatLandsAfterTheLastPictureKeepsAStepOfTheClock()
{
    QFETCH(long long, stepBackMs);
    RepeatFile f;
    QVERIFY(f.opened);
    QCOMPARE(f.play(stepBackMs, stepBackMs + 2500), qMakePair(0, 0));
    f.writer->goBackToLastPicture(0);
    QCOMPARE(f.play(stepBackMs + 3000, stepBackMs + 4000), qMakePair(0, 0));
    // The clock steps back.
    QCOMPARE(f.play(0, 3000), qMakePair(0, 0));
}

QTEST_MAIN(TestAviRepeatSkip)
#include "test_avi_repeat_skip.moc"
