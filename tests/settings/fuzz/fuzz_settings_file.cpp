// The settings file read from arbitrary bytes: keys directly under either
// group, in sections, as text, number and flag. Then one key is written into
// the damaged file and must read back as written.
#include "FuzzFolder.h"
#include "core/XmlConfig.h"

#include <cstring>
#include <string>

namespace {

const char* const kGroups[] = {"monitor_setting", "playback_setting"};
const char* const kKeys[] = {"language", "default_recorder_address", "default_recorder_user", "channel", "audio_on"};

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = FuzzFolder::write("pomix.xml", data, size);
    char value[64];
    for (const char* group : kGroups) {
        for (const char* key : kKeys) {
            const int length = xmlcfg_get_data(path.c_str(), value, sizeof value, group, nullptr, key);
            if (length < 0 || length >= static_cast<int>(sizeof value) || strlen(value) != static_cast<size_t>(length))
                __builtin_trap();
            xmlcfg_get_str(path.c_str(), "none", value, 8, group, "layout_4", key);
            xmlcfg_get_int(path.c_str(), -1, group, key);
            xmlcfg_get_bool(path.c_str(), true, group, "layout_4", key);
        }
    }

    if (!xmlcfg_set_str(path.c_str(), "a&<b>\"", "playback_setting", "layout_1", "channel"))
        return 0;
    if (xmlcfg_get_str(path.c_str(), "", value, sizeof value, "playback_setting", "layout_1", "channel") != 6
        || strcmp(value, "a&<b>\"") != 0)
        __builtin_trap();
    return 0;
}
