// Channels dragged onto tiles: a tile's title bar, or a camera from the
// side panel's camera tree, dropped on a tile of the current page; and the
// camera tree's presses, which select the camera's tile or show its page.
#include "live/window/MainWin.h"

#include "core/DebugLog.h"
#include "live/model/LayoutPages.h"
#include "live/panels/VPanel.h"
#include "media/stream/QHttpMonitorStream.h"
#include "video/QVideoWindow.h"

#include <QDragEnterEvent>
#include <QDropEvent>

#include <algorithm>

// The panel hands streams over untyped; only a stream of this session is
// taken, never a pointer that is merely cast back.
int MainWin::channelOfStreamParam(const void* stream) const
{
    if (!stream)
        return -1;
    for (int channel = 0; channel < nTotalChannel && channel < int(monitorStream.size()); ++channel) {
        QHttpMonitorStream* own = monitorStream[size_t(channel)];
        if (own
            && (stream == static_cast<const void*>(own)
                || stream == static_cast<const void*>(static_cast<QBaseStream*>(own))))
            return channel;
    }
    return -1;
}

void MainWin::dragEnterEvent(QDragEnterEvent* event) { event->acceptProposedAction(); }

void MainWin::dropEvent(QDropEvent* event)
{
    const int target = tileAt(event->position().toPoint());
    if (target < 0 || target == nDragSourceWin) {
        event->ignore();
        return;
    }
    // A tile's title bar brings that tile's camera. The camera tree's
    // current item is the dragged camera only for a drag from the tree: a
    // press or an arrow key moves it without a drag or a selection.
    int channel = -1;
    if (nDragSourceWin >= 0) {
        const int layout = monitorSetting.nVideoWinLayout;
        channel =
            channelOfTile(monitorSetting.nSelectedPage[std::clamp(layout, 0, kLiveLayoutCount - 1)], nDragSourceWin);
    } else {
        channel = channelOfStreamParam(vPanel ? vPanel->getDragAndDropParam() : nullptr);
        if (channel < 0) {
            event->ignore();
            return;
        }
    }
    DebugOutput("drop in from channel %d\n", channel);
    exchangeCameraForVideoWin(channel, target);
    event->acceptProposedAction();
}

void MainWin::doMonitorCameraTreePressed(void* stream, bool doubleClicked)
{
    const int channel = channelOfStreamParam(stream);
    if (channel < 0)
        return;
    QHttpMonitorStream* own = streamOfChannel(channel);
    const int tiles = std::min(currentLayoutTiles(), int(videoWin.size()));
    for (int i = 0; i < tiles; ++i) {
        if (videoWin[size_t(i)] && videoWin[size_t(i)]->stream() == own) {
            if (i != selectedTile())
                moveSelection(i);
            return;
        }
    }
    if (!doubleClicked)
        return;
    const int layout = monitorSetting.nVideoWinLayout;
    if (layout < 0 || layout >= kLiveLayoutCount)
        return;
    const auto first = TotalNowChannelID.begin();
    const auto last = first + std::clamp(nMaxChannelAll, 0, int(TotalNowChannelID.size()));
    const auto position = std::find(first, last, channel);
    if (position == last)
        return;
    const int slot = slotHoldingPosition(VideoWinChannelID.data() + getSelectedLayoutChannelIndex(layout),
                                         nMaxChannel[layout], int(position - first));
    if (slot < 0)
        return;
    const int tileCount = std::max(currentLayoutTiles(), 1);
    setVideoWinLayoutPage(slot / tileCount, slot % tileCount);
}
