/*
 * Lists graphics adapters from the small text files and links that sysfs keeps for each card.
 * Every attribute is read on its own and falls back to a default when it is missing or malformed,
 * so a card that tells little is still listed.
 */
#include "platform/graphicsadapters.h"

#include "platform/replaceable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace Platform {

namespace {

Replaceable<GraphicsAdapters, SysfsGraphicsAdapters> installedGraphicsAdapters;

// A file that cannot be opened gives an empty text, which the number readers below then reject.
// Trimming drops the closing newline.
QByteArray readSmallFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.read(64).trimmed();
}

// "0x10de" in sysfs.
quint32 readHexId(const QString &path)
{
    bool ok = false;
    const quint32 value = readSmallFile(path).toUInt(&ok, 16);
    // Base 16 accepts the "0x" prefix: "0x10de" gives 4318.
    return ok ? value : 0;
}

qint64 readBytes(const QString &path)
{
    bool ok = false;
    const qint64 value = readSmallFile(path).toLongLong(&ok);
    // -1 keeps "not told" apart from a reported size of 0.
    return ok ? value : -1;
}

} // namespace

SysfsGraphicsAdapters::SysfsGraphicsAdapters(const QString &drmFolder)
    : m_drmFolder(drmFolder)
{
}

std::optional<QList<GraphicsAdapters::Adapter>> SysfsGraphicsAdapters::adapters() const
{
    const QDir folder(m_drmFolder);
    // No folder means unknown; a folder without cards gives an empty list instead.
    if (!folder.exists())
        return std::nullopt;
    // "card0", not the connectors "card0-HDMI-A-1".
    static const QRegularExpression cardName(QStringLiteral("^card\\d+$"));
    QList<Adapter> result;
    // Sorted as text, so "card10" comes before "card2".
    const QStringList entries = folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System, QDir::Name);
    for (const QString &entry : entries) {
        if (!cardName.match(entry).hasMatch())
            continue;
        const QString device = folder.filePath(entry) + QStringLiteral("/device/");
        Adapter adapter;
        // The link's target ends in the driver's name: ".../drivers/i915" gives "i915". Without a
        // link the name stays empty.
        adapter.driver = QFileInfo(QFileInfo(device + QStringLiteral("driver")).symLinkTarget()).fileName();
        adapter.vendorId = readHexId(device + QStringLiteral("vendor"));
        adapter.deviceId = readHexId(device + QStringLiteral("device"));
        adapter.primary = readSmallFile(device + QStringLiteral("boot_vga")) == "1";
        adapter.dedicatedMemoryBytes = readBytes(device + QStringLiteral("mem_info_vram_total"));
        adapter.sharedMemoryBytes = readBytes(device + QStringLiteral("mem_info_gtt_total"));
        result.append(adapter);
    }
    return result;
}

GraphicsAdapters &graphicsAdapters()
{
    return installedGraphicsAdapters.get();
}

void setGraphicsAdapters(GraphicsAdapters *replacement)
{
    installedGraphicsAdapters.replace(replacement);
}

} // namespace Platform
