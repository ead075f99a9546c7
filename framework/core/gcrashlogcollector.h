#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <memory>

class GCrashLogCollectorImpl;
class QIODevice;

// Hands out each crash dump of the crash-dump folder once: the dumps that
// are new since the previous collection, remembered in the settings.
class GCrashLogCollector
{
public:
    // The folder is the one the crash handler writes to (crashLogDirectory
    // of the application object); an empty path collects nothing.
    explicit GCrashLogCollector(const QString &crashFolder);
    ~GCrashLogCollector();
    GCrashLogCollector(const GCrashLogCollector &) = delete;
    GCrashLogCollector &operator=(const GCrashLogCollector &) = delete;

    // Dumps modified since the last call (or, on a store that never
    // collected, from now on), each packed by compressToBase64. The time of
    // this call is stored even when nothing is found.
    QStringList newCrashLogs();
    QStringList collect(const QDateTime &since);

private:
    std::unique_ptr<GCrashLogCollectorImpl> m_impl;
};

// The whole device's bytes compressed with qCompress and Base64-encoded.
QString compressToBase64(QIODevice *device);
