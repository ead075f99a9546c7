#pragma once

#include "framework/app/gfileassociationhandler.h"

#include <QObject>
#include <QStringList>

#include <functional>

class QLocalServer;
class QLocalSocket;

// File associations of a freedesktop desktop. Registration writes the rows of
// the user's class registry and, beside them, a desktop entry and a MIME type
// for the suffix under the user's data folder. Open commands from the desktop
// or a second start arrive on a local socket named after the executable with
// "-system", in the user's private socket folder; only peers of this user are
// heard, and only existing files of the accepted suffixes are opened.
class DesktopFileAssociationHandler : public QObject, public GFileAssociationHandler
{
    Q_OBJECT

public:
    // An empty socket path serves the standard one.
    explicit DesktopFileAssociationHandler(const QString &socketPath = QString(), QObject *parent = nullptr);
    ~DesktopFileAssociationHandler() override;

    void registerFileTypes(const QString &documentId, const QString &description, const QString &suffix,
                           const QString &iconPath, int iconIndex, bool useOpenCommand, int verbs) override;
    void registerVerb(const QString &verb, const QString &documentId, const QString &commandArguments,
                      const QString &openCommand) override;
    void unregisterFileTypes(const QString &documentId, const QString &suffix) override;

    // The base name of the executable ("hemloomZidididaz").
    QString applicationName() const { return m_applicationName; }
    QString socketPath() const { return m_socketPath; }
    bool isListening() const;
    static QString standardSocketPath();

    // Suffixes (without the dot) of the files an open command may name.
    void setAcceptedSuffixes(const QStringList &suffixes) { m_acceptedSuffixes = suffixes; }
    // Receives the files to open; by default the application's openFile, by
    // a queued call.
    void setOpenHandler(std::function<void(const QString &)> handler) { m_openHandler = std::move(handler); }

    // One command as it came from a peer.
    void handleOpenCommand(const QString &command);

    // The files beside the registry rows, under the user's data folder.
    QString desktopEntryPath(const QString &documentId) const;
    QString mimePackagePath(const QString &documentId) const;

private:
    bool setClassesValue(const QString &keyPath, const QString &value);
    void writeDesktopFiles(const QString &documentId, const QString &description, const QString &suffix);
    void listen();
    void acceptPeers();
    void readPeer(QLocalSocket *peer);

    bool m_useOpenCommand = false;
    QString m_applicationName;
    QString m_topicName;
    QString m_socketPath;
    QLocalServer *m_server = nullptr;
    QStringList m_acceptedSuffixes;
    std::function<void(const QString &)> m_openHandler;
};
