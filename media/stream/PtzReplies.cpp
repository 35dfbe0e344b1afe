/*
 * Decodes fixed-width text replies without trusting their lengths, and escapes arguments for the
 * way out. Both parsers read numbers through decimal, whose -1 marks missing or non-digit text;
 * the capability turns that into 0, while the preset list stops there.
 */
#include "media/stream/PtzReplies.h"

namespace {
int decimal(const QByteArray& text, int from, int count)
{
    // Checked before any byte is read, so callers may ask for a field that the reply is too short
    // to hold.
    if (from + count > text.size())
        return -1;
    int value = 0;
    for (int i = from; i < from + count; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9')
            return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

bool unreserved(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_'
        || c == '.' || c == '~';
}
}

int PtzReplies::parseCapability(const QByteArray& reply)
{
    const QByteArray text = reply.trimmed();
    // Nine digits are the most that surely fit an int.
    if (text.isEmpty() || text.size() > 9)
        return 0;
    const int value = decimal(text, 0, int(text.size()));
    return value < 0 ? 0 : value;
}

PtzPresetList PtzReplies::parsePresetList(const QByteArray& reply, int maximum)
{
    PtzPresetList list;
    const int count = decimal(reply, 0, 3);
    if (count < 0)
        return list;
    list.reportedCount = count;
    // The cut limits only the entries parsed; reportedCount keeps the recorder's own number.
    const int wanted = count > maximum ? maximum : count;
    int position = 3;
    // "002xx024142" gives two presets: "xx" is an empty one, then "02" announces two bytes, and 41
    // 42 become "AB". The position goes 3, 5, 7, 11.
    for (int i = 0; i < wanted; ++i) {
        if (position + 2 > reply.size())
            break;
        const QByteArray pair = reply.mid(position, 2);
        position += 2;
        PtzPresetList::Preset preset;
        if (pair == "xx") {
            preset.entry = PtzPresetList::Entry::Empty;
        } else if (pair == "--") {
            preset.entry = PtzPresetList::Entry::NotValid;
        } else {
            const int length = decimal(pair, 0, 2);
            // Each name byte takes two digits, so the whole name is checked against the reply
            // before the loop indexes into it.
            if (length < 0 || position + 2 * length > reply.size())
                break;
            QByteArray name;
            bool good = true;
            for (int k = 0; k < length && good; ++k) {
                const int high = hexDigit(reply[position + 2 * k]);
                const int low = hexDigit(reply[position + 2 * k + 1]);
                good = high >= 0 && low >= 0;
                name.append(char(high * 16 + low));
            }
            // Leaving before the append keeps a half-decoded name out of the list.
            if (!good)
                break;
            position += 2 * length;
            preset.entry = PtzPresetList::Entry::Named;
            preset.name = name;
        }
        list.presets.append(preset);
    }
    return list;
}

QByteArray PtzReplies::encodeArgument(const char* argument)
{
    QByteArray out;
    if (!argument)
        return out;
    static const char hex[] = "0123456789ABCDEF";
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(argument); *p; ++p) {
        const unsigned char c = *p;
        // The tests run left to right and the terminator is no hex digit, so a '%' at the very end
        // never reads past the string. "50%" becomes "50%25", while "%20" passes unchanged.
        if (c == '%' && hexDigit(char(p[1])) >= 0 && hexDigit(char(p[2])) >= 0) {
            out.append(char(c));
        } else if (unreserved(c)) {
            out.append(char(c));
        } else {
            out.append('%');
            // The high half of the byte comes first: a space, 0x20, gives "%20".
            out.append(hex[c >> 4]);
            out.append(hex[c & 15]);
        }
    }
    return out;
}
