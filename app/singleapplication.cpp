/*
 * Decides during construction whether this process becomes the user's running instance, starts as
 * a secondary one, or hands over its files and ends. A shared block records the running instance,
 * and its lock is taken before the block is read or changed, so competing starts decide one after
 * another. The private object `d` owns the block and the sockets; the constructor drives it in a
 * fixed order: key, folder, block, consistency check, then the choice of role. After construction
 * the public methods only query `d` or send through it.
 */
#include "app/singleapplication.h"

#include "app/singleapplicationprivate.h"
#include "framework/core/glogserver.h"
#include "framework/core/glogstream.h"
#include "interop/rendersocket.h"
#include "platform/sharedblock.h"

#include <QElapsedTimer>

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

using namespace InstanceProtocol;

namespace {

constexpr int InconsistentBlockLimitMs = 5000;

// A process of this user with that id runs. Another user's process that
// took the id over is not the instance the block recorded.
bool instanceProcessRuns(qint64 processId)
{
    // Zero and negative ids would make `kill` address process groups, and ids above INT32_MAX do
    // not fit the cast to `pid_t`. This process's own id in the block can only be left over from
    // an earlier process, as this one has not recorded itself yet.
    if (processId <= 0 || processId == qint64(::getpid()) || processId > qint64(INT32_MAX))
        return false;
    // Signal 0 delivers nothing and only checks that the process exists and may be signalled. A
    // process of another user fails with EPERM and so counts as not running.
    return ::kill(pid_t(processId), 0) == 0;
}

} // namespace

SingleApplication::SingleApplication(int &argc, char **argv, bool secondaryAllowed, int options, int timeoutMs,
                                     const QString &userData, const QStringList &files)
    : HemloomApplication(argc, argv)
    , d(new SingleApplicationPrivate(this))
{
    // Options and user data go into the instance key, so both must be set before
    // `makeInstanceKey`. Starts that differ in either get a key made from different parts.
    d->options = options;
    if (!userData.isEmpty())
        d->userData.append(userData);
    d->makeInstanceKey();
    // Sleeps 8 to 17 ms, so that starts launched together do not all reach the block at the same
    // moment.
    SingleApplicationPrivate::jitterSleep();

    d->folder = QString::fromStdString(Interop::ensureRenderSocketFolder());
    if (d->folder.isEmpty()) {
        gCritical("SingleApplication") << "SingleApplication: Unable to create block.";
        gCritical("SingleApplication") << "SingleApplication: the user's private folder cannot be made private:"
                                       << QString::fromStdString(Interop::renderSocketFolderPath());
        // `abortStart` cannot be used here: it reads the error from `d->block`, which does not
        // exist yet.
        endProcess(1);
    }
    d->block = std::make_unique<Platform::SharedBlock>(d->blockPath());
    Platform::SharedBlock &block = *d->block;

    // Creating and locking are two steps, so another start may attach and take the lock before the
    // fields are set. The consistency loop below covers that gap.
    if (block.create(BlockSize)) {
        if (!block.lock())
            abortStart("SingleApplication: Unable to lock memory block after create.");
        resetBlock(block.data());
    } else if (block.error() == Platform::SharedBlock::AlreadyExists) {
        bool attached = block.attach(BlockSize);
        if (!attached && block.error() == Platform::SharedBlock::ForeignOwner) {
            // Nothing of another user is trusted: its record is dropped.
            gWarning("SingleApplication") << "SingleApplication: ignoring a block that is not this user's.";
            // If another start creates the block between the two calls, `create` fails, `attached`
            // stays false and the process ends with code 1 below.
            attached = block.remove() && block.create(BlockSize);
            if (attached && block.lock())
                resetBlock(block.data());
            else if (attached)
                abortStart("SingleApplication: Unable to lock memory block after create.");
        } else if (attached && !block.lock()) {
            abortStart("SingleApplication: Unable to lock memory block after attach.");
        }
        if (!attached)
            abortStart("SingleApplication: Unable to attach to shared memory block.");
    } else {
        abortStart("SingleApplication: Unable to create block.");
    }

    // Each round gives up the lock for a short sleep, so that the process still filling the block
    // can finish. Both ways out of the loop, a consistent block or a reset after more than 5000
    // ms, leave the lock held.
    QElapsedTimer inconsistent;
    inconsistent.start();
    while (!isBlockConsistent(block.data())) {
        if (inconsistent.elapsed() > InconsistentBlockLimitMs) {
            gWarning("SingleApplication") << "SingleApplication: Shared memory block has been in an inconsistent "
                                             "state from more than 5s. Assuming primary instance failure.";
            resetBlock(block.data());
            break;
        }
        if (!block.unlock()) {
            gDebug("SingleApplication") << "SingleApplication: Unable to unlock memory for random wait.";
            gDebug("SingleApplication") << block.errorString();
        }
        SingleApplicationPrivate::jitterSleep();
        if (!block.lock())
            abortStart("SingleApplication: Unable to lock memory after random wait.");
    }

    // A recorded instance that no longer serves gives its place to this one;
    // the loop ends once this process is the instance or has handed over.
    for (;;) {
        // Every pass starts with the lock held, and the fields are read afresh because the lock
        // may have been released since the last pass.
        BlockFields fields = readBlock(block.data());
        if (fields.primaryRunning && !instanceProcessRuns(fields.primaryProcessId)) {
            gWarning("SingleApplication") << "SingleApplication: Primary instance (PID:" << fields.primaryProcessId
                                          << ") is no longer running. Resetting.";
            resetBlock(block.data());
            fields = readBlock(block.data());
        }
        if (!fields.primaryRunning)
            break;

        if (secondaryAllowed) {
            // Comes before the announcement, because the hello carries the instance number
            // assigned here. The announcement's outcome is not examined: a secondary instance runs
            // either way.
            d->becomeSecondary();
            if (options & NotifySecondary)
                d->announceToPrimary(timeoutMs, KindSecondaryRun, QByteArray());
            if (!block.unlock()) {
                gDebug("SingleApplication") << "SingleApplication: Unable to unlock memory after secondary start.";
                gDebug("SingleApplication") << block.errorString();
            }
            return;
        }

        // The announcement may wait up to `timeoutMs`; without the lock, other starts and an
        // instance that is ending can use the block meanwhile.
        if (!block.unlock()) {
            gDebug("SingleApplication") << "SingleApplication: Unable to unlock memory at end of execution.";
            gDebug("SingleApplication") << block.errorString();
        }
        const auto announced = d->announceToPrimary(timeoutMs, KindSecondStart, encodeFileList(files));
        if (announced == SingleApplicationPrivate::Announcement::Acknowledged)
            endProcess(0);
        if (announced == SingleApplicationPrivate::Announcement::Interrupted) {
            gCritical("SingleApplication") << "SingleApplication: asked to close while waiting for the running "
                                              "instance (PID:"
                                           << fields.primaryProcessId << "); not starting a second one.";
            endProcess(1);
        }
        if (announced == SingleApplicationPrivate::Announcement::NoAnswer) {
            gCritical("SingleApplication") << "SingleApplication: the running instance (PID:"
                                           << fields.primaryProcessId << ") did not answer within" << timeoutMs
                                           << "ms; not starting a second one.";
            endProcess(1);
        }
        if (!block.lock())
            abortStart("SingleApplication: Unable to lock memory after random wait.");
        // The record may have changed while the lock was free. If it named process 400 before and
        // still does, it is cleared and the next pass takes the place; if it now names 512, the
        // next pass announces to 512 with a new time budget.
        const BlockFields now = readBlock(block.data());
        if (now.primaryRunning && now.primaryProcessId == fields.primaryProcessId) {
            gWarning("SingleApplication") << "SingleApplication: Primary instance (PID:" << fields.primaryProcessId
                                          << ") does not listen. Taking over.";
            clearPrimary(block.data());
        }
        // Otherwise another start has taken over meanwhile: try that one.
    }

    // Recording this process and opening the server both happen under the lock, so a later start
    // that reads the record does not arrive before the attempt to listen.
    d->becomePrimary();
    if (!block.unlock()) {
        gDebug("SingleApplication") << "SingleApplication: Unable to unlock memory after primary start.";
        gDebug("SingleApplication") << block.errorString();
    }
}

