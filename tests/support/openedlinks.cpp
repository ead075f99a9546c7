/*
 * Registers an object as the desktop handler of some URL schemes and logs what arrives; Qt finds
 * the slot by its name, "open".
 */
#include "tests/support/openedlinks.h"

#include <QDesktopServices>

OpenedLinks::OpenedLinks(const QStringList &schemes)
    : m_schemes(schemes)
{
    for (const QString &scheme : m_schemes)
        QDesktopServices::setUrlHandler(scheme, this, "open");
}

OpenedLinks::~OpenedLinks()
{
    for (const QString &scheme : std::as_const(m_schemes))
        QDesktopServices::unsetUrlHandler(scheme);
}

void OpenedLinks::open(const QUrl &url)
{
    urls.append(url);
}
