// Where the render helper listens and how both ends name it. The socket is a
// Unix domain socket in a folder that belongs to the user alone; its name
// carries the user and the installation, so one helper serves one user and
// one installation folder:
//   "hemloom-render-" + user SID text + "-" + 16 hex digits of the MD5 over
//   the UTF-16LE bytes of the helper executable's path.
#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>

namespace Interop {

inline constexpr std::string_view renderSocketPrefix = "hemloom-render-";

// The user's identity in the form that socket names carry: "S-1-22-1-<uid>".
std::string userSidText();

// "hemloom-render-" + userSidText(): the name a helper started without one
// serves.
std::string defaultRenderSocketName();

// The name the extension uses for the helper at `helperPath` (UTF-8 bytes of
// the path; malformed bytes are digested as U+FFFD).
std::string renderSocketName(std::string_view helperPath);

// True for the default name, and for the default name followed by "-" and
// one or more ASCII letters or digits. A name of another user is refused.
bool isValidRenderSocketName(std::string_view name);

// The name of the program's single-instance socket, which shares the folder:
// a SHA-256 in base64, 44 characters.
inline constexpr std::size_t longestInstanceSocketName = 44;

// $XDG_RUNTIME_DIR/hemloom when that variable holds an absolute path short
// enough for every socket the folder holds (the extension's render socket
// name and the single instance's) to fit a socket address, else
// /tmp/hemloom-<uid>. Only forms the path.
std::string renderSocketFolderPath();

// Creates the socket folder with mode 0700 when missing and checks it: a real
// folder (no symbolic link) owned by this user; access of group and others
// is taken away. The folder's path, or empty when it cannot be made private.
std::string ensureRenderSocketFolder();

// The full socket path of `name` in the ensured folder; empty when the folder
// is not private, the name is not valid, or the path does not fit a socket
// address.
std::string renderSocketPath(std::string_view name);

// The lock file a helper holds while it serves `name`: beside the socket,
// with ".lock" appended. Empty as renderSocketPath.
std::string renderLockFilePath(std::string_view name);

// The stale time of that lock: a helper serves for as long as it has work,
// so its lock is taken over only once its holder has gone, never for its age.
inline constexpr std::chrono::milliseconds renderLockStaleTime{0};

// True when the process at the other end of the connected Unix socket `fd`
// runs as this process's user.
bool peerIsSameUser(int fd);

} // namespace Interop
