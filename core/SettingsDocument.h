#pragma once
// The parsed settings file, kept between reads: a document is parsed once
// for each version of what it is read from, not once per key, so a screen
// that reads tens of keys parses the file once.
//
// What is read is the newest save not yet in the file (see
// core/SettingsFileSaves.h), else the file itself. The document kept is
// used again while that source is unchanged: the same pending contents, or
// for a file up to kComparedSettingsBytes the same bytes, or for a larger
// file the same identity (device, inode, size, change and modification
// times), so that a large file is not even read again.
//
// A file larger than kSettingsFileCapBytes (one grown with keys of no use
// to the program, or with a long value) gives a document of the program's
// own keys alone (core/OwnSettingsRead.h), read from as far as
// kScannedSettingsBytes of it; that document is what the next save writes,
// so the file is then written afresh within the cap. How many elements are
// left out is logged once for each version of such a file.

#include "core/AtomicFile.h"

#include <cstddef>
#include <libxml/tree.h>
#include <memory>

// The settings file holds some tens of keys; a file past this keeps the
// program's own keys alone, looked for as far as the scan goes.
constexpr size_t kSettingsFileCapBytes = 16 * 1024 * 1024;
constexpr size_t kScannedSettingsBytes = 64 * 1024 * 1024;
constexpr size_t kComparedSettingsBytes = 1024 * 1024;
constexpr size_t kLargestKeptSettingsValue = 1024 * 1024;

struct SettingsRead {
    // Shared with the cache: read it, never change it (copy it to change it).
    std::shared_ptr<xmlDoc> doc;
    BoundedRead outcome = BoundedRead::Failed;
};

// The settings of path; doc is null when there is nothing to parse or
// nothing could be parsed. Any thread (one lock).
SettingsRead readSettingsDocument(const char* path);
