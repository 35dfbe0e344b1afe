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
    void repeatsAreLeftOutOnce();
    void seekBackThatLandsAfterTheLastPictureKeepsAStepOfTheClock_data();
    void seekBackThatLandsAfterTheLastPictureKeepsAStepOfTheClock();
};

// The session goes back to the last picture's second: the pictures and
// sound of that second up to the last picture are left out, then
// everything is written again.
void TestAviRepeatSkip::repeatsAreLeftOutOnce()
{
    RepeatFile f;
    QVERIFY(f.opened);
    QCOMPARE(f.play(0, 2500), qMakePair(0, 0));
    const long long last = f.writer->lastWrittenPictureStamp();
    QCOMPARE(f.writer->goBackToLastPicture(0), last);
    // From the key frame of the last picture's second: 2000 .. 2466 again.
    const QPair<int, int> again = f.play(2000, 2500);
    QCOMPARE(again.first, 15);
    QVERIFY2(again.second >= 6 && again.second <= 8, qPrintable(QString::number(again.second)));
    QCOMPARE(f.play(2500, 3500), qMakePair(0, 0));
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
