#include "app/singleapplicationprivate.h"

#include "app/singleapplication.h"
#include "framework/core/glogstream.h"
#include "interop/rendersocket.h"
#include "platform/randomsource.h"
#include "platform/sharedblock.h"
#include "platform/shutdownsignals.h"
#include "platform/systemfacts.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>

#include <unistd.h>

using namespace InstanceProtocol;

namespace {

// How long a later start waits for the instance at a time before it looks
// for a close request of its own.
constexpr int WaitStepMs = 50;

// Tests that hold messages under way on cores shared by many sanitized
// processes let a frame stay silent longer (VLM_TEST_FRAME_SILENCE_MS), as
// they test the bound on what is under way, not the ten seconds. The
// variable reaches every start of the program, so it only lengthens the
// limit, to two minutes at most.
constexpr int LongestFrameSilenceLimitMs = 120000;

int frameSilenceLimitMs()
{
    bool valid = false;
    const int ms = qEnvironmentVariableIntValue("VLM_TEST_FRAME_SILENCE_MS", &valid);
    return valid ? qBound(FrameSilenceLimitMs, ms, LongestFrameSilenceLimitMs) : FrameSilenceLimitMs;
}

} // namespace

SingleApplicationPrivate::SingleApplicationPrivate(SingleApplication *owner)
    : m_owner(owner)
    , m_frameSilenceLimitMs(frameSilenceLimitMs())
    // A frame may take in all no less time than it may stay silent.
    , m_frameTimeLimitMs(qMax(FrameTimeLimitMs, m_frameSilenceLimitMs))
{
    // Runs only while connections are open; a second is fine enough for
    // limits of 10 and 30 s.
    m_stallTimer.setInterval(1000);
    connect(&m_stallTimer, &QTimer::timeout, this, &SingleApplicationPrivate::dropStalledConnections);
}

SingleApplicationPrivate::~SingleApplicationPrivate()
{
    delete socket;
    socket = nullptr;
    if (block && block->isAttached()) {
        block->lock();
        if (server) {
            server->close();
            delete server;
            server = nullptr;
            const BlockFields fields = readBlock(block->data());
            // Only the instance the block names gives the place up.
            if (fields.primaryRunning && fields.primaryProcessId == qint64(::getpid()))
                clearPrimary(block->data());
        }
        block->unlock();
        block->detach();
    }
}

QString SingleApplicationPrivate::currentUserName()
{
    if (const std::optional<QString> name = Platform::systemFacts().userName(); name && !name->isEmpty())
        return *name;
    return qEnvironmentVariable("USERNAME");
}

BlockFields SingleApplicationPrivate::primaryFields() const
{
    if (!block || !block->isAttached() || !block->lock())
        return BlockFields();
    const BlockFields fields = readBlock(block->data());
    block->unlock();
    return fields;
}

void SingleApplicationPrivate::makeInstanceKey()
{
    KeyParts parts;
    parts.applicationName = QCoreApplication::applicationName();
    parts.organizationName = QCoreApplication::organizationName();
    parts.organizationDomain = QCoreApplication::organizationDomain();
    parts.userData = userData;
    parts.applicationVersion = QCoreApplication::applicationVersion();
    parts.applicationFilePath = QCoreApplication::applicationFilePath();
    parts.userName = currentUserName();
    parts.options = options;
    key = instanceKey(parts);
}

void SingleApplicationPrivate::jitterSleep()
{
    unsigned char random = 0;
    if (!Platform::randomSource().fill(&random, 1))
        random = 0;
    QThread::msleep(8 + random % 10);
}

QString SingleApplicationPrivate::blockPath() const
{
    return folder + QLatin1Char('/') + key + QStringLiteral(".block");
}

QString SingleApplicationPrivate::serverPath() const
{
    return folder + QLatin1Char('/') + key;
}

void SingleApplicationPrivate::becomePrimary()
{
    markPrimary(block->data(), qint64(::getpid()), currentUserName().toUtf8());
    instanceNumber = 0;
    // Called only when no instance of this user serves the name, so whatever
    // is left there belongs to one that is gone.
    QLocalServer::removeServer(serverPath());
    server = new QLocalServer(this);
    server->setSocketOptions(options & PerUser ? QLocalServer::UserAccessOption : QLocalServer::WorldAccessOption);
    if (!server->listen(serverPath()))
        gWarning("SingleApplication") << "cannot listen:" << server->errorString();
    connect(server, &QLocalServer::newConnection, this, &SingleApplicationPrivate::connectionEstablished);
}

