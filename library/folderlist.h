#pragma once

#include <QStringList>

// The library's list of top-level folders, wherever it is written (load, add,
// relocation, restore): paths cleaned, duplicates gone, natural order, and no
// folder that lies inside another listed folder.

// Every entry in its clean form, order kept.
QStringList cleanFolderPaths(const QStringList &folders);
// Drops exact duplicates (the first stays), sorts naturally, then drops every
// entry that lies inside another entry (case-sensitive prefix test).
QStringList normalizeFolderList(const QStringList &folders);
