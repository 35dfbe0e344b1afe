#include "recorder/SecretKeyFile.h"

#include "core/AppPaths.h"
#include "core/AtomicFile.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/random.h>
#include <unistd.h>

std::string secretKeyFilePath()
{
    const QString folder = QFileInfo(AppPaths::configFile()).absolutePath();
    return QFile::encodeName(folder + QStringLiteral("/pomix.key")).toStdString();
}

namespace {

bool randomBytes(unsigned char* out, size_t size)
{
    size_t done = 0;
    while (done < size) {
        ssize_t n = getrandom(out + done, size - done, 0);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

bool readKey(const std::string& path, unsigned char* key)
{
    int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    unsigned char buffer[kSecretKeyFileSize + 1];
    ssize_t total = 0;
    for (;;) {
        ssize_t n = read(fd, buffer + total, sizeof buffer - static_cast<size_t>(total));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        total += n;
        if (total == static_cast<ssize_t>(sizeof buffer))
            break;
    }
    close(fd);
    if (total != kSecretKeyFileSize)
        return false;
    memcpy(key, buffer, kSecretKeyFileSize);
    memset(buffer, 0, sizeof buffer);
    return true;
}

}

bool loadOrCreateSecretKey(const std::string& path, unsigned char key[kSecretKeyFileSize])
{
    if (path.empty())
        return false;
    if (readKey(path, key))
        return true;
    int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return errno == EEXIST && readKey(path, key);
    unsigned char fresh[kSecretKeyFileSize];
    bool ok = randomBytes(fresh, sizeof fresh) && writeFully(fd, reinterpret_cast<const char*>(fresh), sizeof fresh)
        && fsync(fd) == 0;
    close(fd);
    if (!ok) {
        unlink(path.c_str());
        return false;
    }
    memcpy(key, fresh, sizeof fresh);
    memset(fresh, 0, sizeof fresh);
    return true;
}
