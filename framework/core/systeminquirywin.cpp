/*
 * Turns raw facts of the platform layer into the short texts and numbers that SystemInquiry
 * promises. The member functions fetch the facts anew on each call, and static helpers hold the
 * rules, so these can be used with given values and without a real machine.
 */
#include "framework/core/systeminquirywin.h"

#include <QStringList>

#include <cmath>

using Platform::SystemFacts;

QString SystemInquiryWin::osName() const
{
    return Platform::systemFacts().operatingSystem().name;
}

QString SystemInquiryWin::platformName() const
{
    return osName();
}

QString SystemInquiryWin::osVersion() const
{
    return osMainVersion();
}

QString SystemInquiryWin::osMainVersion() const
{
    const SystemFacts::OperatingSystem system = Platform::systemFacts().operatingSystem();
    return mainVersionText(system.majorVersion, system.minorVersion, system.microVersion);
}

QString SystemInquiryWin::userName() const
{
    const std::optional<QString> name = Platform::systemFacts().userName();
    return name && !name->isEmpty() ? *name : QStringLiteral("-");
}

int SystemInquiryWin::memorySize() const
{
    const SystemFacts &facts = Platform::systemFacts();
    // Installed memory is preferred; the total is asked for only when that is unknown, and 0 is
    // reported when both are.
    std::optional<qint64> kib = facts.installedMemoryKiB();
    if (!kib)
        kib = facts.totalMemoryKiB();
    return roundedMemoryMiB(kib.value_or(0));
}

QString SystemInquiryWin::cpuName() const
{
    return Platform::systemFacts().processorName().trimmed();
}

QString SystemInquiryWin::formFactor() const
{
    return formFactorText(Platform::systemFacts().battery());
}

QString SystemInquiryWin::macAddress() const
{
    return macAddressText(Platform::systemFacts().networkAdapters());
}

QString SystemInquiryWin::mainVersionText(int major, int minor, int micro)
{
    // 10.0.22631 gives "11", 10.0.19045 gives "10" and 6.1 gives "6".
    if (major == 10 && minor == 0 && micro >= 22000)
        return QStringLiteral("11");
    return QString::number(major);
}

int SystemInquiryWin::roundedMemoryMiB(qint64 kib)
{
    // For example 8266752 KiB are 8073 MiB, or 7.88 GiB, which rounds to 8 and returns 8192. Less
    // than half a GiB returns 0.
    const qint64 mib = kib / 1024;
    return int(std::round(double(mib) / 1024.0) * 1024);
}

QString SystemInquiryWin::formFactorText(std::optional<SystemFacts::Battery> battery)
{
    if (!battery)
        return QStringLiteral("unknown");
    switch (*battery) {
    case SystemFacts::Battery::None:
        return QStringLiteral("desktop");
    case SystemFacts::Battery::Present:
        return QStringLiteral("laptop");
    case SystemFacts::Battery::Unknown:
        break;
    }
    return QStringLiteral("unknown");
}

QString SystemInquiryWin::macAddressText(const std::optional<QList<SystemFacts::NetworkAdapter>> &adapters)
{
    if (!adapters)
        return QString();
    QString last;
    for (const SystemFacts::NetworkAdapter &adapter : *adapters) {
        if (!adapter.ethernet)
            continue;
        QStringList bytes;
        // The uchar cast keeps bytes from 0x80 up positive where char is signed; the padding turns
        // 10 into "0a".
        for (const char byte : adapter.address)
            bytes.append(QStringLiteral("%1").arg(uchar(byte), 2, 16, QLatin1Char('0')));
        // Each Ethernet adapter overwrites the one before, so the last in the list wins.
        last = bytes.join(QLatin1Char(':'));
    }
    return last;
}
