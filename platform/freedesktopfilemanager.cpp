#include "platform/freedesktopfilemanager.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QUrl>

namespace Platform {

namespace {
// A file manager that is there answers at once; one that is not makes the
// bus answer at once. Only a hung one is waited for, and not for long.
constexpr int replyTimeoutMs = 5000;

bool askFileManager(const QStringList &paths)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    QStringList uris;
    for (const QString &path : paths)
        uris.append(QString::fromLatin1(QUrl::fromLocalFile(path).toEncoded()));
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    call << uris << QString();
    return bus.call(call, QDBus::Block, replyTimeoutMs).type() == QDBusMessage::ReplyMessage;
}
} // namespace

bool FreedesktopFileManager::showItems(const QString &folder, const QStringList &paths)
{
    if (!paths.isEmpty() && askFileManager(paths))
        return true;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

} // namespace Platform
