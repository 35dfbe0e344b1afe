// The live view's settings: read once after login and again when the
// channel filter changes, then written key by key by the operation that
// changes a value (nothing is written for a value that stays the same).
// Also the operations that rearrange the channels: the reset of the display
// order, the filter options, the exchange of two tiles' channels and the
// selected tile's display mode.
#include "live/window/MainWin.h"

#include "core/DebugLog.h"
#include "live/model/LayoutPages.h"
#include "live/model/MonitorSettingFile.h"
#include "media/stream/QHttpMonitorStream.h"
#include "video/QVideoWindow.h"

#include <QTimer>

#include <algorithm>

// The channel and display mode tables go in by address, so a reader that fills them through the
// result changes this window's members directly, with no copying back. The result must not outlive
// the window.
LayoutArrangement MainWin::layoutArrangement()
{
    LayoutArrangement tables;
    tables.maxChannel = nMaxChannel;
    tables.channelIds = &VideoWinChannelID;
    tables.displayModes = &DisplayMode;
    tables.selectedPage = monitorSetting.nSelectedPage;
    tables.selectedChannel = monitorSetting.nSelectedChannel;
    return tables;
}

const char* MainWin::getConfigString(int layout) const
{
    return MonitorSettingFile::sectionName(layout, nDisplayFilter);
}

// The options come first because the filter is derived from two of them, and the filter in turn
// selects which stored arrangement is read.
void MainWin::loadMonitorSettingFromFile()
{
    MonitorSettingFile::readOptions(monitorSetting);
    nDisplayFilter = displayFilterFor(monitorSetting.bDisplayNoPermission, monitorSetting.bDisplayNoCofiguration);
    readStoredArrangement();
}

// A session without channels (the recorder not yet counted, or naming none)
// has nothing to arrange: the stored arrangement waits for one that has.
void MainWin::readStoredArrangement()
{
    if (!arrangementFollowsCount()) {
        MonitorSettingFile::resetArrangement(layoutArrangement());
        return;
    }
    // nDisplayFilter must already match the two display options here; both callers set it just
    // before the call.
    MonitorSettingFile::readArrangement(layoutArrangement(), nDisplayFilter, m_loginCounted,
                                        m_loginCounted ? MonitorSettingFile::ArrangementCheck::Counted
                                                       : MonitorSettingFile::ArrangementCheck::Staged);
}

// Does nothing while the arrangement does not follow the channel count, so values held in memory
// by a session without channels do not replace the stored ones.
void MainWin::keepLayoutInt(int layout, const char* key, int value)
{
    if (arrangementFollowsCount())
        MonitorSettingFile::keepLayoutInt(layout, nDisplayFilter, key, value);
}

void MainWin::keepLayoutList(int layout, const char* key, const int* values, int count)
{
    if (!arrangementFollowsCount())
        return;
    // The same split as in readStoredArrangement: until the login has counted the channels, the
    // list goes through the partial write instead of the full one.
    if (m_loginCounted)
        MonitorSettingFile::keepLayoutList(layout, nDisplayFilter, key, values, count);
    else
        MonitorSettingFile::keepLayoutListPart(layout, nDisplayFilter, key, values, count);
}

void MainWin::keepAutoSwitch()
{
    if (arrangementFollowsCount())
        MonitorSettingFile::keepBool("auto_switch", monitorSetting.bAutoSwitch);
}

// The field takes the new value before the write, so the option applies in this session even if
// the write fails. False therefore means only that the file was not updated; an unchanged value
// returns true without a write.
bool MainWin::storeOption(bool& field, bool on, const char* key)
{
    if (on == field)
        return true;
    field = on;
    return MonitorSettingFile::writeBool(key, on);
}

bool MainWin::setPopOutDialogEnabled(bool on)
{
    // Compared before storeOption runs, because that call overwrites the field and would leave no
    // difference to log.
    if (on != monitorSetting.bPopOutDialog)
        DebugOutput("monitorSetting.bPopOutDialog=%d\n", int(on));
    return storeOption(monitorSetting.bPopOutDialog, on, "popout_error_dislog");
}

bool MainWin::setEventNotificationEnabled(bool on)
{
    return storeOption(monitorSetting.bEventNotification, on, "event_notification");
}

void MainWin::setEventBuzzserEnabled(bool on) { storeOption(monitorSetting.bEventBuzzer, on, "event_buzzer"); }

