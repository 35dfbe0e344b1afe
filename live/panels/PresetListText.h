#pragma once
// The items of the side panel's preset list, made from a channel's preset
// names as the recorder sent them (bytes, or null for a slot without a
// name). A slot without a name shows its default name "Preset n"; the
// marker of an invalid preset (bytes 1, 2, 3) shows nothing, so the list
// counts valid presets only. Names are read in the code page of the
// interface language, except for the cameras whose identifiers send UTF-8;
// a name made only of numeric references "&#NNNNN;" (five digits each, a
// character that is neither 0 nor a surrogate) is read as those characters.
// Every name is read up to its NUL, and never beyond kMaximumNameBytes.

#include <QString>
#include <QStringList>

namespace PresetListText {
constexpr int kMaximumNameBytes = 256;

// True for the marker of an invalid preset.
bool isInvalidMarker(const char* name);
// The list items for names[0 .. count-1] (count cut to the 10 slots).
QStringList items(const char* const* names, int count, const char* umsid, int codePage);
// One name made of "&#NNNNN;" groups, or a null string when it is not one.
QString numericReferences(const QByteArray& name);
}  // namespace PresetListText
