#include "platform/abandonedlock.h"

#include "interop/lockfilename.h"
#include "interop/regularfile.h"

#include <QFile>
#include <QLockFile>
#include <QScopeGuard>
#include <QString>

#include <dirent.h>
#include <fcntl.h>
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

// A time ahead of the clock counts as young: a lock in its making is never
// older than the clock says, so only a clock set back makes one.
std::chrono::milliseconds ageOf(const struct stat &status)
{
    struct timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return std::chrono::seconds(now.tv_sec - status.st_mtim.tv_sec)
           + std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::nanoseconds(now.tv_nsec - status.st_mtim.tv_nsec));
}

bool isSettled(const struct stat &status)
{
    return ageOf(status) >= SettledAge;
}

// The checks and the unlink of one lock, by a remover that holds the
// removal lock. The lock stays open from the first look to the unlink: its
// inode then cannot become another file's, so the name still naming that
// inode means it still names the file checked.
bool removeWhenAbandoned(const QByteArray &name, const struct stat &named, const AbandonedLockRemovalSteps &steps)
{
    const Interop::OpenedFile opened = Interop::openRegularFile(name.toStdString(), true);
    if (opened.fd < 0)
        return false;
    const auto closeLock = qScopeGuard([fd = opened.fd] { ::close(fd); });
    struct stat held{};
    if (::fstat(opened.fd, &held) != 0 || identityOf(held) != identityOf(named) || !isEmptyRegularFile(held))
        return false;
    if (!isSettled(held)) {
        steps.waitUntilSettled(std::clamp(SettledAge - ageOf(held), std::chrono::milliseconds(1), SettledAge));
        // Its maker may have written its line meanwhile, or a remover of
        // another kind unlinked it.
        if (::fstat(opened.fd, &held) != 0 || !isEmptyRegularFile(held) || held.st_nlink == 0 || !isSettled(held))
            return false;
    }
    if (openedElsewhere(identityOf(held), opened.fd))
        return false;
    steps.beforeUnlink();
    struct stat current{};
    if (::lstat(name.constData(), &current) != 0 || identityOf(current) != identityOf(held))
        return false;
    return ::unlink(name.constData()) == 0;
}

} // namespace

bool removeAbandonedLock(const QString &path)
{
    return removeAbandonedLock(path, {[](std::chrono::milliseconds pause) { std::this_thread::sleep_for(pause); }, [] {}});
}

bool removeAbandonedLock(const QString &path, const AbandonedLockRemovalSteps &steps)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat named{};
    // Most calls end here: no lock, or one with its owner's line.
    if (::lstat(name.constData(), &named) != 0 || !isEmptyRegularFile(named))
        return false;

    // The removal lock that Qt takes before it removes a stale lock: with it,
    // no other remover unlinks the file between the checks and the unlink,
    // after which a new lock could stand under the name.
    // Qt's lock would wait for ever on a removal lock it can neither take
    // nor clear, and a lock this user cannot write is another user's.
    if (Interop::findLockObstacle(name.toStdString()))
        return false;
    QLockFile removal(path + QStringLiteral(".rmlock"));
    if (!removal.tryLock(0))
        return false;
    return removeWhenAbandoned(name, named, steps);
}

} // namespace Platform
