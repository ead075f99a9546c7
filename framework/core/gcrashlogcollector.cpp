/*
 * Passes collection on to the platform implementation and keeps the time of the last check in the
 * settings, so each check covers what changed since the previous one began.
 */
#include "framework/core/gcrashlogcollector.h"

#include "framework/core/gcrashlogcollectorimpl.h"
#include "framework/core/gsettings.h"

#include <QIODevice>

GCrashLogCollector::GCrashLogCollector(const QString &crashFolder)
    : m_impl(GCrashLogCollectorImpl::create(crashFolder))
{
}

// Defined here because unique_ptr needs the complete implementation type to delete it.
GCrashLogCollector::~GCrashLogCollector() = default;

QStringList GCrashLogCollector::newCrashLogs()
{
    // Taken before the collection, so a dump written meanwhile is offered again next time.
    const QDateTime now = QDateTime::currentDateTime();
    const QStringList logs = m_impl->collect(GSettings().lastCrashLogCheck());
    GSettings().setLastCrashLogCheck(now);
    return logs;
}

QStringList GCrashLogCollector::collect(const QDateTime &since)
{
    return m_impl->collect(since);
}

QString compressToBase64(QIODevice *device)
{
    return QString::fromLatin1(qCompress(device->readAll()).toBase64());
}
