#pragma once

#include "framework/core/systeminquiry.h"
#include "platform/systemfacts.h"

#include <optional>

// The system information the program reports, built from the facts of the
// platform layer by the rules below.
class SystemInquiryWin : public SystemInquiry
{
public:
    QString osName() const override;
    QString platformName() const override;
    QString osVersion() const override;
    QString osMainVersion() const override;
    // The account name, or "-" when it cannot be read.
    QString userName() const override;
    int memorySize() const override;
    QString cpuName() const override;
    QString formFactor() const override;
    // Hardware address of the last Ethernet adapter, as "aa:bb:..", or empty.
    QString macAddress() const;

    // "11" for version 10.0 from build 22000 on, else the major version.
    static QString mainVersionText(int major, int minor, int micro);
    // MiB rounded to whole GiB (halves away from zero), from KiB.
    static int roundedMemoryMiB(qint64 kib);
    static QString formFactorText(std::optional<Platform::SystemFacts::Battery> battery);
    static QString macAddressText(const std::optional<QList<Platform::SystemFacts::NetworkAdapter>> &adapters);
};
