/*
 * Collects the masked actions of one run and hands them in batches to a transport. The constructor
 * settles where payloads go and whether recording is on; record appends under a mutex, and submit
 * gives a snapshot of the list to the submitter, which remembers how far delivery got. The current
 * recorder is reached through an atomic pointer. finish belongs at the very end, since it waits
 * for open answers before it sends the remainder.
 */
#include "tracking/onboardingrecorder.h"

#include "framework/core/gsettings.h"
#include "tracking/metrics.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEventLoop>
#include <QLocale>
#include <QSysInfo>
#include <QTimer>

#include <atomic>

namespace {

// Owns the current recorder. A pointer taken from instance() is valid only until the next
// createInstance or destroyInstance, which delete the object behind it.
std::atomic<OnboardingRecorder *> processRecorder{nullptr};

constexpr int FinishWaitMs = 3000;
constexpr int EventPassMs = 50;

// Lets replies arrive for a while without spinning when nothing happens.
void processEventsFor(int milliseconds)
{
    // Only the timer ends this loop, so a pass lasts its full time even when a reply arrives
    // sooner. User input stays queued meanwhile, so no click is handled in the middle of the wait.
    QEventLoop pass;
    QTimer::singleShot(milliseconds, &pass, &QEventLoop::quit);
    pass.exec(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

// Tests the same three flags as eligible(); a condition added there needs its own text here.
QString OnboardingEligibility::reason() const
{
    if (!optedIn)
        return QStringLiteral("user has not opted in to tracking");
    if (!agreementPresented)
        return QStringLiteral("tracking agreement was not presented");
    if (!freshInstall)
        return QStringLiteral("existing installation — only fresh installs are tracked");
    return QString();
}

OnboardingSubmitter::OnboardingSubmitter(OnboardingTransport *transport)
    : m_transport(transport)
{
}

// Expects the complete list of the run, because m_delivered is an index into it. With 5 delivered
// and 8 recorded, entries 5 to 7 are sent; success moves the index to 8, while failure leaves it
// at 5, so the next call sends them again together with anything newer.
void OnboardingSubmitter::submit(const OnboardingPayload::Header &header, const QList<TrackedAction> &actions)
{
    if (m_busy || m_delivered >= actions.size())
        return;
    const QList<TrackedAction> tail = actions.mid(m_delivered);
    const QByteArray payload = serializeOnboardingPayload(header, tail);
    // Set before posting, because the stdout and file transports call back before postPayload
    // returns. Set afterwards, the flag would stay true and block every later batch.
    m_busy = true;
    const int count = int(tail.size());
    m_transport->postPayload(payload, [this, count](bool ok) {
        m_busy = false;
        if (ok)
            m_delivered += count;
    });
}

OnboardingRecorder::OnboardingRecorder(Metrics *metrics, bool firstStart)
{
    // Lets actionRecorded cross threads through queued connections, since record may run on any
    // thread.
    qRegisterMetaType<TrackedAction>();
    GSettings settings;
    settings.initFreshInstall(firstStart);
    m_eligibility.optedIn = metrics && metrics->isEnabled();
    m_eligibility.agreementPresented = Metrics::isTrackingAgreementPresented();
    m_eligibility.freshInstall = settings.isFreshInstall();

    m_startedAt = QDateTime::currentMSecsSinceEpoch();
    m_startNumber = settings.incrementStartCount();
    m_userId = metrics ? metrics->userId() : QString();
    m_clock.start();

    const OnboardingTransportSpec spec =
        parseOnboardingTransportSpec(QString::fromLocal8Bit(qgetenv("HLM_ONBOARDING_LOG")));
    m_kind = spec.kind;
    m_path = spec.path;
    // Only the web service depends on the three eligibility conditions; stdout and file record
    // regardless of them.
    m_enabled = m_kind == OnboardingTransportKind::Submit ? m_eligibility.eligible()
                                                          : m_kind != OnboardingTransportKind::Off;
    if (m_kind == OnboardingTransportKind::Off)
        return;
    const QString baseAddress = settings.onboardingServiceAddress();
    m_transport =
        createOnboardingTransport(m_kind, m_path, baseAddress + QStringLiteral("/api/onboarding/hemloom/submit"));
    if (m_transport)
        m_submitter = std::make_unique<OnboardingSubmitter>(m_transport.get());

    if (m_kind == OnboardingTransportKind::Submit && m_eligibility.eligible()) {
        // Must be set before the query, as a refused address is answered inside the call and would
        // otherwise have its reset overwritten. Until an answer arrives, m_serverEnabled stays
        // false and submit() sends nothing.
        m_enabledQueryPending = true;
        // The cast holds because createOnboardingTransport makes an HttpOnboardingTransport for
        // Submit; a change there must be matched here.
        auto *http = static_cast<HttpOnboardingTransport *>(m_transport.get());
        http->queryEnabled(onboardingEnabledUrl(baseAddress, QCoreApplication::applicationVersion()),
                           [this](bool enabled) {
                               m_serverEnabled = enabled;
                               m_enabledQueryPending = false;
                           });
    }
}

OnboardingRecorder::~OnboardingRecorder()
{
    // The submitter points into the transport: it goes first.
    m_submitter.reset();
    // No events are processed between the two resets, so a pending post cannot call back into the
    // deleted submitter.
    m_transport.reset();
}

void OnboardingRecorder::createInstance(Metrics *metrics, bool firstStart)
{
    auto *created = new OnboardingRecorder(metrics, firstStart);
    // The new recorder is fully built before it becomes visible. One that it replaces is deleted
    // without a last submission.
    delete processRecorder.exchange(created, std::memory_order_acq_rel);
}

void OnboardingRecorder::destroyInstance()
{
    delete processRecorder.exchange(nullptr, std::memory_order_acq_rel);
}

OnboardingRecorder *OnboardingRecorder::instance()
{
    return processRecorder.load(std::memory_order_acquire);
}

bool OnboardingRecorder::isEnabled()
{
    const OnboardingRecorder *recorder = instance();
    return recorder && recorder->m_enabled;
}

void OnboardingRecorder::record(const QString &context, const QString &action, const QMap<QString, QString> &details)
{
    if (!m_enabled)
        return;
    TrackedAction tracked;
    tracked.t = m_clock.elapsed();
    tracked.context = context;
    // Only the action text and the detail values are masked. The context and the detail keys are
    // stored as given, so callers must keep user text out of them.
    tracked.action = anonymizeText(action);
    for (auto it = details.cbegin(); it != details.cend(); ++it)
        tracked.details.insert(it.key(), anonymizeText(it.value()));
    {
        const QMutexLocker lock(&m_mutex);
        // Once full, the list drops new actions without a signal. Old entries are not removed to
        // make room, which keeps the submitter's index valid.
        if (m_actions.size() >= MaxActions)
            return;
        m_actions.append(tracked);
    }
    // Emitted after the lock is released: a directly connected slot may call actions(), which
    // takes the same non-recursive mutex.
    emit actionRecorded(tracked);
}

QList<TrackedAction> OnboardingRecorder::actions() const
{
    const QMutexLocker lock(&m_mutex);
    return m_actions;
}

OnboardingPayload::Header OnboardingRecorder::header() const
{
    OnboardingPayload::Header header;
    header.language = QLocale().name();
    header.mmid = m_userId;
    header.startedAt = m_startedAt;
    header.startNumber = m_startNumber;
    header.os = QSysInfo::prettyProductName();
    header.appVersion = QCoreApplication::applicationVersion();
    return header;
}

void OnboardingRecorder::submit()
{
    if (!m_submitter)
        return;
    if (m_kind == OnboardingTransportKind::Submit && !(m_eligibility.eligible() && m_serverEnabled))
        return;
    m_submitter->submit(header(), actions());
}

void OnboardingRecorder::waitForSubmitter(int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    while (m_submitter && m_submitter->isBusy() && timer.elapsed() < milliseconds)
        processEventsFor(EventPassMs);
}

// Three waits of up to about 3 seconds each, so a silent server can hold up the exit for roughly 9
// seconds. The enabled answer comes first because submit() refuses to send to the service without
// it.
void OnboardingRecorder::finish()
{
    QElapsedTimer timer;
    timer.start();
    while (m_enabledQueryPending && timer.elapsed() < FinishWaitMs)
        processEventsFor(EventPassMs);
    // A batch still under way has to end first, or submit() would return at once and leave the
    // newest actions unsent.
    waitForSubmitter(FinishWaitMs);
    submit();
    waitForSubmitter(FinishWaitMs);
}

QString OnboardingRecorder::disabledReason() const
{
    // Tested before the eligibility, which is not what disables recording in this case.
    if (m_kind == OnboardingTransportKind::Off)
        return QStringLiteral("HLM_ONBOARDING_LOG=off");
    if (m_enabled)
        return QString();
    return m_eligibility.reason();
}
