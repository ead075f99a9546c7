#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// What relocating a missing library folder to a new place would do: records
// that follow their files, designs to add and records to remove. Holds paths
// only, so it can be shown to the user and applied later.
struct RelocationPlan
{
    QString oldFolder;
    QString newFolder;
    // Old record path to new path.
    QHash<QString, QString> moves;
    // Both sorted case-sensitively.
    QStringList designsToAdd;
    QStringList designsToRemove;
    // Planning was cancelled: the plan is not to be applied.
    bool aborted = false;
};
