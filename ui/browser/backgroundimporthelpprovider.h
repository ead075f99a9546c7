#pragma once

#include "ui/browser/noticesource.h"

class PreviewCache;

// The one notice that tells the user, while previews are built in the
// background, that browsing works already and the size filter comes on
// when the import ends.
class BackgroundImportHelpProvider : public NoticeSource
{
    Q_OBJECT

public:
    static const QString sourceName;
    static const QString itemId;

    explicit BackgroundImportHelpProvider(PreviewCache &cache);

    QList<Notice> notices() const override;
    void ignore(const QString &id) override;
    void postpone(const QString &id) override;

    // Announces a sweep that began before this provider existed.
    void publishCurrentState();

    static Notice backgroundImportItem();

public slots:
    void onWorkStarted();
    void onWorkFinished();

private:
    PreviewCache &m_cache;
    bool m_running = false;
    // Postponed by the user until the next sweep.
    bool m_dismissed = false;
    // Ignored by the user for the rest of this run of the program.
    bool m_ignored = false;
};
