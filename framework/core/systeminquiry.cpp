/*
 * Holds the one process-wide inquiry object, made on first use, and the fallback answers for what
 * a subclass does not override.
 */
#include "framework/core/systeminquiry.h"

#include "framework/core/systeminquirywin.h"

namespace {
// Kept until the process ends: users may ask during shut-down.
SystemInquiry *processInquiry = nullptr;
}

SystemInquiry::~SystemInquiry() = default;

QString SystemInquiry::cpuName() const
{
    return QString();
}

QString SystemInquiry::formFactor() const
{
    return QStringLiteral("unknown");
}

QString SystemInquiry::cpuArchitecture(bool *emulated) const
{
    if (emulated)
        *emulated = false;
    return QStringLiteral("intel");
}

SystemInquiry *SystemInquiry::instance()
{
    if (!processInquiry)
        processInquiry = new SystemInquiryWin;
    return processInquiry;
}

void SystemInquiry::setInstance(SystemInquiry *inquiry)
{
    // Setting the current object again must change nothing: the delete below would otherwise leave
    // processInquiry pointing at freed memory.
    if (inquiry == processInquiry)
        return;
    delete processInquiry;
    processInquiry = inquiry;
}

QString SystemInquiry::osNameAndVersion() const
{
    return QStringLiteral("%1 %2").arg(osName(), osVersion());
}
