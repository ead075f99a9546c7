#include "app/orderlyquit.h"

#include "previews/previewcache.h"
#include "previews/rendercrashguard.h"

void finishPreviewWorkAtQuit()
{
    PreviewCache::shutdownInstance();
    RenderCrashGuard::clearMarker();
    if (RenderCrashGuard::unexplainedCrashCount() > 0)
        RenderCrashGuard::resetUnexplainedCrashCount();
}
