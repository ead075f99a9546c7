/*
 * Shows a help message while the preview cache works on an import and withdraws it afterwards. The
 * cache's two signals drive it: each becomes an updateHelpItems emission under one source name,
 * with a single item or an empty list.
 */
#include "ui/browser/backgroundimporthelpprovider.h"

#include "previews/previewcache.h"

const QString BackgroundImportHelpProvider::sourceName = QStringLiteral("backgroundImport");
const QString BackgroundImportHelpProvider::itemId = QStringLiteral("backgroundImportRunning");

// Keeps a reference to the cache, which therefore has to outlive any later call of
// publishCurrentState.
BackgroundImportHelpProvider::BackgroundImportHelpProvider(PreviewCache &cache)
    : m_cache(cache)
{
    connect(&cache, &PreviewCache::previewWorkStarted, this, &BackgroundImportHelpProvider::onWorkStarted);
    connect(&cache, &PreviewCache::previewWorkFinished, this, &BackgroundImportHelpProvider::onWorkFinished);
}

BackgroundImportHelpProvider::BackgroundImportHelpProvider()
    : BackgroundImportHelpProvider(PreviewCache::instance())
{
}

// Covers work that began before this object was connected to the cache. Call it after connecting a
// receiver, as a signal emitted without one is lost. An idle cache causes no emission.
void BackgroundImportHelpProvider::publishCurrentState()
{
    if (m_cache.isFillActive())
        onWorkStarted();
}

GHelpItem BackgroundImportHelpProvider::backgroundImportItem()
{
    const QString message =
        tr("We're importing your designs \u2014 feel free to start browsing right away! Things may feel a "
           "little slow until everything is ready, and the size filters switch on once all files are "
           "imported. You can even close the app in the meantime; importing simply picks up again the "
           "next time you open it.");
    return GHelpItem(GHelpItem::Info, itemId, message, {}, GHelpItem::IgnoreGlobally);
}

void BackgroundImportHelpProvider::onWorkStarted()
{
    emit updateHelpItems(sourceName, {backgroundImportItem()});
}

void BackgroundImportHelpProvider::onWorkFinished()
{
    // Must use the same source name as onWorkStarted, which ties the empty list to the message
    // sent there.
    emit updateHelpItems(sourceName, {});
}
