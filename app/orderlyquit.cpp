#include "app/orderlyquit.h"

#include "previews/previewcache.h"
#include "previews/rendercrashguard.h"

void finishPreviewWorkAtQuit()
{
    PreviewCache::shutdownInstance();
    RenderCrashGuard::clearMarker();
    // A run whose previews stayed paused read no design, and so says
    // nothing of the crashes before it: forgotten, they would be met again,
    // one start after another, until the pause came back.
    if (!RenderCrashGuard::isMarkerPinned() && RenderCrashGuard::unexplainedCrashCount() > 0)
        RenderCrashGuard::resetUnexplainedCrashCount();
}
