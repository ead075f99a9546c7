#pragma once

#include "framework/help/issuesfromwebpagereceiver.h"

// Notices come from the network: the news area shows their text as plain
// text, so that no markup in a notice can change how it looks or what it
// opens. Each https link of a notice becomes a button that opens it; links to
// any other address are dropped, their text stays.
class PlainTextNoticeFilter : public WebpageIssueFilter
{
public:
    void filterIssues(QList<WebpageIssue> &issues) override;

    // The only addresses a notice may open.
    static bool isOpenableLink(const QUrl &url);
};
