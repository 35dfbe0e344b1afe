// Frame-rate reduction: the first steps and later steps of both codec
// classes, stepping back up, and the gate's drop patterns in a stream.

#include "media/decode/CodecPluginInterface.h"
#include "media/decode/QCodecPool.h"
#include "media/frame/FrameRateGate.h"
#include "tests/media/MediaFakes.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestAppTree.h"

#include <QTest>

using namespace MediaTestFrames;

namespace {

// Joins the gate's level, pass and skip into one string, so a failed QCOMPARE shows the three
// together: "1/3/1" is level 1, pass 3, skip 1.
QString state(const FrameRateGate& gate)
{
    return QString("%1/%2/%3").arg(gate.level()).arg(gate.pass()).arg(gate.skip());
}

}

class TestFrameRate : public QObject {
    Q_OBJECT
private slots:
    void firstStep_data();
    void firstStep();
    void stepSequences_data();
    void stepSequences();
    void independentPicturePatterns_data();
    void independentPicturePatterns();
    void dependentFramesDropWholeGroups();
};

void TestFrameRate::firstStep_data()
{
    QTest::addColumn<int>("fps");
    QTest::addColumn<bool>("independent");
    QTest::addColumn<int>("pass");
    QTest::addColumn<int>("skip");
    // The two codec classes get different values from the same rate: 30 fps gives 2/1 for
    // independent pictures and 6/1 for dependent frames. The values also jump between neighbouring
    // rates, such as 19 and 20.
    const struct {
        int fps;
        bool independent;
        int pass;
        int skip;
    } rows[] = {
        {0, true, 1, 2},   {2, true, 1, 2},   {3, true, 1, 2},   {8, true, 3, 1},   {9, true, 3, 1},
        {10, true, 1, 1},  {19, true, 3, 1},  {20, true, 2, 1},  {29, true, 3, 1},  {30, true, 2, 1},
        {60, true, 6, 1},  {1, false, 1, 2},  {5, false, 4, 1},  {9, false, 8, 1},  {10, false, 4, 1},
        {19, false, 8, 1}, {20, false, 5, 1}, {25, false, 7, 1}, {29, false, 8, 1}, {30, false, 6, 1},
    };
    for (const auto& row : rows)
        QTest::addRow("%s %d fps", row.independent ? "independent" : "dependent", row.fps)
            << row.fps << row.independent << row.pass << row.skip;
}

void TestFrameRate::firstStep()
{
    QFETCH(int, fps);
    QFETCH(bool, independent);
    QFETCH(int, pass);
    QFETCH(int, skip);
    FrameRateGate gate;
    QCOMPARE(gate.decrease(fps, independent), !independent);  // dependent frames wait for a key frame
    QCOMPARE(state(gate), QString("1/%1/%2").arg(pass).arg(skip));
}

void TestFrameRate::stepSequences_data()
{
    QTest::addColumn<bool>("independent");
    QTest::addColumn<QString>("steps");  // d<fps> or i, one after the other
    QTest::addColumn<QStringList>("states");
    // Stepping down first lowers pass to 1 and then raises skip: 3/1, 1/1, 1/3. Each i goes back
    // one state, and from level 1 it ends at 0/0/0.
    QTest::newRow("independent 8 fps down and up")
        << true << "d8 d8 d8 i i i d8" << QStringList{"1/3/1", "2/1/1", "3/1/3", "2/1/1", "1/3/1", "0/0/0", "1/3/1"};
    QTest::newRow("independent pass 2") << true << "d20 d20 i" << QStringList{"1/2/1", "2/1/2", "1/2/1"};
    QTest::newRow("independent skip grows by 2")
        << true << "d3 d3 d3 i i" << QStringList{"1/1/2", "2/1/4", "3/1/6", "2/1/4", "1/1/2"};
    // Dependent frames lose one from pass per step, 4, 3, 2, 1, and only then does skip rise to 2
    // and 3. Six steps down and four up end at level 2.
    QTest::newRow("dependent 5 fps") << false << "d5 d5 d5 d5 d5 d5 i i i i"
                                     << QStringList{"1/4/1", "2/3/1", "3/2/1", "4/1/1", "5/1/2",
                                                    "6/1/3", "5/1/2", "4/1/1", "3/2/1", "2/3/1"};
    // Back at level 0, the next step is worked out from its own rate: d1 gives 1/1/2, with nothing
    // left of the pass 7 from d25.
    QTest::newRow("dependent back to 0") << false << "d25 i d1" << QStringList{"1/7/1", "0/0/0", "1/1/2"};
}

