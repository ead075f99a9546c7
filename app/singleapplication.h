#pragma once

#include "app/hemloomapplication.h"

#include <QByteArray>
#include <QStringList>

class SingleApplicationPrivate;

// The application object of the interactive program: at most one runs per
// user. Its constructor decides whether this process is that one; a later
// start hands its files to the running one and ends inside the constructor
// with code 0, or with code 1 and a logged reason when it can neither hand
// over nor take over.
class SingleApplication : public HemloomApplication
{
    Q_OBJECT

public:
    // `files`: absolute paths that a later start hands to the running one.
    SingleApplication(int &argc, char **argv, bool secondaryAllowed, int options, int timeoutMs,
                      const QString &userData = QString(), const QStringList &files = QStringList());
    ~SingleApplication() override;

    bool isPrimaryInstance() const;
    bool isSecondaryInstance() const;
    quint32 instanceNumber() const;
    // The running instance as the shared block records it; -1 and empty
    // when none is recorded.
    qint64 primaryProcessId() const;
    QString primaryUserName() const;
    // The user this process runs as: the system's name for the user, else
    // the USERNAME environment variable.
    QString currentUserName() const;
    QStringList userDataList() const;
    // Sends one message to the running instance and waits for its
    // acknowledgement. False in the running instance itself, when no
    // connection is made within the time, and when no acknowledgement came.
    bool sendToPrimary(const QByteArray &message, int timeoutMs = 100);

Q_SIGNALS:
    void instanceStarted();
    void receivedMessage(quint32 instanceId, const QByteArray &message);

private:
    friend class SingleApplicationPrivate;

    // Ends the process. Releases the private part first.
    [[noreturn]] void abortStart(const char *what);
    [[noreturn]] void endProcess(int code);

    SingleApplicationPrivate *d;
};
