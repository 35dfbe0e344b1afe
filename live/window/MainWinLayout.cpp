// Tile layouts and pages of the live view: which channel each tile shows,
// placing the tiles of a layout, changing layout and page, sequential mode
// and the selected tile. Every channel is shown (no channel filter), and
// nothing here is written to the settings file.
#include "live/window/MainWin.h"

#include "core/DebugLog.h"
#include "core/SessionGlobals.h"
#include "live/panels/HPanel.h"
#include "live/panels/VPanel.h"
#include "media/stream/QHttpMonitorStream.h"
#include "video/QVideoWindow.h"

#include <QTimer>

int MainWin::layoutTiles(int layout) const
{
    if (layout < 0 || layout >= kLiveLayoutCount)
        return 1;
    return winLayoutParm[layout].nWinCount;
}

int MainWin::getSelectedLayoutChannelIndex(int layout) const
{
    int start = 0;
    for (int l = 0; l < layout && l < kLiveLayoutCount; ++l)
        start += nMaxChannel[l];
    return start;
}

int MainWin::pageCount() const
{
    const int tiles = currentLayoutTiles();
    return (nNowChannelCount + tiles - 1) / tiles;
}

int MainWin::positionOfTile(int page, int tile) const
{
    const int layout = monitorSetting.nVideoWinLayout;
    const int tiles = layoutTiles(layout);
    if (page < 0 || tile < 0 || tile >= tiles || layout < 0 || layout >= kLiveLayoutCount)
        return -1;
    const int slot = page * tiles + tile;
    if (slot >= nMaxChannel[layout])
        return -1;
    const int position = VideoWinChannelID[size_t(getSelectedLayoutChannelIndex(layout) + slot)];
    return position >= 0 && position < int(TotalNowChannelID.size()) ? position : -1;
}

int MainWin::channelOfTile(int page, int tile) const
{
    const int position = positionOfTile(page, tile);
    return position < 0 ? nTotalChannel : TotalNowChannelID[size_t(position)];
}

QHttpMonitorStream* MainWin::streamOfChannel(int channel) const
{
    if (channel < 0 || channel >= nTotalChannel || channel >= int(monitorStream.size()))
        return nullptr;
    return monitorStream[size_t(channel)];
}

int MainWin::selectedTile() const
{
    const int layout = monitorSetting.nVideoWinLayout;
    if (layout < 0 || layout >= kLiveLayoutCount)
        return 0;
    return std::clamp(monitorSetting.nSelectedChannel[layout], 0, layoutTiles(layout) - 1);
}

void MainWin::updateNowChannelList()
{
    for (const QPointer<QHttpMonitorStream>& stream : monitorStream) {
        if (stream)
            stream->listed = true;
    }
    nNowChannelCount = nTotalChannel;
}

void MainWin::bindTilesForPage(int page)
{
    const int tiles = std::min(currentLayoutTiles(), int(videoWin.size()));
    for (int i = 0; i < tiles; ++i) {
        if (QVideoWindow* tile = videoWin[size_t(i)])
            tile->setStream(streamOfChannel(channelOfTile(page, i)));
    }
}

void MainWin::restartMonitor()
{
    resetProfiling();
    placeTiles();
    const int layout = monitorSetting.nVideoWinLayout;
    bindTilesForPage(monitorSetting.nSelectedPage[layout]);
}

// Shown: the tiles' streams enabled, the tiles shown, redrawn and laid out
// again with their next picture. Hidden: streams disabled, tiles hidden.
void MainWin::setLayoutTilesShown(bool shown)
{
    const int tiles = std::min(currentLayoutTiles(), int(videoWin.size()));
    for (int i = 0; i < tiles; ++i) {
        QVideoWindow* tile = videoWin[size_t(i)];
        if (!tile)
            continue;
        if (QBaseStream* stream = tile->stream())
            stream->setEnable(shown);
        if (!shown) {
            tile->hide();
            continue;
        }
        tile->show();
        drawVideoWin(i, true);
        tile->requestRelayout();
    }
}

