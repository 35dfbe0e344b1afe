/*
 * Turns raw preset names into list items. items goes through the slots in order and settles each
 * name by the first rule that fits: default name, invalid marker, UTF-8 camera, numeric
 * references, then the code page.
 */
#include "live/panels/PresetListText.h"

#include "core/RecorderText.h"
#include "live/panels/VPanelButtons.h"

#include <QCoreApplication>

#include <cstring>

namespace {

// Cameras whose preset names are UTF-8 whatever the interface language.
const char* const kUtf8PresetCameras[] = {"0000000B00000002", "0000000B0000000A", "0000000B000000011",
                                          "0000000B00000015"};
constexpr int kReferenceGroupBytes = 8;
constexpr int kReferenceDigits = 5;

bool sendsUtf8Names(const char* umsid)
{
    if (!umsid)
        return false;
    // Looks at no more than 64 bytes, so an identifier without a NUL is not read further.
    const QByteArray id(umsid, int(strnlen(umsid, 64)));
    for (const char* camera : kUtf8PresetCameras) {
        if (id.compare(QByteArray(camera), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QByteArray boundedName(const char* name)
{
    return QByteArray(name, int(strnlen(name, PresetListText::kMaximumNameBytes)));
}

QString defaultPresetName(int index)
{
    return QCoreApplication::translate(VPanelButtons::kContext, VPanelButtons::presetName(index));
}

}  // namespace

bool PresetListText::isInvalidMarker(const char* name)
{
    // The tests stop at the first mismatch, so a shorter name is not read past its NUL.
    return name && name[0] == 1 && name[1] == 2 && name[2] == 3 && name[3] == '\0';
}

QString PresetListText::numericReferences(const QByteArray& name)
{
    // Groups are 8 bytes each: "&#00065;&#00066;" is 16 bytes and gives "AB". One bad group
    // rejects the whole name.
    if (name.isEmpty() || name.size() % kReferenceGroupBytes != 0)
        return QString();
    QString text;
    for (int at = 0; at < name.size(); at += kReferenceGroupBytes) {
        const QByteArray group = name.mid(at, kReferenceGroupBytes);
        if (!group.startsWith("&#") || group.at(kReferenceGroupBytes - 1) != ';')
            return QString();
        int value = 0;
        for (int k = 2; k < 2 + kReferenceDigits; ++k) {
            const char digit = group.at(k);
            if (digit < '0' || digit > '9')
                return QString();
            value = value * 10 + (digit - '0');
        }
        // Five digits reach 99999, more than one 16-bit QChar can hold.
        if (value == 0 || value > 0xFFFF || QChar::isSurrogate(char32_t(value)))
            return QString();
        text.append(QChar(char16_t(value)));
    }
    return text;
}

QStringList PresetListText::items(const char* const* names, int count, const char* umsid, int codePage)
{
    QStringList list;
    if (!names || count <= 0)
        return list;
    const bool utf8 = sendsUtf8Names(umsid);
    for (int i = 0; i < count && i < VPanelButtons::kPresetCount; ++i) {
        const char* name = names[i];
        if (!name || name[0] == '\0') {
            list << defaultPresetName(i);
            continue;
        }
        // A skipped slot shifts later rows up, so a row number is not a slot number: with slot 1
        // invalid, slot 2 is row 1 but still takes its default name from index 2.
        if (isInvalidMarker(name))
            continue;
        const QByteArray bytes = boundedName(name);
        if (utf8) {
            list << QString::fromUtf8(bytes);
            continue;
        }
        const QString referenced = numericReferences(bytes);
        // A null result means the name is not made of references; a successful parse has at least
        // one character.
        list << (referenced.isNull() ? decodeRecorderText(bytes, codePage) : referenced);
    }
    return list;
}
