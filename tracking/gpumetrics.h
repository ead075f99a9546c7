#pragma once

#include "tracking/gpuinfo.h"

#include <QObject>

#include <functional>

// The envelope of the hardware facts as read back from the settings store.
struct HardwareInfoEnvelope
{
    bool present = false;
    int probeSchemaVersion = 0;
    QString appVersion;
    QString osVersion;
    bool probeAttempted = false;
    bool hasGpu = false;
    GpuInfo gpu;

    // Written by this schema under the running program and system versions.
    bool isCurrent() const;
};

// Reports the graphics adapter once per run while statistics are on. The
// probe runs in the background at most once per program and system version:
// a marker is stored before it starts, so a probe that died is not repeated
// and later runs report default values until a version changes.
class GpuMetrics : public QObject
{
    Q_OBJECT

public:
    enum class State { NotStarted, Probing, Done };
    using Probe = std::function<GpuInfo()>;

    static GpuMetrics &instance();

    // GUI thread; the probe runs at most once, on a worker thread.
    void start(Probe probe);
    GpuInfo gpuInfo() const { return m_result; }
    bool isProbing() const { return m_state == State::Probing; }
    State state() const { return m_state; }
    void reset();

    static HardwareInfoEnvelope loadCache();

signals:
    void gpuInfoAvailable(const GpuInfo &info);

private:
    GpuMetrics();

    static QJsonObject newEnvelope();
    static void writeCache(const QJsonObject &envelope);
    void handleAboutToQuit();
    void storeResult(const GpuInfo &info);
    void applyResult(const GpuInfo &info);
    void submitHardwareInfo(const GpuInfo &info);

    State m_state = State::NotStarted;
    GpuInfo m_result;
};
