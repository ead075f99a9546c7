/*
 * Sets the application's names and the light scheme before it builds the fixture, and at the end
 * shuts the preview cache down before it frees the fixture and leaves the caller's pointer null.
 */
#include "tests/ui/browser/browsertestrun.h"

#include "framework/gui/colorschemesource.h"
#include "interop/organization.h"
#include "previews/previewcache.h"

#include <QCoreApplication>

std::unique_ptr<LibraryFixture> startBrowserTestRun()
{
    QCoreApplication::setOrganizationName(QString::fromLatin1(Interop::organizationName));
    QCoreApplication::setApplicationName(QStringLiteral("hemloomZidididaz"));
    ColorSchemeSource::instance().setOverride(ColorScheme::Light);
    return std::make_unique<LibraryFixture>();
}

void endBrowserTestRun(std::unique_ptr<LibraryFixture> &library)
{
    PreviewCache::shutdownInstance();
    library.reset();
}
