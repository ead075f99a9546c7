#pragma once

#include <QList>
#include <QPair>
#include <QString>

#include <functional>

// Putting design files onto a removable volume so that a design's name there
// never holds a half-written file: machines refuse a stick with a broken
// design on it. None of these functions throws, shows or logs anything; a
// failure comes back as the result with Qt's text of the file that failed.

// The state of the volume that holds a path, read once.
struct StorageSnapshot
{
    bool valid = false;
    bool ready = false;
    bool readOnly = false;
    // Space the current user may still write.
    qint64 bytesAvailable = 0;
};

// Why a copy to a volume failed. The values are kept stable: messages and
// usage reports are chosen by them.
enum class CopyFailureReason {
    NoFailure = 0,
    SourceMissing = 1,
    VolumeGone = 2,
    VolumeReadOnly = 3,
    InsufficientSpace = 4,
    WriteBlocked = 5,
    CopyError = 6,
};

// Copies through a temporary file beside the target that takes the target's
// name only once it holds the whole content and is synced to the medium; an
// existing target is replaced. True when the target holds a complete copy.
// When the old target was removed but the new copy could not take its name,
// the complete copy stays under its temporary name, given in leftoverPath.
bool copyFileViaTemporary(const QString &source, const QString &target, QString *errorText = nullptr,
                          QString *leftoverPath = nullptr);
// Whether a file can be created, written and flushed in the folder. Leaves
// nothing behind.
bool probeVolumeWritable(const QString &folder, QString *errorText = nullptr);
// Whether both paths name one existing file (links resolved).
bool isSameFile(const QString &pathA, const QString &pathB);
StorageSnapshot takeStorageSnapshot(const QString &path);
// The cause that the volume's state explains; probeSucceeded is true when no
// probe was made.
CopyFailureReason classifyCopyFailure(const StorageSnapshot &snapshot, qint64 bytesNeeded, bool probeSucceeded);
// The untranslated text for usage reports.
QString copyFailureReasonText(CopyFailureReason reason);
// Bytes a copy adds to the volume: pairs of (source size, size of the file it
// replaces there or 0). Never below 0.
qint64 netBytesNeeded(const QList<QPair<qint64, qint64>> &sizePairs);

// The operations of a copy and of a probe, in order, for tests that make one
// of them fail.
enum class SafeCopyStep {
    CreateTemporary,
    OpenSource,
    Read,
    Write,
    Flush,
    SyncFile,
    RemoveTarget,
    Rename,
    SyncFolder,
};
// For tests: asked before each step; when it answers true the step fails as
// if the system had refused it. Empty to remove.
void setSafeCopyFailureHook(std::function<bool(SafeCopyStep)> hook);
