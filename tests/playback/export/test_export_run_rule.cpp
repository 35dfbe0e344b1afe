// The one rule of an export's run: whole once its files hold the
// recordings into their last second within the range; otherwise the
// session goes back, or a new one goes on, from the files' last picture, at
// most three times to one place and 64 times in all, and past that the
// export fails there (or, whole, ends).

#include "playback/export/ExportRun.h"

#include <QTest>

namespace {

constexpr long long kMinute = 60000;
// 10:00 of a day, in ms.
constexpr long long T0 = 1714557600000LL;

using Step = ExportRun::Step;
using State = ExportRun::State;

ExportRun runOver(std::vector<ExportRun::Extent> recordings, long long rangeStart = T0,
                  long long rangeEnd = T0 + kMinute)
{
    ExportRun run;
    run.start(recordings, rangeStart, rangeEnd);
    return run;
}

}  // namespace

Q_DECLARE_METATYPE(std::vector<ExportRun::Extent>)

class TestExportRunRule : public QObject {
    Q_OBJECT
private slots:
    void lastSecondOfTheRecordingsInTheRange_data();
    void lastSecondOfTheRecordingsInTheRange();
    void lossAtTheSamePlaceInTheNewSessionGoesOnAgain();
    void boundsAtOnePlace();
    void boundInAll();
    void refusalsEndWholeOrFail();
};

void TestExportRunRule::lastSecondOfTheRecordingsInTheRange_data()
{
    QTest::addColumn<std::vector<ExportRun::Extent>>("recordings");
    QTest::addColumn<long long>("lastSecond");
    // 10:00:00 to 10:00:19 inclusive: the last second is 10:00:19.
    QTest::newRow("a recording that ends inside the range")
        << std::vector<ExportRun::Extent>{{T0, T0 + 19999}} << T0 + 19000;
    QTest::newRow("two recordings with a gap between them")
        << std::vector<ExportRun::Extent>{{T0, T0 + 9999}, {T0 + 30000, T0 + 44999}} << T0 + 44000;
    // The range ends at 10:01:00: its last second is 10:00:59.
    QTest::newRow("a recording that runs past the range")
        << std::vector<ExportRun::Extent>{{T0 - kMinute, T0 + 2 * kMinute}} << T0 + 59000;
    QTest::newRow("a recording after the range") << std::vector<ExportRun::Extent>{{T0 + kMinute, T0 + 2 * kMinute}}
                                                 << -1LL;
    QTest::newRow("none") << std::vector<ExportRun::Extent>{} << -1LL;
}

// The last second is the one the recordings have inside the range, not the
// range's: an export is whole with a picture in it, and short with the last
// picture a picture's time before it.
void TestExportRunRule::lastSecondOfTheRecordingsInTheRange()
{
    QFETCH(std::vector<ExportRun::Extent>, recordings);
    QFETCH(long long, lastSecond);
    const ExportRun run = runOver(recordings);
    QCOMPARE(run.lastSecondMs(), lastSecond);
    QCOMPARE(run.state(), State::Running);
    if (lastSecond < 0) {
        QVERIFY(!run.isWhole(T0 + kMinute));
        return;
    }
    QVERIFY(run.isWhole(lastSecond));
    QVERIFY(run.isWhole(lastSecond + 966));
    QVERIFY(!run.isWhole(lastSecond - 34));
    QVERIFY(!run.isWhole(0));
}

