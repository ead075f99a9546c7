#pragma once

#include <QMap>
#include <QString>

#include <functional>

// Where the browser's screens hand the user actions they record: to the
// onboarding tracker, unless a test has installed a recorder of its own.
using UsageDetails = QMap<QString, QString>;
using UsageRecorder = std::function<void(const QString &context, const QString &action, const UsageDetails &details)>;

void recordUsage(const QString &context, const QString &action, const UsageDetails &details = {});
// Installs a recorder in place of the tracker (an empty one goes back to
// the tracker) and returns the one installed before. GUI thread only.
UsageRecorder setUsageRecorder(UsageRecorder recorder);
