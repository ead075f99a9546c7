#pragma once

#include <QJsonValue>
#include <QString>
#include <QVariantHash>

// Where the help notices report how they are used: which notices were shown,
// hidden, displayed for the first time, which links were followed, and which
// split-test treatment a user got. The usage statistics sit above the help
// zone, so the program installs a sink that hands the reports on; until then
// every report is dropped.
class HelpUsageSink
{
public:
    virtual ~HelpUsageSink();

    virtual void submitEvent(const QString &event, const QVariantHash &properties) {}
    // A fact about the user rather than an action.
    virtual void submitProperty(const QString &key, const QJsonValue &value) {}

    static HelpUsageSink &instance();
    // Installs a replacement (not owned; null restores the default) and
    // returns the previous one.
    static HelpUsageSink *replace(HelpUsageSink *sink);
};
