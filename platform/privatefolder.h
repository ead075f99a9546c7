#pragma once

#include <QString>

namespace Platform {

// Makes sure that a folder exists and is the current user's alone: created
// with mode 0700 when missing; an existing one must be a real folder (not a
// symbolic link) owned by this user, and loses any access of group and
// others. False when the folder cannot be made so.
bool ensurePrivateFolder(const QString &path);

// The current user's own temporary folder, <temp>/hemloom-<uid>, for what
// must not be shared through the common temporary folder. Made private on
// every call; empty when that fails.
QString userTempFolder();

} // namespace Platform