void MainWin::setVideoWinLayout(int layout, bool refresh)
{
    if (layout < 0 || layout >= kLiveLayoutCount)
        return;
    if (autoSwitchTimer)
        autoSwitchTimer->stop();
    if (refresh)
        updateNowChannelList();
    const int pages = (nNowChannelCount + layoutTiles(layout) - 1) / layoutTiles(layout);
    if (monitorSetting.bAutoSwitch && pages == 1)
        monitorSetting.bAutoSwitch = false;

    const int current = monitorSetting.nVideoWinLayout;
    if (layout != current || refresh) {
        setLayoutTilesShown(false);
        const int selectedPosition = positionOfTile(monitorSetting.nSelectedPage[current], selectedTile());
        const int selectedChannel = channelOfTile(monitorSetting.nSelectedPage[current], selectedTile());
        monitorSetting.nPrevVideoWinLayout = current;
        monitorSetting.nVideoWinLayout = layout;
        QHttpMonitorStream* selected = streamOfChannel(selectedChannel);
        if (layout == 0) {
            nCurrentDecordThread = 0;
            monitorSetting.nSelectedPage[0] = selected && selected->listed ? selectedPosition : 0;
            monitorSetting.nSelectedChannel[0] = 0;
        } else {
            nCurrentDecordThread = 1;
            const int page = monitorSetting.nSelectedPage[layout];
            QHttpMonitorStream* kept =
                page + 1 <= pages ? streamOfChannel(channelOfTile(page, selectedTile())) : nullptr;
            if (!kept || !kept->listed) {
                monitorSetting.nSelectedPage[layout] = 0;
                monitorSetting.nSelectedChannel[layout] = 0;
            }
        }
    }
    restartMonitor();

    const int block = getSelectedLayoutChannelIndex(layout);
    for (int position = 0; position < nMaxChannel[layout] && position < nTotalChannel; ++position) {
        QHttpMonitorStream* stream = streamOfChannel(TotalNowChannelID[size_t(position)]);
        if (!stream)
            continue;
        const int mode = DisplayMode[size_t(block + position)];
        stream->keepOriginalSize = mode == 1;
        stream->keepAspectRatio = mode == 2;
    }
    setLayoutTilesShown(true);
    if (monitorSetting.bAutoSwitch && autoSwitchTimer)
        autoSwitchTimer->start(monitorSetting.nAutoSwitchTime * 1000);
    if (vPanel && videoWin.size() > size_t(selectedTile()) && videoWin[size_t(selectedTile())])
        vPanel->setCameraTreeSelectedItem(videoWin[size_t(selectedTile())]->stream());
    callRepaint();
}

void MainWin::setVideoWinLayoutPage(int page, int tile)
{
    const int layout = monitorSetting.nVideoWinLayout;
    if (layout < 0 || layout >= kLiveLayoutCount)
        return;
    if (page != monitorSetting.nSelectedPage[layout]) {
        for (const QPointer<QHttpMonitorStream>& stream : monitorStream) {
            if (stream)
                stream->setEnable(false);
        }
        monitorSetting.nSelectedPage[layout] = page;
    }
    resetProfiling();
    const int tiles = std::min(currentLayoutTiles(), int(videoWin.size()));
    for (int i = 0; i < tiles; ++i) {
        const int channel = channelOfTile(page, i);
        if (QVideoWindow* window = videoWin[size_t(i)])
            window->setStream(streamOfChannel(channel));
        DebugOutput("set to channel %d for video window %d on page %d\n", channel < nTotalChannel ? channel : 0, i,
                    page);
    }
    const int old = selectedTile();
    if (tile != old) {
        setSelected(old, false, true);
        setSelected(tile, true, true);
    } else if (videoWin[size_t(old)] && videoWin[size_t(old)]->stream()) {
        videoWin[size_t(old)]->stream()->setAudioEnable(monitorSetting.bAudioOn);
    }
    for (int i = 0; i < tiles; ++i) {
        QVideoWindow* window = videoWin[size_t(i)];
        if (!window)
            continue;
        if (QBaseStream* stream = window->stream()) {
            stream->setEnable(true);
            window->requestRelayout();
        }
        window->updateVideoStatus(false);
    }
    if (vPanel && videoWin[size_t(selectedTile())])
        vPanel->setCameraTreeSelectedItem(videoWin[size_t(selectedTile())]->stream());
    callRepaint();
}

void MainWin::doMonitorComboboxAction(int item)
{
    const int layout = monitorSetting.nVideoWinLayout;
    if (layout >= 0 && layout < kLiveLayoutCount && item != monitorSetting.nSelectedPage[layout])
        setVideoWinLayoutPage(item, 0);
}

void MainWin::setAutoSwitch(bool on)
{
    if (on == monitorSetting.bAutoSwitch)
        return;
    monitorSetting.bAutoSwitch = on;
    if (on) {
        if (pageCount() == 1) {
            setVideoWinLayout(0, false);
            return;
        }
        if (autoSwitchTimer)
            autoSwitchTimer->start(monitorSetting.nAutoSwitchTime * 1000);
        return;
    }
    if (autoSwitchTimer)
        autoSwitchTimer->stop();
    updateMonitorPanel();
}

void MainWin::autoSwitchTimeout()
{
    const int layout = monitorSetting.nVideoWinLayout;
    if (layout < 0 || layout >= kLiveLayoutCount)
        return;
    const int next = monitorSetting.nSelectedPage[layout] + 1;
    setVideoWinLayoutPage(next < pageCount() ? next : 0, 0);
}

void MainWin::setSelected(int tile, bool selected, bool redrawTitle)
{
    const int layout = monitorSetting.nVideoWinLayout;
    if (tile < 0 || tile >= currentLayoutTiles() || tile >= int(videoWin.size()) || !videoWin[size_t(tile)])
        return;
    QVideoWindow* window = videoWin[size_t(tile)];
    window->setSelected(selected, redrawTitle);
    if (selected && layout >= 0 && layout < kLiveLayoutCount)
        monitorSetting.nSelectedChannel[layout] = tile;
    if (QBaseStream* stream = window->stream())
        stream->setAudioEnable(selected && monitorSetting.bAudioOn);
}
