// The PTZ capability reply, the preset list (with the program's maximum and
// with a small one) and the percent-encoding of command arguments.
#include "media/stream/PtzReplies.h"
#include "media/stream/QBaseMonitorStream.h"

#include <cstring>
#include <string>

namespace {

void checkPresets(const QByteArray& reply, int maximum)
{
    const PtzPresetList list = PtzReplies::parsePresetList(reply, maximum);
    // The list may be shorter than the reported count but not longer: a reply reporting 50 presets
    // with a maximum of 2 may yield at most 2.
    if (list.reportedCount < 0 || list.reportedCount > 999 || list.presets.size() > qMin(maximum, list.reportedCount))
        __builtin_trap();
    for (const PtzPresetList::Preset& preset : list.presets) {
        // Only a Named entry may carry a name, of at most 99 bytes.
        if (preset.name.size() > 99 || (preset.entry != PtzPresetList::Entry::Named && !preset.name.isEmpty()))
            __builtin_trap();
    }
}

bool unreservedOrEscape(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || strchr("-_.~%", c) != nullptr;
}

}

// The same input goes to all three functions; a broken rule traps, which libFuzzer reports as a
// crash.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray reply(reinterpret_cast<const char*>(data), qsizetype(size));
    if (PtzReplies::parseCapability(reply) < 0)
        __builtin_trap();
    checkPresets(reply, QBaseMonitorStream::MAX_PTZ_PRESET_NUM);
    checkPresets(reply, 2);

    const std::string argument(reinterpret_cast<const char*>(data), size);
    // The copy in argument supplies the terminating zero that raw input lacks. Encoding sees the
    // text up to the first zero byte, hence strlen below.
    const QByteArray encoded = PtzReplies::encodeArgument(argument.c_str());
    // A byte grows to three at most, as in a space becoming %20.
    if (encoded.size() > qsizetype(strlen(argument.c_str())) * 3)
        __builtin_trap();
    for (char c : encoded) {
        if (!unreservedOrEscape(c))
            __builtin_trap();
    }
    return 0;
}
