/*
 * Routes a clicked link text either to the action registered for it or, if its scheme is on a
 * short list, to the desktop.
 */
#include "framework/app/glinkdispatcher.h"

#include "framework/core/glogstream.h"

#include <QAction>
#include <QDesktopServices>
#include <QUrl>

GLinkDispatcher::GLinkDispatcher(QObject *parent)
    : QObject(parent)
{
}

void GLinkDispatcher::registerLink(const QString &link, QAction *action)
{
    m_actions.insert(link, action);
}

bool GLinkDispatcher::isOpenableScheme(const QString &scheme)
{
    static const QStringList openable = {QStringLiteral("https"), QStringLiteral("http"), QStringLiteral("mailto"),
                                         QStringLiteral("file")};
    return openable.contains(scheme.toLower());
}

void GLinkDispatcher::linkActivated(const QString &link)
{
    // The whole text is looked up before it is parsed, so a registered link need not be a URL. An
    // unregistered "help" has no scheme and is dropped below.
    if (QAction *action = m_actions.value(link)) {
        action->trigger();
        return;
    }
    const QUrl url(link, QUrl::TolerantMode);
    if (!isOpenableScheme(url.scheme())) {
        gWarning("GLinkDispatcher") << "link not opened, scheme not allowed:" << link;
        return;
    }
    QDesktopServices::openUrl(url);
}
