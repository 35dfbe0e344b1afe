#pragma once
// The program's XML settings file ("pomix.xml" in the Config folder beside
// the application folder), reached through typed getters with a default and
// typed setters that create what is missing and save the file at once.
//
// Every call takes the file's path, a group (monitor_setting,
// playback_setting), an optional section (null or the overload without it:
// keys directly under the group) and a key. Gets and sets share one parsed
// copy of the file (or of a save of it still under way), parsed again only
// when that changed (core/SettingsDocument.h); each set changes it and
// saves it. GUI thread only.
//
// Layout: a group is the root element or a child element of the root
// element, so both groups live in one file; a key is an element whose text
// is the value. Values are plain element text, so any text (including &, <
// and quotes) reads back unchanged. Files are parsed without network access
// and without entity expansion; a damaged file yields what can be read.
// A damaged file is saved whole again: when what was read of it would not
// be well-formed XML, only its elements and text are saved (see
// core/XmlSalvage.h).
// Only a regular file is read, opened without blocking, so a path naming a
// FIFO or a device gives the defaults at once.
// Saving writes a temporary file in the same folder, syncs it and renames
// it over the old file, which leaves it with mode 0600.

#include <QByteArray>

// AppPaths::configFile() in the local 8-bit encoding, as the calls take it.
QByteArray xmlcfg_settings_file();

// Copies the value into out (at most size - 1 bytes, terminated) and
// returns its length; 0 when the file, group, section or key is missing
// or the value is empty (out then holds an empty text when size > 0).
int xmlcfg_get_data(const char* path, char* out, int size, const char* group, const char* section, const char* key);

// The value's leading decimal integer ("12abc" gives 12, "abc" gives 0),
// clamped to the int range; def when get_data gives 0.
int xmlcfg_get_int(const char* path, int def, const char* group, const char* key);
int xmlcfg_get_int(const char* path, int def, const char* group, const char* section, const char* key);

// Fills out with the value, or with def when get_data gives 0, cut to
// size - 1 bytes and terminated; returns the length of the text in out.
// size <= 0 writes nothing and returns 0.
int xmlcfg_get_str(const char* path, const char* def, char* out, int size, const char* group, const char* key);
int xmlcfg_get_str(const char* path, const char* def, char* out, int size, const char* group, const char* section,
                   const char* key);

// True for "TRUE" in any letter case or "1", false for other text, def
// when get_data gives 0.
bool xmlcfg_get_bool(const char* path, bool def, const char* group, const char* key);
bool xmlcfg_get_bool(const char* path, bool def, const char* group, const char* section, const char* key);

// Writes value as the text of every element named key (inside every
// section element so named, when a section is given), creating the file,
// group, section and key as needed, and saves the file. True when saved;
// false for a null path, group or key, an existing file without write
// permission, or a failed save; every failed save is logged with its
// reason. A file that cannot be read (unreadable, or not a regular file: a
// FIFO, a device, a folder) is left as it is, the refusal logged, and false
// returned. A file larger than the 16 MiB cap is written afresh with the
// program's own keys found in it (see core/SettingsDocument.h).
bool xmlcfg_set_data(const char* path, const char* value, const char* group, const char* section, const char* key);

// The same, but the file is saved beside the caller (core/SettingsFileSaves.h):
// the getters give the new value at once, the file has it a moment later.
// For values whose save the caller does not report: true when the value
// was taken; a save that fails later is logged with its reason.
bool xmlcfg_keep_data(const char* path, const char* value, const char* group, const char* section, const char* key);

bool xmlcfg_set_int(const char* path, int value, const char* group, const char* key);
bool xmlcfg_set_int(const char* path, int value, const char* group, const char* section, const char* key);
bool xmlcfg_set_str(const char* path, const char* value, const char* group, const char* key);
bool xmlcfg_set_str(const char* path, const char* value, const char* group, const char* section, const char* key);
// Written as "1" or "0".
bool xmlcfg_set_bool(const char* path, bool value, const char* group, const char* key);
bool xmlcfg_set_bool(const char* path, bool value, const char* group, const char* section, const char* key);

// "1" or "0".
const char* BOOL2STR(bool value);
// True for "TRUE" in any letter case or "1"; false for anything else or null.
bool STR2BOOL(const char* text);
