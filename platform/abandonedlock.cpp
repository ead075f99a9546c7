#include "platform/abandonedlock.h"

#include "interop/regularfile.h"

#include <QFile>
#include <QString>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace Platform {

namespace {

struct FileIdentity
{
    dev_t device = 0;
    ino_t inode = 0;

    bool operator==(const FileIdentity &) const = default;
};

FileIdentity identityOf(const struct stat &status)
{
    return {status.st_dev, status.st_ino};
}

bool isEmptyRegularFile(const struct stat &status)
{
    return S_ISREG(status.st_mode) && status.st_size == 0;
}

// Whether the entry of a process's descriptor folder refers to the file.
bool refersTo(int fdFolder, const char *fdName, const FileIdentity &file)
{
    struct stat status{};
    // stat follows the descriptor's link to the open file itself.
    return ::fstatat(fdFolder, fdName, &status, 0) == 0 && identityOf(status) == file;
}

// Whether any process but this one through `ownFd` has the file open. What
// cannot be read (processes of other users, ones that end meanwhile) is
// passed over: they cannot hold a lock in this user's folders.
bool openedElsewhere(const FileIdentity &file, int ownFd)
{
    DIR *processes = ::opendir("/proc");
    if (!processes)
        return true; // cannot tell: keep the file
    const pid_t ownPid = ::getpid();
    bool found = false;
    while (!found) {
        const dirent *process = ::readdir(processes);
        if (!process)
            break;
        char *end = nullptr;
        const long pid = std::strtol(process->d_name, &end, 10);
        if (end == process->d_name || *end != '\0')
            continue;
        const int fdFolder = ::openat(::dirfd(processes), (std::string(process->d_name) + "/fd").c_str(),
                                      O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fdFolder < 0)
            continue;
        DIR *descriptors = ::fdopendir(fdFolder);
        if (!descriptors) {
            ::close(fdFolder);
            continue;
        }
        while (const dirent *descriptor = ::readdir(descriptors)) {
            if (descriptor->d_name[0] == '.')
                continue;
            if (pid == ownPid && std::atoi(descriptor->d_name) == ownFd)
                continue;
            if (refersTo(fdFolder, descriptor->d_name, file)) {
                found = true;
                break;
            }
        }
        ::closedir(descriptors);
    }
    ::closedir(processes);
    return found;
}

} // namespace

bool removeAbandonedLock(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat named{};
    // Most calls end here: no lock, or one with its owner's line.
    if (::lstat(name.constData(), &named) != 0 || !isEmptyRegularFile(named))
        return false;

    const Interop::OpenedFile opened = Interop::openRegularFile(name.toStdString(), true);
    if (opened.fd < 0)
        return false;
    struct stat held{};
    // A live owner holds the flock, and the try fails. Holding it keeps
    // every other remover (Qt's stale-lock removal flocks first too) off the
    // name until the unlink, so the file unlinked is the one checked.
    const bool removed = ::fstat(opened.fd, &held) == 0 && isEmptyRegularFile(held)
                         && identityOf(held) == identityOf(named) && ::flock(opened.fd, LOCK_EX | LOCK_NB) == 0
                         && !openedElsewhere(identityOf(held), opened.fd) && ::unlink(name.constData()) == 0;
    ::close(opened.fd);
    return removed;
}

} // namespace Platform
