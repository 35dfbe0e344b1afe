/*
 * Moves the live view's options and the arrangement of each layout between the settings file and
 * the window's tables. Reading an arrangement resets the tables, then takes the layouts in turn:
 * page, tile, channel order, display modes. The first fault resets them all again and, if asked,
 * stores default sections. The layouts share two flat vectors, which the caller must have sized to
 * the sum of maxChannel before a read or reset. Writes go through the write functions, which
 * report success, or the keep functions, which do not; both address a section through sectionName
 * and format lists alike.
 */
#include "live/model/MonitorSettingFile.h"

#include "core/DebugLog.h"
#include "core/OwnSettingsNames.h"
#include "core/SessionGlobals.h"
#include "core/XmlConfig.h"
#include "live/model/ChannelListText.h"
#include "live/model/StoredLayoutList.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <set>
#include <string>

namespace MonitorSettingFile {

namespace {

constexpr int kFirstReadSize = 512;
// Growth stops here: a text that fills a buffer of this size is returned as it was read.
constexpr int kLargestRead = 1 << 20;

QByteArray settingsFile() { return xmlcfg_settings_file(); }

bool validLayout(int layout) { return layout >= 0 && layout < kLiveLayoutCount; }

// Indexes the table unchecked, so the layout must already be in range; readLayout gets its layout
// from a loop over kLiveLayoutCount.
int tilesOf(int layout) { return winLayoutParm[layout].nWinCount; }

std::string readText(const char* section, const char* key)
{
    // Held in a local for the whole loop, because constData() points into it.
    const QByteArray file = settingsFile();
    std::vector<char> buffer(kFirstReadSize);
    for (;;) {
        // With the first buffer of 512 bytes a length of 511 already counts as possibly cut and
        // leads to a second read with 1024; 510 is taken as complete.
        const int length = xmlcfg_get_data(file.constData(), buffer.data(), int(buffer.size()), kGroup, section, key);
        // A value that filled the buffer may have been cut: read it again in
        // a larger one.
        if (length < int(buffer.size()) - 1 || int(buffer.size()) >= kLargestRead)
            return std::string(buffer.data(), size_t(length));
        buffer.resize(buffer.size() * 2);
    }
}

// Messages of a bad number followed by a comma, a bad last number and a
// wrong count, for the two lists of a section.
struct ListMessages {
    const char* tableName;
    const char* badFollowedByComma;
    const char* badLast;
    const char* wrongCount;
};

constexpr ListMessages kChannelIdMessages{"VideoWinChannelID", "Channel setting is wrong - 4\n",
                                          "Channel setting is wrong - 3\n", "Channel setting is wrong - 5\n"};
constexpr ListMessages kDisplayModeMessages{"DisplayMode", "Channel setting is wrong - 8\n",
                                            "Channel setting is wrong - 7\n", "Channel setting is wrong - 9\n"};

// Every key other than "display_mode" counts as a channel order, so a new kind of list needs its
// own case here.
LayoutListKind listKind(const char* key)
{
    return strcmp(key, "display_mode") == 0 ? LayoutListKind::DisplayModes : LayoutListKind::ChannelOrder;
}

// Reads a list of the section into block (slotCount entries); false on a fault.
bool readList(int layout, int filter, const char* key, int slotCount, int* block, const ListMessages& messages,
              ArrangementCheck check)
{
    const std::string text = readLayoutText(layout, filter, key);
    if (check == ArrangementCheck::Staged) {
        // An empty result means there is no longer list to take a part from; the text then goes
        // through the ordinary scan below.
        const std::vector<int> stored = longerStoredList(text, slotCount, listKind(key));
        if (!stored.empty()) {
            const std::vector<int> part = storedListPart(stored, slotCount, listKind(key));
            std::copy(part.begin(), part.end(), block);
            DebugOutput("%s-subcount=%d of %d stored, nMaxChannel[%d]=%d \n", messages.tableName, slotCount,
                        int(stored.size()), layout, slotCount);
            // Leaves before the fault and count checks, which apply to scanned lists only. For
            // channel orders readLayout still looks for duplicates afterwards.
            return true;
        }
    }
    // The slot count serves as both limit and capacity: a scanned value is below slotCount, and
    // the copy cannot run past the block's slotCount entries.
    const ChannelListScan scan = scanChannelList(text, slotCount, slotCount);
    std::copy(scan.values.begin(), scan.values.end(), block);
    if (scan.fault == ChannelListScan::Fault::BadFollowedByComma)
        DebugOutput("%s", messages.badFollowedByComma);
    else if (scan.fault == ChannelListScan::Fault::BadLast)
        DebugOutput("%s", messages.badLast);
    const int count = int(scan.values.size());
    DebugOutput("%s-subcount=%d, nMaxChannel[%d]=%d \n", messages.tableName, count, layout, slotCount);
    // An empty list is accepted and leaves the block as resetArrangement filled it. A partial one
    // is a fault: 3 numbers for 16 slots return false, although those 3 are already in the block.
    if (count != 0 && count != slotCount) {
        DebugOutput("%s", messages.wrongCount);
        return false;
    }
    // A bad first number leaves the count at 0, which passes the check above, so the fault itself
    // has to be tested here.
    return scan.fault == ChannelListScan::Fault::None;
}

// A scanned full list holds slotCount numbers below slotCount, so without a repeat it is a
// permutation: each channel has exactly one slot.
bool hasDuplicate(const int* block, int slotCount)
{
    std::set<int> seen;
    for (int slot = 0; slot < slotCount; ++slot) {
        if (!seen.insert(block[slot]).second)
            return true;
    }
    return false;
}

// A stored page or tile of a layout: a value at or above the slot count is a
// fault (-1) of a counted session; a smaller one, and any one of a session
// sized in stages, is brought into 0 .. limit - 1.
int storedIndex(int layout, int filter, const char* key, int slotCount, int limit, const char* fault,
                ArrangementCheck check)
{
    // A missing key reads as 0, the first page or tile.
    const int value = xmlcfg_get_int(settingsFile().constData(), 0, kGroup, sectionName(layout, filter), key);
    // Without channels a layout has no slots; page and tile 0 still stand.
    if (value >= std::max(slotCount, 1) && check == ArrangementCheck::Counted) {
        DebugOutput("%s", fault);
        return -1;
    }
    // With 32 slots and 16 tiles, a stored tile 20 is below the slot count and becomes 15; a
    // stored 32 is a fault when counted and becomes 15 when staged. Negative values become 0, so a
    // result of -1 can only mean a fault.
    return std::clamp(value, 0, std::max(limit - 1, 0));
}

// Fills the tables as it goes, so a false return leaves this layout partly read. The caller must
// then reset the tables, as readArrangement does.
bool readLayout(const LayoutArrangement& tables, int layout, int filter, ArrangementCheck check)
{
    const int slotCount = tables.maxChannel[layout];
    const int tiles = tilesOf(layout);
    // The limit is the number of pages: 32 slots on 16 tiles make 2, so a stored page 5 becomes 1.
    const int page = storedIndex(layout, filter, "selected_page", slotCount, slotCount / tiles,
                                 "Channel setting is wrong - 1\n", check);
    if (page < 0)
        return false;
    tables.selectedPage[layout] = page;
    const int tile =
        storedIndex(layout, filter, "selected_channel", slotCount, tiles, "Channel setting is wrong - 2\n", check);
    if (tile < 0)
        return false;
    tables.selectedChannel[layout] = tile;

    const int start = blockStart(tables.maxChannel, layout);
    // A bare pointer into the shared vector: it must hold at least start + slotCount entries and
    // must not be resized while the list is read.
    int* ids = tables.channelIds->data() + start;
    if (!readList(layout, filter, "channelid", slotCount, ids, kChannelIdMessages, check))
        return false;
    if (hasDuplicate(ids, slotCount))
        return false;
    // Display modes may repeat, so this list gets no duplicate check.
    return readList(layout, filter, "display_mode", slotCount, tables.displayModes->data() + start,
                    kDisplayModeMessages, check);
}

// The options kept as booleans (event_highlight, read by other threads, is
// read apart).
struct BoolOption {
    const char* key;
    bool byDefault;
    // Fits plain bool members only; a std::atomic<bool> such as bEventHighlight has another type
    // and cannot be listed in this table.
    bool MonitorSetting::*field;
};

// Each row serves both readOptions and isMonitorSettingName, so an option added here needs no
// entry in kKeys. The keys are the names in the file: respelling one leaves its saved value unread
// and the default in force.
constexpr BoolOption kBoolOptions[] = {
    {"auto_switch", false, &MonitorSetting::bAutoSwitch},
    {"ask_snapshot_path", false, &MonitorSetting::bAskSnapshotPath},
    {"display_no_permission", true, &MonitorSetting::bDisplayNoPermission},
    {"display_no_configuration", true, &MonitorSetting::bDisplayNoCofiguration},
    {"event_notification", true, &MonitorSetting::bEventNotification},
    {"audio_on", true, &MonitorSetting::bAudioOn},
    {"microphone_on", false, &MonitorSetting::bMicrophoneOn},
    {"event_buzzer", true, &MonitorSetting::bEventBuzzer},
    {"cpu_display", true, &MonitorSetting::bCpuDisplay},
    {"one_digital_zoom", true, &MonitorSetting::bOneDigitalZoom},
    {"popout_error_dislog", false, &MonitorSetting::bPopOutDialog},
};

// The names kept under kGroup here: the options, the layout sections of
// every channel filter and the keys of a section.
bool isMonitorSettingName(const char* name)
{
    // Keys that are not in kBoolOptions; one added elsewhere in this code has to be added here
    // too, or it is not recognised as a name of this group.
    static constexpr const char* kKeys[] = {"auto_switch_time", "video_window_layout", "snapshot_type",
                                            "snapshot_path",    "event_highlight",     "selected_page",
                                            "selected_channel", "channelid",           "display_mode"};
    for (const char* key : kKeys) {
        if (strcmp(key, name) == 0)
            return true;
    }
    for (const BoolOption& option : kBoolOptions) {
        if (strcmp(option.key, name) == 0)
            return true;
    }
    for (int layout = 0; layout < kLiveLayoutCount; ++layout) {
        for (const char* section : winLayoutParm[layout].configName) {
            // The table may hold null entries, and strcmp must not be given one.
            if (section != nullptr && strcmp(section, name) == 0)
                return true;
        }
    }
    return false;
}

const OwnSettingsNames kMonitorSettingNames(kGroup, isMonitorSettingName);

// Stores the same values that resetArrangement puts into the tables, so file and tables agree
// after a fault. Sections of the other filters stay as they are.
void writeDefaultSections(const LayoutArrangement& tables, int filter)
{
    for (int layout = 0; layout < kLiveLayoutCount; ++layout) {
        const int slotCount = tables.maxChannel[layout];
        // A layout without slots gives empty vectors and so an empty list text, which a later read
        // accepts.
        std::vector<int> identity(static_cast<size_t>(slotCount));
        for (int slot = 0; slot < slotCount; ++slot)
            identity[size_t(slot)] = slot;
        const std::vector<int> zeros(static_cast<size_t>(slotCount), 0);
        keepLayoutList(layout, filter, "channelid", identity.data(), slotCount);
        keepLayoutList(layout, filter, "display_mode", zeros.data(), slotCount);
        keepLayoutInt(layout, filter, "selected_page", 0);
        keepLayoutInt(layout, filter, "selected_channel", 0);
    }
}

}  // namespace

// Never fails on a range error: an invalid layout means layout 0 and a filter is brought into
// 0..3, for writes as well as reads. Callers that must not touch layout 0's section have to check
// the layout first.
const char* sectionName(int layout, int filter)
{
    if (!validLayout(layout))
        layout = 0;
    return winLayoutParm[layout].configName[std::clamp(filter, 0, 3)];
}

// With maxChannel beginning 4, 8, 16, layout 2 starts at 4 + 8 = 12. A layout of kLiveLayoutCount
// or more gives the sum of all slots.
int blockStart(const int* maxChannel, int layout)
{
    int start = 0;
    for (int l = 0; l < layout && l < kLiveLayoutCount; ++l)
        start += maxChannel[l];
    return start;
}

void readOptions(MonitorSetting& s)
{
    const QByteArray fileName = settingsFile();
    const char* file = fileName.constData();
    // A missing key gives 5 seconds; a stored 1 becomes 3 and a stored 9999 becomes 3600.
    s.nAutoSwitchTime =
        std::clamp(xmlcfg_get_int(file, 5, kGroup, "auto_switch_time"), kMinAutoSwitchSeconds, kMaxAutoSwitchSeconds);
    // A missing key selects layout 0, the one-tile view, not the 16-tile layout a new
    // MonitorSetting starts with.
    s.nVideoWinLayout = std::clamp(xmlcfg_get_int(file, 0, kGroup, "video_window_layout"), 0, kLiveLayoutCount - 1);
    // Return in the one-tile view goes back to the stored layout, or to the
    // default one when the one-tile view itself is stored.
    s.nPrevVideoWinLayout = s.nVideoWinLayout != 0 ? s.nVideoWinLayout : kSixteenTileLayout;
    s.nSnapshotType = xmlcfg_get_int(file, 0, kGroup, "snapshot_type");
    s.szSnapshotPath = readText(nullptr, "snapshot_path");
    // The substitute path is set in the record only and not written back, so it is worked out anew
    // at each read while the key is empty.
    if (s.szSnapshotPath.empty()) {
        const std::unique_ptr<char[]> folder(get_nvr_rec_folder());  // the caller frees it
        s.szSnapshotPath = std::string(folder.get()) + "/record_nvr";
    }
    for (const BoolOption& option : kBoolOptions)
        s.*option.field = xmlcfg_get_bool(file, option.byDefault, kGroup, option.key);
    // An atomic store, so a thread drawing a title bar meanwhile sees either the old value or the
    // new one.
    s.bEventHighlight = xmlcfg_get_bool(file, false, kGroup, "event_highlight");
}

// Reads the one key without disturbing a MonitorSetting. Its default repeats the one in the
// auto_switch row of kBoolOptions; change both together.
bool readAutoSwitch() { return xmlcfg_get_bool(settingsFile().constData(), false, kGroup, "auto_switch"); }

void resetArrangement(const LayoutArrangement& tables)
{
    for (int layout = 0; layout < kLiveLayoutCount; ++layout) {
        const int start = blockStart(tables.maxChannel, layout);
        for (int slot = 0; slot < tables.maxChannel[layout]; ++slot) {
            (*tables.channelIds)[size_t(start + slot)] = slot;
            (*tables.displayModes)[size_t(start + slot)] = 0;
        }
        tables.selectedPage[layout] = 0;
        tables.selectedChannel[layout] = 0;
    }
}

bool readArrangement(const LayoutArrangement& tables, int filter, bool rewrite, ArrangementCheck check)
{
    // Needed before reading, because an empty or missing list leaves its block untouched and must
    // find the identity order and modes 0 there.
    resetArrangement(tables);
    bool good = true;
    // Stops at the first fault, so the log names no faults of later layouts.
    for (int layout = 0; layout < kLiveLayoutCount && good; ++layout)
        good = readLayout(tables, layout, filter, check);
    // One fault discards everything: if layout 5 is bad, the good values of layouts 0 to 4 go too.
    // With rewrite false the file keeps the faulty section, and the next read meets it again.
    if (!good) {
        DebugOutput("reset is 1\n");
        resetArrangement(tables);
        if (rewrite)
            writeDefaultSections(tables, filter);
    }
    // Comes after a possible reset, so the log shows the order actually in force.
    logArrangement(tables);
    return good;
}

void logArrangement(const LayoutArrangement& tables)
{
    // A layout's line goes to the log in one piece: written number by
    // number, a line another thread logs meanwhile would land inside it.
    for (int layout = 0; layout < kLiveLayoutCount; ++layout) {
        const int slotCount = tables.maxChannel[layout];
        const int start = blockStart(tables.maxChannel, layout);
        std::string line;
        for (int slot = 0; slot < slotCount; ++slot)
            line += ' ' + std::to_string((*tables.channelIds)[size_t(start + slot)]);
        // Four slots in identity order in layout 1 give "for layout1_4: 0 1 2 3".
        DebugOutput("for layout%d_%d:%s\n", layout, slotCount, line.c_str());
    }
}

bool writeInt(const char* key, int value) { return xmlcfg_set_int(settingsFile().constData(), value, kGroup, key); }

bool writeBool(const char* key, bool value) { return xmlcfg_set_bool(settingsFile().constData(), value, kGroup, key); }

bool writeLayoutInt(int layout, int filter, const char* key, int value)
{
    return xmlcfg_set_int(settingsFile().constData(), value, kGroup, sectionName(layout, filter), key);
}

bool writeLayoutList(int layout, int filter, const char* key, const int* values, int count)
{
    const std::string text = formatChannelList(values, count);
    return xmlcfg_set_str(settingsFile().constData(), text.c_str(), kGroup, sectionName(layout, filter), key);
}

void keepInt(const char* key, int value)
{
    // The null section marks an option that stands directly in the group, as readOptions reads it.
    xmlcfg_keep_data(settingsFile().constData(), std::to_string(value).c_str(), kGroup, nullptr, key);
}

void keepBool(const char* key, bool value)
{
    xmlcfg_keep_data(settingsFile().constData(), BOOL2STR(value), kGroup, nullptr, key);
}

void keepLayoutInt(int layout, int filter, const char* key, int value)
{
    xmlcfg_keep_data(settingsFile().constData(), std::to_string(value).c_str(), kGroup, sectionName(layout, filter),
                     key);
}

void keepLayoutList(int layout, int filter, const char* key, const int* values, int count)
{
    const std::string text = formatChannelList(values, count);
    xmlcfg_keep_data(settingsFile().constData(), text.c_str(), kGroup, sectionName(layout, filter), key);
}

void keepLayoutListPart(int layout, int filter, const char* key, const int* values, int count)
{
    // Uses the same test and list kind as the staged branch of readList, so the part replaced here
    // corresponds to the part read there. The stored text is fetched on every call, since the
    // entries outside the part come from it.
    const std::vector<int> stored = longerStoredList(readLayoutText(layout, filter, key), count, listKind(key));
    if (stored.empty()) {
        keepLayoutList(layout, filter, key, values, count);
        return;
    }
    const std::vector<int> whole = withStoredListPart(stored, values, count, listKind(key));
    // Writes whole.size() entries, not count; with count the entries beyond this session's slots
    // would be cut from the file.
    keepLayoutList(layout, filter, key, whole.data(), int(whole.size()));
}

std::string readLayoutText(int layout, int filter, const char* key)
{
    return readText(sectionName(layout, filter), key);
}

}  // namespace MonitorSettingFile
