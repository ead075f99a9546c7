#include "framework/core/gcrashlogcollector.h"

#include "framework/core/gcrashlogcollectorimpl.h"

#include <QIODevice>
#include <QSettings>

namespace {

const QString lastCheckKey = QStringLiteral("crashlogger-last-check");

// The time of the last collection; now when none was recorded.
QDateTime lastCrashLogCheck()
{
    QSettings settings;
    settings.setFallbacksEnabled(false);
    return settings.value(lastCheckKey, QDateTime::currentDateTime()).toDateTime();
}

void setLastCrashLogCheck(const QDateTime &time)
{
    QSettings settings;
    settings.setFallbacksEnabled(false);
    settings.setValue(lastCheckKey, time);
}

} // namespace

GCrashLogCollector::GCrashLogCollector(const QString &crashFolder)
    : m_impl(GCrashLogCollectorImpl::create(crashFolder))
{
}

GCrashLogCollector::~GCrashLogCollector() = default;

QStringList GCrashLogCollector::newCrashLogs()
{
    // Taken before the collection, so a dump written meanwhile is offered again next time.
    const QDateTime now = QDateTime::currentDateTime();
    const QStringList logs = m_impl->collect(lastCrashLogCheck());
    setLastCrashLogCheck(now);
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
