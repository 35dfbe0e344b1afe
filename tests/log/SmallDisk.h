#pragma once
// Runs work in a child process that sees a small tmpfs mounted on a folder,
// so that a disk really fills without touching the machine's disks. The
// mount lives in the child's own mount namespace (inside a user namespace
// of its own when the test does not run as root) and goes with it; before it
// exits the child copies the folder's files into copyTo, outside the tmpfs.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace SmallDisk {

// Exit status of a child that could not mount the tmpfs.
constexpr int kNoMount = 77;

inline bool writeText(const char* path, const std::string& text)
{
    const int fd = open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool whole = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    close(fd);
    return whole;
}

inline bool enterOwnMountNamespace(uid_t uid, gid_t gid)
{
    if (unshare(CLONE_NEWNS) == 0)
        return true;
    if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
        return false;
    return writeText("/proc/self/setgroups", "deny")
        && writeText("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1")
        && writeText("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1");
}

inline void copyFile(const std::string& from, const std::string& to)
{
    const int in = open(from.c_str(), O_RDONLY | O_CLOEXEC);
    const int out = open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    char chunk[4096];
    ssize_t got = 0;
    while (in >= 0 && out >= 0 && (got = read(in, chunk, sizeof chunk)) > 0) {
        if (write(out, chunk, size_t(got)) != got)
            break;
    }
    if (in >= 0)
        close(in);
    if (out >= 0)
        close(out);
}

inline void copyFolder(const std::string& from, const std::string& to)
{
    DIR* listing = opendir(from.c_str());
    if (!listing)
        return;
    while (const dirent* entry = readdir(listing)) {
        if (entry->d_type == DT_REG)
            copyFile(from + "/" + entry->d_name, to + "/" + entry->d_name);
    }
    closedir(listing);
}

// The child's exit status: work's result, kNoMount when this machine allows
// no such mount, or -1 when the child did not end normally.
template <typename Work>
int run(const QString& folder, int sizeBytes, const QString& copyTo, Work work)
{
    const std::string mountPoint = QFile::encodeName(folder).toStdString();
    const std::string target = QFile::encodeName(copyTo).toStdString();
    const std::string options = "size=" + std::to_string(sizeBytes);
    const uid_t uid = getuid();
    const gid_t gid = getgid();
    const pid_t child = fork();
    if (child < 0)
        return -1;
    if (child == 0) {
        if (!enterOwnMountNamespace(uid, gid) || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
            || mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, options.c_str()) != 0)
            _exit(kNoMount);
        const int result = work();
        copyFolder(mountPoint, target);
        _exit(result);
    }
    int status = 0;
    pid_t waited = 0;
    while ((waited = waitpid(child, &status, 0)) < 0 && errno == EINTR) {}
    return waited == child && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Takes every free byte of the disk that holds folder, in a file of that
// folder, and returns its path (empty when it could not be made).
inline std::string fill(const std::string& folder)
{
    const std::string path = folder + "/filler";
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return std::string();
    const QByteArray page(4096, 'f');
    while (write(fd, page.constData(), size_t(page.size())) > 0) {}
    while (write(fd, "f", 1) > 0) {}
    close(fd);
    return path;
}

}
