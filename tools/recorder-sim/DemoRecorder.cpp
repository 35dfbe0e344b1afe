// RecorderSim::setUpDemo: a busy recorder for demonstrations.

#include "RecorderSim.h"
#include "SimCore.h"

namespace recsim {

// The channel count is set first, because the later steps address channels by index.
void RecorderSim::setUpDemo(int channels)
{
    setChannelCount(channels);
    setServerName("Demo NVR");
    setModel("NX-1600");
    const QByteArray names[] = {"Front Door", "Yard", "Garage", "Lobby", "Parking", "Back Door", "Office", "Hall"};
    for (int ch = 0; ch < channels; ++ch) {
        updateChannel(ch, [&](ChannelState& c) {
            c.name = ch < 8 ? names[ch] : "Camera " + QByteArray::number(ch + 1);
            c.audio = ch < 4;
            if (ch < 2) {
                c.ptzCapability = 0x7F;
                c.ptzPresets = "003xx--05456E747279";
            }
        });
    }
    // Picks the second channel, or channel 0 if there is only one. qMax avoids a remainder by zero
    // when channels is 0.
    setStatusDigit(StatusRun::Trigger, 1 % qMax(1, channels), 1);
    setStatusDigit(StatusRun::Recording, 0, 5);

    // Continuous recordings over the last three days, cut every 4 hours,
    // with alarm recordings in between.
    const QDateTime wallNow = recorderWallClock();
    // Midnight two days ago, so that today is the third day. With Qt::UTC no daylight-saving
    // change shifts the cuts.
    const QDateTime firstDay(wallNow.date().addDays(-2), QTime(0, 0), Qt::UTC);
    for (int ch = 0; ch < channels; ++ch) {
        for (QDateTime t = firstDay; t < wallNow; t = t.addSecs(4 * 3600)) {
            // Each piece ends a second before the next begins, for example 00:00:00 to 03:59:59,
            // and the last one is cut off at the present time.
            const QDateTime end = qMin(t.addSecs(4 * 3600 - 1), wallNow);
            addRecording({ch, t, end, false});
        }
        // The start hour is staggered by channel: channel 0 has alarms from 02:10 to 02:12 and
        // every six hours after that, channel 1 from 03:10.
        for (QDateTime t = firstDay.addSecs(3600 * (2 + ch % 5)); t < wallNow; t = t.addSecs(6 * 3600))
            addRecording({ch, t.addSecs(10 * 60), t.addSecs(12 * 60), true});
    }
    int seq = 1;
    // Six events ten minutes apart, from 60 to 10 minutes ago. The loop leaves seq at 7, which the
    // disk event below takes as the highest number.
    for (QDateTime t = wallNow.addSecs(-3600); seq <= 6; t = t.addSecs(600), ++seq)
        addEvent({seq, 1, "Motion", 1 + seq % qMax(1, channels), 2, t, "Motion detected"});
    // Dated at start-up: the client's first poll (the last 30 s) finds it.
    addEvent({seq, 8195, "Disk", 0, 1, wallNow,
              "HDD operating time reached limitation 20000 hr, You should replace HDD 1."});
}

void RecorderSim::addDemoEvent()
{
    const QDateTime now = recorderWallClock();
    m_core->change([&](SimState& s) {
        // Continues from the highest number in the log, so an empty log starts at 1. Search and
        // append share one change() call.
        int seq = 0;
        for (const LogEvent& e : s.events)
            seq = qMax(seq, e.seqNum);
        const int camera = 1 + seq % qMax(1, int(s.channels.size()));
        s.events.append({seq + 1, 1, "Motion", camera, 2, now, "Motion detected"});
    });
}

}  // namespace recsim
