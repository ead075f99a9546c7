/*
 * Creates the file system objects that stand for the states of a lock, with POSIX calls for those
 * that are not plain files. placeLockChain names each level with lockChainName and passes it to
 * placeLockFileState, which makes a link's target first where it has one. Nothing is cleared
 * beforehand or removed after a failure.
 */
#include "tests/support/lockfilestates.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

namespace {

bool writeFile(const QByteArray &path, const QByteArray &contents)
{
    QFile file(QFile::decodeName(path));
    return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
}

// A process id that no process has: one of a child that has been reaped.
qint64 endedProcessId()
{
    const pid_t child = ::fork();
    // The child leaves through _exit, so it runs none of the exit handlers it inherited from the
    // parent.
    if (child == 0)
        ::_exit(0);
    // Until it is reaped, the ended child is a zombie and its id still counts as taken.
    int status = 0;
    ::waitpid(child, &status, 0);
    return child;
}

bool bindSocket(const QByteArray &path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The path needs room for its closing null byte: with the 108 bytes of Linux, 107 characters
    // fit and 108 are refused.
    if (std::size_t(path.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()) + 1);
    // The descriptor is closed with the process: the socket file is what counts.
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    return socket >= 0 && ::bind(socket, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
}

// Qt's owner lines of a lock that this process holds: its id, its
// program's name, the host, the machine and the boot.
QByteArray liveLockContents()
{
    // Qt can compare the name line with the running process, hence the executable's file name and
    // not applicationName().
    return QByteArray::number(QCoreApplication::applicationPid()) + '\n'
        + QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8() + '\n'
        + QSysInfo::machineHostName().toUtf8() + '\n' + QSysInfo::machineUniqueId() + '\n'
        + QSysInfo::bootUniqueId() + '\n';
}

} // namespace

QByteArray staleLockContents()
{
    return QByteArray::number(endedProcessId()) + '\n' + QCoreApplication::applicationName().toUtf8() + '\n'
        + QSysInfo::machineHostName().toUtf8() + '\n';
}

// The name should be free: mkfifo, mkdir, bind and symlink fail on an existing one, while
// writeFile overwrites a file.
bool placeLockFileState(LockFileState state, const QByteArray &path)
{
    const QByteArray target = path + ".target";
    switch (state) {
    case LockFileState::Nothing:
        return true;
    case LockFileState::EmptyFile:
        return writeFile(path, {});
    case LockFileState::StaleLock:
        return writeFile(path, staleLockContents());
    case LockFileState::LiveLock:
        return writeFile(path, liveLockContents());
    case LockFileState::ReadOnlyStaleLock:
        // The mode changes last, since a file of mode 0444 would refuse the write to anyone but
        // root.
        return writeFile(path, staleLockContents()) && ::chmod(path.constData(), 0444) == 0;
    case LockFileState::Fifo:
        return ::mkfifo(path.constData(), 0600) == 0;
    case LockFileState::Folder:
        return ::mkdir(path.constData(), 0700) == 0;
    case LockFileState::Socket:
        return bindSocket(path);
    case LockFileState::DanglingLink:
        return ::symlink(target.constData(), path.constData()) == 0;
    case LockFileState::LinkToItself:
        // symlink() does not resolve its target, so making the loop succeeds; opening it then
        // fails with ELOOP.
        return ::symlink(path.constData(), path.constData()) == 0;
    case LockFileState::LinkToFile:
        return writeFile(target, staleLockContents()) && ::symlink(target.constData(), path.constData()) == 0;
    case LockFileState::LinkToFifo:
        return ::mkfifo(target.constData(), 0600) == 0 && ::symlink(target.constData(), path.constData()) == 0;
    case LockFileState::LinkToZeroDevice:
        return ::symlink("/dev/zero", path.constData()) == 0;
    }
    return false;
}

QByteArray lockChainName(const QByteArray &lockPath, int level)
{
    return lockPath + QByteArray(".rmlock").repeated(level);
}

bool placeLockChain(const QList<LockFileState> &chain, const QByteArray &lockPath)
{
    // An empty chain places nothing and returns true.
    for (int level = 0; level < chain.size(); ++level) {
        if (!placeLockFileState(chain.at(level), lockChainName(lockPath, level)))
            return false;
    }
    return true;
}
