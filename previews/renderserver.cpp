/*
 * Serves design previews to local clients. A connection's bytes gather in a PendingRequest, a
 * complete request becomes a Job, a pool thread renders and encodes it, and the answer leaves
 * through a ReplyConnection. The maps, counters and timers belong to the server's own thread; pool
 * threads work on copies and come back through queued calls. listen() has to succeed before
 * anything can arrive. Once a request, job or reply is gone, checkIdle() decides whether the
 * helper waits, stops or ends.
 */
#include "previews/renderserver.h"

#include "framework/core/glogstream.h"
#include "interop/lockfilename.h"
#include "interop/renderprotocol.h"
#include "interop/rendersocket.h"
#include "interop/previewfiles.h"
#include "platform/abandonedlock.h"
#include "previews/diskwriter.h"
#include "previews/previewfoldersize.h"
#include "previews/quarantinelist.h"
#include "previews/rendersupport.h"
#include "previews/replyconnection.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QRunnable>
#include <QThread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <span>

namespace {

// A view, not a copy: it holds only as long as the array lives and is not resized.
std::span<const std::uint8_t> bytesOf(const QByteArray &data)
{
    return {reinterpret_cast<const std::uint8_t *>(data.constData()), std::size_t(data.size())};
}

QString statusName(int status)
{
    return QString::fromLatin1(Interop::renderReplyStatusName(std::uint8_t(status)));
}

// The longest header a request can have: read no further before its length
// fields have said how long the request is.
constexpr qint64 longestRequestHeader = Interop::renderRequestFixedBytes + 2 * Interop::maxRenderNameUnits;
// What the socket itself buffers from the client beyond what the server has
// taken; the rest waits in the client, which blocks.
constexpr qint64 socketReadBufferBytes = 256 * 1024;
// The pool's threads: renders running at once.
constexpr int renderThreads = 2;

// Why a failed design has no preview, for the client to tell its user;
// nothing when it was not the design's fault.
QByteArray failurePayload(const DesignFailure &failure)
{
    Interop::RenderFailure reason;
    if (failure.kind == DesignFailure::NothingToDraw) {
        reason.reason = Interop::RenderFailureReason::NothingToDraw;
    } else if (failure.kind == DesignFailure::Unreadable) {
        reason.reason = Interop::RenderFailureReason::Unreadable;
        reason.message = failure.detail.toStdString();
    } else {
        // An empty payload leaves the client with the status alone.
        return {};
    }
    const std::vector<std::uint8_t> payload = Interop::encodeRenderFailure(reason);
    // This constructor copies the bytes, which it must, since the vector dies on return.
    return QByteArray(reinterpret_cast<const char *>(payload.data()), qsizetype(payload.size()));
}

} // namespace

// A query only gets consent: the session end can still be cancelled, so the helper serves on until
// EndSession or Close arrives.
ShutdownReaction reactToShutdownMessage(Platform::ShutdownMessage message)
{
    switch (message) {
    case Platform::ShutdownMessage::Close:
    case Platform::ShutdownMessage::EndSession:
        return {true, false};
    case Platform::ShutdownMessage::QueryEndSession:
        return {false, true};
    case Platform::ShutdownMessage::EndSessionCancelled:
        break;
    }
    return {};
}

