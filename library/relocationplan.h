#pragma once

#include "library/annotationcopy.h"

#include <QHash>
#include <QString>
#include <QStringList>

// What relocating a missing library folder to a new place would do: records
// that follow their files, designs to add (some with the notes of a record
// elsewhere) and records to remove. Holds paths and what matching read, so it
// can be shown to the user and applied later.
struct RelocationPlan
{
    QString oldFolder;
    QString newFolder;
    // Old record path to new path.
    QHash<QString, QString> moves;
    // Both sorted case-sensitively.
    QStringList designsToAdd;
    QStringList designsToRemove;
    // Designs to add that match a record of another library folder out of
    // reach, by their new path.
    QHash<QString, AnnotationCopy> copies;
    // Planning was cancelled: the plan is not to be applied.
    bool aborted = false;
};
