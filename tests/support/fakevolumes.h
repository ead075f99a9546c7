#pragma once

#include "platform/volumes.h"

#include <QList>
#include <QString>

// Stands in for the machine's volumes while it lives: tests mount, change
// and pull volumes whose root folders are ordinary temporary folders.
class FakeVolumes : public Platform::Volumes
{
public:
    FakeVolumes();
    ~FakeVolumes() override;
    FakeVolumes(const FakeVolumes &) = delete;
    FakeVolumes &operator=(const FakeVolumes &) = delete;

    QList<Platform::VolumeInfo> mountedVolumes() override;
    // The mounted volume with the longest root that holds the path.
    Platform::VolumeInfo volumeOf(const QString &path) override;

    // A removable FAT volume, valid, ready and writable.
    Platform::VolumeInfo &addStick(const QString &root, const QString &label = QString(),
                                   qint64 bytesAvailable = qint64(1) << 30, qint64 bytesTotal = qint64(2) << 30);
    Platform::VolumeInfo &add(const Platform::VolumeInfo &volume);
    // Null when no volume has that root.
    Platform::VolumeInfo *find(const QString &root);
    // Pulled: gone from the list and from volumeOf.
    void remove(const QString &root);

private:
    QList<Platform::VolumeInfo> m_volumes;
};