// Only the watchdog starts ticking here. The other timers wait for listen(), which passes the
// limits again, so limits changed between construction and listen() still count.
RenderServer::RenderServer(const QString &previewsFolder, const QString &logFilePath, QObject *parent)
    : QObject(parent)
    , renderer(&PreviewRender::render)
    , exitHandler([](int exitCode) { std::_Exit(exitCode); })
    , m_previewsFolder(previewsFolder)
    , m_renderLog(logFilePath)
    , m_server(new QLocalServer(this))
    , m_diskWriter(new DiskWriter)
{
    m_pool.setMaxThreadCount(renderThreads);
    m_diskWriter->start();

    connect(m_server, &QLocalServer::newConnection, this, &RenderServer::onNewConnection);
    m_idleTimer.setSingleShot(true);
    m_idleTimer.setInterval(idleLimitMs);
    connect(&m_idleTimer, &QTimer::timeout, this, &RenderServer::onIdleTimeout);
    // Checked once a second, so with the 15000 ms limit a hung render is noticed at about 16
    // seconds at the latest.
    m_watchdogTimer.setInterval(1000);
    connect(&m_watchdogTimer, &QTimer::timeout, this, &RenderServer::checkWatchdog);
    m_watchdogTimer.start();
    connect(&m_stallTimer, &QTimer::timeout, this, &RenderServer::checkStalledRequests);
    connect(&m_socketCheckTimer, &QTimer::timeout, this, &RenderServer::checkSocket);
}

// The pool is waited for while the members still exist, because running renders post back to this
// object. Their queued finishJob() calls are discarded with it, so those results are neither sent
// nor stored. Only then is the disk writer drained and deleted.
RenderServer::~RenderServer()
{
    delete m_shutdownWatch;
    m_shutdownWatch = nullptr;
    m_pool.waitForDone();
    finishWriting();
    delete m_diskWriter;
}

// Gives the disk writer up to two seconds, polled every 10 ms, to empty its queue, then stops and
// joins its thread. When a replaced exitHandler returns from endUnreachable(), the destructor runs
// this a second time.
void RenderServer::finishWriting()
{
    QElapsedTimer drain;
    drain.start();
    while (m_diskWriter->pendingCount() > 0 && drain.elapsed() < 2000)
        QThread::msleep(10);
    m_diskWriter->stop();
    m_diskWriter->wait();
}

QString RenderServer::defaultPipeName()
{
    return QString::fromStdString(Interop::defaultRenderSocketName());
}

bool RenderServer::isValidPipeName(const QString &name)
{
    return Interop::isValidRenderSocketName(name.toStdString());
}

// The order matters: the lock comes first, and only its holder may clear an old socket file and
// listen. Each failure after the lock is taken releases it again, so the name stays free for
// another helper.
RenderServer::ListenResult RenderServer::listen(const QString &pipeName)
{
    const std::string name = pipeName.toStdString();
    const std::string lockFile = Interop::renderLockFilePath(name);
    const QString lockPath = QString::fromStdString(lockFile);
    const QString socketPath = QString::fromStdString(Interop::renderSocketPath(name));
    if (lockPath.isEmpty() || socketPath.isEmpty()) {
        log(QStringLiteral("listen failed: %1").arg(QStringLiteral("no private socket folder for the name")));
        return ListenResult::Failed;
    }

    // Qt's lock would wait for ever on such a lock or on a ".rmlock" on its
    // way (blocked on a FIFO, reading /dev/zero), before the helper catches
    // any signal: the helper says why and ends, and leaves the file as it is.
    if (const std::optional<Interop::LockObstacle> obstacle =
            Interop::findLockObstacle(lockFile, Interop::renderLockStaleTime)) {
        const std::string reason = obstacle->describe();
        log(QStringLiteral("cannot take the lock: %1").arg(QString::fromStdString(reason)));
        gWarning("RenderServer") << "cannot take the lock:" << reason.c_str();
        return ListenResult::LockObstructed;
    }

    // A lock with a live owner is never taken over, so one that a helper
    // killed while making it left empty is removed first.
    Platform::removeAbandonedLock(lockPath);
    m_lockFile = std::make_unique<QLockFile>(lockPath);
    m_lockFile->setStaleLockTime(Interop::renderLockStaleTime);
    // Zero means one attempt without waiting, so a second helper for the same name returns at once
    // instead of queuing behind the first.
    if (!m_lockFile->tryLock(0)) {
        m_lockFile.reset();
        return ListenResult::NameTaken;
    }

    // Holding the lock, no other helper serves this name: a socket file left
    // there belongs to a helper that ended without cleaning up.
    QLocalServer::removeServer(socketPath);
    // Has to be set before listen(), which is where Qt applies the access rights to the socket.
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(socketPath)) {
        log(QStringLiteral("listen failed: %1").arg(m_server->errorString()));
        m_lockFile.reset();
        return ListenResult::Failed;
    }

    // Device and inode tell this very socket from a later one at the same path. If lstat fails,
    // m_socketFile stays empty, the check timer never starts and socketTakenAway() keeps answering
    // false.
    struct stat socketFile{};
    if (::lstat(QFile::encodeName(socketPath).constData(), &socketFile) == 0) {
        m_socketPath = socketPath;
        m_socketFile = std::pair(socketFile.st_dev, socketFile.st_ino);
        m_socketCheckTimer.start(socketCheckMs);
    }

    // The signals are caught before the start is logged: whoever waits for
    // that line may end the helper at once.
    const bool watching = createShutdownWatch();
    log(QStringLiteral("start pid=%1").arg(QCoreApplication::applicationPid()));
    // Not fatal: the server still listens and ends through its other ways out, such as the idle
    // timer.
    if (!watching)
        log(QStringLiteral("no shutdown window (error %1): an uninstall waits for the idle exit")
                .arg(m_shutdownWatch ? m_shutdownWatch->errorCode() : 0));
    m_idleTimer.start(idleLimitMs);
    // A quarter of the shortest limit, kept between 10 and 1000 ms. The default limits give 10000
    // / 4 = 2500, cut to 1000; a limit of 200 ms would be checked every 50 ms.
    m_stallTimer.start(qBound(10, std::min({requestSilenceLimitMs, requestTimeLimitMs, replyWriteLimitMs}) / 4, 1000));
    return ListenResult::Listening;
}

