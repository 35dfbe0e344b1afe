#pragma once
// The names the program itself keeps in its settings file, by group: the
// names of its keys, of its sections and of the keys inside its sections.
// Each owner of settings declares its own with an OwnSettingsNames object
// at namespace scope, so that every declaration is in place before the file
// is first read. A settings file over its size cap keeps only these (see
// core/SettingsDocument.h). Any thread.

#include <initializer_list>

class OwnSettingsNames {
public:
    // A test of a name, for names made from a table (the layout sections).
    using Test = bool (*)(const char* name);

    OwnSettingsNames(const char* group, std::initializer_list<const char*> names);
    OwnSettingsNames(const char* group, Test test);
};

// Whether some owner declared names of that group.
bool isOwnSettingsGroup(const char* group);
// Whether an owner of that group declared the name.
bool isOwnSettingsName(const char* group, const char* name);

// Called by the settings writer for each value it sets: a name no owner
// declared (the group, the section or the key) would be lost when the file
// is over its cap; such writes are kept for the tests to see
// (core/OwnSettingsNamesTestHook.h).
void noteSettingsWrite(const char* group, const char* section, const char* key);
