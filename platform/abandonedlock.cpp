#include "platform/abandonedlock.h"

#include "interop/regularfile.h"

#include <QFile>
#include <QString>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <string>
#include <thread>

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

// How long after its making an empty lock may be taken as abandoned. Its
// maker has it open from a moment after making it and flocks it at once,
// but in that moment, while its open returns, the file is there without the
// maker's descriptor: a file that young is looked at again once settled.
// That moment lasts well under a millisecond, a few on cores busy with other
// work; the wait is short enough not to hold up a start that meets it.
constexpr std::chrono::milliseconds SettledAge{250};

std::chrono::milliseconds ageOf(const struct stat &status)
{
    struct timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return std::chrono::seconds(now.tv_sec - status.st_mtim.tv_sec)
           + std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::nanoseconds(now.tv_nsec - status.st_mtim.tv_nsec));
}

// One look at the lock: removes it when it is empty, no process holds its
// flock, none has it open, and it is settled (or `evenUnsettled`). An
// unsettled file that would otherwise go is left, and `unsettled` says how
// long until it settles. The flock is held from the check to the unlink,
// which keeps every other remover (Qt's stale-lock removal flocks first
// too) off the name, so the file unlinked is the one checked.
bool removeWhenAbandoned(const QByteArray &name, bool evenUnsettled, std::chrono::milliseconds *unsettled)
{
    *unsettled = std::chrono::milliseconds(0);
    struct stat named{};
    // Most calls end here: no lock, or one with its owner's line.
    if (::lstat(name.constData(), &named) != 0 || !isEmptyRegularFile(named))
        return false;

    const Interop::OpenedFile opened = Interop::openRegularFile(name.toStdString(), true);
    if (opened.fd < 0)
        return false;
    bool removed = false;
    struct stat held{};
    if (::fstat(opened.fd, &held) == 0 && isEmptyRegularFile(held) && identityOf(held) == identityOf(named)
        && ::flock(opened.fd, LOCK_EX | LOCK_NB) == 0 && !openedElsewhere(identityOf(held), opened.fd)) {
        const std::chrono::milliseconds age = ageOf(held);
        if (evenUnsettled || age >= SettledAge)
            removed = ::unlink(name.constData()) == 0;
        else
            *unsettled = std::min(SettledAge, SettledAge - age);
    }
    ::close(opened.fd);
    return removed;
}

} // namespace

bool removeAbandonedLock(const QString &path)
{
    return removeAbandonedLock(path, [](std::chrono::milliseconds pause) { std::this_thread::sleep_for(pause); });
}

bool removeAbandonedLock(const QString &path,
                         const std::function<void(std::chrono::milliseconds)> &waitUntilSettled)
{
    const QByteArray name = QFile::encodeName(path);
    std::chrono::milliseconds unsettled{0};
    if (removeWhenAbandoned(name, false, &unsettled))
        return true;
    if (unsettled.count() == 0)
        return false;
    waitUntilSettled(unsettled);
    return removeWhenAbandoned(name, true, &unsettled);
}

} // namespace Platform