bool RenderServer::createShutdownWatch()
{
    // The member is set before install() so that listen() can read the error code when installing
    // fails.
    auto *watch = new Platform::ShutdownSignals(this);
    m_shutdownWatch = watch;
    if (!watch->install())
        return false;
    connect(watch, &Platform::ShutdownSignals::messageReceived, this, &RenderServer::onShutdownMessage);
    return true;
}

void RenderServer::onShutdownMessage(Platform::ShutdownMessage message)
{
    if (reactToShutdownMessage(message).shutdown)
        onShutdownRequested();
}

void RenderServer::onShutdownRequested()
{
    // Ignores a request that comes before listen() or repeats after stop() has closed the server.
    if (!m_server->isListening())
        return;
    log(QStringLiteral("shutdown requested"));
    stop();
}

// Does not wait for renders under way; the destructor does that. The watchdog keeps running
// meanwhile, so a render that hangs during the shutdown is still caught while events are
// processed.
void RenderServer::stop()
{
    m_idleTimer.stop();
    m_stallTimer.stop();
    m_socketCheckTimer.stop();
    if (socketTakenAway()) {
        endUnreachable();
        return;
    }
    // The socket is closed while the lock is still held. Were the lock released first, a new
    // helper could already listen at the same path, and closing would remove its socket file.
    m_server->close();
    m_lockFile.reset();
    emit exitRequested(0);
}

// True when the path is gone or now names another file. lstat looks at the path itself, so a
// symbolic link put there counts as another file too.
bool RenderServer::socketTakenAway() const
{
    if (!m_socketFile)
        return false;
    struct stat status{};
    return ::lstat(QFile::encodeName(m_socketPath).constData(), &status) != 0
        || std::pair(status.st_dev, status.st_ino) != *m_socketFile;
}

// A helper that no client can reach any more (a sandboxed thumbnailer run
// removes its private folder at the end; or the folder was cleared) would
// only idle on, holding its memory, and its lock would keep a new helper
// from serving the name.
void RenderServer::checkSocket()
{
    if (m_unreachable || !socketTakenAway())
        return;
    // Set before checkIdle(), which reads it to choose endUnreachable() over stop().
    m_unreachable = true;
    m_socketCheckTimer.stop();
    log(QStringLiteral("socket gone, exiting once idle"));
    // Ends the helper now if nothing is pending; otherwise the call made when the last reply or
    // job finishes does it.
    checkIdle();
}

