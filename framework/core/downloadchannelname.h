#pragma once

#include <QString>
#include <QStringList>

// The distribution channel carried by an installer package's file name
// ("<name>-<version>-s07.msi" for s07): "s" and the two digits of the names
// that match "<name>-<version>-sNN" (case-insensitive, anything but a third
// digit may follow) when they all agree; "ambiguous" when they differ;
// "unknown" when none match.
QString matchDownloadChannel(const QStringList &names, const QString &applicationName, const QString &version);
