/*
 * Answers volume queries from a list that tests edit, instead of from the real machine. The
 * constructor installs the object through Platform::setVolumes and the destructor uninstalls it.
 * Queries return copies, so a change made through a reference shows up in the next query.
 */
#include "tests/support/fakevolumes.h"

#include <QDir>

FakeVolumes::FakeVolumes()
{
    Platform::setVolumes(this);
}

FakeVolumes::~FakeVolumes()
{
    Platform::setVolumes(nullptr);
}

QList<Platform::VolumeInfo> FakeVolumes::mountedVolumes()
{
    return m_volumes;
}

Platform::VolumeInfo FakeVolumes::volumeOf(const QString &path)
{
    const QString cleaned = QDir::cleanPath(QDir(path).absolutePath());
    const Platform::VolumeInfo *best = nullptr;
    for (const Platform::VolumeInfo &volume : std::as_const(m_volumes)) {
        const QString root = QDir::cleanPath(volume.rootPath);
        // The slash added to the root keeps /tmp/a from holding /tmp/ab. A root of "/" already
        // ends in one.
        const bool holds = cleaned == root || cleaned.startsWith(root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/'));
        if (holds && (!best || root.size() > best->rootPath.size()))
            best = &volume;
    }
    return best ? *best : Platform::VolumeInfo();
}

Platform::VolumeInfo &FakeVolumes::addStick(const QString &root, const QString &label, qint64 bytesAvailable,
                                            qint64 bytesTotal)
{
    Platform::VolumeInfo volume;
    volume.rootPath = root;
    volume.device = "/dev/fake" + QByteArray::number(m_volumes.size());
    volume.name = label;
    volume.fileSystemType = "vfat";
    volume.bytesTotal = bytesTotal;
    volume.bytesAvailable = bytesAvailable;
    volume.valid = true;
    volume.ready = true;
    volume.removable = true;
    return add(volume);
}

// The reference points into the list, so a later add or remove can leave it dangling.
Platform::VolumeInfo &FakeVolumes::add(const Platform::VolumeInfo &volume)
{
    m_volumes.append(volume);
    return m_volumes.last();
}

Platform::VolumeInfo *FakeVolumes::find(const QString &root)
{
    for (Platform::VolumeInfo &volume : m_volumes) {
        // Compared as written, without the path cleaning of volumeOf, so pass the string given to
        // add.
        if (volume.rootPath == root)
            return &volume;
    }
    return nullptr;
}

void FakeVolumes::remove(const QString &root)
{
    m_volumes.removeIf([&](const Platform::VolumeInfo &volume) { return volume.rootPath == root; });
}