// Ends the process once the renders and previews under way are done, but
// not the way stop() does: closing the server and releasing the lock
// remove the socket and the lock file by name, and by now those names may
// belong to a helper started in a folder made anew.
void RenderServer::endUnreachable()
{
    // A replaced exitHandler may return, and stop() or checkIdle() can then lead here again.
    if (m_ended)
        return;
    m_ended = true;
    m_idleTimer.stop();
    m_stallTimer.stop();
    m_socketCheckTimer.stop();
    m_watchdogTimer.stop();
    // Coming from checkIdle() there are no jobs left. Coming from stop() renders may still run;
    // this blocks the server's thread, so their finishJob() calls are not handled before
    // exitHandler().
    m_pool.waitForDone();
    finishWriting();
    // The default handler is _Exit, which runs no destructors. That is why the writer is drained
    // beforehand, and why the lock file is left alone.
    exitHandler(0);
}

// The jobs count on their own because a job can outlive its connection when the client leaves
// during the render.
bool RenderServer::hasPending() const
{
    return !m_requests.isEmpty() || !m_replies.isEmpty() || !m_jobs.isEmpty();
}

// Called wherever work ends. With work left it does nothing, since the end of that work calls it
// again. Otherwise it ends the helper if a reason is noted, or starts a full new idle period.
void RenderServer::checkIdle()
{
    if (hasPending())
        return;
    if (m_unreachable)
        endUnreachable();
    else if (m_exitWhenIdle)
        stop();
    else
        m_idleTimer.start(idleLimitMs);
}

void RenderServer::onIdleTimeout()
{
    // onNewConnection() stops the timer, so work is not expected here; if there is some, the exit
    // is put off by a whole idle period.
    if (hasPending()) {
        m_idleTimer.start(idleLimitMs);
        return;
    }
    log(QStringLiteral("idle exit"));
    stop();
}

void RenderServer::onNewConnection()
{
    // One signal can stand for several waiting connections, so the queue is emptied each time.
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        // Only the user's own processes are served; anyone else is closed
        // without a reply, before a byte of theirs is read.
        if (!Interop::peerIsSameUser(int(socket->socketDescriptor()))) {
            log(QStringLiteral("refused: client of another user"));
            socket->abort();
            socket->deleteLater();
            continue;
        }
        // Counts connections still sending a request together with those awaiting or taking a
        // reply. With the default of 64, the 64th is accepted and the 65th refused.
        if (m_requests.size() + m_replies.size() >= maxConnections) {
            log(QStringLiteral("refused: more than %1 connections").arg(maxConnections));
            socket->abort();
            socket->deleteLater();
            continue;
        }
        socket->setReadBufferSize(socketReadBufferBytes);
        PendingRequest &pending = m_requests[socket];
        pending.connected.start();
        pending.lastProgress.start();
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readRequest(socket); });
        connect(socket, &QLocalSocket::disconnected, this, [this, socket] { onSocketDisconnected(socket); });
        m_idleTimer.stop();
        // Bytes that came before readyRead was connected raise no signal of their own, so they are
        // fetched here.
        readRequest(socket);
    }
}

