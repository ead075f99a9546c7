#include "framework/core/gcrashlogcollectorimpl.h"

#include "framework/core/gcrashlogcollector.h"

#include <QDir>
#include <QFile>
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
        QFile file(dump.filePath());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        packed.append(compressToBase64(&file));
    }
    return packed;
}
