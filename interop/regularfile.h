// Opening a path that comes from outside (a design, the settings file, a
// preview in the previews folder) for reading. A plain open of a FIFO
// waits for ever for a writer, and a device may never end: the path is
// opened without blocking and only a regular file is kept.
#pragma once

#include <cstdint>
#include <string>

namespace Interop {

struct OpenedFile
{
    int fd = -1; // the caller's to close; -1 when nothing is kept
    std::uint64_t size = 0;
    int error = 0; // errno of a failed open or stat; 0 with fd -1 for what is no regular file
};

// Opens `path` read-only with O_NONBLOCK (which changes nothing for a
// regular file) and close-on-exec; a FIFO, a device or a folder is closed
// again at once. With `refuseLink`, a name that is itself a symbolic link
// is refused instead of followed.
OpenedFile openRegularFile(const std::string &path, bool refuseLink = false);

} // namespace Interop
