#include "framework/core/gcrashlogcollectorimpl.h"

#include "framework/core/gcrashlogcollector.h"
#include "framework/core/regularfile.h"

#include <QDir>
#include <QBuffer>
#include <QFileInfo>

GCrashLogCollectorImpl::~GCrashLogCollectorImpl() = default;

GCrashLogCollectorImpl *GCrashLogCollectorImpl::create(const QString &crashFolder)
{
    return new GCrashLogCollectorImplWin(crashFolder);
}

GCrashLogCollectorImplWin::GCrashLogCollectorImplWin(const QString &crashFolder)
    : m_crashFolder(crashFolder)
{
}

QStringList GCrashLogCollectorImplWin::collect(const QDateTime &since)
{
    QStringList packed;
    // An empty path would list the working folder instead of none.
    if (m_crashFolder.isEmpty())
        return packed;
    const QFileInfoList dumps = QDir(m_crashFolder).entryInfoList({QStringLiteral("*.dmp")});
    for (const QFileInfo &dump : dumps) {
        if (dump.lastModified() < since)
            continue;
        // A dump is a regular file; anything else named like one (a FIFO, a
        // link to a device) would block or never end.
        std::optional<RegularFile> file = RegularFile::read(dump.filePath());
        if (!file)
            continue;
        QBuffer buffer(&file->bytes);
        buffer.open(QIODevice::ReadOnly);
        packed.append(compressToBase64(&buffer));
    }
    return packed;
}
