// The GUI thread's longest gap (a 10 ms timer's) while a request to the
// recorder runs, for each request a screen makes and each misbehaviour of
// the recorder: the shown event dialog's event-log poll here, the playback
// and live screens' requests in ScreenRequestGaps.cpp. The request budgets
// are the program's own, but for the event log's stall, which uses a 3 s
// request budget so that the run stays short.
#include "RecorderSim.h"

#include "bench/gui-gaps/ScreenRequestGaps.h"
#include "live/events/EventLogTimersTestHook.h"
#include "live/events/QEventNotificationDialog.h"
#include "tests/recorder/SimFixture.h"
#include "core/GuiThreadGapProbe.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QWidget>

#include <cstdio>

namespace {

constexpr char kHead[] = "HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nConnection: close\r\n\r\n";

QByteArray eventXml(int seq)
{
    return "<info>\n<event_ID>1</event_ID><type>Motion</type>\n<camera>2</camera><level>2</level>\n"
           "<date_time>2026/12/14 10:00:"
        + QByteArray::number(10 + seq % 50) + "</date_time>\n<msg>event " + QByteArray::number(seq)
        + "</msg>\n<seq_num>" + QByteArray::number(seq) + "</seq_num>\n</info>\n";
}

struct Case {
    const char* name;
    recsim::Fault fault;
    bool shortBudget = false;
};

std::vector<Case> cases()
{
    std::vector<Case> all;
    all.push_back({"answers at once", recsim::Fault{}});
    recsim::Fault stall;
    stall.stall = true;
    all.push_back({"stalls", stall, true});
    recsim::Fault trickle;
    trickle.rawReply = QByteArray(kHead) + eventXml(1) + eventXml(2);
    trickle.pieceSize = 8;
    trickle.pieceDelayMs = 20;
    all.push_back({"trickles", trickle});
    recsim::Fault junk;
    junk.rawReply = QByteArray(kHead) + QByteArray("<max_seq_num>").repeated(80000);
    all.push_back({"1 MiB of junk", junk});
    recsim::Fault flood;
    flood.rawReply = kHead;
    for (int seq = 1; flood.rawReply.size() < (1 << 20) - 300; ++seq)
        flood.rawReply += eventXml(seq);
    all.push_back({"1 MiB of events", flood});
    return all;
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    recsim::RecorderSim sim;
    if (!simfixture::startSim(sim, 4)) {
        fprintf(stderr, "cannot start the recorder simulator\n");
        return 1;
    }
    QWidget root;
    root.resize(1920, 1080);
    root.show();

    printf("event-log poll of the shown event dialog: longest GUI-thread gap\n");
    for (Case& c : cases()) {
        EventLogTimers timers;
        if (c.shortBudget)
            timers.requestBudgetMs = 3000;
        setEventLogTimersForTest(timers);
        c.fault.times = 1;
        sim.addFault(recsim::Endpoint::NvrLog, c.fault);
        QEventNotificationDialog dialog(&root);
        dialog.adjustSize(1920, 1080);
        dialog.show();
        QSignalSpy finished(&dialog, &QEventNotificationDialog::guiPollFinished);
        GuiThreadGapProbe probe;
        QElapsedTimer took;
        took.start();
        probe.start();
        dialog.updateEventLog(-1, false);
        if (finished.isEmpty())
            finished.wait(90000);
        probe.stop();
        printf("  %-16s  longest gap %5lld ms  (poll %6lld ms, %d rows)\n", c.name,
               static_cast<long long>(probe.longestWallGapMs()), static_cast<long long>(took.elapsed()),
               finished.isEmpty() ? -1 : finished.first().at(0).toInt());
        resetEventLogTimersForTest();
    }
    printPlaybackRequestGaps();
    printLiveRequestGaps();
    return 0;
}
