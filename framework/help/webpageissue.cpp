/*
 * Decides whether a notice falls into its window of days since the first start. The day count
 * comes from the settings and the clock, while the comparison itself uses neither and can be asked
 * about any day.
 */
#include "framework/help/webpageissue.h"

#include "framework/core/gsettings.h"

#include <QDate>

WebpageIssue::WebpageIssue(int type, const QString &id, const QString &message, int ignoreAction,
                           int minDaysSinceFirstStart, int maxDaysSinceFirstStart, bool splitTest)
    : GHelpItem(type, id, message, {}, ignoreAction)
    , m_minDaysSinceFirstStart(minDaysSinceFirstStart)
    , m_maxDaysSinceFirstStart(maxDaysSinceFirstStart)
    , m_splitTest(splitTest)
{
}

qint64 WebpageIssue::daysSinceFirstStart()
{
    const QDate firstStart = GSettings().firstStartDate();
    // A first start in the future gives a negative count, which a minimum of 0 excludes.
    return firstStart.isValid() ? firstStart.daysTo(QDate::currentDate()) : 0;
}

bool WebpageIssue::isApplicable() const
{
    return isApplicableOnDay(daysSinceFirstStart());
}

bool WebpageIssue::isApplicableOnDay(qint64 daysSinceFirstStart) const
{
    return m_minDaysSinceFirstStart <= daysSinceFirstStart && daysSinceFirstStart <= m_maxDaysSinceFirstStart;
}
