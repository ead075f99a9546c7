/*
 * Runs a graphics probe in the background at most once per start, caches its result in the
 * settings and reports it with the system data. The state goes from NotStarted through Probing to
 * Done, or straight to Done when the cache answers. Before the probe runs, a marker is stored; a
 * result replaces it, an orderly quit removes it, and one that is still there at a later start
 * means the probe died. Cached, fresh and default results all pass through applyResult().
 */
#include "tracking/gpumetrics.h"

#include "framework/core/gsettings.h"
#include "framework/core/systeminquiry.h"
#include "tracking/metrics.h"

#include <QCoreApplication>
#include <QFutureWatcher>
#include <QJsonDocument>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <cmath>

namespace {

const QString EnvelopeKey = QStringLiteral("hardwareInfo/envelope");
// Part of the cache check: raising it makes stored envelopes outdated and leads to a new probe.
constexpr int ProbeSchemaVersion = 1;

bool statisticsEnabled()
{
    const Metrics *client = Metrics::instance();
    return client && client->isEnabled();
}

QString currentOsVersion()
{
    return SystemInquiry::instance()->osVersion();
}

qint64 roundedGiB(double mebibytes)
{
    // Halves away from zero.
    return qint64(std::round(mebibytes / 1024.0));
}

} // namespace

bool HardwareInfoEnvelope::isCurrent() const
{
    // A changed program or system version makes the envelope outdated, so an earlier crash no
    // longer blocks the probe after an update.
    return present && probeSchemaVersion == ProbeSchemaVersion
        && appVersion == QCoreApplication::applicationVersion() && osVersion == currentOsVersion();
}

GpuMetrics::GpuMetrics()
{
    qRegisterMetaType<GpuInfo>();
    // The quit handler is connected only if the application object exists by now, so the first
    // call of instance() should come after it is created.
    if (QCoreApplication *application = QCoreApplication::instance())
        connect(application, &QCoreApplication::aboutToQuit, this, &GpuMetrics::handleAboutToQuit);
}

GpuMetrics &GpuMetrics::instance()
{
    static GpuMetrics metrics;
    return metrics;
}

// Allows start() to run again; the stored envelope stays and can answer the next start.
void GpuMetrics::reset()
{
    m_state = State::NotStarted;
    m_result = GpuInfo();
}

QJsonObject GpuMetrics::newEnvelope()
{
    return QJsonObject{{QStringLiteral("probeSchemaVersion"), ProbeSchemaVersion},
                       {QStringLiteral("appVersion"), QCoreApplication::applicationVersion()},
                       {QStringLiteral("osVersion"), currentOsVersion()}};
}

void GpuMetrics::writeCache(const QJsonObject &envelope)
{
    GSettings().setValue(EnvelopeKey, QString::fromUtf8(QJsonDocument(envelope).toJson(QJsonDocument::Compact)));
}

HardwareInfoEnvelope GpuMetrics::loadCache()
{
    HardwareInfoEnvelope envelope;
    const QByteArray bytes = GSettings().value(EnvelopeKey, QVariant()).toString().toUtf8();
    // Empty, malformed or incomplete data returns the envelope with present still false, which
    // isCurrent() treats as no cache.
    if (bytes.isEmpty())
        return envelope;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return envelope;
    const QJsonObject object = document.object();
    for (const char *key : {"probeSchemaVersion", "appVersion", "osVersion"}) {
        if (!object.contains(QLatin1String(key)))
            return envelope;
    }
    envelope.present = true;
    envelope.probeSchemaVersion = object.value(QStringLiteral("probeSchemaVersion")).toInt(0);
    envelope.appVersion = object.value(QStringLiteral("appVersion")).toString();
    envelope.osVersion = object.value(QStringLiteral("osVersion")).toString();
    envelope.probeAttempted = object.value(QStringLiteral("probeAttempted")).toBool(false);
    const QJsonValue gpu = object.value(QStringLiteral("gpu"));
    if (gpu.isObject()) {
        envelope.gpu = GpuInfo::fromJson(gpu.toObject());
        // An object stored with an invalid result does not count as a cached adapter.
        envelope.hasGpu = envelope.gpu.valid;
    }
    return envelope;
}

