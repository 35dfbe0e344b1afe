/*
 * Implements the file interface on a POSIX descriptor, where m_fd below 0 means closed. Reading,
 * seeking and asking the position need a successful Open first, while size and modification time
 * also work on a closed file through its path.
 */
#include "playback/search/CKLLocalFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

CKLLocalFile::CKLLocalFile(const char* path) : CKLFile(path) {}

CKLLocalFile::~CKLLocalFile() { Close(); }

int CKLLocalFile::Open()
{
    if (m_fd >= 0)
        return 0;
    m_fd = ::open(m_path, O_RDONLY | O_CLOEXEC);
    return m_fd >= 0 ? 0 : 3;
}

long long CKLLocalFile::GetPosition()
{
    if (m_fd < 0)
        return -1;
    return static_cast<long long>(lseek(m_fd, 0, SEEK_CUR));
}

int CKLLocalFile::Seek(long long offset, unsigned whence)
{
    if (m_fd < 0 || (whence != SEEK_SET && whence != SEEK_CUR && whence != SEEK_END))
        return -1;
    return lseek(m_fd, static_cast<off_t>(offset), static_cast<int>(whence)) < 0 ? -1 : 0;
}

bool CKLLocalFile::IsOpen() const { return m_fd >= 0; }

int CKLLocalFile::Close()
{
    if (m_fd < 0)
        return 2;
    ::close(m_fd);
    // Resetting the number makes a second Close return 2 instead of closing a descriptor the
    // system may have handed out again.
    m_fd = -1;
    return 0;
}

bool CKLLocalFile::examine()
{
    // Both values are filled together, so the size alone shows that they are known; later growth
    // of the file is not noticed.
    if (m_sizeCache >= 0)
        return true;
    struct stat info {};
    const int result = m_fd >= 0 ? fstat(m_fd, &info) : stat(m_path, &info);
    if (result != 0)
        return false;
    m_sizeCache = static_cast<long long>(info.st_size);
    m_modifiedCache = static_cast<long long>(info.st_mtim.tv_sec) * 1000 + info.st_mtim.tv_nsec / 1000000;
    return true;
}

long long CKLLocalFile::GetFileSize() { return examine() ? m_sizeCache : -1; }

long long CKLLocalFile::GetFileLastModifiedTimeStamp() { return examine() ? m_modifiedCache : -1; }

int CKLLocalFile::Read(void* buffer, unsigned size, unsigned* read)
{
    if (read != nullptr)
        *read = 0;
    if (m_fd < 0 || (buffer == nullptr && size > 0))
        return -1;
    ssize_t count;
    do {
        // A signal can interrupt the read before any data arrives; that is retried, not reported
        // as a failure.
        count = ::read(m_fd, buffer, size);
    } while (count < 0 && errno == EINTR);
    if (count < 0)
        return -1;
    if (read != nullptr)
        *read = static_cast<unsigned>(count);
    return 0;
}
