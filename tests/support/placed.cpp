/*
 * Creates one kind of file system entry at a path, with POSIX calls and Qt file opens, and reports
 * whether the steps worked. Nothing existing is cleared first and nothing made is removed, so the
 * caller supplies a fresh path in a folder that it cleans up itself.
 */
#include "tests/support/placed.h"

#include <QFile>
#include <QSysInfo>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

bool place(Placed what, const QByteArray &path)
{
    const QByteArray target = path + ".target";
    switch (what) {
    case Placed::Nothing:
        return true;
    case Placed::EmptyFile:
        return QFile(QFile::decodeName(path)).open(QIODevice::WriteOnly);
    case Placed::OwnedLock: {
        QFile lock(QFile::decodeName(path));
        return lock.open(QIODevice::WriteOnly) && lock.write("4242\nprogram\nhost\n") > 0;
    }
    case Placed::StaleLock: {
        // A child that exits at once yields the number of a process that has ended. It must be
        // reaped with waitpid, since a zombie still counts as existing when its number is probed.
        // _exit keeps the child from running the test's exit handlers and flushing its copied
        // buffers.
        const pid_t ended = ::fork();
        if (ended == 0)
            ::_exit(0);
        if (ended < 0 || ::waitpid(ended, nullptr, 0) != ended)
            return false;
        QFile lock(QFile::decodeName(path));
        // The third line must name this host, as a process number can be checked only on its own
        // machine.
        return lock.open(QIODevice::WriteOnly)
            && lock.write(QByteArray::number(ended) + "\nprogram\n" + QSysInfo::machineHostName().toUtf8() + '\n') > 0;
    }
    case Placed::ReadOnlyFile:
        return QFile(QFile::decodeName(path)).open(QIODevice::WriteOnly) && ::chmod(path.constData(), 0444) == 0;
    case Placed::Fifo:
        return ::mkfifo(path.constData(), 0600) == 0;
    case Placed::Folder:
        return ::mkdir(path.constData(), 0700) == 0;
    case Placed::Socket: {
        // Closed with the process: the socket file is what counts.
        const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // The copy below includes the ending null, so the path must be shorter than sun_path: with
        // 108 bytes, 107 is the longest that fits.
        if (size_t(path.size()) >= sizeof address.sun_path)
            return false;
        std::memcpy(address.sun_path, path.constData(), size_t(path.size()) + 1);
        return ::bind(socket, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    }
    case Placed::DanglingLink:
        return ::symlink(target.constData(), path.constData()) == 0;
    case Placed::LinkToItself:
        return ::symlink(path.constData(), path.constData()) == 0;
    case Placed::LinkToFile:
        return QFile(QFile::decodeName(target)).open(QIODevice::WriteOnly)
            && ::symlink(target.constData(), path.constData()) == 0;
    case Placed::LinkToFifo:
        return ::mkfifo(target.constData(), 0600) == 0 && ::symlink(target.constData(), path.constData()) == 0;
    case Placed::LinkToZeroDevice:
        return ::symlink("/dev/zero", path.constData()) == 0;
    }
    return false;
}
