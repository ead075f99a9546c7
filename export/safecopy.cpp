#include "export/safecopy.h"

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

// Sync to the medium: a stick pulled right after a copy that reported success
// must still hold the whole file. Returns 0 or the error number.
int syncDescriptor(int fd)
{
    if (injectedFailure(SafeCopyStep::SyncFile))
        return EIO;
    return ::fsync(fd) == 0 ? 0 : errno;
}

// Makes the new name itself durable. A file system that cannot sync folders
// (EINVAL) has nothing more to do.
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

} // namespace

bool copyFileViaTemporary(const QString &source, const QString &target, QString *errorText, QString *leftoverPath)
{
    setText(errorText, QString());
    setText(leftoverPath, QString());

    const QString folder = QFileInfo(target).absolutePath();
    QTemporaryFile temporary(QDir(folder).filePath(QLatin1String(copyTemplate)));
    temporary.setAutoRemove(true);
    if (injectedFailure(SafeCopyStep::CreateTemporary)) {
        setText(errorText, injectedFailureText());
        return false;
    }
    if (!temporary.open()) {
        setText(errorText, temporary.errorString());
        return false;
    }
    // Asking for the name gives the file one in the folder, where the rename
    // below needs it.
    const QString temporaryName = temporary.fileName();

    QFile input(source);
    if (injectedFailure(SafeCopyStep::OpenSource)) {
        setText(errorText, injectedFailureText());
        return false;
    }
    if (!input.open(QIODevice::ReadOnly)) {
        setText(errorText, input.errorString());
        return false;
    }

    QByteArray chunk(copyChunkSize, Qt::Uninitialized);
    while (!input.atEnd()) {
        const qint64 count = injectedFailure(SafeCopyStep::Read) ? -1 : input.read(chunk.data(), copyChunkSize);
        if (count <= 0) {
            setText(errorText, count < 0 && input.error() == QFileDevice::NoError ? injectedFailureText()
                                                                                  : input.errorString());
            return false;
        }
        const qint64 written = injectedFailure(SafeCopyStep::Write) ? count / 2 : temporary.write(chunk.constData(), count);
        if (written != count) {
            setText(errorText, temporary.error() == QFileDevice::NoError ? injectedFailureText() : temporary.errorString());
            return false;
        }
    }
    input.close();

    if (injectedFailure(SafeCopyStep::Flush)) {
        setText(errorText, injectedFailureText());
        return false;
    }
    if (!temporary.flush()) {
        setText(errorText, temporary.errorString());
        return false;
    }
    if (const int error = syncDescriptor(temporary.handle())) {
        setText(errorText, systemErrorText(error));
        return false;
    }

    temporary.close();
    // From here on the file is removed by hand where it must go: after a
    // successful rename it carries the target's name.
    temporary.setAutoRemove(false);

    const bool targetExisted = entryExists(target);
    if (targetExisted) {
        // A link standing at the target goes itself; nothing is written
        // through it.
        QFile old(target);
        const bool removed = !injectedFailure(SafeCopyStep::RemoveTarget) && old.remove();
        if (!removed) {
            setText(errorText, old.error() == QFileDevice::NoError ? injectedFailureText() : old.errorString());
            QFile::remove(temporaryName);
            return false;
        }
    }

    const bool renamed = !injectedFailure(SafeCopyStep::Rename) && temporary.rename(target);
    if (!renamed) {
        setText(errorText, temporary.error() == QFileDevice::NoError ? injectedFailureText() : temporary.errorString());
        if (targetExisted)
            setText(leftoverPath, temporaryName);
        else
            QFile::remove(temporaryName);
        return false;
    }
    QFile::setPermissions(target, QFile::permissions(source));

    if (const int error = syncFolder(folder)) {
        setText(errorText, systemErrorText(error));
        return false;
    }
    return true;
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
