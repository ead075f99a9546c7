#pragma once

#include <QString>

// Short answers about the machine and its operating system, for usage
// statistics, feedback, web links and document metadata.
class SystemInquiry
{
public:
    virtual QString osName() const = 0;
    virtual QString platformName() const = 0;
    virtual QString osVersion() const = 0;
    virtual QString osMainVersion() const = 0;
    virtual QString userName() const = 0;
    // Installed memory in MiB.
    virtual int memorySize() const = 0;
    virtual QString cpuName() const;
    // "desktop", "laptop" or "unknown".
    virtual QString formFactor() const;
    virtual QString cpuArchitecture(bool *emulated = nullptr) const;
    virtual ~SystemInquiry();

    // The process-wide object, created on the first call (GUI thread first).
    static SystemInquiry *instance();
    // Replaces the process-wide object; the previous one is deleted.
    static void setInstance(SystemInquiry *inquiry);

    // Name and version separated by one blank.
    QString osNameAndVersion() const;
};