// Runs on each readyRead until the request is whole or refused. It then moves the connection from
// m_requests to m_replies and hands the design to startJob().
void RenderServer::readRequest(QLocalSocket *socket)
{
    const auto entry = m_requests.find(socket);
    if (entry == m_requests.end())
        return;
    PendingRequest &pending = *entry;
    QByteArray &buffer = pending.buffer;

    Interop::RenderRequest request;
    Interop::RenderParse parse = Interop::RenderParse::NeedMore;
    // Takes no more than the request: its header first, then exactly the
    // size the header named, into memory held for it from then on.
    for (;;) {
        // Until the size is known, the longest header is the limit. If the header then names 5000
        // bytes and 1000 have been gathered, 4000 more are wanted.
        const qint64 wanted = pending.heldBytes > 0 ? pending.heldBytes - buffer.size()
                                                    : longestRequestHeader - buffer.size();
        const qint64 available = std::min(socket->bytesAvailable(), wanted);
        if (available <= 0)
            break;
        const qsizetype had = buffer.size();
        // Reads straight into the buffer's tail, then cuts it back to what really came; an error
        // (-1) counts as no bytes.
        buffer.resize(had + qsizetype(available));
        const qint64 got = socket->read(buffer.data() + had, available);
        buffer.truncate(had + qsizetype(std::max<qint64>(got, 0)));
        if (got <= 0)
            break;
        // Only bytes that arrived restart the silence clock. The connected clock is never
        // restarted, so a client that trickles its request still meets requestTimeLimitMs.
        pending.lastProgress.start();

        parse = Interop::parseRenderRequest(bytesOf(buffer), request);
        if (parse != Interop::RenderParse::NeedMore)
            break;
        if (pending.heldBytes == 0) {
            if (const std::optional<std::size_t> size = Interop::renderRequestBytes(bytesOf(buffer))) {
                // The default bound is four times the longest request, so four of the largest fit
                // exactly and a fifth is dropped.
                if (m_heldRequestBytes + qint64(*size) > requestMemoryBound) {
                    // drop() erases the map entry, which leaves pending and buffer dangling, so
                    // the function has to return right after it.
                    drop(socket, QStringLiteral("refused: request memory bound of %1 bytes reached")
                                     .arg(requestMemoryBound));
                    return;
                }
                pending.heldBytes = qint64(*size);
                m_heldRequestBytes += pending.heldBytes;
                buffer.reserve(qsizetype(*size));
            }
        }
    }

    // The entry stays as it is, and the next readyRead goes on from there.
    if (parse == Interop::RenderParse::NeedMore)
        return;
    // Nothing more is read: the reply goes out on a connection of its own.
    const quint8 version = quint8(buffer.at(0));
    // Buffer and held size are taken out before the erase destroys the entry. From here the held
    // bytes are given back by refuse() or, once a job exists, by finishJob().
    QByteArray data = std::move(buffer);
    const qint64 heldBytes = pending.heldBytes;
    m_requests.erase(entry);
    ReplyConnection *connection = takeConnection(socket);

    const auto refuse = [&](int status) {
        m_heldRequestBytes -= heldBytes;
        writeReply(connection, status);
    };
    switch (parse) {
    case Interop::RenderParse::NeedMore:
        return;
    case Interop::RenderParse::VersionMismatch:
        log(QStringLiteral("version mismatch: request version %1, helper version %2, exiting")
                .arg(version)
                .arg(Interop::renderProtocolVersion));
        // Set before the reply is sent, so the checkIdle() that follows the end of the reply
        // already sees it. Other work under way is finished before the helper stops.
        m_exitWhenIdle = true;
        refuse(int(Interop::RenderReplyStatus::VersionMismatch));
        return;
    case Interop::RenderParse::Oversize:
        log(QStringLiteral("refused: oversize request"));
        refuse(int(Interop::RenderReplyStatus::Unsupported));
        return;
    case Interop::RenderParse::Complete:
        break;
    }

    // Folders in the client's name are dropped; the suffix check, the renderer and the quarantine
    // entry see the bare name.
    const QString fileName = lastPathComponent(QString::fromStdU16String(request.name()));
    if (!isSupportedDesignSuffix(fileName)) {
        log(QStringLiteral("refused: unsupported suffix %1").arg(describeDesignForLog(fileName, QByteArray())));
        refuse(int(Interop::RenderReplyStatus::Unsupported));
        return;
    }
    // The design's bytes stay where they arrived: the header is cut off in
    // place instead of copying up to 64 MiB.
    const qsizetype dataOffset = qsizetype(request.dataOffset);
    const qsizetype dataLength = qsizetype(request.dataLength);
    // The length counts from the start of the design, so the header goes first. With offset 40 and
    // length 1000, bytes 40 to 1039 of the request remain.
    data.remove(0, dataOffset);
    data.truncate(dataLength);
    startJob(connection, fileName, data, heldBytes);
}

