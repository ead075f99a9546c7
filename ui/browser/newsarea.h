#pragma once

#include <QWidget>

class GHelpZone;
class IssuesFromWebpageReceiver;
class QTimer;

// The strip below the design grid that shows help items as stacked boxes:
// the notices of the maker's feed and the background-import notice. It takes
// no room while there is nothing to show, and fetches the feed shortly after
// start and then every four hours. The boxes, their ignore and remind-later
// menus and the feed itself belong to the help zone; this area assembles
// them, schedules the fetch and follows the zone's emptiness.
class NewsArea : public QWidget
{
    Q_OBJECT

public:
    static constexpr int fetchIntervalMs = 4 * 60 * 60 * 1000;
    // The feed's address is built from these.
    static constexpr int feedApi = 2;

    explicit NewsArea(QWidget *parent);
    ~NewsArea() override;

    GHelpZone *helpZoneWidget() const { return helpZone; }

public Q_SLOTS:
    void fetchNews();
    void updateVisibility();

private:
    GHelpZone *helpZone = nullptr;
    // Belongs to the help zone, like the background-import provider.
    IssuesFromWebpageReceiver *issuesReceiver = nullptr;
    QTimer *fetchTimer = nullptr;
};
