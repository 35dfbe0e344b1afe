/*
 * Opens new files and folders with flags that refuse a link as the last path component, returning
 * a descriptor the caller must close, or -1.
 */
#include "media/file/SafeFileCreate.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace SafeFileCreate {

namespace {
constexpr int NewFileFlags = O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
}

int createNew(const char* path, int accessFlags, mode_t mode)
{
    if (!path || !*path)
        return -1;
    return ::open(path, NewFileFlags | accessFlags, mode);
}

int createNewAt(int folderFd, const char* name, int accessFlags, mode_t mode)
{
    if (folderFd < 0 || !name || !*name)
        return -1;
    // A slash would let the name lead through subfolders, and a leading one would make openat
    // ignore folderFd.
    for (const char* c = name; *c; ++c) {
        if (*c == '/')
            return -1;
    }
    return ::openat(folderFd, name, NewFileFlags | accessFlags, mode);
}

int openOwnedFolder(const char* path)
{
    if (!path || !*path)
        return -1;
    const int fd = ::open(path, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat st;
    // Checks the opened descriptor, not the path, so the folder examined is the one returned.
    if (::fstat(fd, &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) {
        ::close(fd);
        return -1;
    }
    return fd;
}

}
