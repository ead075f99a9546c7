#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace Platform {

// One mounted volume as the machine reports it.
struct VolumeInfo
{
    QString rootPath;
    QByteArray device;
    // The volume's label; empty when it has none.
    QString name;
    QByteArray fileSystemType;
    qint64 bytesTotal = 0;
    // Space the current user may still write.
    qint64 bytesAvailable = 0;
    bool valid = false;
    bool ready = false;
    bool readOnly = false;
    // The device holding it reports removable media (a stick, a card).
    bool removable = false;
    // The volume the system runs from, or one the system keeps for itself
    // (boot and firmware partitions).
    bool systemVolume = false;

    // One volume when mounted from the same device at the same place, as
    // QStorageInfo compares them.
    bool operator==(const VolumeInfo &other) const
    {
        return device == other.device && rootPath == other.rootPath;
    }
};

// The mounted volumes, which come and go while the program runs.
class Volumes
{
public:
    virtual ~Volumes() = default;
    // In the machine's order; read afresh on every call.
    virtual QList<VolumeInfo> mountedVolumes() = 0;
    // The volume that holds the path; not valid when there is none (a
    // volume gone, a path that leads nowhere).
    virtual VolumeInfo volumeOf(const QString &path) = 0;
};

// The process-wide volumes: this machine's unless a test installed others.
Volumes &volumes();
void setVolumes(Volumes *replacement);

} // namespace Platform
