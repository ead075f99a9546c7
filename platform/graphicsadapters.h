#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace Platform {

// The graphics adapters the machine has, as its kernel lists them.
class GraphicsAdapters
{
public:
    struct Adapter
    {
        QString driver; // the kernel driver's name, "i915", "amdgpu", ...
        quint32 vendorId = 0; // PCI ids; 0 when not a PCI device
        quint32 deviceId = 0;
        bool primary = false; // the adapter the machine booted its display on
        qint64 dedicatedMemoryBytes = -1; // -1 when the driver does not say
        qint64 sharedMemoryBytes = -1;
    };

    virtual ~GraphicsAdapters() = default;
    // Nothing when the adapters cannot be listed at all.
    virtual std::optional<QList<Adapter>> adapters() const = 0;
};

// The DRM class folder of sysfs: one "cardN" entry per adapter.
class SysfsGraphicsAdapters : public GraphicsAdapters
{
public:
    explicit SysfsGraphicsAdapters(const QString &drmFolder = QStringLiteral("/sys/class/drm"));
    std::optional<QList<Adapter>> adapters() const override;

private:
    QString m_drmFolder;
};

// The process-wide adapters: this machine's unless a test installed others.
GraphicsAdapters &graphicsAdapters();
void setGraphicsAdapters(GraphicsAdapters *replacement);

} // namespace Platform
