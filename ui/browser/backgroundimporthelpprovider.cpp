#include "ui/browser/backgroundimporthelpprovider.h"

#include "previews/previewcache.h"

const QString BackgroundImportHelpProvider::sourceName = QStringLiteral("backgroundImport");
const QString BackgroundImportHelpProvider::itemId = QStringLiteral("backgroundImportRunning");

BackgroundImportHelpProvider::BackgroundImportHelpProvider(PreviewCache &cache)
    : m_cache(cache)
{
    connect(&cache, &PreviewCache::previewWorkStarted, this, &BackgroundImportHelpProvider::onWorkStarted);
    connect(&cache, &PreviewCache::previewWorkFinished, this, &BackgroundImportHelpProvider::onWorkFinished);
}

QList<Notice> BackgroundImportHelpProvider::notices() const
{
    if (!m_running || m_dismissed || m_ignored)
        return {};
    return {backgroundImportItem()};
}

void BackgroundImportHelpProvider::ignore(const QString &id)
{
    if (id != itemId || m_ignored)
        return;
    m_ignored = true;
    emit noticesChanged();
}

void BackgroundImportHelpProvider::postpone(const QString &id)
{
    if (id != itemId || m_dismissed)
        return;
    m_dismissed = true;
    emit noticesChanged();
}

void BackgroundImportHelpProvider::publishCurrentState()
{
    if (m_cache.isFillActive())
        onWorkStarted();
}

Notice BackgroundImportHelpProvider::backgroundImportItem()
{
    Notice item;
    item.type = Notice::Information;
    item.id = itemId;
    item.message = tr("We're importing your designs \u2014 feel free to start browsing right away! Things may feel a "
                      "little slow until everything is ready, and the size filters switch on once all files are "
                      "imported. You can even close the app in the meantime; importing simply picks up again the "
                      "next time you open it.");
    return item;
}

void BackgroundImportHelpProvider::onWorkStarted()
{
    m_running = true;
    m_dismissed = false;
    emit noticesChanged();
}

void BackgroundImportHelpProvider::onWorkFinished()
{
    m_running = false;
    emit noticesChanged();
}
