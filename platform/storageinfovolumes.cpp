/*
 * Describes mounted volumes by combining what QStorageInfo reports with two findings of its own:
 * whether the device is removable, read from the block device entries under m_sysFolder, and
 * whether the mount point belongs to the system. Both the full list and the lookup by path go
 * through describe(), so they fill in the same fields.
 */
#include "platform/storageinfovolumes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

namespace Platform {

StorageInfoVolumes::StorageInfoVolumes(const QString &sysFolder)
    : m_sysFolder(sysFolder)
{
}

QList<VolumeInfo> StorageInfoVolumes::mountedVolumes()
{
    QList<VolumeInfo> result;
    const QList<QStorageInfo> mounted = QStorageInfo::mountedVolumes();
    result.reserve(mounted.size());
    for (const QStorageInfo &storage : mounted)
        result.append(describe(storage));
    return result;
}

VolumeInfo StorageInfoVolumes::volumeOf(const QString &path)
{
    return describe(QStorageInfo(path));
}

VolumeInfo StorageInfoVolumes::describe(const QStorageInfo &storage) const
{
    VolumeInfo volume;
    volume.valid = storage.isValid();
    // An invalid storage leaves every other field at its default.
    if (!volume.valid)
        return volume;
    volume.rootPath = storage.rootPath();
    volume.device = storage.device();
    volume.name = storage.name();
    volume.fileSystemType = storage.fileSystemType();
    volume.bytesTotal = storage.bytesTotal();
    volume.bytesAvailable = storage.bytesAvailable();
    volume.ready = storage.isReady();
    volume.readOnly = storage.isReadOnly();
    volume.removable = isRemovableDevice(volume.device);
    volume.systemVolume = storage.isRoot() || isSystemMountPoint(volume.rootPath);
    return volume;
}

bool StorageInfoVolumes::isRemovableDevice(const QByteArray &device) const
{
    if (!device.startsWith("/dev/"))
        return false;
    // Device nodes may be links (/dev/disk/by-label/...) to the kernel's name.
    const QString node = QFile::decodeName(device);
    const QString canonical = QFileInfo(node).canonicalFilePath();
    // A node that does not resolve is still looked up by the last part of its given name.
    const QString name = (canonical.isEmpty() ? node : canonical).section(QLatin1Char('/'), -1);
    if (name.isEmpty())
        return false;
    // A partition's folder lies inside its disk's folder, and only the disk
    // tells whether its media are removable.
    QString folder = QFileInfo(m_sysFolder + QStringLiteral("/class/block/") + name).canonicalFilePath();
    if (folder.isEmpty())
        return false;
    // With m_sysFolder "/sys", "/dev/sdb1" leads to a folder ending in "block/sdb/sdb1"; its
    // "partition" file sends the search up to "block/sdb", where "removable" is read.
    if (QFileInfo::exists(folder + QStringLiteral("/partition")))
        folder = QFileInfo(folder).absolutePath();
    QFile removable(folder + QStringLiteral("/removable"));
    // When the flag cannot be read, the device counts as not removable.
    if (!removable.open(QIODevice::ReadOnly))
        return false;
    return removable.readAll().trimmed() == "1";
}

bool StorageInfoVolumes::isSystemMountPoint(const QString &rootPath)
{
    const QString path = QDir::cleanPath(rootPath);
    for (const QLatin1String folder : {QLatin1String("/boot"), QLatin1String("/efi")}) {
        // The added slash keeps the match to whole folder names: "/boot/efi" matches, "/bootstrap"
        // does not.
        if (path == folder || path.startsWith(folder + QLatin1Char('/')))
            return true;
    }
    return path == QLatin1String("/");
}

} // namespace Platform
