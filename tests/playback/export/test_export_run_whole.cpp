// Exports from the real dialog, window and simulator whose data is lost near
// the recording's end, again in the new session, closed inside the last
// second, or lost again and again on a camera whose key frames are 10 s
// apart. The files are read back picture by picture by the frame codes the
// simulator draws: every picture of the recording once and in order; or,
// past the export's bounds, the failure that names the file's last picture.
#include "ExportDialogRun.h"
#include "ExportRunFixture.h"

#include "widgets/boxes/QProgressBoxUi.h"

#include <QPushButton>

using namespace exportrun;
using playbackwindow::recording;

namespace {

const QString kFailedText = QStringLiteral("Failed to convert the file into AVI format.");

// The client gives a silent data connection up after this, by which time the
// recorder (played in turbo) has sent the rest of the range into it and
// ended its data; the data requests that follow come at once.
constexpr int kGiveUpMs = 1500;
constexpr int kReplayMs = 300;

struct Case {
    int recordedSeconds = 20;
    int gopFrames = 30;
    recsim::StreamFault fault;
    // Sessions lost at the same place: past the export's bounds it fails.
    bool fails = false;
};

// The zplay.cgi verbs sent after the n-th open (n from 1), in order.
QList<QByteArray> verbsAfterOpen(const recsim::RecorderSim& sim, int n)
{
    QList<QByteArray> verbs;
    int opens = 0;
    for (const recsim::LoggedRequest& request : sim.requests("/cgi-bin/zplay.cgi")) {
        const int at = request.target.indexOf("cmd=") + 4;
        const QByteArray verb = request.target.mid(at, request.target.indexOf('&', at) - at);
        if (opens >= n)
            verbs << verb;
        opens += verb == "open" ? 1 : 0;
    }
    return verbs;
}

recsim::StreamFault hangAt(qint64 atMs, int times)
{
    recsim::StreamFault fault;
    fault.lostAtMs = atMs;
    fault.lostTimes = times;
    return fault;
}

}  // namespace

Q_DECLARE_METATYPE(Case)

class TestExportRunWhole : public QObject {
    Q_OBJECT
private slots:
    void everyPictureOnceOrTheLastPictureNamed_data();
    void everyPictureOnceOrTheLastPictureNamed();
    void cancelWhileTheNewSessionOpensClosesItUnused();
};

void TestExportRunWhole::everyPictureOnceOrTheLastPictureNamed_data()
{
    QTest::addColumn<Case>("c");
    // 10:00:00 to 10:00:19 in the range 10:00 to 10:01: the recording ends
    // inside the range.
    QTest::newRow("no fault") << Case{};
    // The new session that takes the export on hangs at the same place
    // before it brings a picture newer than the file's last.
    QTest::newRow("lost at 18.5 s, and there again in the new session") << Case{20, 30, hangAt(18500, 2)};
    QTest::newRow("lost at 15 s, and there again in the new session") << Case{20, 30, hangAt(15000, 2)};
    // The recorder's reply ends cleanly 0.5 s before the recording's end,
    // with the recorder on at its end.
    recsim::StreamFault closed = hangAt(19500, 1);
    closed.lostBreaks = true;
    closed.lostCloses = true;
    closed.lostForMs = 400;
    QTest::newRow("the reply closed in the last second") << Case{20, 30, closed};
    // The session goes back to the key frame up to 10 s before the last
    // picture each time.
    recsim::StreamFault often = hangAt(19500, 1);
    often.lostEveryMs = 20000;
    often.lostBreaks = true;
    often.lostForMs = 300;
    QTest::newRow("10 s key frames, the data lost every 20 s") << Case{45, 300, often};
    // Four sessions lost at one place: the export goes on three times.
    QTest::newRow("lost at 15 s in four sessions") << Case{20, 30, hangAt(15000, 4), true};
}

