// The playback session's commands on its one command connection against
// the recorder simulator: a command given while another is still
// unanswered waits its turn instead of being dropped, and every command
// reaches the recorder in the order given.
#include "PlaybackFixture.h"
#include "tests/recorder/SimFixture.h"

#include <QtTest>

using namespace PlaybackFixture;

using simfixture::slowReply;

class TestPlaybackCommandOrder : public QObject {
    Q_OBJECT
private slots:

    // A step to the next file sent without waiting is still unanswered when
    // a pause is asked for with waiting: the pause goes after it, and the
    // pause's result is its own.
    void waitingCommandGoesAfterOneUnderWay()
    {
        PlaybackRig p;
        QVERIFY(p.openAndPlay());
        p.rig.sim.addFault(recsim::Endpoint::ZPlay, slowReply("next", 300));
        QCOMPARE(p.stream->doNextFile(false), 0);
        QCOMPARE(p.stream->doPause(true), 0);
        QCOMPARE(p.stream->nStatus.load(), int(QBasePlaybackStream::Paused));
        QCOMPARE(p.verbs().mid(3), (QList<QByteArray>{"next", "pause"}));
    }

    // Several commands given without waiting while the first is unanswered
    // go out one after the other in the order given; the last, given with
    // waiting, returns once all of them are answered.
    void commandsGivenMeanwhileKeepTheirOrder()
    {
        PlaybackRig p;
        QVERIFY(p.openAndPlay());
        p.rig.sim.addFault(recsim::Endpoint::ZPlay, slowReply("pause", 300));
        QCOMPARE(p.stream->doPause(false), 0);
        const date_st when = dateOf(RangeStart.addSecs(30));
        QCOMPARE(p.stream->doSeek(&when, false), 0);
        QCOMPARE(p.stream->doNextFile(false), 0);
        // With one recording there is no next file: that answer fails, the
        // last command's own answer counts.
        QCOMPARE(p.stream->doLive(true), 0);
        QCOMPARE(p.verbs().mid(3), (QList<QByteArray>{"pause", "seek", "next", "live"}));
        QCOMPARE(p.stream->nStatus.load(), int(QBasePlaybackStream::Paused));
        QCOMPARE(p.stream->doPlay(true), 0);
        QCOMPARE(p.verbs().last(), QByteArray("play"));
    }
};

QTEST_MAIN(TestPlaybackCommandOrder)
#include "test_playback_command_order.moc"
