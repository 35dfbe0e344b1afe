#include "recorder/SecretKeyFile.h"

#include "core/AppPaths.h"
#include "core/AtomicFile.h"
#include "core/DebugLog.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

std::string secretKeyFilePath()
{
    const QString folder = QFileInfo(AppPaths::configFile()).absolutePath();
    return QFile::encodeName(folder + QStringLiteral("/pomix.key")).toStdString();
}

namespace {

enum class KeyFile {
    Whole,    // the key is in hand
    Missing,  // nothing at the path
    Damaged,  // a file that cannot be a key: wrong size, a link, a FIFO, a device
    Folder,   // a folder in its place
    Failed,   // it could not be opened or read (no permission, an I/O error)
};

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

KeyFile readKey(const std::string& path, unsigned char* key)
{
    // Links are not followed, and a FIFO put in the key's place does not
    // block the open.
    int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT)
            return KeyFile::Missing;
        return errno == ELOOP ? KeyFile::Damaged : KeyFile::Failed;
    }
    struct stat info;
    if (fstat(fd, &info) != 0) {
        close(fd);
        return KeyFile::Failed;
    }
    if (!S_ISREG(info.st_mode)) {
        close(fd);
        return S_ISDIR(info.st_mode) ? KeyFile::Folder : KeyFile::Damaged;
    }
    unsigned char buffer[kSecretKeyFileSize + 1];
    ssize_t total = 0;
    bool readFailed = false;
    for (;;) {
        ssize_t n = read(fd, buffer + total, sizeof buffer - static_cast<size_t>(total));
        if (n < 0 && errno == EINTR)
            continue;
        readFailed = n < 0;
        if (n <= 0)
            break;
        total += n;
        if (total == static_cast<ssize_t>(sizeof buffer))
            break;
    }
    close(fd);
    KeyFile result = readFailed ? KeyFile::Failed : KeyFile::Damaged;
    if (!readFailed && total == kSecretKeyFileSize) {
        memcpy(key, buffer, kSecretKeyFileSize);
        result = KeyFile::Whole;
    }
    memset(buffer, 0, sizeof buffer);
    return result;
}

bool createKeyFile(const std::string& path, unsigned char* key)
{
    int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return errno == EEXIST && readKey(path, key) == KeyFile::Whole;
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

// Frees the key's name of a folder: an empty one is removed; one that holds
// something is kept, renamed to a new name beside it.
bool clearFolderAway(const std::string& path)
{
    if (rmdir(path.c_str()) == 0) {
        DebugOutput("secret key file %s is an empty folder; it is removed and a new key made\n", path.c_str());
        return true;
    }
    if (errno != ENOTEMPTY && errno != EEXIST)
        return false;
    // rename puts a folder over an empty folder: mkdtemp reserves the name.
    std::string aside = path + ".folder-XXXXXX";
    if (mkdtemp(aside.data()) == nullptr)
        return false;
    if (rename(path.c_str(), aside.c_str()) != 0) {
        rmdir(aside.c_str());
        return false;
    }
    DebugOutput("secret key file %s is a folder; it is moved to %s and a new key made\n", path.c_str(), aside.c_str());
    return true;
}

// Puts a new key in place of what is at path: written beside it, synced and
// renamed over it, so that the name holds the old file or a whole key.
bool replaceKeyFile(const std::string& path, KeyFile found, unsigned char* key)
{
    if (found == KeyFile::Damaged)
        DebugOutput("secret key file %s is not a file of %d bytes; a new key replaces it\n", path.c_str(),
                    kSecretKeyFileSize);
    unsigned char fresh[kSecretKeyFileSize];
    bool ok = (found != KeyFile::Folder || clearFolderAway(path)) && randomBytes(fresh, sizeof fresh)
        && writeFileAtomically(path.c_str(), reinterpret_cast<const char*>(fresh), sizeof fresh, 0600);
    if (ok)
        memcpy(key, fresh, sizeof fresh);
    else
        DebugOutput("secret key file %s cannot be replaced by a new key\n", path.c_str());
    memset(fresh, 0, sizeof fresh);
    return ok;
}

}

bool loadOrCreateSecretKey(const std::string& path, unsigned char key[kSecretKeyFileSize])
{
    if (path.empty())
        return false;
    switch (const KeyFile found = readKey(path, key)) {
    case KeyFile::Whole:
        return true;
    case KeyFile::Missing:
        return createKeyFile(path, key);
    case KeyFile::Damaged:
    case KeyFile::Folder:
        return replaceKeyFile(path, found, key);
    case KeyFile::Failed:
        break;
    }
    return false;
}
