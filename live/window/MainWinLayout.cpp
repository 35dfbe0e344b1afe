// Tile layouts and pages of the live view: which channel each tile shows,
// the channel filter, placing the tiles of a layout, changing layout and
// page, and the selected tile. Changes are written to the settings file as
// they are made (MainWinSettings.cpp reads them back).
#include "live/window/MainWin.h"

#include "core/DebugLog.h"
#include "core/SessionGlobals.h"
#include "live/model/LayoutPages.h"
#include "live/model/MonitorSettingFile.h"
#include "live/panels/VPanel.h"
#include "media/stream/QHttpMonitorStream.h"
#include "video/QVideoWindow.h"

#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

// An unknown layout counts as one tile and not as none, so that a last tile index worked out from
// it is still 0.
int MainWin::layoutTiles(int layout) const
{
    if (layout < 0 || layout >= kLiveLayoutCount)
        return 1;
    return winLayoutParm[layout].nWinCount;
}

// The same offset serves VideoWinChannelID and DisplayMode, whose blocks are laid out alike.
int MainWin::getSelectedLayoutChannelIndex(int layout) const
{
    return MonitorSettingFile::blockStart(nMaxChannel, layout);
}

int MainWin::pageCount() const { return layoutPageCount(nNowChannelCount, currentLayoutTiles()); }

// Turns page and tile into a slot of the layout's block, and reads from there a position in
// TotalNowChannelID. With 4 tiles, page 2 and tile 1 make slot 2 * 4 + 1 = 9. The result is -1
// when the slot lies beyond the block.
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
    // The table can be filled from stored settings, so a value outside the channel list is treated
    // as an empty tile.
    return position >= 0 && position < int(TotalNowChannelID.size()) ? position : -1;
}

// The second step of the lookup, from position to channel: if the list begins 2, 5, position 1 is
// channel 5. nTotalChannel stands for no channel, and streamOfChannel turns it into null.
int MainWin::channelOfTile(int page, int tile) const
{
    const int position = positionOfTile(page, tile);
    return position < 0 ? nTotalChannel : TotalNowChannelID[size_t(position)];
}

QHttpMonitorStream* MainWin::streamOfChannel(int channel) const
{
    // The list of streams is checked as well as the count, since the two can differ in length
    // while streams are being made. A valid channel may still give null when its stream has been
    // deleted.
    if (channel < 0 || channel >= nTotalChannel || channel >= int(monitorStream.size()))
        return nullptr;
    return monitorStream[size_t(channel)];
}

// Reads the mark left by the last updateNowChannelList, so it is only as fresh as that call.
bool MainWin::isChannelShown(int channel) const
{
    const QHttpMonitorStream* stream = streamOfChannel(channel);
    return stream && stream->listed;
}

int MainWin::selectedTile() const
{
    const int layout = monitorSetting.nVideoWinLayout;
    if (layout < 0 || layout >= kLiveLayoutCount)
        return 0;
    // A stored selection may lie outside the layout: 7 in a layout of 4 tiles gives 3, and a
    // negative one gives 0.
    return std::clamp(monitorSetting.nSelectedChannel[layout], 0, layoutTiles(layout) - 1);
}

// Gives a position in TotalNowChannelID, not a channel number; -1 means that the selected tile is
// empty or the layout is unknown.
int MainWin::getSelectedLayoutChannel() const
{
    const int layout = monitorSetting.nVideoWinLayout;
    if (layout < 0 || layout >= kLiveLayoutCount)
        return -1;
    return positionOfTile(monitorSetting.nSelectedPage[layout], selectedTile());
}

void MainWin::resetTotalNowChannelID()
{
    for (size_t i = 0; i < TotalNowChannelID.size(); ++i)
        TotalNowChannelID[i] = int(i);
}

// A channel is configured on the recorder when its connection status is
// not -1; the live-view right is asked first.
void MainWin::updateNowChannelList()
{
    // Without a filter every stream is listed. The order of TotalNowChannelID is not touched here;
    // resetTotalNowChannelID puts it back.
    if (nDisplayFilter == 0) {
        for (const QPointer<QHttpMonitorStream>& stream : monitorStream) {
            if (stream)
                stream->listed = true;
        }
        nNowChannelCount = nTotalChannel;
        return;
    }
    // Filter 1 asks for a configured channel, 2 for the live-view right and 3 for both.
    const bool needRight = nDisplayFilter == 2 || nDisplayFilter == 3;
    const bool needConfigured = nDisplayFilter == 1 || nDisplayFilter == 3;
    // The test also writes the listed mark that isChannelShown reads, so the marks and the count
    // come from the same pass.
    nNowChannelCount = partitionShownChannels(TotalNowChannelID, nTotalChannel, [&](int channel) {
        QHttpMonitorStream* stream = streamOfChannel(channel);
        bool passes = stream != nullptr;
        if (passes && needRight)
            passes = (stream->permissionBits() & QBaseMonitorStream::PermissionLiveView) != 0;
        if (passes && needConfigured)
            passes = stream->getConnectionStatus() != -1;
        if (stream)
            stream->listed = passes;
        return passes;
    });
}

