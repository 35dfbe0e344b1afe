#pragma once
// The document of a settings file over its size cap, made of the program's
// own groups, keys and sections alone (core/OwnSettingsNames.h), wherever
// in the file they are: the file is walked once, element by element, and
// nothing else of it is kept, so a file of hundreds of thousands of keys
// gives a document of some tens. Values longer than the longest kept are
// left out as well.

#include <cstddef>
#include <libxml/tree.h>
#include <memory>
#include <string>

struct OwnSettingsRead {
    // Null when not even a root element could be read.
    std::shared_ptr<xmlDoc> doc;
    // Elements of the file that are not in doc.
    long long leftOutElements = 0;
};

// parseOptions as the settings file is parsed with (see core/SettingsDocument.cpp).
OwnSettingsRead readOwnSettings(const std::string& bytes, int parseOptions, size_t longestValue);
