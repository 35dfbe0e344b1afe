/*
 * Compares an open descriptor with the file its path names now, by device and inode. goneBy limits
 * how often goneNow makes lookNow check; the first reason found stays in m_gone until watch or
 * clear resets it. The descriptor is only borrowed and is not closed here, so call clear before
 * closing it, or a reused number would be examined.
 */
#include "media/file/OpenFileWatch.h"

#include <cerrno>
#include <sys/stat.h>

namespace {
constexpr int64_t kMsPerSecond = 1000;
}

void OpenFileWatch::watch(int fd, const char* path)
{
    m_fd = fd;
    m_path = path ? path : "";
    m_gone = nullptr;
    // Makes the next goneBy look, whatever its clocks say.
    m_looked = false;
}

void OpenFileWatch::clear() { watch(-1, nullptr); }

const char* OpenFileWatch::goneBy(int64_t contentMs, int64_t wallMs)
{
    if (m_gone || m_fd < 0)
        return m_gone;
    const int64_t contentSecond = contentMs / kMsPerSecond;
    const int64_t wallSecond = wallMs / kMsPerSecond;
    // Whole seconds are compared: going from 1999 to 2000 ms triggers a look, 2000 to 2999 does
    // not.
    if (m_looked && contentSecond == m_contentSecond && wallSecond == m_wallSecond)
        return nullptr;
    m_looked = true;
    m_contentSecond = contentSecond;
    m_wallSecond = wallSecond;
    return goneNow();
}

const char* OpenFileWatch::goneNow()
{
    if (!m_gone && m_fd >= 0)
        m_gone = lookNow();
    return m_gone;
}

const char* OpenFileWatch::lookNow() const
{
    struct stat open;
    if (::fstat(m_fd, &open) != 0)
        return "the open file does not answer";
    if (open.st_nlink == 0)
        return "the file was deleted";
    struct stat named;
    if (::stat(m_path.c_str(), &named) != 0) {
        switch (errno) {
        case ENOENT:
        case ENOTDIR:
            return "its path names nothing now";
        case EIO:
        case ESTALE:
        case ENODEV:
        case ENXIO:
            return "its disk does not answer";
        default:
            // Not allowed to look, for instance: the file may well be there.
            return nullptr;
        }
    }
    if (named.st_dev != open.st_dev || named.st_ino != open.st_ino)
        return "its path names another file now";
    return nullptr;
}