// Moves a connection from reading to replying. The descriptor is duplicated before abort() closes
// the original; it is -1 when the client has already gone or the duplication fails.
ReplyConnection *RenderServer::takeConnection(QLocalSocket *socket)
{
    // A descriptor of its own keeps the connection open when QLocalSocket,
    // which would also see the client's half-close, lets go of the socket.
    const int fd = socket->state() == QLocalSocket::ConnectedState
                     ? ::fcntl(int(socket->socketDescriptor()), F_DUPFD_CLOEXEC, 0)
                     : -1;
    // Cut before abort(), whose disconnected signal would otherwise run onSocketDisconnected() for
    // a socket already handed over.
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater();
    auto *connection = new ReplyConnection(fd, this);
    m_replies.insert(connection);
    connect(connection, &ReplyConnection::finished, this, [this, connection] { onReplyFinished(connection); });
    return connection;
}

void RenderServer::onReplyFinished(ReplyConnection *connection)
{
    // A connection no longer in the set has been dealt with already. The object is deleted later
    // because this runs from its own signal.
    if (!m_replies.remove(connection))
        return;
    connection->deleteLater();
    checkIdle();
}

void RenderServer::dropReply(ReplyConnection *connection, const QString &reason)
{
    log(reason);
    m_replies.remove(connection);
    // Deleted at once, unlike in onReplyFinished(), because the caller is the stall check and not
    // a signal of the connection itself.
    delete connection;
    checkIdle();
}

// Gives back the held memory of a request that never became a job. A second call for the same
// socket finds no entry and subtracts nothing.
void RenderServer::forgetRequest(QLocalSocket *socket)
{
    const auto entry = m_requests.find(socket);
    if (entry == m_requests.end())
        return;
    m_heldRequestBytes -= entry->heldBytes;
    m_requests.erase(entry);
}

void RenderServer::drop(QLocalSocket *socket, const QString &reason)
{
    log(reason);
    forgetRequest(socket);
    // Disconnected before abort(), so that closing the socket does not come back through
    // onSocketDisconnected().
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater();
    checkIdle();
}

// Both loops collect first and drop afterwards, because dropping changes the container being
// walked.
void RenderServer::checkStalledRequests()
{
    QList<QPair<QLocalSocket *, QString>> stalled;
    for (auto entry = m_requests.cbegin(); entry != m_requests.cend(); ++entry) {
        if (entry->lastProgress.elapsed() > requestSilenceLimitMs)
            stalled.append({entry.key(), QStringLiteral("dropped: request silent for %1 ms").arg(requestSilenceLimitMs)});
        else if (entry->connected.elapsed() > requestTimeLimitMs)
            stalled.append({entry.key(), QStringLiteral("dropped: request not complete within %1 ms").arg(requestTimeLimitMs)});
    }
    for (const auto &[socket, reason] : std::as_const(stalled))
        drop(socket, reason);

    QList<ReplyConnection *> untaken;
    for (ReplyConnection *connection : std::as_const(m_replies)) {
        // Only replies being sent are timed here; a connection still waiting for its render is
        // left alone, and the watchdog limits the render.
        if (connection->isSending() && connection->sendingMs() > replyWriteLimitMs)
            untaken.append(connection);
    }
    for (ReplyConnection *connection : std::as_const(untaken))
        dropReply(connection, QStringLiteral("dropped: reply not taken within %1 ms").arg(replyWriteLimitMs));
}