void SingleApplicationPrivate::becomeSecondary()
{
    instanceNumber = addSecondary(block->data());
}

void SingleApplicationPrivate::connectionEstablished()
{
    while (QLocalSocket *peer = server->nextPendingConnection()) {
        if (!Interop::peerIsSameUser(int(peer->socketDescriptor()))) {
            gWarning("SingleApplication") << "refused a connection of another user";
            peer->abort();
            peer->deleteLater();
            continue;
        }
        // A client that introduced itself may wait between messages as long
        // as it likes, so idle connections alone could fill the bound and
        // shut every later start out: the newcomer takes the place of the
        // connection that has been quiet longest.
        if (m_connections.size() >= ConnectionLimit)
            dropLongestIdleConnection();
        // Until the peer has introduced itself, no more than a hello is
        // taken off the connection.
        peer->setReadBufferSize(HeaderLength + HelloLengthLimit);
        PeerConnection &connection = m_connections[peer];
        connection.frameStarted.start();
        connection.lastProgress.start();
        connect(peer, &QLocalSocket::readyRead, this, [this, peer] { dataAvailable(peer); });
        connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
        connect(peer, &QObject::destroyed, this, [this, peer] { forget(peer); });
        if (!m_stallTimer.isActive())
            m_stallTimer.start();
    }
}

void SingleApplicationPrivate::forget(QLocalSocket *peer)
{
    const auto found = m_connections.find(peer);
    if (found == m_connections.end())
        return;
    m_heldMessageBytes -= found->heldBytes;
    m_connections.erase(found);
}

void SingleApplicationPrivate::refuse(QLocalSocket *peer, const char *why)
{
    gWarning("SingleApplication") << "closed a connection:" << why;
    forget(peer);
    peer->abort();
}

void SingleApplicationPrivate::dropLongestIdleConnection()
{
    auto longestIdle = m_connections.begin();
    for (auto entry = m_connections.begin(); entry != m_connections.end(); ++entry) {
        if (entry->lastProgress.elapsed() > longestIdle->lastProgress.elapsed())
            longestIdle = entry;
    }
    QLocalSocket *const peer = longestIdle.key();
    gWarning("SingleApplication") << "closed a connection: idle longest of" << ConnectionLimit << "connections";
    forget(peer);
    peer->abort();
}

void SingleApplicationPrivate::dropStalledConnections()
{
    QList<QPair<QLocalSocket *, bool>> stalled; // true: silent, false: too slow
    for (auto entry = m_connections.cbegin(); entry != m_connections.cend(); ++entry) {
        if (!entry->frameStarted.isValid())
            continue;
        if (entry->lastProgress.elapsed() > m_frameSilenceLimitMs)
            stalled.append({entry.key(), true});
        else if (entry->frameStarted.elapsed() > m_frameTimeLimitMs)
            stalled.append({entry.key(), false});
    }
    for (const auto &[peer, silent] : std::as_const(stalled)) {
        if (silent)
            gWarning("SingleApplication") << "closed a connection: silent for" << m_frameSilenceLimitMs << "ms";
        else
            gWarning("SingleApplication") << "closed a connection: frame not complete within" << m_frameTimeLimitMs
                                          << "ms";
        forget(peer);
        peer->abort();
    }
    if (m_connections.isEmpty())
        m_stallTimer.stop();
}

void SingleApplicationPrivate::dataAvailable(QLocalSocket *peer)
{
    auto found = m_connections.find(peer);
    if (found == m_connections.end())
        return;
    found->lastProgress.start();
    if (!found->frameStarted.isValid())
        found->frameStarted.start();
    while (takeFrame(peer)) {
    }
    // A connection that has finished its frames may wait for its next
    // message as long as it likes; the time counts again from its first byte.
    found = m_connections.find(peer);
    if (found != m_connections.end() && found->stage == 2 && peer->bytesAvailable() == 0)
        found->frameStarted.invalidate();
}

