#pragma once

#include <QString>

// What state a folder on disk is in: missing, out of reach, empty or not.

// True when the path is not a folder (also when it names a file).
bool isMissingFolder(const QString &path);
// Whether a folder is known to be temporarily out of reach; nothing here can
// tell, so always false.
bool isFolderUnavailable(const QString &path);
// True for a folder holding at least one entry, hidden ones included.
bool isNonEmptyFolder(const QString &path);