void RenderServer::startJob(ReplyConnection *connection, const QString &fileName, const QByteArray &data,
                            qint64 heldBytes)
{
    const int jobId = ++m_lastJobId;
    Job job;
    // Hash and size are taken now because the bytes move to the pool thread later, while the
    // watchdog needs both for a render that has not returned.
    job.contentHash = QCryptographicHash::hash(data, QCryptographicHash::Md5);
    job.fileName = fileName;
    job.data = data;
    job.byteCount = data.size();
    // A design of exactly largeDesignBytes is not yet large.
    job.large = job.byteCount > largeDesignBytes;
    job.heldBytes = heldBytes;
    job.connection = connection;
    m_jobs.insert(jobId, job);
    m_waitingJobs.append(jobId);
    startWaitingJobs();
}

// Fills free threads in arrival order but steps over a large job while another one renders. With
// large A, large B and small C waiting, A and C start, and B stays queued until A has finished.
void RenderServer::startWaitingJobs()
{
    for (auto next = m_waitingJobs.begin(); next != m_waitingJobs.end() && m_runningJobs < renderThreads;) {
        const int jobId = *next;
        // The entry is there: jobs leave m_jobs only in finishJob(), and a waiting job has not
        // been started.
        Job &job = m_jobs[jobId];
        if (job.large && m_runningLarge) {
            ++next;
            continue;
        }
        next = m_waitingJobs.erase(next);
        ++m_runningJobs;
        m_runningLarge = m_runningLarge || job.large;

        // The pool thread uses only its own copies and reports back through
        // queued calls.
        m_pool.start(QRunnable::create([this, jobId, render = renderer, fileName = job.fileName,
                                        data = std::exchange(job.data, QByteArray())] {
            // Posted before the render from the same thread as finishJob(), so it is handled
            // first. The watchdog thus times the render and not the wait for a thread.
            QMetaObject::invokeMethod(this, [this, jobId] { markJobStarted(jobId); }, Qt::QueuedConnection);
            const PreviewRender::Result result = render(fileName, data);
            // Encoded on the pool thread, so that compressing the image does not hold up the
            // server's connections.
            const QByteArray png = result.status == PreviewRender::Ok ? encodePng(result.image) : QByteArray();
            QMetaObject::invokeMethod(
                this, [this, jobId, result, png] { finishJob(jobId, result, png); }, Qt::QueuedConnection);
        }));
    }
}

void RenderServer::markJobStarted(int jobId)
{
    const auto job = m_jobs.find(jobId);
    if (job != m_jobs.end())
        job->started.start();
}

// Runs on the server's thread and first returns what the job held: its memory, its thread slot and
// the place for a large design. startWaitingJobs() relies on these counts further down.
void RenderServer::finishJob(int jobId, const PreviewRender::Result &result, const QByteArray &png)
{
    const Job job = m_jobs.take(jobId);
    m_heldRequestBytes -= job.heldBytes;
    --m_runningJobs;
    if (job.large)
        m_runningLarge = false;

    // Failed unless proven otherwise: a render that reports Ok but has an empty PNG, or one over
    // maxRenderPngBytes, stays Failed.
    int status = int(Interop::RenderReplyStatus::Failed);
    if (result.status == PreviewRender::Unsupported)
        status = int(Interop::RenderReplyStatus::Unsupported);
    else if (result.status == PreviewRender::Quarantined)
        status = int(Interop::RenderReplyStatus::Quarantined);
    else if (result.status == PreviewRender::Ok && !png.isEmpty() && png.size() <= qsizetype(Interop::maxRenderPngBytes))
        status = int(Interop::RenderReplyStatus::Ok);

    const bool ok = status == int(Interop::RenderReplyStatus::Ok);
    if (!ok)
        log(QStringLiteral("render %1: %2").arg(statusName(status), describeDesignForLog(job.fileName, job.contentHash)));
    // Null when the client has gone; the preview is still stored below.
    if (job.connection) {
        const bool failed = status == int(Interop::RenderReplyStatus::Failed);
        writeReply(job.connection, status, ok ? png : failed ? failurePayload(result.failure) : QByteArray());
    }
    // Comes after the reply, because the first call may have to measure the whole folder.
    if (ok && result.hasOwnColors)
        storePreview(result, png);
    startWaitingJobs();
    checkIdle();
}