void TestExportRunWhole::everyPictureOnceOrTheLastPictureNamed()
{
    QFETCH(Case, c);
    const ExportStreamTimers timers(kGiveUpMs, kReplayMs);
    ExportRunFixture x;
    x.sim.setPlaybackTurbo(true);
    recsim::MediaOptions media = x.sim.mediaOptions();
    media.gopFrames = c.gopFrames;
    x.sim.setMediaOptions(media);
    const QString last = QStringLiteral("2024-05-01 10:00:%1").arg(c.recordedSeconds - 1, 2, 10, QLatin1Char('0'));
    x.sim.addRecording(recording(0, "2024-05-01 10:00:00", last.toLatin1().constData()));
    x.sim.setStreamFault(0, c.fault);
    QVERIFY(x.sim.prepareMedia());
    QVERIFY(x.enter());
    const QString path = x.target("whole.avi");
    const DialogExport run(path, 1000);
    startFromTheDialog(x, path);
    if (QTest::currentTestFailed())
        return;
    QConvertToAviFileDialog* dialog = x.dialog();
    QTRY_VERIFY_WITH_TIMEOUT(dialog->progressBox()->isHidden(), 180000);
    QVERIFY(!isExportFileOpen());
    QCOMPARE(exportFiles(path), QStringList{path});
    const QList<int> codes = exportedFrameCodes(path, kWidth, kHeight);
    // No picture twice, none out of order, none missing before the last.
    const int clipFrames = qMax(kSimClipFrames, c.gopFrames);
    QVERIFY2(consecutiveCodes(codes, 0, clipFrames), qPrintable(codesText(codes)));
    if (!c.fails) {
        QCOMPARE(codes.size(), c.recordedSeconds * kSimFps);
        QCOMPARE(shownMessage(dialog), QString());
        return;
    }
    QVERIFY2(qint64(codes.size() - 1) * 1000 / kSimFps < c.fault.lostAtMs, qPrintable(QString::number(codes.size())));
    QCOMPARE(shownMessage(dialog),
             kFailedText + QStringLiteral("\nThe export stopped at %1.").arg(timeOfPicture(codes.size())));
}

// The export goes on in a new session, whose open the recorder answers
// late. Meanwhile the window waits for nothing (the program's end or a
// cancel is served at once): no play is sent before the answer. A cancel
// confirmed then has the session closed unused as soon as it is open, with
// no play and no data request, and the box closes on its second still tick.
void TestExportRunWhole::cancelWhileTheNewSessionOpensClosesItUnused()
{
    const ExportStreamTimers timers(kGiveUpMs, kReplayMs);
    ExportRunFixture x;
    x.sim.setPlaybackTurbo(true);
    x.sim.addRecording(recording(0, "2024-05-01 10:00:00", "2024-05-01 10:00:19"));
    x.sim.setStreamFault(0, hangAt(15000, 1));
    QVERIFY(x.sim.prepareMedia());
    QVERIFY(x.enter());
    const QString path = x.target("cancel.avi");
    const DialogExport run(path, 1000);
    startFromTheDialog(x, path);
    if (QTest::currentTestFailed())
        return;
    recsim::Fault late;
    late.verb = "open";
    late.delayMs = 4000;
    late.times = 1;
    x.sim.addFault(recsim::Endpoint::ZPlay, late);
    QTRY_VERIFY_WITH_TIMEOUT(zplayRequests(x.sim, "open") == 2, 60000);
    QCOMPARE(verbsAfterOpen(x.sim, 2), QList<QByteArray>{});
    QProgressBox* box = x.dialog()->progressBox();
    box->form()->cancelButton->click();
    QVERIFY(box->confirmationBox()->isVisible());
    emit box->confirmationBox()->dialogClosed(true);
    QTRY_VERIFY_WITH_TIMEOUT(box->isHidden(), 30000);
    QTRY_COMPARE_WITH_TIMEOUT(verbsAfterOpen(x.sim, 2), QList<QByteArray>{"close"}, 30000);
    // Nothing more follows.
    QTest::qWait(1000);
    QCOMPARE(verbsAfterOpen(x.sim, 2), QList<QByteArray>{"close"});
    QCOMPARE(shownMessage(x.dialog()), QString());
    const QList<int> codes = exportedFrameCodes(path, kWidth, kHeight);
    QVERIFY2(consecutiveCodes(codes), qPrintable(codesText(codes)));
}

QTEST_MAIN(TestExportRunWhole)
#include "test_export_run_whole.moc"
