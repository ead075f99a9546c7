#pragma once

#include "platform/volumes.h"

class QStorageInfo;

namespace Platform {

// The volumes of this machine from QStorageInfo, with the removable flag of
// the block device from /sys.
class StorageInfoVolumes : public Volumes
{
public:
    // The folder that holds block/ and class/block/ (tests point it elsewhere).
    explicit StorageInfoVolumes(const QString &sysFolder = QStringLiteral("/sys"));

    QList<VolumeInfo> mountedVolumes() override;
    VolumeInfo volumeOf(const QString &path) override;

    // Whether the disk behind a device node ("/dev/sdb1", "/dev/mmcblk0p1")
    // reports removable media.
    bool isRemovableDevice(const QByteArray &device) const;
    // Mount points that the system keeps for itself.
    static bool isSystemMountPoint(const QString &rootPath);

private:
    VolumeInfo describe(const QStorageInfo &storage) const;

    QString m_sysFolder;
};

} // namespace Platform
