#pragma once

#include "framework/help/ghelpitemprovider.h"

class PreviewCache;

// The one notice that tells the user, while previews are built in the
// background, that browsing works already and the size filter comes on
// when the import ends. It keeps no state: whether the user dismissed the
// notice is the help zone's business.
class BackgroundImportHelpProvider : public GHelpItemProvider
{
    Q_OBJECT

public:
    static const QString sourceName;
    static const QString itemId;

    // Follows the preview work of the given cache (the process-wide one by
    // default).
    explicit BackgroundImportHelpProvider(PreviewCache &cache);
    BackgroundImportHelpProvider();

    // Announces a sweep that began before this provider existed.
    void publishCurrentState();

    static GHelpItem backgroundImportItem();

public Q_SLOTS:
    void onWorkStarted();
    void onWorkFinished();

private:
    PreviewCache &m_cache;
};
