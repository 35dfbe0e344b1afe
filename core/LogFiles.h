#pragma once
// File work of the debug log: slot names, the choice of the next log slot
// with its rotation and clean-up, appending to a log file and the export
// copy. Folder and file paths are plain byte paths (at most kLogPathSize
// bytes with the terminator).
//
// Log and export files are created with mode 0600: their lines name the
// login user.
//
// Only choose_log_slot (which lists the folder) is not async-signal-safe.

#include <cstddef>

constexpr int kLogPathSize = 512;
constexpr int kLogSlotCount = 5;
constexpr int kExportSlotCount = 3;
constexpr long long kLogSizeLimit = 10LL * 1024 * 1024;

// "<dir>/pomixnew_%05d.debug" (with ".old" when old); false when it does not fit.
bool log_slot_path(char* out, int size, const char* dir, int slot, bool old);
// "<dir>/pomixsigexport_%05d.debug" (with ".old" when old).
bool export_slot_path(char* out, int size, const char* dir, int slot, bool old);

// Chooses the slot for a new log file: the first slot whose file does not
// exist. When all exist, every slot file becomes its ".old" file and slot 0
// is chosen; when slot 0 was simply free, every earlier log file of the
// folder ("pomix_*.*", "pomixnew_*.*") is deleted first.
int choose_log_slot(const char* dir);

enum class AppendResult { Ok, OpenFailed, WriteFailed };
// Opens path for appending (created when missing), writes data whole, closes.
AppendResult append_to_file(const char* path, const char* data, size_t length);

// Size of the file at path, or -1 when it cannot be examined.
long long file_size(const char* path);

// Copies source into the first free export slot of dir, or, when all three
// are taken, moves them to their ".old" names and copies into slot 0.
// Returns false when the copy could not be written whole.
bool export_log_copy(const char* dir, const char* source);

// Makes the folder's entries (new, renamed, deleted files) durable.
void sync_folder(const char* dir);
