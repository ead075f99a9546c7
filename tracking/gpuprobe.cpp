#include "tracking/gpuprobe.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QProcess>

#include <cstdio>
#include <cstdlib>

#include <sys/resource.h>

namespace {

const char ProbeRoleArgument[] = "--probe-gpu";
const char CrashSwitch[] = "HLM_GPU_PROBE_TEST_CRASH";
// Reading the adapters takes milliseconds; the bound keeps a hanging child
// from holding up the thread pool, and so the quit, for long.
constexpr int ProbeTimeoutMs = 5000;
constexpr qint64 MiB = 1024 * 1024;

// Vendors whose adapters are the display of a virtual machine.
bool isVirtualVendor(quint32 vendorId)
{
    switch (vendorId) {
    case 0x1414: // Microsoft
    case 0x15AD: // VMware
    case 0x1AB8: // Parallels
    case 0x80EE: // VirtualBox
    case 0x1AF4: // virtio
    case 0x1234: // QEMU standard VGA
        return true;
    default:
        return false;
    }
}

bool isSoftwareDriver(const QString &driver)
{
    return driver == QLatin1String("vkms") || driver == QLatin1String("vgem") || driver == QLatin1String("simpledrm");
}

} // namespace

GpuInfo gpuInfoFromAdapters(const std::optional<QList<Platform::GraphicsAdapters::Adapter>> &adapters)
{
    GpuInfo info;
    if (!adapters || adapters->isEmpty())
        return info;
    const Platform::GraphicsAdapters::Adapter *chosen = &adapters->first();
    for (const auto &adapter : *adapters) {
        if (adapter.primary) {
            chosen = &adapter;
            break;
        }
    }
    info.valid = true;
    info.name = chosen->driver;
    info.vendorId = chosen->vendorId;
    info.deviceId = chosen->deviceId;
    if (isSoftwareDriver(chosen->driver))
        info.deviceType = QStringLiteral("software");
    else if (isVirtualVendor(chosen->vendorId))
        info.deviceType = QStringLiteral("virtual");
    else
        info.deviceType = QStringLiteral("unknown");
    if (chosen->dedicatedMemoryBytes >= 0)
        info.graphicsRamMb = chosen->dedicatedMemoryBytes / MiB;
    if (chosen->sharedMemoryBytes >= 0)
        info.sharedRamMb = chosen->sharedMemoryBytes / MiB;
    return info;
}

int runGpuProbeChild()
{
    if (!qEnvironmentVariableIsEmpty(CrashSwitch)) {
        // Dies as a crashing driver would, without leaving a core file.
        const rlimit noCore{0, 0};
        setrlimit(RLIMIT_CORE, &noCore);
        std::abort();
    }
    const GpuInfo info = gpuInfoFromAdapters(Platform::graphicsAdapters().adapters());
    const QByteArray json = QJsonDocument(info.toJson()).toJson(QJsonDocument::Compact) + '\n';
    std::fwrite(json.constData(), 1, size_t(json.size()), stdout);
    std::fflush(stdout);
    return 0;
}

GpuInfo probeGpuInChild(const QString &program, int timeoutMs)
{
    QProcess child;
    child.setProgram(program);
    child.setArguments({QString::fromLatin1(ProbeRoleArgument)});
    child.setProcessChannelMode(QProcess::SeparateChannels);
    child.start();
    GpuInfo info;
    if (!child.waitForStarted())
        return info;
    if (!child.waitForFinished(timeoutMs)) {
        // A probe that hangs in a driver counts as one that crashed.
        child.kill();
        child.waitForFinished();
        info.probeCrashed = true;
        return info;
    }
    if (child.exitStatus() == QProcess::CrashExit) {
        info.probeCrashed = true;
        return info;
    }
    const QJsonDocument answer = QJsonDocument::fromJson(child.readAllStandardOutput().trimmed());
    if (child.exitCode() != 0 || !answer.isObject())
        return info;
    return GpuInfo::fromJson(answer.object());
}

GpuInfo probeGpu()
{
    return probeGpuInChild(QCoreApplication::applicationFilePath(), ProbeTimeoutMs);
}
