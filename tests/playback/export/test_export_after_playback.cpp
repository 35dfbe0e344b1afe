// An export begun while the same camera plays on the real playback window,
// against the simulator's recordings with B-frames: the decoder holds
// pictures of the playback back for reordering when the export starts, and
// none of them reaches the file, which starts with the range's first
// picture.
#include "ExportRunFixture.h"

#include "media/stream/QHttpPlaybackStream.h"

#include <QTest>

using namespace exportrun;
using playbackwindow::recording;

class TestExportAfterPlayback : public QObject {
    Q_OBJECT
private slots:
    void fileStartsWithTheRangesFirstPicture_data();
    void fileStartsWithTheRangesFirstPicture();
};

void TestExportAfterPlayback::fileStartsWithTheRangesFirstPicture_data()
{
    QTest::addColumn<QByteArray>("fcc");
    QTest::addColumn<int>("bFrames");
    QTest::newRow("H.264, 2 B-frames") << QByteArray("Z264") << 2;
    QTest::newRow("MPEG-4, 2 B-frames") << QByteArray("ZMP4") << 2;
}

// The camera's recording from 10:00 plays for a second and a half, from
// 10:00:00 as searched; then the export of 10:00 to 10:01 of that camera.
void TestExportAfterPlayback::fileStartsWithTheRangesFirstPicture()
{
    QFETCH(QByteArray, fcc);
    QFETCH(int, bFrames);
    ExportRunFixture x;
    recsim::StreamInfo info;
    info.resolution = 2;
    info.fcc = fcc;
    x.sim.setStreams(0, {info});
    recsim::MediaOptions media;
    media.bFrames = bFrames;
    x.sim.setMediaOptions(media);
    x.sim.addRecording(recording(0, "2024-05-01 10:00:00", "2024-05-01 10:00:04"));
    QVERIFY(x.enter());
    x.f.checkCamera(0);
    x.f.setRange("09:00", "12:00");
    QVERIFY(x.f.search());
    QVERIFY(x.f.isPlaying());
    QVERIFY(QTest::qWaitFor([&] { return x.window()->playbackStream()->framesDecoded >= 45; }, 20000));

    const QString path = x.target("after-playback.avi");
    QCOMPARE(x.startExport(path), 0);
    QVERIFY(x.exportPlaybackDone());
    x.finishExport();

    const QList<int> codes = exportedFrameCodes(path, kWidth, kHeight);
    QVERIFY2(codes.size() >= 4 * 30, qPrintable(QString::number(codes.size())));
    QList<int> firstSecond;
    for (int i = 0; i < 30; ++i)
        firstSecond << i;
    QVERIFY2(codes.mid(0, 30) == firstSecond,
             qPrintable(QStringLiteral("the file starts with %1").arg(QString::number(codes.first()))));
}

QTEST_MAIN(TestExportAfterPlayback)
#include "test_export_after_playback.moc"
