#pragma once

#include <QIODevice>

class QFile;
class QString;

namespace Platform {

// Opens a file that comes from outside for reading as a QFile, only when
// the name stands for a regular file: a plain open of a FIFO waits for ever
// for a writer, and a device may never end. See Interop::openRegularFile;
// the descriptor is the file's, closed with it. False when nothing was
// opened (missing, unreadable, or no regular file); `error` then holds the
// system's error number, or 0 for what is no regular file.
bool openRegularFile(QFile &file, const QString &path, int *error = nullptr);

// Opens a file the program writes where others may put something in its
// place (a log in the data folder), the same way: a missing file is
// created, an existing one is kept only when it is a regular file, and a
// FIFO (which would wait for a reader), a device or a folder is left alone.
// `mode` is WriteOnly with Append, or with Truncate to empty the file; Text
// may be added. See Interop::openRegularFileForWriting; `error` as above.
bool openRegularFileForWriting(QFile &file, const QString &path, QIODevice::OpenMode mode, int *error = nullptr);

} // namespace Platform
