#pragma once

class QFile;
class QString;

namespace Platform {

// Opens a file that comes from outside for reading as a QFile, only when
// the name stands for a regular file: a plain open of a FIFO waits for ever
// for a writer, and a device may never end. See Interop::openRegularFile;
// the descriptor is the file's, closed with it. False when nothing was
// opened (missing, unreadable, or no regular file).
bool openRegularFile(QFile &file, const QString &path);

} // namespace Platform