bool SingleApplicationPrivate::takeFrame(QLocalSocket *peer)
{
    const auto found = m_connections.find(peer);
    if (found == m_connections.end())
        return false;
    PeerConnection &connection = *found;
    if (connection.stage == 0 || connection.stage == 2) {
        if (peer->bytesAvailable() < HeaderLength)
            return false;
        const std::optional<qint64> length = readHeader(peer->read(HeaderLength));
        // Nothing is acknowledged, nor waited for, beyond what a hello or a
        // message can hold.
        const qint64 limit = connection.stage == 0 ? HelloLengthLimit : MessageLengthLimit;
        if (!length || *length < 0 || *length > limit) {
            refuse(peer, connection.stage == 0 ? "no hello" : "message too long");
            return false;
        }
        if (connection.stage == 2) {
            if (m_heldMessageBytes + *length > HeldMessageBytesLimit) {
                gWarning("SingleApplication") << "closed a connection: messages of more than" << HeldMessageBytesLimit
                                              << "bytes under way";
                forget(peer);
                peer->abort();
                return false;
            }
            connection.heldBytes = *length;
            m_heldMessageBytes += *length;
        }
        connection.expectedLength = *length;
        ++connection.stage;
        peer->write(&Acknowledgement, 1);
        return true;
    }
    if (peer->bytesAvailable() < connection.expectedLength)
        return false;
    const QByteArray body = peer->read(connection.expectedLength);
    // The next frame's time starts with this one's end.
    connection.frameStarted.start();
    if (connection.stage == 1) {
        const std::optional<Hello> hello = parseHello(body, key);
        if (!hello) {
            refuse(peer, "no hello");
            return false;
        }
        connection.instanceNumber = hello->instanceNumber;
        connection.stage = 2;
        peer->setReadBufferSize(HeaderLength + MessageLengthLimit);
        peer->write(&Acknowledgement, 1);
        if (hello->kind == KindSecondStart || (hello->kind == KindSecondaryRun && (options & NotifySecondary)))
            emit m_owner->instanceStarted();
    } else {
        connection.stage = 2;
        m_heldMessageBytes -= connection.heldBytes;
        connection.heldBytes = 0;
        const quint32 sender = connection.instanceNumber;
        peer->write(&Acknowledgement, 1);
        emit m_owner->receivedMessage(sender, body);
    }
    return true;
}

SingleApplicationPrivate::Announcement SingleApplicationPrivate::announceToPrimary(int budgetMs, ConnectionKind kind,
                                                                                  const QByteArray &message)
{
    QElapsedTimer clock;
    clock.start();
    const auto left = [&] { return int(qMax<qint64>(0, budgetMs - clock.elapsed())); };
    // The event loop does not run yet to deliver a close request, so the
    // wait goes in short steps and looks for one between them.
    const auto step = [&] { return qMin(left(), WaitStepMs); };
    const auto interrupted = [] { return Platform::ShutdownSignals::signalArrived(); };
    if (message.size() > MessageLengthLimit)
        return Announcement::NoAnswer;
    if (!socket)
        socket = new QLocalSocket(this);
    if (socket->state() != QLocalSocket::ConnectedState)
        m_introduced = false;
    while (socket->state() != QLocalSocket::ConnectedState) {
        jitterSleep();
        if (socket->state() == QLocalSocket::UnconnectedState)
            socket->connectToServer(serverPath(), QIODevice::ReadWrite);
        if (socket->state() != QLocalSocket::ConnectedState)
            socket->waitForConnected(step());
        if (socket->state() == QLocalSocket::ConnectedState)
            break;
        if (interrupted()) {
            socket->abort();
            return Announcement::Interrupted;
        }
        if (left() == 0)
            return Announcement::NoServer;
    }
    // The folder is the user's own, so only a process of this user can
    // listen there; the check keeps it so should the folder be shared.
    if (!Interop::peerIsSameUser(int(socket->socketDescriptor()))) {
        gWarning("SingleApplication") << "the instance's socket belongs to another user";
        socket->abort();
        return Announcement::NoServer;
    }

    const auto exchange = [&](const QByteArray &frame) {
        socket->write(frame);
        socket->flush();
        while (socket->bytesAvailable() < 1) {
            if (left() == 0 || interrupted())
                return false;
            // False also when a step passed: only a closed connection ends the exchange.
            if (!socket->waitForReadyRead(step()) && socket->state() != QLocalSocket::ConnectedState)
                return false;
        }
        char answer;
        socket->read(&answer, 1);
        return true;
    };
    // A frame left half-way leaves the connection unusable: the next send
    // starts on a new one.
    const auto noAnswer = [&] {
        socket->abort();
        return interrupted() ? Announcement::Interrupted : Announcement::NoAnswer;
    };
    if (!m_introduced) {
        const QByteArray hello = helloBody(key, kind, instanceNumber);
        if (!exchange(headerFrame(hello.size())) || !exchange(hello))
            return noAnswer();
        m_introduced = true;
    }
    if (!message.isEmpty() && (!exchange(headerFrame(message.size())) || !exchange(message)))
        return noAnswer();
    return Announcement::Acknowledged;
}
