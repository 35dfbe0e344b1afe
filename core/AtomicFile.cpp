/*
 * Reads files into a string up to a byte limit, and replaces a file by way of a temporary one. The
 * replacement runs in a fixed order: mode, write, sync, close, rename, folder sync. A failure
 * before the rename leaves the old file untouched, and the first failing step supplies the reason
 * handed back. The only shared state is the atomic hook that syncFile runs ahead of fsync.
 */
#include "core/AtomicFile.h"
#include "core/AtomicFileTestHook.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <libgen.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::atomic<void (*)()> beforeSyncHook{nullptr};

int syncFile(int fd)
{
    // Loaded once, so a hook removed by another thread between the test and the call cannot leave
    // a null call.
    if (void (*hook)() = beforeSyncHook.load())
        hook();
    return ::fsync(fd);
}

// Makes the rename itself durable; a failure here does not undo the save.
void syncFolderOf(const std::string& path)
{
    // dirname may modify the string it is given, so it works on a copy.
    std::string copy = path;
    const char* folder = ::dirname(copy.data());
    int fd = ::open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        syncFile(fd);
        ::close(fd);
    }
}

}

bool existingFileIsReadOnly(const char* path)
{
    struct stat st;
    // A path that cannot be examined, such as a new file's, does not count as read-only, so a
    // first save goes ahead.
    if (::stat(path, &st) != 0)
        return false;
    // The mode bit is tested as well because access() grants root writing even to a file of mode
    // 0444.
    return (st.st_mode & S_IWUSR) == 0 || ::access(path, W_OK) != 0;
}

void setBeforeFileSyncForTest(void (*hook)()) { beforeSyncHook.store(hook); }

bool writeFully(int fd, const char* data, size_t size)
{
    while (size > 0) {
        ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        // After a short write, the next pass continues with the bytes still left.
        data += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

BoundedRead readRegularFile(const char* path, size_t maxBytes, std::string& out)
{
    out.clear();
    if (path == nullptr)
        return BoundedRead::Failed;
    const int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT ? BoundedRead::Missing : BoundedRead::Failed;
    struct stat info;
    if (::fstat(fd, &info) != 0) {
        ::close(fd);
        return BoundedRead::Failed;
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        return BoundedRead::NotRegular;
    }
    // Read straight into out, sized for the file (and one byte past the
    // limit, which tells a file that is larger), growing it if the file grows.
    BoundedRead result = BoundedRead::Whole;
    const size_t limit = maxBytes + 1;
    size_t used = 0;
    // The spare byte lets the end of the file show without growing: a 100-byte file under a limit
    // of 4096 gets 101 bytes, reads 100, then reads 0 and stops.
    out.resize(std::min(static_cast<size_t>(std::max<off_t>(info.st_size, 0)) + 1, limit));
    for (;;) {
        if (used == out.size()) {
            if (out.size() >= limit)
                break;
            out.resize(std::min(std::max(out.size() * 2, size_t(8192)), limit));
        }
        const ssize_t got = ::read(fd, out.data() + used, out.size() - used);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            result = BoundedRead::Failed;
            break;
        }
        if (got == 0)
            break;
        used += static_cast<size_t>(got);
    }
    out.resize(used);
    // Only a file larger than maxBytes can fill the extra byte; one of exactly maxBytes stays
    // Whole.
    if (used > maxBytes) {
        out.resize(maxBytes);
        result = BoundedRead::Cut;
    }
    ::close(fd);
    if (result == BoundedRead::Failed)
        out.clear();
    return result;
}

bool readFileBounded(const char* path, size_t maxBytes, std::string& out)
{
    const BoundedRead result = readRegularFile(path, maxBytes, out);
    return result == BoundedRead::Whole || result == BoundedRead::Cut;
}

namespace {

// Keeps the reason of a failed step (with the error that errno names) for
// the caller that asked for it.
bool failedBecause(std::string* failure, const char* step, int error = 0)
{
    if (failure != nullptr) {
        *failure = step;
        if (error != 0)
            *failure += std::string(": ") + std::strerror(error);
    }
    return false;
}

}

bool writeFileAtomically(const char* path, const char* data, size_t size, mode_t mode, std::string* failure)
{
    if (path == nullptr || *path == '\0' || (data == nullptr && size > 0))
        return failedBecause(failure, "no file named");
    if (existingFileIsReadOnly(path))
        return failedBecause(failure, "the file is read-only");

    // The temporary file shares the folder of path because rename cannot cross file systems.
    std::string temp = std::string(path) + ".XXXXXX";
    int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0)
        return failedBecause(failure, "cannot create a temporary file in its folder", errno);
    const char* step = nullptr;
    // mkostemp creates the file as 0600; fchmod sets the requested mode regardless of the umask.
    if (::fchmod(fd, mode) != 0)
        step = "cannot set the temporary file's mode";
    else if (!writeFully(fd, data, size))
        step = "cannot write the temporary file";
    else if (syncFile(fd) != 0)
        step = "cannot sync the temporary file";
    // Saved before close and unlink, which may change errno.
    int error = step != nullptr ? errno : 0;
    if (::close(fd) != 0 && step == nullptr) {
        step = "cannot close the temporary file";
        error = errno;
    }
    if (step == nullptr && ::rename(temp.c_str(), path) != 0) {
        step = "cannot rename the temporary file over it";
        error = errno;
    }
    if (step != nullptr) {
        ::unlink(temp.c_str());
        return failedBecause(failure, step, error);
    }
    syncFolderOf(temp);
    return true;
}