// Does not go through storeOption, because switching off must also clear highlights already
// showing. Switching on touches no tile or stream here.
bool MainWin::setEventHighlightEnabled(bool on)
{
    if (on == monitorSetting.bEventHighlight)
        return true;
    monitorSetting.bEventHighlight = on;
    if (!on) {
        if (highlightTimer)
            highlightTimer->stop();
        // Limited by both the layout and the windows that exist: a layout of 16 tiles with 9
        // windows visits indexes 0 to 8.
        const int tiles = std::min(currentLayoutTiles(), int(videoWin.size()));
        for (int i = 0; i < tiles; ++i) {
            if (videoWin[size_t(i)])
                videoWin[size_t(i)]->setHighlightEnable(false);
        }
        // Goes through the whole stream list rather than the visible tiles, so a channel on
        // another page does not keep its flag.
        for (const QPointer<QHttpMonitorStream>& stream : monitorStream) {
            if (stream)
                stream->highlight = false;
        }
    }
    return MonitorSettingFile::writeBool("event_highlight", on);
}

// Gives every layout the identity order, stores each one, and only then lays out the current
// layout again from the new tables.
void MainWin::resetDisplayOrder()
{
    for (int layout = 0; layout < kLiveLayoutCount; ++layout) {
        // The layouts share one table, each owning nMaxChannel[layout] entries from its start.
        // With a start of 4 and 4 channels, entries 4 to 7 receive 0 to 3.
        const int start = getSelectedLayoutChannelIndex(layout);
        for (int slot = 0; slot < nMaxChannel[layout]; ++slot)
            VideoWinChannelID[size_t(start + slot)] = slot;
        keepLayoutList(layout, "channelid", VideoWinChannelID.data() + start, nMaxChannel[layout]);
    }
    resetTotalNowChannelID();
    setVideoWinLayout(monitorSetting.nVideoWinLayout, true);
}

// Unchanged options return true with nothing written. Otherwise the result tells whether both keys
// were saved; with reload the new arrangement is applied even if a write failed.
bool MainWin::setDisplayEnabled(bool noPermission, bool noConfiguration, bool reload)
{
    DebugOutput("setDisplayEnabled-noPerm=%d, noConf=%d, bDisplayNoPermission=%d, bDisplayNoCofiguration=%d \n",
                int(noPermission), int(noConfiguration), int(monitorSetting.bDisplayNoPermission),
                int(monitorSetting.bDisplayNoCofiguration));
    if (noPermission == monitorSetting.bDisplayNoPermission && noConfiguration == monitorSetting.bDisplayNoCofiguration)
        return true;
    monitorSetting.bDisplayNoPermission = noPermission;
    monitorSetting.bDisplayNoCofiguration = noConfiguration;
    resetTotalNowChannelID();
    const bool permissionSaved = MonitorSettingFile::writeBool("display_no_permission", noPermission);
    // The write stands to the left of &&, so the second key is written even when the first one
    // failed.
    const bool saved = MonitorSettingFile::writeBool("display_no_configuration", noConfiguration) && permissionSaved;
    if (!reload)
        return saved;
    // Only the channel arrangement belongs to the filter. The options stay
    // as they are in memory: one set earlier in the same OK, whose write
    // may have failed, is not read back from the file.
    nDisplayFilter = displayFilterFor(monitorSetting.bDisplayNoPermission, monitorSetting.bDisplayNoCofiguration);
    // Needs the filter set above, and must precede the layout call, which shows the arrangement
    // just read.
    readStoredArrangement();
    setVideoWinLayout(monitorSetting.nVideoWinLayout, true);
    return saved;
}

