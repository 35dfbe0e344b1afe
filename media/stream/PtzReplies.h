#pragma once
// The recorder's answers to the PTZ capability query and the preset list,
// and the percent-encoding of PTZ command arguments.

#include <QByteArray>
#include <QList>
#include <optional>

struct PtzPresetList {
    enum class Entry { Empty, NotValid, Named };
    struct Preset {
        Entry entry = Entry::Empty;
        QByteArray name;
    };
    int reportedCount = 0;  // as sent, before the cut to the maximum
    QList<Preset> presets;  // at most the maximum count
};

namespace PtzReplies {
// Decimal capability bits; 0 for text that is no number.
int parseCapability(const QByteArray& reply);
// "ccc" then per preset "xx", "--" or a two-digit length n and 2n hex digits.
// Parsing stops at the first malformed entry; the entries before it stay.
PtzPresetList parsePresetList(const QByteArray& reply, int maximum);
// Percent-encodes every byte outside the unreserved set; a '%' that already
// starts an escape ("%20") is kept as it is.
QByteArray encodeArgument(const char* argument);
}
