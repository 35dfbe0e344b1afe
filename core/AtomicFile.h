#pragma once
// Whole-file reads and crash-safe whole-file replacement for the program's
// small private files (settings and the like).

#include <cstddef>
#include <string>
#include <sys/types.h>

// Writes all size bytes to fd, retrying after interruptions and short
// writes. Async-signal-safe.
bool writeFully(int fd, const char* data, size_t size);

// Reads at most maxBytes of the file into out. False when it cannot be
// opened or read; out then is empty.
bool readFileBounded(const char* path, size_t maxBytes, std::string& out);

// Replaces the file at path with data: a temporary file is created in the
// same folder with the given mode, written, synced and renamed over path,
// so a reader sees the old or the new contents, never a mix. An existing
// file that is not writable (no owner write permission, or access() says
// so) is left alone. True when the new contents are in place.
bool writeFileAtomically(const char* path, const char* data, size_t size, mode_t mode = 0600);
