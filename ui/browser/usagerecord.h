#pragma once

#include <QMap>
#include <QString>

#include <functional>

// Where the browser's screens hand the user actions they record: the usage
// tracker installs its recorder here; without one nothing is recorded.
using UsageDetails = QMap<QString, QString>;
using UsageRecorder = std::function<void(const QString &context, const QString &action, const UsageDetails &details)>;

void recordUsage(const QString &context, const QString &action, const UsageDetails &details = {});
// Installs a recorder (an empty one stops recording) and returns the one
// installed before. GUI thread only.
UsageRecorder setUsageRecorder(UsageRecorder recorder);
