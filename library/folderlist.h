#pragma once

#include <QStringList>

// The library's list of top-level folders, wherever it is written (load, add,
// relocation, restore): paths cleaned (cleanPaths in library/pathhelpers.h),
// duplicates gone, natural order, and no folder that lies inside another
// listed folder.

// Drops exact duplicates (the first stays), sorts naturally, then drops every
// entry that lies inside another entry (case-sensitive prefix test).
QStringList normalizeFolderList(const QStringList &folders);
