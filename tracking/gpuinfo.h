#pragma once

#include <QJsonObject>
#include <QMetaType>
#include <QString>

// What the one-time probe found out about the graphics adapter.
struct GpuInfo
{
    bool valid = false;
    QString name;
    quint32 vendorId = 0;
    quint32 deviceId = 0;
    QString deviceType; // "integrated", "discrete", "virtual", "software", "unknown"
    qint64 graphicsRamMb = -1; // -1: no value
    qint64 sharedRamMb = -1;
    bool unified = false;
    // The probe died on the way (never stored): it is not tried again for
    // these versions.
    bool probeCrashed = false;

    QString displayName() const;
    QString displayType() const;
    QString vendorClass() const;

    QJsonObject toJson() const;
    static GpuInfo fromJson(const QJsonObject &object);
};
Q_DECLARE_METATYPE(GpuInfo)

// "Apple", "NVIDIA", "AMD", "Intel" or "Other": by the PCI vendor id, else
// by the name's prefix (case-sensitive).
QString gpuVendorClass(quint32 vendorId, const QString &name);
