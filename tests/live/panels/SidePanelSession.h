#pragma once
// A session logged in to the recorder simulator with ten channels in the
// ten-tile layout, each channel with the PTZ capability and rights the side
// panel's tests need, and helpers to select a tile and press or release a
// pad button the way the panel reports it.

#include "live/panels/Ui_QMonitorPanelClass.h"
#include "live/panels/VPanel.h"
#include "tests/live/window/LiveWindowFixture.h"
#include "tests/support/TimerBounds.h"
#include "widgets/focus/LeftButtonStateTestHook.h"
#include "widgets/panel/QPanelButton.h"
#include "widgets/panel/QPanelComboBox.h"

#include <QtTest>

namespace sidepanel {

// Channel i's PTZ capability; channel 7 has no PTZ right, channel 8 has
// three presets and channel 9 sends no pictures, so it never connects.
constexpr int kCapabilities[] = {0x1, 0x3, 0x4, 0x8, 0x20, 0x7F, 0, 0x3, 0x7F, 0x7F};
constexpr int kChannels = 10;
constexpr int kTenTileLayout = 5;
constexpr int kNoCapabilityChannel = 6;
constexpr int kNoPtzRightChannel = 7;
constexpr int kPresetChannel = 8;
constexpr int kUnconnectedChannel = 9;

// "ccc" then per preset "--" for an invalid one, or its length and bytes in hex.
inline QByteArray presetReply(const QList<QByteArray>& names)
{
    QByteArray reply = QByteArray::number(names.size()).rightJustified(3, '0');
    for (const QByteArray& name : names)
        reply +=
            name.isEmpty() ? QByteArray("--") : QByteArray::number(name.size()).rightJustified(2, '0') + name.toHex();
    return reply;
}

struct SidePanelSession : livewindow::LiveWindowFixture {
    explicit SidePanelSession(int ptzMs = 1000) : LiveWindowFixture(kChannels, true, kTenTileLayout)
    {
        MainWinTimers timers;
        timers.ptzMs = ptzMs;
        setMainWinTimersForTest(timers);
        livewindow::setPtzChannels(sim, kCapabilities, kChannels, kNoPtzRightChannel);
        recsim::StreamFault silent;
        silent.stall = true;
        sim.setStreamFault(kUnconnectedChannel, silent);
        sim.updateChannel(kPresetChannel, [](recsim::ChannelState& s) {
            s.ptzPresets = presetReply({"Entrance", "", "Yard"});
        });
        setLeftButtonHeldForTest(false);
    }
    ~SidePanelSession() { resetLeftButtonHeldForTest(); }

    // Logs in and waits until every connected channel's capability is known.
    bool start()
    {
        if (!login() || !window->vPanel)
            return false;
        return QTest::qWaitFor(
            [&] {
                for (int ch = 0; ch < kChannels; ++ch) {
                    if (ch == kUnconnectedChannel)
                        continue;
                    // Every other stream connected: its pad shows only then.
                    if (stream(ch)->getConnectionStatus() != QBaseStream::Connected)
                        return false;
                    if (ch != kNoCapabilityChannel && stream(ch)->getPTZCapability() != kCapabilities[ch])
                        return false;
                }
                return stream(kPresetChannel)->presetCount() == 3;
            },
            kReadinessWaitMs);
    }

    QHttpMonitorStream* stream(int channel) const { return window->streamOfChannel(channel); }
    Ui_QMonitorPanelClass* ui() const { return window->vPanel->form(); }
    QPanelButton* button(int index) const { return ui()->button(index); }

    // Tile i shows channel i in this layout.
    void select(int tile)
    {
        const int old = window->selectedTile();
        window->setSelected(old, false, true);
        window->setSelected(tile, true, true);
        window->updateMonitorPanel();
    }
    // The pad buttons shown, by index.
    QList<int> shownButtons() const
    {
        QList<int> shown;
        for (int i = 0; i < VPanelButtons::kButtonCount; ++i) {
            if (!button(i)->isHidden())
                shown << i;
        }
        return shown;
    }
    void press(int index) { window->doMonitorButtonActionV(index, true, false); }
    void release(int index) { window->doMonitorButtonActionV(index, false, false); }

    // Waits until the simulator has received `count` PTZ commands.
    bool waitForPtzCommands(int count, int timeoutMs = 5000) const
    {
        return QTest::qWaitFor([&] { return ptzCommands().size() >= count; }, timeoutMs);
    }

    // The ptz.cgi commands the simulator received (not the queries).
    QList<QByteArray> ptzCommands() const { return livewindow::ptzCommands(sim); }
};

}  // namespace sidepanel