void TestFrameRate::stepSequences()
{
    QFETCH(bool, independent);
    QFETCH(QString, steps);
    QFETCH(QStringList, states);
    FrameRateGate gate;
    QStringList seen;
    for (const QString& step : steps.split(' ')) {
        if (step.startsWith('d'))
            gate.decrease(step.mid(1).toInt(), independent);
        else
            gate.increase(independent);
        seen << state(gate);
    }
    QCOMPARE(seen, states);
}

void TestFrameRate::independentPicturePatterns_data()
{
    QTest::addColumn<QList<int>>("decreases");
    QTest::addColumn<QString>("pattern");  // P passed, D dropped
    // Skip 1 drops one picture here, but in the rows below skip 2 (state 1/1/2) drops three and
    // skip 3 (state 3/1/3) drops four, so the cycles are four, four and five pictures long.
    QTest::newRow("8 fps: three pass, one dropped") << QList<int>{8} << "PPPDPPPDPPPD";
    QTest::newRow("3 fps: one of every four") << QList<int>{3} << "PDDDPDDDPDDD";
    QTest::newRow("8 fps, third step: one passes, four dropped") << QList<int>{8, 8, 8} << "PDDDDPDDDDPD";
    QTest::newRow("gate off") << QList<int>{} << "PPPPPPPPPPPP";
}

void TestFrameRate::independentPicturePatterns()
{
    QFETCH(QList<int>, decreases);
    QFETCH(QString, pattern);
    FakeDecoderScript::instance().reset();
    // The braces matter: with QString() in their place the line would declare a function, not a
    // pool.
    QCodecPool pool(QString{});
    pool.addVideoDecoder(FakeDecoderScript::entries());
    FakeTile tile;
    TestStream stream(nullptr, &pool);
    stream.setVideoWin(&tile);
    stream.setEnable(true);
    for (int fps : decreases)
        stream.decreaseFPS(fps);  // no decoder yet: counts as independent pictures
    QString seen;
    for (int i = 0; i < pattern.size(); ++i)
        seen += queue(stream, video(CodecId::ZIKL, i, true)) == 0 ? 'P' : 'D';
    QCOMPARE(seen, pattern);
    QCOMPARE(stream.framesDropped.load(), int(pattern.count('D')));
    // resetCount puts the gate back to level 0, so the next picture passes wherever in its cycle
    // the pattern had stopped.
    stream.resetCount();
    QCOMPARE(stream.fpsLevel(), 0);
    QCOMPARE(queue(stream, video(CodecId::ZIKL, 99, true)), 0);
}

void TestFrameRate::dependentFramesDropWholeGroups()
{
    TestAppTree tree;
    LogCapture log(tree);
    FakeDecoderScript::instance().reset();
    QCodecPool pool(QString{});
    pool.addVideoDecoder(FakeDecoderScript::entries());
    FakeTile tile;
    TestStream stream(nullptr, &pool);
    stream.setChannelId(5);
    stream.setVideoWin(&tile);
    stream.setEnable(true);
    QCOMPARE(queue(stream, video(CodecId::Z264, 0, true)), 0);
    // The step below has to wait for the decoder, because without one decreaseFPS counts the
    // stream as independent pictures and the wrong codec class would be tested.
    QTRY_COMPARE_WITH_TIMEOUT(FakeDecoderScript::instance().created().size(), 1, 5000);
    // The step reads the codec class of the stream's decoder.
    stream.decreaseFPS(25);
    QCOMPARE(log.count("try to decrease fps (1, 7, 1, 25, 262144) for channel 5\n"), 1);
    QCOMPARE(state(stream.frameRateGate()), QString("1/7/1"));
    // Dependent frames can't be decoded without the ones they refer to, so after a step nothing
    // may pass before a key frame starts a new group.
    QVERIFY(stream.isWaitingForKeyFrame());
    QCOMPARE(queue(stream, video(CodecId::Z264, 1, false)), -1);  // waits for the next key frame
    QString seen;
    // Nine groups of three frames, the first of each a key frame. With pass 7 and skip 1 that
    // covers a full cycle of eight groups and the start of the next.
    for (int group = 0; group < 9; ++group) {
        for (int i = 0; i < 3; ++i)
            seen += queue(stream, video(CodecId::Z264, 10 + group * 3 + i, i == 0)) == 0 ? 'P' : 'D';
        seen += ' ';
    }
    // Seven groups pass, one whole group is dropped, then the next passes.
    QCOMPARE(seen, QString("PPP PPP PPP PPP PPP PPP PPP DDD PPP "));
    // One step up from level 1 turns the gate off, hence the three zeros in the log line.
    stream.increaseFPS(25);
    QCOMPARE(log.count("try to increase fps (0, 0, 0, 25, 262144) for channel 5\n"), 1);
}

// The guiless main creates a QCoreApplication, so the test needs no display. The moc file is
// included below because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestFrameRate)
#include "test_frame_rate.moc"
