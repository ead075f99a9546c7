#pragma once

#include "interop/renderprotocol.h"
#include "platform/shutdownsignals.h"
#include "previews/previewrender.h"
#include "previews/renderlog.h"

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QThreadPool>
#include <QTimer>

#include <sys/types.h>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

class DiskWriter;
class ReplyConnection;
class QLocalServer;
class QLocalSocket;
class QLockFile;

// The render helper: serves previews to other processes of the same user
// over a local socket, one request and one reply per connection. Renders run
// on at most two pool threads, the largest designs one at a time; everything
// else lives on the thread that built the server. New previews go to the shared previews folder while it
// stays under its budget. The helper ends itself when idle, on a shutdown
// request, after a protocol version mismatch, once its socket is gone (no
// client can reach it any more), and - through the watchdog - when a render
// hangs.
class RenderServer : public QObject
{
    Q_OBJECT

public:
    using Renderer = std::function<PreviewRender::Result(const QString &fileName, const QByteArray &data)>;
    using ExitHandler = std::function<void(int exitCode)>;

    static constexpr qint64 longestRequestBytes =
        qint64(Interop::renderRequestFixedBytes) + 2 * Interop::maxRenderNameUnits + Interop::maxRenderDataBytes;

    struct Job
    {
        QElapsedTimer started; // invalid while the job waits for a pool thread
        QByteArray contentHash;
        QString fileName;
        QByteArray data; // until the job goes to a pool thread
        qint64 byteCount = 0;
        bool large = false; // over largeDesignBytes
        qint64 heldBytes = 0; // of the request memory, until the job ends
        QPointer<ReplyConnection> connection; // null when nobody waits for the reply
    };

    // A connection whose request is still arriving.
    struct PendingRequest
    {
        QByteArray buffer;
        qint64 heldBytes = 0; // the whole request's size once its header told it
        QElapsedTimer connected;
        QElapsedTimer lastProgress;
    };

    RenderServer(const QString &previewsFolder, const QString &logFilePath, QObject *parent = nullptr);
    ~RenderServer() override;

    // "hemloom-render-" and the user's identity text.
    static QString defaultPipeName();
    // The default name, or the default name, "-" and ASCII letters or digits.
    static bool isValidPipeName(const QString &name);

    enum class ListenResult {
        Listening,
        NameTaken, // another helper holds the name: nothing logged
        LockObstructed, // something Qt's lock cannot take or clear stands at the lock (logged and warned)
        Failed, // logged
    };

    // Takes the name's lock file and listens on its socket in the user's
    // private socket folder.
    ListenResult listen(const QString &pipeName);
    // Stops taking connections, releases the name and asks for exit code 0.
    void stop();
    void onShutdownRequested();
    void onShutdownMessage(Platform::ShutdownMessage message);
    void onIdleTimeout();
    void checkWatchdog();
    void checkIdle();
    // Whether the socket file the helper listens on is still the one it
    // made; once it is gone (the folder removed), the helper ends when idle.
    void checkSocket();

    // Replaceable so that tests can run the server with another renderer,
    // without ending the process, and with short limits. The program keeps
    // the defaults.
    Renderer renderer;
    ExitHandler exitHandler;
    int renderLimitMs = 15000;
    int idleLimitMs = 60000;
    int socketCheckMs = 1000;
    qint64 previewsFolderBudget = 262144000;
    // A request that sends nothing for this long, or is not complete after
    // the second limit, is dropped: a stalled client neither holds memory
    // nor keeps the helper from its idle exit.
    int requestSilenceLimitMs = 10000;
    int requestTimeLimitMs = 30000;
    // A reply the client has not taken whole this long after it was ready
    // is dropped with its connection: a client that never reads neither
    // holds a connection nor keeps the helper from its idle exit.
    int replyWriteLimitMs = 10000;
    // Requests (arriving, waiting or rendering) hold their whole size from
    // the moment their header names it; a request that would take the total
    // over this bound is dropped, as is a connection over the count.
    qint64 requestMemoryBound = 4 * longestRequestBytes;
    int maxConnections = 64;
    // Reading and drawing a design take many times its size, so designs
    // over this size render one at a time; smaller ones take whichever
    // thread is free, and are not held up behind a queue of large ones.
    // Renders otherwise start in the order their requests came.
    qint64 largeDesignBytes = 8 * 1024 * 1024;

    // The request memory held right now.
    qint64 heldRequestBytes() const { return m_heldRequestBytes; }

signals:
    void exitRequested(int exitCode);

private:
    void onNewConnection();
    void readRequest(QLocalSocket *socket);
    void drop(QLocalSocket *socket, const QString &reason);
    void forgetRequest(QLocalSocket *socket);
    ReplyConnection *takeConnection(QLocalSocket *socket);
    void dropReply(ReplyConnection *connection, const QString &reason);
    void onReplyFinished(ReplyConnection *connection);
    void checkStalledRequests();
    void onSocketDisconnected(QLocalSocket *socket);
    void startJob(ReplyConnection *connection, const QString &fileName, const QByteArray &data, qint64 heldBytes);
    void startWaitingJobs();
    void markJobStarted(int jobId);
    void finishJob(int jobId, const PreviewRender::Result &result, const QByteArray &png);
    void storePreview(const PreviewRender::Result &result, const QByteArray &png);
    void writeReply(ReplyConnection *connection, int status, const QByteArray &payload = QByteArray());
    bool hasPending() const;
    void log(const QString &text);
    bool createShutdownWatch();
    bool socketTakenAway() const;
    void endUnreachable();
    void finishWriting();

    QString m_previewsFolder;
    RenderLog m_renderLog;
    QLocalServer *m_server;
    DiskWriter *m_diskWriter;
    QThreadPool m_pool;
    QTimer m_idleTimer;
    QTimer m_watchdogTimer;
    QTimer m_stallTimer;
    QTimer m_socketCheckTimer;
    QHash<QLocalSocket *, PendingRequest> m_requests;
    // Connections whose request is complete: rendering, or taking the reply.
    QSet<ReplyConnection *> m_replies;
    QHash<int, Job> m_jobs;
    QList<int> m_waitingJobs; // in arrival order
    int m_runningJobs = 0;
    bool m_runningLarge = false;
    int m_lastJobId = 0;
    qint64 m_heldRequestBytes = 0;
    bool m_exitWhenIdle = false;
    // The socket file as listen() made it: its device and inode.
    std::optional<std::pair<dev_t, ino_t>> m_socketFile;
    QString m_socketPath;
    bool m_unreachable = false;
    bool m_ended = false;
    qint64 m_previewsFolderBytes = -1;
    std::unique_ptr<QLockFile> m_lockFile;
    Platform::ShutdownSignals *m_shutdownWatch = nullptr;
};

// How the helper answers what the session tells it: whether the message asks
// it to shut down, and the answer to a query whether the session may end.
struct ShutdownReaction
{
    bool shutdown = false;
    bool sessionMayEnd = false;
};
ShutdownReaction reactToShutdownMessage(Platform::ShutdownMessage message);
