#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// The file types a file dialog offers: suffixes (with their dot) in the order
// listed, and the description of each.
struct DocumentFilters
{
    QStringList suffixes;
    QHash<QString, QString> descriptions;

    // Empty when the suffix has none.
    QString description(const QString &suffix) const { return descriptions.value(suffix); }
};
