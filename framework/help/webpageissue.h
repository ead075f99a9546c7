#pragma once

#include "framework/help/ghelpitem.h"

#include <limits>

// One entry of the notices feed: a help item that applies only inside a
// window of days counted from the program's first start, possibly the chosen
// variant of a split test.
class WebpageIssue : public GHelpItem
{
public:
    WebpageIssue() = default;
    WebpageIssue(int type, const QString &id, const QString &message, int ignoreAction, int minDaysSinceFirstStart,
                 int maxDaysSinceFirstStart, bool splitTest);

    // Today lies inside the window, both ends included; a missing first-start
    // date counts as day 0.
    bool isApplicable() const;
    // The same for a given number of days since the first start.
    bool isApplicableOnDay(qint64 daysSinceFirstStart) const;
    bool isSplitTest() const { return m_splitTest; }
    int minDaysSinceFirstStart() const { return m_minDaysSinceFirstStart; }
    int maxDaysSinceFirstStart() const { return m_maxDaysSinceFirstStart; }

    // Days from the stored first start to today; 0 without a stored date.
    static qint64 daysSinceFirstStart();

private:
    int m_minDaysSinceFirstStart = 0;
    int m_maxDaysSinceFirstStart = std::numeric_limits<int>::max();
    bool m_splitTest = false;
};
