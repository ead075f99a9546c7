#pragma once

#include "app/instanceprotocol.h"

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <memory>

class QLocalServer;
class QLocalSocket;
class SingleApplication;

namespace Platform {
class SharedBlock;
}

// The machinery behind SingleApplication: the shared block that records the
// running instance, the local server the running instance listens on, and
// the socket a later start uses to reach it. Block and socket live in the
// user's private folder, and both ends check that the other runs as the
// same user.
class SingleApplicationPrivate : public QObject
{
    Q_OBJECT

public:
    explicit SingleApplicationPrivate(SingleApplication *owner);
    ~SingleApplicationPrivate() override;

    // How a later start fared with the running instance.
    enum class Announcement {
        Acknowledged,
        NoServer, // nothing of this user listens: the recorded instance does not serve
        NoAnswer, // connected, but the instance did not answer in time
        Interrupted, // a close request of the session came while waiting
    };

    // The user this process runs as.
    static QString currentUserName();
    // The block's fields, read while holding its lock.
    InstanceProtocol::BlockFields primaryFields() const;

    void makeInstanceKey();
    static void jitterSleep();
    QString blockPath() const;
    QString serverPath() const;
    // Only while holding the block's lock.
    void becomePrimary();
    void becomeSecondary();
    // Connects and introduces this instance unless the socket is connected
    // and introduced already, then sends the message (none when empty).
    // A shutdown signal ends the wait within a step of it.
    Announcement announceToPrimary(int budgetMs, InstanceProtocol::ConnectionKind kind, const QByteArray &message);

    int options = 0;
    QStringList userData;
    QString key;
    QString folder;
    std::unique_ptr<Platform::SharedBlock> block;
    QLocalServer *server = nullptr;
    QLocalSocket *socket = nullptr;
    quint32 instanceNumber = 0;

private:
    struct PeerConnection
    {
        qint64 expectedLength = 0;
        qint64 heldBytes = 0; // of the announced message, until it is in
        quint32 instanceNumber = 0;
        quint8 stage = 0; // 0 hello header, 1 hello body, 2 message header, 3 message body
        QElapsedTimer frameStarted; // invalid while the connection waits between messages
        QElapsedTimer lastProgress;
    };

    void connectionEstablished();
    void dataAvailable(QLocalSocket *socket);
    // Takes one frame off the connection; false once it needs more bytes or
    // has been refused.
    bool takeFrame(QLocalSocket *peer);
    void refuse(QLocalSocket *peer, const char *why);
    void forget(QLocalSocket *peer);
    void dropStalledConnections();
    // Makes room at the bound for one more connection.
    void dropLongestIdleConnection();

    SingleApplication *m_owner;
    bool m_introduced = false; // the socket's hello was acknowledged
    QHash<QLocalSocket *, PeerConnection> m_connections;
    qint64 m_heldMessageBytes = 0;
    // FrameSilenceLimitMs and FrameTimeLimitMs, longer in tests.
    const int m_frameSilenceLimitMs;
    const int m_frameTimeLimitMs;
    QTimer m_stallTimer;
};