// The selected tile's display mode belongs to the channel position the tile
// shows: 2 keep aspect ratio, 1 original size, 0 otherwise.
void MainWin::checkAndSaveDisplayMode()
{
    const int layout = monitorSetting.nVideoWinLayout;
    const int position = getSelectedLayoutChannel();
    QVideoWindow* tile = videoWin.size() > size_t(selectedTile()) ? videoWin[size_t(selectedTile())] : nullptr;
    // Rejects a missing tile and any position outside the layout's own block, which would
    // otherwise touch another layout's entries or run off the table.
    if (layout < 0 || layout >= kLiveLayoutCount || position < 0 || position >= nMaxChannel[layout] || !tile)
        return;
    const bool aspect = tile->isAspectRatioEnable();
    const bool original = tile->isOriginalSizeEnable();
    // The two flags count only when exactly one is set: aspect alone gives 2, original alone gives
    // 1, both or neither give 0.
    const int mode = aspect && !original ? 2 : (original && !aspect ? 1 : 0);
    const int start = getSelectedLayoutChannelIndex(layout);
    int& entry = DisplayMode[size_t(start + position)];
    if (entry == mode)
        return;
    entry = mode;
    // The mode is stored as one list per layout, so the layout's whole block is written even
    // though a single entry changed.
    keepLayoutList(layout, "display_mode", DisplayMode.data() + start, nMaxChannel[layout]);
}

// Puts a channel on the given tile of the current page, and the channel shown there takes the slot
// the first one came from. Nothing happens if the channel has no slot in this layout or is already
// on that tile.
void MainWin::exchangeCameraForVideoWin(int channel, int tile)
{
    const int layout = monitorSetting.nVideoWinLayout;
    const int tiles = currentLayoutTiles();
    if (layout < 0 || layout >= kLiveLayoutCount || tile < 0 || tile >= tiles || tile >= int(videoWin.size()))
        return;
    const int start = getSelectedLayoutChannelIndex(layout);
    const int slotCount = nMaxChannel[layout];
    const int page = monitorSetting.nSelectedPage[layout];
    int source = -1;
    // A slot leads to its channel in two steps: if VideoWinChannelID[start + 2] is 5 and
    // TotalNowChannelID[5] is 7, slot 2 shows channel 7. The search ends at the first match.
    for (int slot = 0; slot < slotCount && source < 0; ++slot) {
        if (TotalNowChannelID[size_t(VideoWinChannelID[size_t(start + slot)])] == channel)
            source = slot;
    }
    // Slots are numbered through the pages: with 4 tiles, tile 2 of page 1 is slot 6. The last
    // page may have tiles beyond the last slot, hence the check below.
    const int target = tiles * page + tile;
    if (source < 0 || target >= slotCount)
        return;
    const int other = TotalNowChannelID[size_t(VideoWinChannelID[size_t(start + target)])];
    if (other == channel)
        return;
    // Layout 0 keeps its order: the page number there serves as the slot, so showing the channel
    // only means turning to its page.
    if (layout != 0)
        std::swap(VideoWinChannelID[size_t(start + source)], VideoWinChannelID[size_t(start + target)]);
    else
        monitorSetting.nSelectedPage[0] = source;

    QHttpMonitorStream* moved = streamOfChannel(channel);
    QHttpMonitorStream* displaced = streamOfChannel(other);
    videoWin[size_t(tile)]->setStream(moved);
    // Both channels are on the current page, for example source 5 with 4 tiles on page 1, which is
    // tile 1. Both streams stay visible, so neither is enabled or disabled; only the audio moves.
    if (layout != 0 && source / tiles == page) {
        QVideoWindow* sourceTile = videoWin[size_t(source % tiles)];
        sourceTile->setStream(displaced);
        if (displaced)
            displaced->setAudioEnable(false);
        sourceTile->requestRelayout();
        if (moved)
            moved->setAudioEnable(monitorSetting.bAudioOn);
        videoWin[size_t(tile)]->requestRelayout();
        sourceTile->updateVideoStatus(false);
    } else {
        // Here the displaced channel leaves the screen, so its stream is disabled before the
        // arriving one is enabled.
        if (displaced) {
            displaced->setEnable(false);
            displaced->resetCount();
        }
        if (moved) {
            moved->setEnable(true);
            moved->setAudioEnable(monitorSetting.bAudioOn);
        }
        videoWin[size_t(tile)]->requestRelayout();
    }
    const int old = selectedTile();
    if (tile != old) {
        setSelected(old, false, true);
        setSelected(tile, true, true);
    }
    // selectedTile() is asked again because the selection may just have moved to the target tile.
    videoWin[size_t(selectedTile())]->updateVideoStatus(false);
    // Stores just what was changed above: the order of the channels, or for layout 0 the page.
    if (layout != 0)
        keepLayoutList(layout, "channelid", VideoWinChannelID.data() + start, slotCount);
    else
        keepLayoutInt(0, "selected_page", monitorSetting.nSelectedPage[0]);
}
