#pragma once
// The live view's keys in the group monitor_setting of the settings file:
// the options (one key each, no section) and, per layout and channel
// filter, a section with the layout's channel order, display modes, page
// and selected tile. Each call names the settings file anew and each write
// saves it (atomically, see core/XmlConfig.h): at once, or beside the GUI
// thread for the values the window keeps as the user moves about. GUI
// thread only.
//
// Reading is defensive: the options are clamped to the ranges the window
// can use (layout 0..7, interval 3..3600 s), and a section whose lists do
// not fit its layout resets every layout's arrangement and rewrites the
// current filter's sections (the messages go to the debug log only). Lists
// are read and written whole however long they are.

#include "live/model/MonitorSetting.h"

#include <string>
#include <vector>

// The layout tables the sections fill, held by the window. Each layout L has
// maxChannel[L] slots; its blocks stand one after the other in channelIds
// and displayModes.
struct LayoutArrangement {
    const int* maxChannel = nullptr;  // kLiveLayoutCount entries
    std::vector<int>* channelIds = nullptr;
    std::vector<int>* displayModes = nullptr;
    int* selectedPage = nullptr;  // kLiveLayoutCount entries
    int* selectedChannel = nullptr;
};

namespace MonitorSettingFile {

constexpr const char* kGroup = "monitor_setting";
constexpr int kMinAutoSwitchSeconds = 3;
constexpr int kMaxAutoSwitchSeconds = 3600;

// The section of a layout under a channel filter ("layout_4_unauth").
const char* sectionName(int layout, int filter);
// Start of a layout's block: the slots of the layouts before it.
int blockStart(const int* maxChannel, int layout);

// Every option key with its default, clamped.
void readOptions(MonitorSetting& setting);

// Identity order, modes 0, pages and tiles 0 in every layout.
void resetArrangement(const LayoutArrangement& tables);
// How the sections are checked. A session whose login counted the
// recorder's cameras takes them as they are. A session sized in stages may
// count fewer cameras than a section was written for: it takes its own part
// of a longer list (see StoredLayoutList.h), and a stored page or tile
// beyond its slots only comes into range; the rest is checked alike.
enum class ArrangementCheck { Counted, Staged };
// Fills the tables from the sections of `filter`; on a fault resets them,
// rewrites that filter's sections (unless rewrite is false) and returns
// false.
bool readArrangement(const LayoutArrangement& tables, int filter, bool rewrite = true,
                     ArrangementCheck check = ArrangementCheck::Counted);
// The stored sequential mode.
bool readAutoSwitch();
// Logs each layout's channel order.
void logArrangement(const LayoutArrangement& tables);

// One key, saved at once; false when the file could not be saved.
bool writeInt(const char* key, int value);
bool writeBool(const char* key, bool value);
bool writeLayoutInt(int layout, int filter, const char* key, int value);
bool writeLayoutList(int layout, int filter, const char* key, const int* values, int count);

// One key whose save no one reports (the layout, page, tile and order the
// window keeps as the user moves about): saved beside the GUI thread, read
// back at once (see xmlcfg_keep_data).
void keepInt(const char* key, int value);
void keepBool(const char* key, bool value);
void keepLayoutInt(int layout, int filter, const char* key, int value);
void keepLayoutList(int layout, int filter, const char* key, const int* values, int count);
// As keepLayoutList, for a session sized in stages: into a longer stored
// list the values go where its part of that list stands, and the other
// entries stay.
void keepLayoutListPart(int layout, int filter, const char* key, const int* values, int count);

// The whole value of a key of a layout's section, however long.
std::string readLayoutText(int layout, int filter, const char* key);

}  // namespace MonitorSettingFile
