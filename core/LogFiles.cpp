/*
 * Does the debug log's file work with direct system calls and stack buffers. The folder itself is
 * the only state: a slot is taken when its file exists, and both the log and the export look for
 * the first free slot from 0 upwards. When none is free they rename the whole set to ".old" and
 * begin again at 0. Folder changes made here by renaming, deleting or exporting are followed by
 * sync_folder.
 */
#include "core/LogFiles.h"

#include "core/AtomicFile.h"
#include "core/SignalSafeText.h"

#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Log lines name the login user: the files are private like the settings.
constexpr mode_t kLogFileMode = 0600;

// For example, dir "/a/Log", base "pomixnew", slot 3 and old give
// "/a/Log/pomixnew_00003.debug.old".
bool slotPath(char* out, int size, const char* dir, const char* base, int slot, bool old)
{
    SignalSafeText text(out, size);
    text.add(dir).add("/").add(base).add("_").addInt(slot, 5).add(".debug");
    if (old)
        text.add(".old");
    return !text.truncated();  // a cut path would name another file
}

// lstat does not follow links, so a dangling link counts as a taken slot. So does a path that
// fails with another error, such as a denied folder: only ENOENT means free.
bool fileMissing(const char* path)
{
    struct stat info;
    return lstat(path, &info) != 0 && errno == ENOENT;
}

// Deletes the log files of earlier runs: the current naming and the older one.
void deleteOldLogFiles(const char* dir)
{
    const int dirFd = open(dir, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0)
        return;
    DIR* listing = fdopendir(dirFd);
    // fdopendir takes over the descriptor only when it succeeds, so it is closed by hand here.
    if (!listing) {
        close(dirFd);
        return;
    }
    while (const dirent* entry = readdir(listing)) {
        // The last "*" also covers ".debug.old", so rotated logs go too; the "pomixsigexport_"
        // copies match neither pattern and stay.
        if (fnmatch("pomix_*.*", entry->d_name, 0) == 0 || fnmatch("pomixnew_*.*", entry->d_name, 0) == 0)
            unlinkat(dirFd, entry->d_name, 0);
    }
    closedir(listing);  // closes dirFd too
}

// Takes the error as an argument, so that the caller's errno is read before another call can
// change it.
void reportExportFailure(int error)
{
    char line[128];
    SignalSafeText text(line, sizeof line);
    text.add("DebugOutput_Export--copy failed errno=").addInt(error).add("\n");
    const ssize_t ignored = write(STDERR_FILENO, text.text(), static_cast<size_t>(text.length()));
    (void)ignored;
}

// Copies source into a new file target, byte for byte.
bool copyFile(const char* source, const char* target)
{
    const int in = open(source, O_RDONLY | O_CLOEXEC);
    if (in < 0) {
        reportExportFailure(errno);
        return false;
    }
    // O_EXCL makes the open fail when anything already has this name, so an earlier export is
    // never overwritten.
    const int out = open(target, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kLogFileMode);
    if (out < 0) {
        reportExportFailure(errno);
        close(in);
        return false;
    }
    char chunk[4096];
    bool whole = true;
    for (;;) {
        const ssize_t got = read(in, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR)
            continue;
        // After a failure the part already copied stays in the target, and its slot counts as
        // taken from then on.
        if (got < 0 || (got > 0 && !writeFully(out, chunk, static_cast<size_t>(got)))) {
            whole = false;
            reportExportFailure(errno);
            break;
        }
        if (got == 0)
            break;
    }
    fsync(out);
    close(out);
    close(in);
    return whole;
}

}

bool log_slot_path(char* out, int size, const char* dir, int slot, bool old)
{
    return slotPath(out, size, dir, "pomixnew", slot, old);
}

bool export_slot_path(char* out, int size, const char* dir, int slot, bool old)
{
    return slotPath(out, size, dir, "pomixsigexport", slot, old);
}

int choose_log_slot(const char* dir)
{
    char path[kLogPathSize];
    for (int slot = 0; slot < kLogSlotCount; ++slot) {
        if (log_slot_path(path, sizeof path, dir, slot, false) && fileMissing(path)) {
            // After a rotation slot 0 stays missing until the first append creates it. A second
            // call before that append would come through here and delete the ".old" files just
            // made.
            if (slot == 0) {
                deleteOldLogFiles(dir);
                sync_folder(dir);
            }
            return slot;
        }
    }
    char oldPath[kLogPathSize];
    for (int slot = 0; slot < kLogSlotCount; ++slot) {
        if (log_slot_path(path, sizeof path, dir, slot, false)
            && log_slot_path(oldPath, sizeof oldPath, dir, slot, true))
            rename(path, oldPath);
    }
    sync_folder(dir);
    return 0;
}

AppendResult append_to_file(const char* path, const char* data, size_t length)
{
    // The file is opened anew for each call; O_CREAT makes the first append the moment at which
    // the slot becomes taken.
    const int fd = open(path, O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, kLogFileMode);
    if (fd < 0)
        return AppendResult::OpenFailed;
    // WriteFailed may leave part of data at the end of the file, while OpenFailed leaves it
    // untouched.
    const bool whole = writeFully(fd, data, length);
    close(fd);
    return whole ? AppendResult::Ok : AppendResult::WriteFailed;
}

long long file_size(const char* path)
{
    struct stat info;
    if (stat(path, &info) != 0)
        return -1;
    return static_cast<long long>(info.st_size);
}

bool export_log_copy(const char* dir, const char* source)
{
    char path[kLogPathSize];
    for (int slot = 0; slot < kExportSlotCount; ++slot) {
        if (export_slot_path(path, sizeof path, dir, slot, false) && fileMissing(path)) {
            const bool whole = copyFile(source, path);
            sync_folder(dir);
            return whole;
        }
    }
    // Reached when no slot is free, or when the folder path is too long for a slot name; the check
    // after the renames catches the second case.
    char oldPath[kLogPathSize];
    for (int slot = 0; slot < kExportSlotCount; ++slot) {
        if (export_slot_path(path, sizeof path, dir, slot, false)
            && export_slot_path(oldPath, sizeof oldPath, dir, slot, true))
            rename(path, oldPath);
    }
    sync_folder(dir);
    // The loop has left path at the last slot, so it is built again for slot 0. If slot 0 could
    // not be renamed, O_EXCL makes the copy below fail.
    if (!export_slot_path(path, sizeof path, dir, 0, false))
        return false;
    const bool whole = copyFile(source, path);
    sync_folder(dir);
    return whole;
}

void sync_folder(const char* dir)
{
    const int fd = open(dir, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    fsync(fd);
    close(fd);
}