SingleApplication::~SingleApplication()
{
    delete d;
}

bool SingleApplication::isPrimaryInstance() const
{
    // The server object is created only in `becomePrimary`, so its presence marks the role.
    return d->server != nullptr;
}

bool SingleApplication::isSecondaryInstance() const
{
    return d->server == nullptr;
}

quint32 SingleApplication::instanceNumber() const
{
    return d->instanceNumber;
}

qint64 SingleApplication::primaryProcessId() const
{
    // Reads the block under its lock at each call, so the answer follows a change of the running
    // instance.
    return d->primaryFields().primaryProcessId;
}

QString SingleApplication::primaryUserName() const
{
    return QString::fromUtf8(d->primaryFields().primaryUserName);
}

QString SingleApplication::currentUserName() const
{
    return SingleApplicationPrivate::currentUserName();
}

QStringList SingleApplication::userDataList() const
{
    return d->userData;
}

bool SingleApplication::sendToPrimary(const QByteArray &message, int timeoutMs)
{
    if (isPrimaryInstance())
        return false;
    // The time covers connecting, the hello and the message together. The connection stays open
    // after success, so later calls skip the hello; an empty message sends no frame of its own.
    return d->announceToPrimary(timeoutMs, KindMessage, message) == SingleApplicationPrivate::Announcement::Acknowledged;
}

void SingleApplication::abortStart(const char *what)
{
    gCritical("SingleApplication") << what;
    gCritical("SingleApplication") << "SingleApplication:" << d->block->errorName() << d->block->errorString();
    endProcess(1);
}

void SingleApplication::endProcess(int code)
{
    // `std::exit` does not unwind the stack, so the destructor of this object would not run.
    // Deleting `d` here closes the socket and detaches the block first.
    delete d;
    d = nullptr;
    std::fflush(stderr);
    std::exit(code);
}