void GpuMetrics::start(Probe probe)
{
    if (m_state != State::NotStarted || !statisticsEnabled())
        return;
    const HardwareInfoEnvelope envelope = loadCache();
    if (envelope.isCurrent() && envelope.hasGpu) {
        applyResult(envelope.gpu);
        return;
    }
    if (envelope.isCurrent() && envelope.probeAttempted) {
        // A probe under these versions died: never again, report defaults.
        applyResult(GpuInfo());
        return;
    }
    // Written before the probe is launched, since a probe that takes the process down leaves no
    // chance to write afterwards.
    QJsonObject marker = newEnvelope();
    marker.insert(QStringLiteral("probeAttempted"), true);
    writeCache(marker);
    // From here a second start() returns at once, and handleAboutToQuit() knows there is a marker
    // to remove.
    m_state = State::Probing;

    QCoreApplication *application = QCoreApplication::instance();
    auto *watcher = new QFutureWatcher<GpuInfo>(application);
    // Connected before setFuture(), so that a probe that finishes very quickly is not missed. With
    // the application as context, the result is handled in its thread and not in the pool's.
    connect(watcher, &QFutureWatcher<GpuInfo>::finished, application, [this, watcher] {
        const GpuInfo info = watcher->future().result();
        watcher->deleteLater();
        storeResult(info);
    });
    watcher->setFuture(QtConcurrent::run(QThreadPool::globalInstance(), std::move(probe)));
}

void GpuMetrics::handleAboutToQuit()
{
    // An orderly quit during the probe is no crash: probe again next time.
    if (m_state == State::Probing)
        GSettings().remove(EnvelopeKey);
}

void GpuMetrics::storeResult(const GpuInfo &info)
{
    // The statistics may have been switched off while the probe ran; the result is then dropped
    // without being stored, reported or signalled.
    if (!statisticsEnabled()) {
        m_state = State::Done;
        GSettings().remove(EnvelopeKey);
        return;
    }
    if (info.valid) {
        QJsonObject envelope = newEnvelope();
        envelope.insert(QStringLiteral("probeAttempted"), false);
        envelope.insert(QStringLiteral("gpu"), info.toJson());
        writeCache(envelope);
    } else if (!info.probeCrashed) {
        // The probe ended normally but found nothing usable, so the marker goes and the next start
        // may try again.
        GSettings().remove(EnvelopeKey);
    }
    // A crashed probe leaves its marker, as a dead process would.
    applyResult(info.probeCrashed ? GpuInfo() : info);
}

void GpuMetrics::applyResult(const GpuInfo &info)
{
    // State and result are set before the signal, so a receiver already sees the finished state.
    m_state = State::Done;
    m_result = info;
    submitHardwareInfo(info);
    emit gpuInfoAvailable(info);
}

void GpuMetrics::submitHardwareInfo(const GpuInfo &info)
{
    QVariantHash properties{{QStringLiteral("gpu name"), info.displayName()},
                            {QStringLiteral("gpu vendor"), info.vendorClass()},
                            {QStringLiteral("gpu type"), info.displayType()},
                            {QStringLiteral("graphics ram mb"), info.graphicsRamMb},
                            {QStringLiteral("gpu shared ram mb"), info.sharedRamMb},
                            {QStringLiteral("unified"), info.unified ? 1 : 0}};
    Metrics::addSystemInfo(properties);
    // Read only after addSystemInfo() has had the chance to fill in the memory size; a missing
    // value counts as 0. The budget is three quarters of the memory in whole GiB: 16384 gives 12.
    const qint64 cpuBudget = qint64(std::round(properties.value(QStringLiteral("system memory")).toInt() / 1024.0 * 0.75));
    properties.insert(QStringLiteral("ai budget cpu"), cpuBudget);
    // Stays at -1 when the adapter's memory is unknown. Unified memory takes the processor's
    // budget and ignores graphicsRamMb; otherwise 8192 MiB gives 8.
    qint64 gpuBudget = -1;
    if (info.unified)
        gpuBudget = cpuBudget;
    else if (info.graphicsRamMb >= 0)
        gpuBudget = roundedGiB(double(info.graphicsRamMb));
    properties.insert(QStringLiteral("ai budget gpu"), gpuBudget);
    Metrics::submitEvent(QStringLiteral("hlm hardware info"), properties);
    Metrics::submitProperties(properties);
}
