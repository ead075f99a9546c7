#include "export/safecopy.h"

#include "framework/core/regularfile.h"
#include "platform/regularfileopen.h"
#include "platform/volumes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

constexpr qint64 copyChunkSize = 65536;
const char copyTemplate[] = ".hemloomZidididaz-copy-XXXXXX";
const char probeTemplate[] = ".hemloomZidididaz-probe-XXXXXX";
const char probeContent[] = "hemloom";

std::function<bool(SafeCopyStep)> &failureHook()
{
    static std::function<bool(SafeCopyStep)> hook;
    return hook;
}

bool injectedFailure(SafeCopyStep step)
{
    const auto &hook = failureHook();
    return hook && hook(step);
}

QString injectedFailureText()
{
    return QStringLiteral("Injected failure");
}

void setText(QString *out, const QString &text)
{
    if (out)
        *out = text;
}

QString systemErrorText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Flushes a file's data to the medium. Returns 0 or the error number.
int syncFileData(int fd)
{
    if (injectedFailure(SafeCopyStep::SyncFile))
        return EIO;
    return ::fdatasync(fd) == 0 ? 0 : errno;
}

// Flushes everything written to the volume that holds the file. Since Linux
// 5.8 this reports write-back errors of any file there. Returns 0 or the
// error number.
int syncVolume(int fd)
{
    if (injectedFailure(SafeCopyStep::SyncVolume))
        return EIO;
    return ::syncfs(fd) == 0 ? 0 : errno;
}

// Makes the new names themselves durable. A file system that cannot sync
// folders (EINVAL) has nothing more to do.
int syncFolder(const QString &folder)
{
    if (injectedFailure(SafeCopyStep::SyncFolder))
        return EIO;
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    const int error = ::fsync(fd) == 0 || errno == EINVAL ? 0 : errno;
    ::close(fd);
    return error;
}

// Whether anything stands at the path, a link to nothing included.
bool entryExists(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// The file's own error text, or the injected failure's where the file saw none.
QString errorTextOf(const QFileDevice &file)
{
    return file.error() == QFileDevice::NoError ? injectedFailureText() : file.errorString();
}

} // namespace

struct VolumeCopyBatch::Staged
{
    int tag = 0;
    QString source;
    QString target;
    QString temporaryName;
    // Open until commit, so that its own flush can tell whether its data
    // reached the medium; removes itself until it has been moved.
    std::unique_ptr<QTemporaryFile> temporary;
};

VolumeCopyBatch::VolumeCopyBatch(const QString &folder)
    : m_folder(QFileInfo(folder).absoluteFilePath())
{
}

VolumeCopyBatch::~VolumeCopyBatch() = default;

bool VolumeCopyBatch::stage(int tag, const QString &source, const QString &targetName, QString *errorText)
{
    setText(errorText, QString());
    auto temporary = std::make_unique<QTemporaryFile>(QDir(m_folder).filePath(QLatin1String(copyTemplate)));
    temporary->setAutoRemove(true);
    if (injectedFailure(SafeCopyStep::CreateTemporary)) {
        setText(errorText, injectedFailureText());
        return false;
    }
    if (!temporary->open()) {
        setText(errorText, temporary->errorString());
        return false;
    }
    // Asking for the name gives the file one in the folder, where the rename
    // at commit needs it.
    const QString temporaryName = temporary->fileName();

    QFile input;
    if (injectedFailure(SafeCopyStep::OpenSource)) {
        setText(errorText, injectedFailureText());
        return false;
    }
    // A FIFO in a design's place would hold the window until something
    // wrote to it, and a device may never end: only a regular file is read.
    int openError = 0;
    if (!Platform::openRegularFile(input, source, &openError)) {
        setText(errorText, RegularFile::openFailureText(openError));
        return false;
    }

    QByteArray chunk(copyChunkSize, Qt::Uninitialized);
    qint64 copied = 0;
    while (!input.atEnd()) {
        const qint64 count = injectedFailure(SafeCopyStep::Read) ? -1 : input.read(chunk.data(), copyChunkSize);
        if (count <= 0) {
            setText(errorText, count < 0 && input.error() == QFileDevice::NoError ? injectedFailureText()
                                                                                  : input.errorString());
            return false;
        }
        const qint64 written = injectedFailure(SafeCopyStep::Write) ? count / 2 : temporary->write(chunk.constData(), count);
        if (written != count) {
            setText(errorText, errorTextOf(*temporary));
            return false;
        }
        copied += count;
    }
    input.close();

    if (injectedFailure(SafeCopyStep::Flush)) {
        setText(errorText, injectedFailureText());
        return false;
    }
    if (!temporary->flush()) {
        setText(errorText, temporary->errorString());
        return false;
    }

    auto staged = std::make_unique<Staged>();
    staged->tag = tag;
    staged->source = source;
    staged->target = QDir(m_folder).filePath(targetName);
    staged->temporaryName = temporaryName;
    staged->temporary = std::move(temporary);
    m_staged.push_back(std::move(staged));
    m_stagedBytes += copied;
    return true;
}

