#pragma once

#include <QSharedPointer>

class IFile;

// Told by the preview cache when a preview it asked for has arrived.
class PreviewCacheListener
{
public:
    // A preview of `file` (the design that was registered, not the key) is
    // now in the cache; ask PreviewCache::preview again for the image.
    virtual void previewAvailable(const QSharedPointer<IFile> &file) = 0;
    // Removes every registration of this listener.
    virtual ~PreviewCacheListener();
};
