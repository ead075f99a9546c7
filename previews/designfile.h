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
