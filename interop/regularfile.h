// Opening a path that comes from outside (a design, the settings file, a
// preview in the previews folder, a log in the data folder). A plain open of
// a FIFO waits for ever for the other end, and a device may never end: the
// path is opened without blocking and only a regular file is kept.
#pragma once

#include <cstdint>
#include <string>

namespace Interop {

struct OpenedFile
{
    int fd = -1; // the caller's to close; -1 when nothing is kept
    std::uint64_t size = 0;
    int error = 0; // errno of a failed open or stat; 0 with fd -1 for what is no regular file
    bool created = false; // made by this open (for writing only)
};

// Opens `path` read-only with O_NONBLOCK (which changes nothing for a
// regular file) and close-on-exec; a FIFO, a device or a folder is closed
// again at once. With `refuseLink`, a name that is itself a symbolic link
// is refused instead of followed.
OpenedFile openRegularFile(const std::string &path, bool refuseLink = false);

// Whether nothing, or a regular file, stands at `path` (through a link too).
// For a file that Qt opens plainly, such as a settings file: a FIFO there
// blocks it for ever. A lock is looked at with Interop::findLockObstacle.
bool isRegularFileOrMissing(const std::string &path);

// Where writing starts in a file opened for writing: after what it holds
// (every write goes to the end, as a log's lines must), or in the emptied file.
enum class WriteStart { Append, Empty };

// Opens `path` write-only and close-on-exec. A missing file is created with
// `createMode` (less the umask); an existing name is opened without blocking
// and kept only when it is a regular file, which is emptied only once it is
// known to be one. A FIFO, a device or a folder there is left as it is.
OpenedFile openRegularFileForWriting(const std::string &path, WriteStart start, unsigned createMode = 0666);

} // namespace Interop
