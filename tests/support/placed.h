#pragma once

#include <QByteArray>
#include <QMetaType>

// What a test puts at a name where the code under test expects nothing or a
// regular file of its own: a lock, the ".rmlock" beside it.
// A stale lock names, in Qt's owner line, a process of this host that has
// ended: Qt then takes the ".rmlock" beside it to remove it.
enum class Placed { Nothing, EmptyFile, OwnedLock, StaleLock, ReadOnlyFile, Fifo, Folder, Socket, DanglingLink,
                    LinkToItself, LinkToFile, LinkToFifo, LinkToZeroDevice };
Q_DECLARE_METATYPE(Placed)

// Puts `what` at `path`; a link points at "<path>.target". A socket stays
// bound until the process ends. False when it could not be made.
bool place(Placed what, const QByteArray &path);