// Data lost 1.5 s before the recording's end: the session goes back, the
// recorder has ended its data meanwhile, and a new session goes on from
// the last picture; that one is lost at the same place before it brings a
// newer picture, goes back there, ends, and the export goes on once more;
// the third session brings the rest, and its end is the export's end.
void TestExportRunRule::lossAtTheSamePlaceInTheNewSessionGoesOnAgain()
{
    ExportRun run = runOver({{T0, T0 + 19999}});
    const long long lost = T0 + 18466;
    QCOMPARE(run.dataRestarted(lost), Step::GoBack);
    QCOMPARE(run.state(), State::GoingBack);
    QCOMPARE(run.wentBack(true, lost), Step::AsItIs);
    QCOMPARE(run.state(), State::Running);
    QCOMPARE(run.sessionEnded(lost), Step::GoOn);
    QCOMPARE(run.state(), State::GoingOn);
    QCOMPARE(run.wentOn(true, lost), Step::AsItIs);
    QCOMPARE(run.dataRestarted(lost), Step::GoBack);
    QCOMPARE(run.wentBack(true, lost), Step::AsItIs);
    QCOMPARE(run.sessionEnded(lost), Step::GoOn);
    QCOMPARE(run.wentOn(true, lost), Step::AsItIs);
    // The reply of the third session ends at the recording's end: the
    // session goes back there once, and the recorder ends the session.
    const long long end = T0 + 19966;
    QCOMPARE(run.dataRestarted(end), Step::GoBack);
    QCOMPARE(run.wentBack(true, end), Step::AsItIs);
    QCOMPARE(run.sessionEnded(end), Step::End);
    QCOMPARE(run.state(), State::Ended);
    // An ended run decides nothing more.
    QCOMPARE(run.dataRestarted(end), Step::AsItIs);
    QCOMPARE(run.sessionEnded(end), Step::AsItIs);
}

// Three goings back to one place, and three goings on; the fourth fails a
// short export there. A whole one asks on as it is, and ends.
void TestExportRunRule::boundsAtOnePlace()
{
    for (const bool whole : {false, true}) {
        ExportRun run = runOver({{T0, T0 + 19999}});
        const long long place = whole ? T0 + 19500 : T0 + 10000;
        for (int i = 0; i < ExportRun::kMaxToOnePlace; ++i) {
            QCOMPARE(run.dataRestarted(place), Step::GoBack);
            QCOMPARE(run.wentBack(true, place), Step::AsItIs);
        }
        QCOMPARE(run.dataRestarted(place), whole ? Step::AsItIs : Step::Fail);
        QCOMPARE(run.state(), whole ? State::Running : State::Failed);
        // Elsewhere the count starts again.
        if (!whole)
            continue;
        QCOMPARE(run.sessionEnded(place), Step::End);
    }
    ExportRun run = runOver({{T0, T0 + 19999}});
    for (int i = 0; i < ExportRun::kMaxToOnePlace; ++i) {
        QCOMPARE(run.sessionEnded(T0 + 5000), Step::GoOn);
        QCOMPARE(run.wentOn(true, T0 + 5000), Step::AsItIs);
    }
    QCOMPARE(run.sessionEnded(T0 + 5000), Step::Fail);
    QCOMPARE(run.state(), State::Failed);
}

// Each place new, the restarts end at 64 in all.
void TestExportRunRule::boundInAll()
{
    ExportRun run = runOver({{T0, T0 + 10 * kMinute}}, T0, T0 + 10 * kMinute);
    long long place = T0;
    for (int i = 0; i < ExportRun::kMaxRestarts; ++i) {
        place += 1000;
        QCOMPARE(run.dataRestarted(place), Step::GoBack);
        QCOMPARE(run.wentBack(true, place), Step::AsItIs);
    }
    QCOMPARE(run.dataRestarted(place + 1000), Step::Fail);
}

// The recorder refuses to go back or to open the new session: a whole
// export ends, a short one fails at its last picture.
void TestExportRunRule::refusalsEndWholeOrFail()
{
    ExportRun back = runOver({{T0, T0 + 19999}});
    QCOMPARE(back.dataRestarted(T0 + 19900), Step::GoBack);
    QCOMPARE(back.wentBack(false, T0 + 19900), Step::End);
    QCOMPARE(back.state(), State::Ended);
    ExportRun on = runOver({{T0, T0 + 19999}});
    QCOMPARE(on.sessionEnded(T0 + 7000), Step::GoOn);
    QCOMPARE(on.wentOn(false, T0 + 7000), Step::Fail);
    QCOMPARE(on.state(), State::Failed);
}

QTEST_MAIN(TestExportRunRule)
#include "test_export_run_rule.moc"