// A tile without a channel is given a null stream, so that it does not keep the one from the page
// before.
void MainWin::bindTilesForPage(int page)
{
    const int tiles = std::min(currentLayoutTiles(), int(videoWin.size()));
    for (int i = 0; i < tiles; ++i) {
        if (QVideoWindow* tile = videoWin[size_t(i)])
            tile->setStream(streamOfChannel(channelOfTile(page, i)));
    }
}

// Indexes the page table with the current layout unchecked, so nVideoWinLayout has to be valid
// before the call.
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
    // Works on the current layout, so setVideoWinLayout hides before it changes nVideoWinLayout
    // and shows after it.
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

// Page and tile of a layout being entered; true when they were reset to 0.
bool MainWin::choosePageOnEntry(int layout, int selectedPosition, int selectedChannel, int pages)
{
    if (layout == 0) {
        // The single tile opens on the channel that was selected: the page of
        // layout 0 whose slot holds that channel's position.
        int page = 0;
        // With one tile to a page, the slot number is also the page number: a position held in
        // slot 5 opens page 5. A channel that the filter hides, or a position not found, opens
        // page 0.
        if (isChannelShown(selectedChannel))
            page = std::max(slotHoldingPosition(VideoWinChannelID.data() + getSelectedLayoutChannelIndex(0),
                                                nMaxChannel[0], selectedPosition),
                            0);
        monitorSetting.nSelectedPage[0] = page;
        monitorSetting.nSelectedChannel[0] = 0;
        return true;
    }
    // The stored page is kept only if it still exists and its selected tile shows a listed
    // channel. With 3 pages, page 2 can be kept and page 3 cannot. selectedTile reads
    // nVideoWinLayout, which must already name the layout being entered.
    const int page = monitorSetting.nSelectedPage[layout];
    if (page >= 0 && page + 1 <= pages && isChannelShown(channelOfTile(page, selectedTile())))
        return false;
    monitorSetting.nSelectedPage[layout] = 0;
    monitorSetting.nSelectedChannel[layout] = 0;
    return true;
}

void MainWin::applyDisplayModes(int layout)
{
    const int block = getSelectedLayoutChannelIndex(layout);
    for (int position = 0; position < nMaxChannel[layout] && position < nTotalChannel; ++position) {
        QHttpMonitorStream* stream = streamOfChannel(TotalNowChannelID[size_t(position)]);
        if (!stream)
            continue;
        // The mode is looked up by position in the channel list, not by tile. Mode 1 keeps the
        // original size, 2 keeps the aspect ratio, and any other value clears both flags.
        const int mode = DisplayMode[size_t(block + position)];
        stream->keepOriginalSize = mode == 1;
        stream->keepAspectRatio = mode == 2;
    }
}

