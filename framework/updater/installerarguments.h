#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

// The installer's arguments for a package: "/i" and the package path with
// every "/" turned into the system's separator.
QStringList installerArguments(const QString &installerPath, QChar nativeSeparator);
