#pragma once

#include <QByteArray>
#include <QList>
#include <QMetaType>

// What a test puts at a lock's name, or at the ".rmlock" beside it: the
// states a lock file of the program can be found in, some of which Qt's
// QLockFile can neither take nor clear.
enum class LockFileState
{
    Nothing,
    EmptyFile,        // left by a process killed while making it
    StaleLock,        // names a process that has ended
    LiveLock,         // names this running process, as a lock it holds does
    ReadOnlyStaleLock, // the same, mode 0444 (root writes it all the same)
    Fifo,
    Folder,
    Socket,
    DanglingLink,
    LinkToItself,
    LinkToFile,
    LinkToFifo,
    LinkToZeroDevice,
};
Q_DECLARE_METATYPE(LockFileState)

// Puts `state` at `path`; a link's target, where it has one, is made at
// "<path>.target". False when that could not be done.
bool placeLockFileState(LockFileState state, const QByteArray &path);

// Puts the states of `chain` at the lock and at the ".rmlock"s after it: the
// first at `lockPath`, the second at its ".rmlock", the third at the
// ".rmlock" of that, and so on. False when one could not be placed.
bool placeLockChain(const QList<LockFileState> &chain, const QByteArray &lockPath);

// The name of `level` in such a chain: the lock at 0, its ".rmlock" at 1, ...
QByteArray lockChainName(const QByteArray &lockPath, int level);

// Qt's owner lines of a lock whose process has ended.
QByteArray staleLockContents();
