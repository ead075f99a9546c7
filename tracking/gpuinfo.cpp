/*
 * Turns the adapter data into display texts, a vendor class and JSON, and back from JSON. The
 * readers are tolerant: an absent or mistyped field becomes its default, so a damaged record still
 * gives a usable GpuInfo.
 */
#include "tracking/gpuinfo.h"

QString GpuInfo::displayName() const
{
    return name.isEmpty() ? QStringLiteral("unknown") : name;
}

QString GpuInfo::displayType() const
{
    return deviceType.isEmpty() ? QStringLiteral("unknown") : deviceType;
}

QString GpuInfo::vendorClass() const
{
    return gpuVendorClass(vendorId, name);
}

// Leaves out probeCrashed. The ids are widened to qint64 because a quint32 above 0x7FFFFFFF would
// turn negative as an int.
QJsonObject GpuInfo::toJson() const
{
    return QJsonObject{{QStringLiteral("valid"), valid},
                       {QStringLiteral("name"), name},
                       {QStringLiteral("vendorId"), qint64(vendorId)},
                       {QStringLiteral("deviceId"), qint64(deviceId)},
                       {QStringLiteral("deviceType"), deviceType},
                       {QStringLiteral("graphicsRamMb"), graphicsRamMb},
                       {QStringLiteral("sharedRamMb"), sharedRamMb},
                       {QStringLiteral("unified"), unified}};
}

GpuInfo GpuInfo::fromJson(const QJsonObject &object)
{
    // JSON numbers are doubles, so anything else counts as missing. The memory sizes fall back to
    // -1, which keeps "no value" apart from a real 0.
    const auto number = [&object](const char *key, qint64 missing) {
        const QJsonValue value = object.value(QLatin1String(key));
        return value.isDouble() ? qint64(value.toDouble()) : missing;
    };
    GpuInfo info;
    info.valid = object.value(QStringLiteral("valid")).toBool(false);
    info.name = object.value(QStringLiteral("name")).toString();
    info.vendorId = quint32(number("vendorId", 0));
    info.deviceId = quint32(number("deviceId", 0));
    info.deviceType = object.value(QStringLiteral("deviceType")).toString();
    info.graphicsRamMb = number("graphicsRamMb", -1);
    info.sharedRamMb = number("sharedRamMb", -1);
    info.unified = object.value(QStringLiteral("unified")).toBool(false);
    return info;
}

// A known vendor id decides at once, whatever the name says. The name matters only for other ids:
// id 0 with "GeForce" at the start of the name gives "NVIDIA", and an empty name gives "Other".
QString gpuVendorClass(quint32 vendorId, const QString &name)
{
    switch (vendorId) {
    case 0x1002:
        return QStringLiteral("AMD");
    case 0x106B:
        return QStringLiteral("Apple");
    case 0x10DE:
        return QStringLiteral("NVIDIA");
    case 0x8086:
        return QStringLiteral("Intel");
    default:
        break;
    }
    if (name.startsWith(QLatin1String("Apple")))
        return QStringLiteral("Apple");
    if (name.startsWith(QLatin1String("NVIDIA")) || name.startsWith(QLatin1String("GeForce")))
        return QStringLiteral("NVIDIA");
    if (name.startsWith(QLatin1String("AMD")) || name.startsWith(QLatin1String("Radeon")))
        return QStringLiteral("AMD");
    if (name.startsWith(QLatin1String("Intel")))
        return QStringLiteral("Intel");
    return QStringLiteral("Other");
}
