#pragma once

#include <QList>
#include <QWidget>

class BackgroundImportHelpProvider;
class NoticeSource;
class QTimer;
class QVBoxLayout;
struct Notice;

// The strip below the design grid that shows notices as stacked boxes: those
// of the notices feed and the background-import notice. It takes no room
// while there is nothing to show, and fetches the feed shortly after start
// and then every four hours.
class NewsArea : public QWidget
{
    Q_OBJECT

public:
    static constexpr int fetchIntervalMs = 4 * 60 * 60 * 1000;

    // feed may be null (no notices feed); it is not owned.
    NewsArea(QWidget *parent, NoticeSource *feed);
    ~NewsArea() override;

    BackgroundImportHelpProvider *backgroundImportProvider() const { return m_backgroundImport; }
    // The notices on show, feed first.
    QList<Notice> shownNotices() const;

public slots:
    void fetchNews();
    void updateVisibility();

private:
    void addSource(NoticeSource *source);
    void rebuildBoxes();
    QWidget *makeBox(NoticeSource *source, const Notice &notice);

    QVBoxLayout *m_boxLayout = nullptr;
    NoticeSource *m_feed = nullptr;
    BackgroundImportHelpProvider *m_backgroundImport = nullptr;
    QList<NoticeSource *> m_sources;
    QTimer *fetchTimer = nullptr;
};