void RenderServer::storePreview(const PreviewRender::Result &result, const QByteArray &png)
{
    // Measured once, on the first preview, and from then on kept by adding up what is queued here.
    if (m_previewsFolderBytes < 0)
        m_previewsFolderBytes = previewFolderSize(m_previewsFolder);
    // Tested before the new size is added, so the last preview may pass the budget: at 262143000
    // bytes a PNG of 50000 is still stored, and the next is not.
    if (m_previewsFolderBytes >= previewsFolderBudget)
        return;
    const QString path = m_previewsFolder
                       + QString::fromStdString(Interop::previewFileName(result.contentHash.toHex().toStdString()));
    // The name comes from the content hash, so an existing file is kept and not counted again.
    if (QFile::exists(path))
        return;
    // The PNG the reply carries: encoded once, on the render's thread.
    m_diskWriter->enqueue(path, png);
    m_previewsFolderBytes += png.size();
}

// Header and payload go to send() as one buffer, the header carrying the status and the payload's
// length. Without a payload the length is zero.
void RenderServer::writeReply(ReplyConnection *connection, int status, const QByteArray &payload)
{
    QByteArray reply(qsizetype(Interop::renderReplyHeaderBytes), '\0');
    if (!Interop::writeRenderReplyHeader(
            std::span(reinterpret_cast<std::uint8_t *>(reply.data()), std::size_t(reply.size())),
            std::uint8_t(status), std::uint32_t(payload.size())))
        reply.clear();
    reply += payload;
    connection->send(reply);
}

// Reached only while a request is still arriving, since takeConnection() and drop() both cut this
// signal. The unfinished request is discarded.
void RenderServer::onSocketDisconnected(QLocalSocket *socket)
{
    forgetRequest(socket);
    socket->deleteLater();
    checkIdle();
}

// Picks the render that has run longest past the limit: of two at 15400 and 16900 ms, the second
// is quarantined and the other is not blamed.
void RenderServer::checkWatchdog()
{
    const Job *longest = nullptr;
    qint64 longestMs = 0;
    for (const Job &job : std::as_const(m_jobs)) {
        // Still waiting for a thread, or its start has not been reported yet.
        if (!job.started.isValid())
            continue;
        const qint64 elapsed = job.started.elapsed();
        if (elapsed > renderLimitMs && (!longest || elapsed > longestMs)) {
            longest = &job;
            longestMs = elapsed;
        }
    }
    if (!longest)
        return;

    const QString design = describeDesignForLog(longest->fileName, longest->contentHash);
    log(QStringLiteral("watchdog: render of %1 exceeded %2 ms, quarantining and exiting").arg(design).arg(renderLimitMs));

    QuarantineList &quarantine = QuarantineList::instance();
    quarantine.reload();
    QuarantineList::Entry entry;
    entry.hash = QString::fromLatin1(longest->contentHash.toHex());
    entry.path = longest->fileName;
    entry.size = longest->byteCount;
    // The time of quarantine, not the file's: the request brings only a name and bytes.
    entry.mtime = QDateTime::currentSecsSinceEpoch();
    if (!quarantine.add(entry))
        log(QStringLiteral("quarantine write failed for %1").arg(design));

    // A running pool task cannot be cancelled, so ending the process is the only way to be rid of
    // a hung render. Code 3 tells this from the ordinary exit with 0.
    exitHandler(3);
    // Reached only when a replaced exitHandler returns; without it the same render would be
    // quarantined again on each tick.
    m_watchdogTimer.stop();
}

void RenderServer::log(const QString &text)
{
    m_renderLog.append(text);
}
