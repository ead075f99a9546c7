#pragma once

#include "previews/previewcache.h"
#include "previews/previewcachelistener.h"

#include <QImage>
#include <QObject>
#include <QSharedPointer>

class IFile;

// One tile of the grid: it asks for its design at its size, and asks again
// when called back or told that failures were forgotten, as the grid
// repaints. A call back after which it shows what it showed before had
// nothing new to tell.
class GridTile : public PreviewCacheListener
{
public:
    GridTile(PreviewCache &cache, const QSharedPointer<IFile> &file, int size)
        : size(size)
        , m_cache(cache)
        , m_file(file)
    {
        QObject::connect(&cache, &PreviewCache::accessFailuresForgotten, &m_context, [this] { ask(); });
    }

    void ask() { shown = m_cache.preview(m_file, size, this); }
    void previewAvailable(const QSharedPointer<IFile> &) override
    {
        const QImage before = shown;
        ask();
        if (shown == before)
            ++callBacksWithoutNews;
    }

    int size;
    QImage shown;
    int callBacksWithoutNews = 0;

private:
    PreviewCache &m_cache;
    QSharedPointer<IFile> m_file;
    QObject m_context;
};
