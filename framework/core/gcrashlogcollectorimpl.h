#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

// Finds the crash dumps of one folder and packs them for a crash report.
class GCrashLogCollectorImpl
{
public:
    virtual ~GCrashLogCollectorImpl();
    // The packed dumps modified at or after the given time.
    virtual QStringList collect(const QDateTime &since) = 0;

    // The collector of this platform for the given crash-dump folder; owned by the caller.
    static GCrashLogCollectorImpl *create(const QString &crashFolder);
};

// Collects the "*.dmp" files that the crash handler writes.
class GCrashLogCollectorImplWin : public GCrashLogCollectorImpl
{
public:
    explicit GCrashLogCollectorImplWin(const QString &crashFolder);

    // Dumps in name order (case-insensitive); a missing folder or an
    // unreadable file simply yields nothing.
    QStringList collect(const QDateTime &since) override;

private:
    QString m_crashFolder;
};
