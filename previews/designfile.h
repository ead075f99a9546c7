#pragma once

#include "interop/renderprotocol.h"
#include "previews/designfailure.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <optional>

// The largest design file the program reads, wherever the file comes from:
// what a render request may carry, so that the helper, the file-manager
// extension and the program's own readers agree on what is too large.
inline constexpr qint64 maxDesignFileBytes = Interop::maxRenderDataBytes;

// A design file's bytes when the name stands for a regular file of at most
// maxDesignFileBytes; otherwise nothing, and `failure` says why: TooLarge
// for a file above the limit, NotOpened with the system's words for the
// rest. A FIFO, a device or a file above the limit is refused before a byte
// is read.
std::optional<QByteArray> readDesignFileWithinLimit(const QString &path, DesignFailure *failure = nullptr);

// Told of every read of readDesignFileWithinLimit, on the reading thread,
// before the file is opened. The machine's does nothing; tests count the
// reads of a design whose file cannot be opened, which the file system
// itself never shows.
class DesignReadWatch
{
public:
    virtual ~DesignReadWatch() = default;
    virtual void beforeRead(const QString &path) = 0;
};

// Null goes back to the machine's watch. The caller keeps the watch alive
// while it is installed.
void setDesignReadWatch(DesignReadWatch *watch);
