#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace Platform {

// What the machine tells about itself, unprocessed. Rules that turn these
// facts into the answers the program reports live with SystemInquiryWin.
class SystemFacts
{
public:
    enum class Battery {
        Unknown,   // the power status does not say
        None,      // no system battery: a mains-powered machine
        Present,
    };

    struct OperatingSystem
    {
        QString name;
        int majorVersion = 0;
        int minorVersion = 0;
        int microVersion = 0;
    };

    struct NetworkAdapter
    {
        bool ethernet = false;
        QByteArray address;
    };

    virtual ~SystemFacts() = default;

    virtual OperatingSystem operatingSystem() const = 0;
    // Account name of the user running the process; nothing when it cannot be read.
    virtual std::optional<QString> userName() const = 0;
    // Memory fitted in the machine, in KiB; nothing when the machine cannot say.
    virtual std::optional<qint64> installedMemoryKiB() const = 0;
    // Memory the operating system manages, in KiB; the fallback for the above.
    virtual std::optional<qint64> totalMemoryKiB() const = 0;
    // The processor's name as the machine reports it (untrimmed), or empty.
    virtual QString processorName() const = 0;
    // Nothing when the power status cannot be read at all.
    virtual std::optional<Battery> battery() const = 0;
    // Adapters in the machine's own order; nothing when they cannot be listed.
    virtual std::optional<QList<NetworkAdapter>> networkAdapters() const = 0;
};

// The process-wide facts: this machine's unless a test installed others.
SystemFacts &systemFacts();
void setSystemFacts(SystemFacts *replacement);

} // namespace Platform