void VolumeCopyBatch::syncStagedData(std::vector<Outcome> &outcomes)
{
    // One file is flushed on its own: flushing the volume would also write
    // whatever else waits for it. Several are flushed with the volume at once;
    // only when that fails does each file's own flush tell which of them did
    // not reach the medium.
    if (m_staged.size() > 1 && syncVolume(m_staged.front()->temporary->handle()) == 0)
        return;
    for (size_t i = 0; i < m_staged.size(); ++i) {
        if (const int error = syncFileData(m_staged[i]->temporary->handle()))
            outcomes[i].errorText = systemErrorText(error);
    }
}

std::vector<VolumeCopyBatch::Outcome> VolumeCopyBatch::commit()
{
    std::vector<Outcome> outcomes(m_staged.size());
    for (size_t i = 0; i < m_staged.size(); ++i)
        outcomes[i].tag = m_staged[i]->tag;
    syncStagedData(outcomes);

    std::vector<size_t> renamed;
    for (size_t i = 0; i < m_staged.size(); ++i) {
        Staged &staged = *m_staged[i];
        Outcome &outcome = outcomes[i];
        // A copy whose data did not reach the medium never takes the name;
        // its temporary file removes itself.
        if (!outcome.errorText.isEmpty())
            continue;
        QTemporaryFile &temporary = *staged.temporary;
        temporary.close();
        // From here on the file is removed by hand where it must go: after a
        // successful rename it carries the target's name.
        temporary.setAutoRemove(false);

        const bool targetExisted = entryExists(staged.target);
        if (targetExisted) {
            // A link standing at the target goes itself; nothing is written
            // through it.
            QFile old(staged.target);
            const bool removed = !injectedFailure(SafeCopyStep::RemoveTarget) && old.remove();
            if (!removed) {
                outcome.errorText = errorTextOf(old);
                QFile::remove(staged.temporaryName);
                continue;
            }
        }

        const bool moved = !injectedFailure(SafeCopyStep::Rename) && temporary.rename(staged.target);
        if (!moved) {
            outcome.errorText = errorTextOf(temporary);
            if (targetExisted)
                outcome.leftoverPath = staged.temporaryName;
            else
                QFile::remove(staged.temporaryName);
            continue;
        }
        QFile::setPermissions(staged.target, QFile::permissions(staged.source));
        renamed.push_back(i);
    }

    if (!renamed.empty()) {
        const int error = syncFolder(m_folder);
        for (const size_t i : renamed) {
            // The complete copy is in place either way; only a durable name
            // counts as copied.
            outcomes[i].copied = error == 0;
            if (error)
                outcomes[i].errorText = systemErrorText(error);
        }
    }

    m_staged.clear();
    m_stagedBytes = 0;
    return outcomes;
}

