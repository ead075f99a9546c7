// One process of a crowd that fights over one lock file for a while, as the
// program's processes fight over the settings' and the quarantine list's
// locks, and counts what went wrong on its side:
//   lockcontender taker   <lock> <milliseconds>
//     takes the lock as the quarantine list does (the lock check, the
//     clean-up, then Qt's tryLock) and holds it for a moment each time;
//   lockcontender leaver  <lock> <milliseconds> <pause>
//     makes the lock whenever it can and leaves it empty, as a process
//     killed right after making it would, then pauses up to <pause> ms;
//   lockcontender cleaner <lock> <milliseconds>
//     runs the clean-up of abandoned locks over and over.
// Prints one line of counts: held, overlapping (another taker held the lock
// at the same time), replaced (the holder's lock file was no longer its
// own), flockFailed (Qt's maker could not flock its new lock), ownFileGone
// (Qt found its lock file removed when it let go), obstructed (the lock
// check found in the way what only makers and removers of regular files
// left), removed.
#include "interop/lockfilename.h"
#include "platform/abandonedlock.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLockFile>
#include <QRandomGenerator>
#include <QString>
#include <QThread>

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>

namespace {

std::atomic<int> flockFailed{0};
std::atomic<int> ownFileGone{0};

void countQtWarnings(QtMsgType, const QMessageLogContext &, const QString &message)
{
    if (message.contains(QLatin1String("setNativeLocks failed")))
        ++flockFailed;
    else if (message.contains(QLatin1String("Could not remove our own lock file")))
        ++ownFileGone;
}

struct Counts
{
    int held = 0;
    int overlapping = 0;
    int replaced = 0;
    int obstructed = 0;
    int removed = 0;
};

bool ownsLockFile(const QString &lock)
{
    QFile file(lock);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return file.readLine().trimmed() == QByteArray::number(QCoreApplication::applicationPid());
}

void takeTurns(const QString &lock, const QElapsedTimer &clock, int milliseconds, Counts &counts)
{
    // A second holder at the same time shows by a file that only one
    // process at a time can make.
    const QByteArray occupied = QFile::encodeName(lock + QStringLiteral(".occupied"));
    const std::string lockName = QFile::encodeName(lock).toStdString();
    while (clock.elapsed() < milliseconds) {
        if (Interop::findLockObstacle(lockName)) {
            ++counts.obstructed;
            continue;
        }
        if (Platform::removeAbandonedLock(lock))
            ++counts.removed;
        QLockFile taken(lock);
        taken.setStaleLockTime(30000);
        if (!taken.tryLock(50))
            continue;
        ++counts.held;
        const int mark = ::open(occupied.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
        if (mark < 0)
            ++counts.overlapping;
        QThread::usleep(QRandomGenerator::global()->bounded(500, 3000));
        if (!ownsLockFile(lock))
            ++counts.replaced;
        if (mark >= 0) {
            ::close(mark);
            ::unlink(occupied.constData());
        }
        taken.unlock();
    }
}

void leaveEmptyLocks(const QString &lock, const QElapsedTimer &clock, int milliseconds, int pause)
{
    const QByteArray name = QFile::encodeName(lock);
    while (clock.elapsed() < milliseconds) {
        const int made = ::open(name.constData(), O_CREAT | O_EXCL | O_RDWR | O_CLOEXEC, 0644);
        if (made >= 0)
            ::close(made);
        QThread::msleep(QRandomGenerator::global()->bounded(1, pause + 1));
    }
}

void cleanUp(const QString &lock, const QElapsedTimer &clock, int milliseconds, Counts &counts)
{
    while (clock.elapsed() < milliseconds) {
        if (Platform::removeAbandonedLock(lock))
            ++counts.removed;
        QThread::usleep(500);
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    if (argc < 4)
        return 2;
    qInstallMessageHandler(countQtWarnings);
    const QByteArray role = argv[1];
    const QString lock = QFile::decodeName(argv[2]);
    const int milliseconds = QByteArray(argv[3]).toInt();
    QElapsedTimer clock;
    clock.start();
    Counts counts;
    if (role == "taker")
        takeTurns(lock, clock, milliseconds, counts);
    else if (role == "leaver" && argc > 4)
        leaveEmptyLocks(lock, clock, milliseconds, QByteArray(argv[4]).toInt());
    else if (role == "cleaner")
        cleanUp(lock, clock, milliseconds, counts);
    else
        return 2;
    std::printf("held=%d overlapping=%d replaced=%d flockFailed=%d ownFileGone=%d obstructed=%d removed=%d\n",
                counts.held, counts.overlapping, counts.replaced, flockFailed.load(), ownFileGone.load(),
                counts.obstructed, counts.removed);
    return 0;
}