void MainWin::setVideoWinLayout(int layout, bool refresh)
{
    if (layout < 0 || layout >= kLiveLayoutCount)
        return;
    // Stopped so that no automatic page change comes while the layout is being changed; it is
    // started again below if sequential mode is still on.
    if (autoSwitchTimer)
        autoSwitchTimer->stop();
    if (refresh)
        updateNowChannelList();
    const int pages = layoutPageCount(nNowChannelCount, layoutTiles(layout));
    bool writeSettings = false;
    bool pageReset = false;
    // With a single page there is nothing to switch through, so sequential mode is turned off.
    if (monitorSetting.bAutoSwitch && pages == 1) {
        monitorSetting.bAutoSwitch = false;
        writeSettings = true;
    }

    const int current = monitorSetting.nVideoWinLayout;
    if (layout != current || refresh) {
        if (layout != current)
            writeSettings = true;
        // The old tiles are hidden and the old selection is read while nVideoWinLayout still names
        // the old layout. After the assignment below both would work on the new one.
        setLayoutTilesShown(false);
        const int selectedPosition = getSelectedLayoutChannel();
        const int selectedChannel = selectedPosition < 0 ? nTotalChannel : TotalNowChannelID[size_t(selectedPosition)];
        // A refresh of the same layout (a screen shown again, a login, a
        // filter change) keeps the layout Return goes back to.
        if (layout != current)
            monitorSetting.nPrevVideoWinLayout = current;
        // Has to be stored before choosePageOnEntry, which finds the selected tile through it.
        monitorSetting.nVideoWinLayout = layout;
        nCurrentDecordThread = layout == 0 ? 0 : 1;
        pageReset = choosePageOnEntry(layout, selectedPosition, selectedChannel, pages);
    }
    restartMonitor();
    applyDisplayModes(layout);
    setLayoutTilesShown(true);
    if (monitorSetting.bAutoSwitch)
        startAutoSwitchTimer();

    // A session sized in stages stores the layout the operator chose and
    // nothing more: sequential mode turned off and a page brought back here
    // follow the cameras counted so far, which a later stage may outgrow.
    if (writeSettings && (m_loginCounted || layout != current))
        MonitorSettingFile::keepInt("video_window_layout", layout);
    if (writeSettings && m_loginCounted) {
        keepAutoSwitch();
        if (pageReset) {
            keepLayoutInt(layout, "selected_page", monitorSetting.nSelectedPage[layout]);
            // In layout 0 the selected tile is set to 0 on each entry, so there is nothing worth
            // storing.
            if (layout != 0)
                keepLayoutInt(layout, "selected_channel", monitorSetting.nSelectedChannel[layout]);
        }
    }
    if (vPanel && videoWin.size() > size_t(selectedTile()) && videoWin[size_t(selectedTile())])
        vPanel->setCameraTreeSelectedItem(videoWin[size_t(selectedTile())]->stream());
    callRepaint();
}

// Shows a page of the current layout and selects a tile on it. The page is not checked against
// pageCount: one beyond the layout's block leaves the tiles empty, but is still stored as the
// selected page.
void MainWin::setVideoWinLayoutPage(int page, int tile)
{
    const int layout = monitorSetting.nVideoWinLayout;
    if (layout < 0 || layout >= kLiveLayoutCount)
        return;
    const bool pageChanged = page != monitorSetting.nSelectedPage[layout];
    // All streams are disabled, not just those on the old page; the ones bound to the new page are
    // enabled again further down.
    if (pageChanged) {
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
        // An empty tile is logged as channel 0, so a 0 in the log does not prove that channel 0
        // was bound.
        DebugOutput("set to channel %d for video window %d on page %d\n", channel < nTotalChannel ? channel : 0, i,
                    page);
    }
    const int old = selectedTile();
    // The old tile is deselected first, which turns its sound off before the new one's is set. If
    // the tile stays the same its stream may still have changed with the page, so only the sound
    // is set again.
    if (tile != old) {
        setSelected(old, false, true);
        setSelected(tile, true, true);
    } else if (videoWin[size_t(old)] && videoWin[size_t(old)]->stream()) {
        videoWin[size_t(old)]->stream()->setAudioEnable(monitorSetting.bAudioOn);
    }
    // Streams are enabled only after every tile has its new stream and the selection is settled.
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
    if (pageChanged)
        keepLayoutInt(layout, "selected_page", page);
    if (vPanel && videoWin[size_t(selectedTile())])
        vPanel->setCameraTreeSelectedItem(videoWin[size_t(selectedTile())]->stream());
    callRepaint();
}

void MainWin::setSelected(int tile, bool selected, bool redrawTitle)
{
    const int layout = monitorSetting.nVideoWinLayout;
    if (tile < 0 || tile >= currentLayoutTiles() || tile >= int(videoWin.size()) || !videoWin[size_t(tile)])
        return;
    QVideoWindow* window = videoWin[size_t(tile)];
    window->setSelected(selected, redrawTitle);
    if (selected && vPanel)
        vPanel->setCameraTreeSelectedItem(window->stream());
    // Sound follows the selection: a deselected tile's stream is silenced, and a selected one
    // plays only if sound is turned on.
    if (QBaseStream* stream = window->stream())
        stream->setAudioEnable(selected && monitorSetting.bAudioOn);
    // Only a new selection is stored, so deselecting a tile or selecting the same one again writes
    // nothing to the settings file.
    if (selected && layout >= 0 && layout < kLiveLayoutCount && tile != monitorSetting.nSelectedChannel[layout]) {
        monitorSetting.nSelectedChannel[layout] = tile;
        keepLayoutInt(layout, "selected_channel", tile);
    }
}

QStringList MainWin::getSelectedLayoutTotalPageString() const
{
    // There is at least one label, even with no channel shown. Labels count from 1 while pages
    // count from 0, so 3 pages give "1", "2" and "3".
    const int count = std::max(1, pageCount());
    QStringList labels;
    labels.reserve(count);
    for (int k = 0; k < count; ++k)
        labels << QString::number(k + 1);
    return labels;
}
