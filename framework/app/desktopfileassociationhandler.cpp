/*
 * Registers document types with the desktop and receives requests to open files over a local
 * socket. Registration runs from registerFileTypes through registerVerb and setClassesValue into
 * the registry store, and ends with the desktop entry and MIME package; unregisterFileTypes takes
 * these away again. A request runs from acceptPeers through readPeer to handleOpenCommand, which
 * hands an accepted path to m_openHandler. The suffixes and the handler are read afresh for each
 * command, so a change to them acts on the next one.
 */
#include "framework/app/desktopfileassociationhandler.h"

#include "framework/app/openrequest.h"
#include "framework/core/desktopdatafiles.h"
#include "framework/core/glogstream.h"
#include "framework/gui/messagebox.h"
#include "interop/rendersocket.h"
#include "platform/registrystore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>

namespace {

const QString ClassesKey = QStringLiteral("Software\\Classes\\");
// A peer that sends more than this without a line end is cut off.
constexpr qint64 MaxCommandBytes = 64 * 1024;

// One verb: the bit that selects it in a verbs mask, its key name, the arguments that follow the
// executable, and the text of its ddeexec row.
struct VerbRow
{
    int bit;
    const char *key;
    const char *arguments;
    const char *command;
};

// The %1 stays literal: these texts are appended or stored as they are and never serve as a
// pattern for QString::arg, so the registry receives the placeholder.
const VerbRow Verbs[] = {
    {GFileAssociationHandler::Open, "Open", "--gui \"%1\"", "[open(\"%1\")]"},
    {GFileAssociationHandler::New, "New", "-new \"%1\"", "[new(\"%1\")]"},
    {GFileAssociationHandler::Print, "Print", "-print \"%1\"", "[print(\"%1\")]"},
};

// A document id "Foo.Document" becomes "application/x-foo.document".
QString mimeTypeOf(const QString &documentId)
{
    return QStringLiteral("application/x-%1").arg(documentId.toLower());
}

using DesktopDataFiles::dataFolder;
using DesktopDataFiles::execQuoted;
using DesktopDataFiles::refreshDatabase;

// True only when the file was really written; any other outcome gives false, and the callers then
// skip the database refresh.
bool writeWhenChanged(const QString &path, const QByteArray &content)
{
    return DesktopDataFiles::writeWhenChanged(path, content, "DesktopFileAssociationHandler")
        == DesktopDataFiles::WriteOutcome::Written;
}

} // namespace

DesktopFileAssociationHandler::DesktopFileAssociationHandler(const QString &socketPath, QObject *parent)
    : QObject(parent)
    , m_applicationName(QFileInfo(QCoreApplication::applicationFilePath()).baseName())
    , m_topicName(QStringLiteral("system"))
    , m_socketPath(socketPath.isEmpty() ? standardSocketPath() : socketPath)
    , m_openHandler([](const QString &path) {
        // Queued, so the file is opened from the event loop after the socket code has returned.
        // The call goes by name: the application object needs an invokable openFile that takes a
        // QString.
        QMetaObject::invokeMethod(QCoreApplication::instance(), "openFile", Qt::QueuedConnection,
                                  Q_ARG(QString, path));
    })
{
    // New peers are announced by the event loop, so the creator still has time to set the suffixes
    // and the handler after construction.
    listen();
}

DesktopFileAssociationHandler::~DesktopFileAssociationHandler()
{
    // Null when there was no socket path or another instance serves it. The server is a child
    // object, so QObject deletes it.
    if (m_server)
        m_server->close();
}

QString DesktopFileAssociationHandler::standardSocketPath()
{
    const std::string folder = Interop::ensureRenderSocketFolder();
    if (folder.empty())
        return QString();
    // baseName stops at the first dot: /opt/app/designer.bin gives "designer-system" in that
    // folder.
    return QString::fromStdString(folder) + QLatin1Char('/')
        + QFileInfo(QCoreApplication::applicationFilePath()).baseName() + QLatin1String("-system");
}

bool DesktopFileAssociationHandler::isListening() const
{
    return m_server && m_server->isListening();
}

void DesktopFileAssociationHandler::listen()
{
    if (m_socketPath.isEmpty()) {
        gWarning("DesktopFileAssociationHandler") << "no private folder for the open-command socket";
        return;
    }
    // Removing the socket file would cut off a running instance that serves it.
    QLocalSocket probe;
    probe.connectToServer(m_socketPath);
    // Blocks for at most 100 ms; a successful connection proves a live server, and this instance
    // then stays without one.
    if (probe.waitForConnected(100)) {
        gDebug("DesktopFileAssociationHandler") << "open commands are served by another instance";
        return;
    }
    // Nobody answered, so a socket file lying there is taken for a leftover of an ended run; with
    // it in place listen would fail because the address is in use.
    QLocalServer::removeServer(m_socketPath);
    m_server = new QLocalServer(this);
    // Must precede listen, which creates the socket with these access rights.
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(m_socketPath)) {
        gWarning("DesktopFileAssociationHandler") << "cannot listen for open commands:" << m_server->errorString();
        return;
    }
    connect(m_server, &QLocalServer::newConnection, this, &DesktopFileAssociationHandler::acceptPeers);
}

