// The simulator's MPEG-4 and H.264 clips with B-frames (media option
// bFrames): frames go out in decoding order, each stamped with its own
// picture's time, key frames where the groups start; decoded with
// libavcodec, the frame codes come out in display order.

#include "ClipCache.h"
#include "FrameBuilder.h"
#include "FrameCode.h"
#include "LiveStreamProducer.h"
#include "MediaDecoding.h"
#include "MediaEncoder.h"
#include "WireFrames.h"

#include <QtTest>
#include <algorithm>

using namespace recsim;

// Checks B-frames in two steps: which clips the option reaches, then the order, stamps and
// contents of the frames made from such a clip. No simulator is started; clips are encoded and
// framed directly.
class TestSimBFrames : public QObject {
    Q_OBJECT

private slots:
    void clipKeyTakesTheOption()
    {
        MediaOptions options;
        options.bFrames = 2;
        StreamInfo stream;
        stream.fcc = "Z264";
        QCOMPARE(LiveStreamProducer::clipKey(stream, 1, options).bFrames, 2);
        stream.fcc = "ZMP4";
        QCOMPARE(LiveStreamProducer::clipKey(stream, 1, options).bFrames, 2);
        stream.fcc = "ZIKL";  // pictures that stand alone
        QCOMPARE(LiveStreamProducer::clipKey(stream, 1, options).bFrames, 0);
        // More than three B-frames are cut down to three.
        options.bFrames = 9;
        stream.fcc = "Z264";
        QCOMPARE(LiveStreamProducer::clipKey(stream, 1, options).bFrames, 3);
    }

    void framesInDecodingOrderUnderTheirOwnStamps_data()
    {
        QTest::addColumn<QByteArray>("codec");
        QTest::addColumn<QString>("decoder");
        QTest::addColumn<int>("bFrames");
        QTest::newRow("H.264, 2 B-frames") << QByteArray("h264") << "h264" << 2;
        QTest::newRow("H.264, 3 B-frames") << QByteArray("h264") << "h264" << 3;
        QTest::newRow("MPEG-4, 2 B-frames") << QByteArray("mpeg4") << "mpeg4" << 2;
        // Without B-frames decoding order is display order, so this row expects no stamp to go
        // back.
        QTest::newRow("H.264 without") << QByteArray("h264") << "h264" << 0;
    }

    void framesInDecodingOrderUnderTheirOwnStamps()
    {
        QFETCH(QByteArray, codec);
        QFETCH(QString, decoder);
        QFETCH(int, bFrames);
        const int fps = 25;
        const int gop = 25;
        // Two groups of 25 pictures, painted with channel 2.
        const VideoClip clip = encodeVideoClip(codec, 2, 176, 144, fps, 50, gop, bFrames);
        QCOMPARE(clip.frames.size(), 50);
        VideoFrameLayout layout;
        layout.tag = codec == "h264" ? "Z264" : "ZMP4";
        const qint64 start = 1700000000000LL;
        QByteArray wire;
        // The time passed in is that of place i in sending order, 40 ms apart; the stamp that
        // comes out belongs to the picture the frame holds, which with B-frames can be another
        // one.
        for (int i = 0; i < clip.frames.size(); ++i)
            wire += buildVideoFrame(layout, clip, i, start + qint64(i) * 1000 / fps);
        bool bad = false;
        const QList<WireFrame> frames = takeFrames(&wire, &bad);
        QVERIFY(!bad);
        QCOMPARE(frames.size(), 50);

        VideoDecoder dec(decoder);
        QVERIFY(dec.isOpen());
        QList<DecodedPicture> pictures;
        QList<qint64> stamps;
        bool reordered = false;
        for (int i = 0; i < frames.size(); ++i) {
            const WireFrame& f = frames.at(i);
            // Key frames open the groups, in their own place.
            QCOMPARE(bool(f.key), i % gop == 0);
            // Frames 0 and 25 are stamped 0 and 1000 ms after the start, so no picture is moved
            // across the start of a group.
            if (i % gop == 0)
                QCOMPARE(f.timeStamp, start + qint64(i) * 1000 / fps);
            // One stamp earlier than the one before it is enough to show reordering.
            reordered = reordered || (i > 0 && f.timeStamp < stamps.last());
            stamps << f.timeStamp;
            pictures += dec.decode(f.payload);
        }
        // The decoder holds pictures back to put them in display order, so the last ones come only
        // with the flush.
        pictures += dec.flush();
        QCOMPARE(reordered, bFrames > 0);
        // Every picture, in display order; the n-th picture's time is the
        // n-th stamp.
        QCOMPARE(pictures.size(), 50);
        // Sorting turns the stamps from sending order into display order, the order in which the
        // decoder gives its pictures. Any doubled, missing or shifted stamp then shows as a wrong
        // time at some n.
        std::sort(stamps.begin(), stamps.end());
        for (int n = 0; n < pictures.size(); ++n) {
            FrameCode code;
            const DecodedPicture& p = pictures.at(n);
            QVERIFY(
                readFrameCode(reinterpret_cast<const quint8*>(p.luma.constData()), p.width, p.width, p.height, &code));
            QCOMPARE(code.channel, 2);
            QCOMPARE(code.frame, n);
            QCOMPARE(stamps.at(n), start + qint64(n) * 1000 / fps);
        }
    }
};

QTEST_GUILESS_MAIN(TestSimBFrames)
#include "test_sim_bframes.moc"
