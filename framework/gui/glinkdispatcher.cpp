/*
 * Routes a clicked link either to a registered action or, after a scheme check, to the desktop.
 * The lookup in m_actions comes first; other links go through openLink, which logs and drops
 * refused schemes, and then openWithDesktop, which reports a failure to the user.
 */
#include "framework/gui/glinkdispatcher.h"

#include "framework/core/glogstream.h"
#include "framework/gui/messagebox.h"

#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QLabel>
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
    // A link without a scheme, such as "help", is not in the list and so is refused.
    return openable.contains(scheme.toLower());
}

void GLinkDispatcher::linkActivated(const QString &link)
{
    if (QAction *action = m_actions.value(link)) {
        action->trigger();
        return;
    }
    openLink(QUrl(link, QUrl::TolerantMode));
}

GLinkDispatcher *GLinkDispatcher::takeLinksOf(QLabel *label)
{
    auto *dispatcher = new GLinkDispatcher(label);
    // With this on, QLabel would open links itself and not emit linkActivated. The label is the
    // dispatcher's parent and deletes it.
    label->setOpenExternalLinks(false);
    connect(label, &QLabel::linkActivated, dispatcher, &GLinkDispatcher::linkActivated);
    return dispatcher;
}

void GLinkDispatcher::openLink(const QUrl &url)
{
    if (!isOpenableScheme(url.scheme())) {
        gWarning("GLinkDispatcher") << "link not opened, scheme not allowed:" << url.toString();
        return;
    }
    openWithDesktop(url);
}

void GLinkDispatcher::openWithDesktop(const QUrl &url)
{
    if (!QDesktopServices::openUrl(url))
        reportNotOpened({url.isLocalFile() ? QDir::toNativeSeparators(url.toLocalFile()) : url.toString()});
}