void DesktopFileAssociationHandler::acceptPeers()
{
    while (QLocalSocket *peer = m_server->nextPendingConnection()) {
        if (!Interop::peerIsSameUser(int(peer->socketDescriptor()))) {
            gWarning("DesktopFileAssociationHandler") << "refused an open command of another user";
            peer->abort();
            // The disconnected signal is not connected yet for a refused peer, so it has to be
            // deleted by hand.
            peer->deleteLater();
            continue;
        }
        connect(peer, &QLocalSocket::readyRead, this, [this, peer] { readPeer(peer); });
        connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
        // Data may have arrived before readyRead was connected, and no signal would come again for
        // it.
        readPeer(peer);
    }
}

void DesktopFileAssociationHandler::readPeer(QLocalSocket *peer)
{
    // Takes whole lines only; a partial line stays in the socket's buffer until more data arrives.
    while (peer->canReadLine())
        handleOpenCommand(QString::fromUtf8(peer->readLine()).trimmed());
    // Checked after the loop, so only an unfinished line counts: 65536 waiting bytes are still
    // kept, 65537 are dropped.
    if (peer->bytesAvailable() > MaxCommandBytes) {
        gWarning("DesktopFileAssociationHandler") << "dropped an overlong open command";
        peer->abort();
    }
}

void DesktopFileAssociationHandler::handleOpenCommand(const QString &command)
{
    const QString path = pathOfOpenCommand(command);
    if (path.isEmpty()) {
        gDebug("DesktopFileAssociationHandler") << "ignored the command" << command.left(200);
        return;
    }
    if (!isOpenableFile(path, m_acceptedSuffixes)) {
        gWarning("DesktopFileAssociationHandler") << "ignored an open command for" << path.left(1000)
                                                  << ": no existing file of a known type";
        return;
    }
    m_openHandler(path);
}

// Writes the default value of a key under the user's classes. A value that is already right counts
// as success without a write, so repeated registration changes nothing; a failed write shows a
// message and returns false, on which the callers stop.
bool DesktopFileAssociationHandler::setClassesValue(const QString &keyPath, const QString &value)
{
    Platform::RegistryStore &store = Platform::registryStore();
    const QString key = ClassesKey + keyPath;
    const Platform::RegistryValue wanted = Platform::RegistryValue::string(value);
    if (store.value(key, QString()) == wanted)
        return true;
    if (!store.setValue(key, QString(), wanted)) {
        messageBoxWarning(tr("Error in setting Registry values"),
                          tr("registration database update failed for key '%1'.").arg(key));
        return false;
    }
    return true;
}

void DesktopFileAssociationHandler::registerFileTypes(const QString &documentId, const QString &description,
                                                      const QString &suffix, const QString &iconPath, int iconIndex,
                                                      bool useOpenCommand, int verbs)
{
    if (!setClassesValue(documentId, description))
        return;
    QString icon = iconPath;
    // A relative icon is looked up beside the program: with the executable in /opt/app/bin,
    // "doc.ico" becomes /opt/app/resources/icons/doc.ico.
    if (QFileInfo(icon).isRelative()) {
        const QString resources = QDir(QCoreApplication::applicationDirPath() + QLatin1String("/../resources"))
                                      .canonicalPath();
        icon = QDir(resources + QLatin1String("/icons/")).absoluteFilePath(iconPath);
    }
    icon = QDir::toNativeSeparators(icon);
    if (!setClassesValue(documentId + QLatin1String("\\DefaultIcon"),
                         QStringLiteral("\"%1\",%2").arg(icon).arg(iconIndex)))
        return;
    // Must be set before the loop, because registerVerb reads it to decide on the ddeexec rows.
    m_useOpenCommand = useOpenCommand;
    for (const VerbRow &row : Verbs) {
        if (verbs & row.bit) {
            registerVerb(QLatin1String(row.key), documentId, QLatin1String(row.arguments),
                         QLatin1String(row.command));
        }
    }
    const std::optional<Platform::RegistryValue> current =
        Platform::registryStore().value(ClassesKey + suffix, QString());
    // The suffix is claimed only when it has no owner, an empty one or this document type; another
    // program's claim is left alone.
    const bool suffixFree = !current || current->text.isEmpty() || current->text == documentId;
    if (suffixFree && setClassesValue(suffix, documentId)) {
        if (verbs & New) {
            Platform::RegistryStore &store = Platform::registryStore();
            const QString key = ClassesKey + suffix + QLatin1String("\\ShellNew");
            // For the Windows shell the mere presence of NullFile offers an empty new file of this
            // type, so the value holds no text.
            const Platform::RegistryValue empty = Platform::RegistryValue::string(QString());
            if (store.value(key, QStringLiteral("NullFile")) != empty)
                store.setValue(key, QStringLiteral("NullFile"), empty);
        }
    }
    // Reached even when the suffix belongs to another program, so the desktop entry and MIME type
    // are written in that case too.
    writeDesktopFiles(documentId, description, suffix);
}