bool copyFileViaTemporary(const QString &source, const QString &target, QString *errorText, QString *leftoverPath)
{
    setText(errorText, QString());
    setText(leftoverPath, QString());
    const QFileInfo targetInfo(target);
    VolumeCopyBatch batch(targetInfo.absolutePath());
    if (!batch.stage(0, source, targetInfo.fileName(), errorText))
        return false;
    const VolumeCopyBatch::Outcome outcome = batch.commit().front();
    setText(errorText, outcome.errorText);
    setText(leftoverPath, outcome.leftoverPath);
    return outcome.copied;
}

bool probeVolumeWritable(const QString &folder, QString *errorText)
{
    setText(errorText, QString());
    QTemporaryFile probe(QDir(folder).filePath(QLatin1String(probeTemplate)));
    probe.setAutoRemove(true);
    if (injectedFailure(SafeCopyStep::CreateTemporary)) {
        setText(errorText, injectedFailureText());
        return false;
    }
    if (!probe.open()) {
        setText(errorText, probe.errorString());
        return false;
    }
    // A named entry, as the copy makes one.
    probe.fileName();
    const qint64 length = qint64(sizeof(probeContent) - 1);
    const bool written = !injectedFailure(SafeCopyStep::Write) && probe.write(probeContent, length) == length;
    if (!written || injectedFailure(SafeCopyStep::Flush) || !probe.flush()) {
        setText(errorText, probe.error() == QFileDevice::NoError ? injectedFailureText() : probe.errorString());
        return false;
    }
    return true;
}

bool isSameFile(const QString &pathA, const QString &pathB)
{
    const QString canonicalA = QFileInfo(pathA).canonicalFilePath();
    const QString canonicalB = QFileInfo(pathB).canonicalFilePath();
    return !canonicalA.isEmpty() && canonicalA == canonicalB;
}

StorageSnapshot takeStorageSnapshot(const QString &path)
{
    const Platform::VolumeInfo volume = Platform::volumes().volumeOf(path);
    StorageSnapshot snapshot;
    snapshot.valid = volume.valid;
    snapshot.ready = volume.ready;
    snapshot.readOnly = volume.readOnly;
    snapshot.bytesAvailable = volume.bytesAvailable;
    return snapshot;
}

CopyFailureReason classifyCopyFailure(const StorageSnapshot &snapshot, qint64 bytesNeeded, bool probeSucceeded)
{
    if (!snapshot.valid || !snapshot.ready)
        return CopyFailureReason::VolumeGone;
    if (snapshot.readOnly)
        return CopyFailureReason::VolumeReadOnly;
    if (bytesNeeded > snapshot.bytesAvailable)
        return CopyFailureReason::InsufficientSpace;
    if (probeSucceeded)
        return CopyFailureReason::NoFailure;
    if (snapshot.bytesAvailable != 0)
        return CopyFailureReason::WriteBlocked;
    return CopyFailureReason::InsufficientSpace;
}

QString copyFailureReasonText(CopyFailureReason reason)
{
    switch (reason) {
    case CopyFailureReason::SourceMissing:
        return QStringLiteral("source missing");
    case CopyFailureReason::VolumeGone:
        return QStringLiteral("volume gone");
    case CopyFailureReason::VolumeReadOnly:
        return QStringLiteral("volume read only");
    case CopyFailureReason::InsufficientSpace:
        return QStringLiteral("insufficient space");
    case CopyFailureReason::WriteBlocked:
        return QStringLiteral("write blocked");
    default:
        return QStringLiteral("unknown");
    }
}

qint64 netBytesNeeded(const QList<QPair<qint64, qint64>> &sizePairs)
{
    qint64 total = 0;
    for (const auto &pair : sizePairs)
        total += pair.first - pair.second;
    return total > 0 ? total : 0;
}

void setSafeCopyFailureHook(std::function<bool(SafeCopyStep)> hook)
{
    failureHook() = std::move(hook);
}
