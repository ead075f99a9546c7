// The rule for a folder that must be the current user's alone, shared by the
// program and the file-manager extension.
#pragma once

#include <string>

namespace Interop {

// Makes sure that the folder at `path` exists and is this user's alone:
// created with mode 0700 when missing; an existing one must be a real folder
// (not a symbolic link) owned by this user, and loses any access of group and
// others. The path must name the entry itself: a trailing "/" would make the
// system follow a link there. False when the folder cannot be made so.
bool ensurePrivateFolder(const std::string &path);

} // namespace Interop
