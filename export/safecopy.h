#pragma once

#include <QList>
#include <QPair>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QTemporaryFile;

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

// Copies many files into one folder with few flushes to the medium. Each
// file is first written under a temporary name beside its target (stage);
// commit then makes the data of all staged files durable at once, moves each
// complete copy to its name, and makes the folder durable once. So a name
// never holds a part of a file, while a run pays two flushes per batch
// instead of two per file. Temporary files not committed are removed when
// the batch is destroyed.
class VolumeCopyBatch
{
public:
    // What became of one staged file, in the order the files were staged.
    struct Outcome
    {
        int tag = 0;
        bool copied = false;
        QString errorText;
        // As for copyFileViaTemporary.
        QString leftoverPath;
    };

    explicit VolumeCopyBatch(const QString &folder);
    ~VolumeCopyBatch();
    VolumeCopyBatch(const VolumeCopyBatch &) = delete;
    VolumeCopyBatch &operator=(const VolumeCopyBatch &) = delete;

    // Writes the source under a temporary name in the folder, for the target
    // name given. Only a regular file is read (a FIFO or a device is refused
    // without waiting). False with the error text when that failed; nothing
    // of the file is left then.
    bool stage(int tag, const QString &source, const QString &targetName, QString *errorText = nullptr);
    int stagedCount() const { return int(m_staged.size()); }
    qint64 stagedBytes() const { return m_stagedBytes; }
    // Puts every staged file in place and starts an empty batch.
    std::vector<Outcome> commit();

private:
    struct Staged;
    void syncStagedData(std::vector<Outcome> &outcomes);

    QString m_folder;
    std::vector<std::unique_ptr<Staged>> m_staged;
    qint64 m_stagedBytes = 0;
};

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
    SyncVolume,
    RemoveTarget,
    Rename,
    SyncFolder,
};
// For tests: asked before each step; when it answers true the step fails as
// if the system had refused it. Empty to remove.
void setSafeCopyFailureHook(std::function<bool(SafeCopyStep)> hook);
