// Stream order and stream choice of a channel record.
#include "recorder/KeloChannelStatus.h"

#include <QTest>
#include <algorithm>

namespace {
// "id:tag:resolutionIndex,..." in list order.
std::vector<StreamInfo> streams(const QString& text)
{
    std::vector<StreamInfo> list;
    // Every item must carry all three fields, since parts[1] and parts[2] are read unchecked. An
    // empty text gives an empty list, because SkipEmptyParts drops its only item.
    for (const QString& item : text.split(',', Qt::SkipEmptyParts)) {
        const QStringList parts = item.split(':');
        StreamInfo info;
        info.nStreamId = parts[0].toInt();
        info.strFcc = parts[1].toStdString();
        info.nResolution = parts[2].toInt();
        list.push_back(info);
    }
    return list;
}
// The ids run one ahead of the resolution indexes, so an expected id of 3 means index 2.
const char* const kFour = "1:ZIKL:0,2:ZIKL:1,3:ZIKL:2,4:ZIKL:3";
}

class TestStreamChoice : public QObject {
    Q_OBJECT

private slots:
    // Each row gives a stream list, a tile size, the kind and the id that must be chosen; 0 stands
    // for no stream.
    void choice_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("expected");
        QTest::newRow("empty list") << "" << 640 << 480 << 0 << 0;
        QTest::newRow("single stream, any size") << "7:Z264:0" << 1920 << 1080 << 2 << 7;
        QTest::newRow("single stream, kind 0") << "7:Z264:3" << 100 << 100 << 0 << 7;
        QTest::newRow("kind 1 takes the largest") << "1:ZIKL:1,2:ZIKL:3" << 100 << 100 << 1 << 2;
        QTest::newRow("kind 2, 640x360") << kFour << 640 << 360 << 2 << 3;
        QTest::newRow("kind 2, 352x288") << kFour << 352 << 288 << 2 << 2;
        // Index 1 is the floor here: 100x100 still gets id 2 and not id 1 with index 0.
        QTest::newRow("kind 2, small tile") << kFour << 100 << 100 << 2 << 2;
        QTest::newRow("kind 2, nothing large enough") << "1:ZIKL:0,2:ZIKL:1,3:ZIKL:2" << 1920 << 1080 << 2 << 3;
        // The size 640x360 asks for index 2, as two more rows up the list of kind 2 shows with
        // kFour. Here that stream has id -1, which reads as "not found", so the largest stream, id
        // 5, is taken.
        QTest::newRow("kind 2, found id -1 counts as none") << "1:ZIKL:0,-1:ZIKL:2,5:Z264:3" << 640 << 360 << 2 << 5;
        QTest::newRow("kind 0, rule b over a larger stream") << "2:ZIKL:2,1:ZMP4:3" << 1920 << 1080 << 0 << 2;
        // The tag is written zIKL, so this row also needs tags to match whatever their case.
        QTest::newRow("kind 0, rule a") << "2:ZIKL:2,1:zIKL:3" << 1920 << 1080 << 0 << 1;
        QTest::newRow("kind 0, 500x500 skips rule a") << "2:ZIKL:2,1:ZIKL:3" << 500 << 500 << 0 << 2;
        QTest::newRow("kind 0, rule c") << "2:Z264:1,3:Z264:2,4:Z264:3" << 640 << 480 << 0 << 3;
        QTest::newRow("kind 0, rule d") << "2:Z264:1,3:Z264:2" << 1920 << 1080 << 0 << 3;
        QTest::newRow("kind 0, small tile") << "1:Z264:0,2:Z264:1,3:Z264:2" << 320 << 240 << 0 << 2;
        QTest::newRow("kind 0, rule b id -1 falls to c") << "-1:ZIKL:2,4:Z264:3" << 640 << 480 << 0 << 4;
    }
    void choice()
    {
        QFETCH(QString, list);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, kind);
        QFETCH(int, expected);
        KeloChannelStatus record;
        record.m_vStreams = streams(list);
        QCOMPARE(record.EvaluateAutoStream(width, height, kind), expected);
        StreamInfo before;
        record.getNowStreamSelect(&before);
        QCOMPARE(before.nStreamId, 0);  // the automatic rule alone changes nothing
        // Unlike EvaluateAutoStream, this call also stores its choice in the record, which is then
        // read back.
        QCOMPARE(record.EvaluateStream(width, height, kind, 0), expected);
        if (!record.m_vStreams.empty()) {
            StreamInfo chosen;
            record.getNowStreamSelect(&chosen);
            QCOMPARE(chosen.nStreamId, expected);
        }
    }

    // setNowStreamSelect takes a position in the list, not a stream id. With two streams, 0 and 1
    // are accepted while 2 and -1 are refused; an empty list refuses even 0.
    void userPick()
    {
        KeloChannelStatus record;
        QVERIFY(!record.setNowStreamSelect(0));
        record.m_vStreams = streams("1:ZIKL:1,2:Z264:3");
        QVERIFY(!record.setNowStreamSelect(2));
        QVERIFY(!record.setNowStreamSelect(-1));
        QVERIFY(record.setNowStreamSelect(1));
        QCOMPARE(record.EvaluateStream(100, 100, 0, 1), 2);
        // The recorder stops offering it: -1 and the choice stays.
        record.m_vStreams = streams("1:ZIKL:1,3:Z264:3");
        // Position 1 again holds a Z264 stream of index 3, but its id is 3. The pick is tied to id
        // 2, so this lookalike does not replace it.
        QCOMPARE(record.EvaluateStream(100, 100, 0, 1), -1);
        StreamInfo chosen;
        record.getNowStreamSelect(&chosen);
        QCOMPARE(chosen.nStreamId, 2);
        QCOMPARE(chosen.strFcc, std::string("Z264"));
        QCOMPARE(chosen.nResolution, 3);
    }

    void repeatedIdsKeepTheLast()
    {
        KeloChannelStatus record;
        record.m_vStreams = streams("5:ZIKL:1,5:Z264:2");
        QCOMPARE(record.EvaluateStream(100, 100, 1, 0), 5);
        StreamInfo chosen;
        record.getNowStreamSelect(&chosen);
        // Both entries have id 5, so the returned id cannot tell them apart; only the tag shows
        // that the second one was stored.
        QCOMPARE(chosen.strFcc, std::string("Z264"));
    }

    void order()
    {
        std::vector<StreamInfo> list =
            streams("1:Z264:2,2:ZIKL:2,3:MPG4:2,4:H264:2,5:AVM4:2,6:ZXPG:2,7:zM6K:2,8:ZIKL:0");
        // The resolution index decides first, so id 8 with index 0 leads; within index 2 the tag
        // group decides. Z264 and H264 are equivalent, and only a stable sort guarantees that id 1
        // stays before id 4.
        std::stable_sort(list.begin(), list.end(), StreamResLesserThan());
        QList<int> ids;
        for (const StreamInfo& s : list)
            ids << s.nStreamId;
        QCOMPARE(ids, (QList<int>{8, 2, 7, 6, 5, 3, 1, 4}));

        // A strict weak order: nothing goes before itself, equal groups are equivalent.
        StreamResLesserThan less;
        for (const char* tag : {"ZIKL", "MPG4", "H264", "Z264"}) {
            StreamInfo a{1, tag, 2};
            QVERIFY(!less(a, a));
        }
        StreamInfo mpg{1, "MPG4", 2}, zmp{2, "ZMP4", 2}, h264{3, "H264", 2}, z264{4, "z264", 2};
        QVERIFY(!less(mpg, zmp) && !less(zmp, mpg));
        QVERIFY(!less(h264, z264) && !less(z264, h264));
        QVERIFY(less(mpg, h264) && !less(h264, mpg));

        KeloChannelStatus record;
        record.m_vStreams = streams("1:Z264:2,2:ZIKL:2");
        record.xSort();
        QCOMPARE(record.m_vStreams.front().strFcc, std::string("ZIKL"));
    }

    // The second host wins over the first once it is set, though the first stays filled. Port 80
    // is left out of the address, while 8080 is written.
    void cameraUrl()
    {
        KeloChannelStatus record;
        QCOMPARE(record.GetCameraUrl(), std::string());
        record.m_strHost1 = "10.0.0.5";
        record.m_nPort1 = 80;
        QCOMPARE(record.GetCameraUrl(), std::string("http://10.0.0.5/"));
        record.m_strHost2 = "cam.local";
        record.m_nPort2 = 8080;
        QCOMPARE(record.GetCameraUrl(), std::string("http://cam.local:8080/"));
    }
};

QTEST_GUILESS_MAIN(TestStreamChoice)
#include "test_stream_choice.moc"