void DesktopFileAssociationHandler::registerVerb(const QString &verb, const QString &documentId,
                                                 const QString &commandArguments, const QString &openCommand)
{
    // For the Open verb this ends as "/opt/app/bin/designer" --gui "%1", with the quotes keeping
    // paths with spaces in one piece.
    QString commandLine = QLatin1Char('"') + QDir::toNativeSeparators(QCoreApplication::applicationFilePath())
        + QLatin1Char('"');
    if (!commandArguments.isEmpty())
        commandLine += QLatin1Char(' ') + commandArguments;
    const QString verbKey = QStringLiteral("%1\\shell\\%2").arg(documentId, verb);
    if (!setClassesValue(verbKey + QLatin1String("\\command"), commandLine) || !m_useOpenCommand)
        return;
    // Each row is written only after the one before succeeded, so a failing store shows one
    // message and not three.
    if (setClassesValue(verbKey + QLatin1String("\\ddeexec"), openCommand)
        && setClassesValue(verbKey + QLatin1String("\\ddeexec\\application"), m_applicationName))
        setClassesValue(verbKey + QLatin1String("\\ddeexec\\topic"), m_topicName);
}

QString DesktopFileAssociationHandler::desktopEntryPath(const QString &documentId) const
{
    return dataFolder() + QStringLiteral("/applications/%1-%2.desktop").arg(m_applicationName, documentId);
}

QString DesktopFileAssociationHandler::mimePackagePath(const QString &documentId) const
{
    return dataFolder() + QStringLiteral("/mime/packages/%1-%2.xml").arg(m_applicationName, documentId);
}

void DesktopFileAssociationHandler::writeDesktopFiles(const QString &documentId, const QString &description,
                                                      const QString &suffix)
{
    const QString mimeType = mimeTypeOf(documentId);
    // The three texts are filled in by one arg call, so a percent sign inside one is not taken for
    // another place. %f is no numbered place and stays for the desktop to replace with the file.
    const QString entry = QStringLiteral("[Desktop Entry]\nType=Application\nName=%1\nExec=%2 --gui %f\n"
                                         "MimeType=%3;\nNoDisplay=true\n")
                              .arg(m_applicationName, execQuoted(QCoreApplication::applicationFilePath()), mimeType);
    const QByteArray package = DesktopDataFiles::mimePackage({{mimeType, description, {}, {suffix}}});
    if (writeWhenChanged(desktopEntryPath(documentId), entry.toUtf8()))
        refreshDatabase(QStringLiteral("update-desktop-database"), dataFolder() + QLatin1String("/applications"));
    if (writeWhenChanged(mimePackagePath(documentId), package))
        refreshDatabase(QStringLiteral("update-mime-database"), dataFolder() + QLatin1String("/mime"));
}

void DesktopFileAssociationHandler::unregisterFileTypes(const QString &documentId, const QString &suffix)
{
    Platform::RegistryStore &store = Platform::registryStore();
    const std::optional<Platform::RegistryValue> current = store.value(ClassesKey + suffix, QString());
    // A suffix that another program took over stays theirs.
    if (current && current->text == documentId) {
        store.deleteTree(ClassesKey + suffix);
        store.deleteKey(ClassesKey + suffix);
    }
    // The document type's own key goes even when the suffix now belongs to another program.
    if (store.keyInfo(ClassesKey + documentId)) {
        store.deleteTree(ClassesKey + documentId);
        store.deleteKey(ClassesKey + documentId);
    }
    // remove is false when there was no file, so the database is refreshed only after a real
    // change.
    if (QFile::remove(desktopEntryPath(documentId)))
        refreshDatabase(QStringLiteral("update-desktop-database"), dataFolder() + QLatin1String("/applications"));
    if (QFile::remove(mimePackagePath(documentId)))
        refreshDatabase(QStringLiteral("update-mime-database"), dataFolder() + QLatin1String("/mime"));
}
