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
    if (void (*hook)() = beforeSyncHook.load())
        hook();
    return ::fsync(fd);
}

// Makes the rename itself durable; a failure here does not undo the save.
void syncFolderOf(const std::string& path)
{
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
    if (::stat(path, &st) != 0)
        return false;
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
    BoundedRead result = BoundedRead::Whole;
    char chunk[8192];
    for (;;) {
        // One byte past the limit tells a file that is larger.
        const size_t want = std::min(sizeof chunk, maxBytes + 1 - out.size());
        const ssize_t got = ::read(fd, chunk, want);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            result = BoundedRead::Failed;
            break;
        }
        if (got == 0)
            break;
        out.append(chunk, static_cast<size_t>(got));
        if (out.size() > maxBytes) {
            out.resize(maxBytes);
            result = BoundedRead::Cut;
            break;
        }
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

bool writeFileAtomically(const char* path, const char* data, size_t size, mode_t mode)
{
    if (path == nullptr || *path == '\0' || (data == nullptr && size > 0))
        return false;
    if (existingFileIsReadOnly(path))
        return false;

    std::string temp = std::string(path) + ".XXXXXX";
    int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0)
        return false;
    bool ok = ::fchmod(fd, mode) == 0 && writeFully(fd, data, size) && syncFile(fd) == 0;
    if (::close(fd) != 0)
        ok = false;
    if (ok && ::rename(temp.c_str(), path) != 0)
        ok = false;
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    syncFolderOf(temp);
    return true;
}
