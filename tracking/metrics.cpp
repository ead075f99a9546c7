/*
 * Turns reported events into compact JSON records and posts them to the statistics service. The
 * static submit functions hand a report either to an installed sink or, through a signal, to the
 * client on its own thread, where submit checks the opt-in flag, calls the observer and passes a
 * record to post. Until startNetwork has created the manager, post queues; afterwards it sends at
 * once and tracks the reply until it finishes. Opting in or out sends a record of its own by the
 * same route, without the observer.
 */
#include "tracking/metrics.h"

#include "framework/core/filetools.h"
#include "framework/core/glogstream.h"
#include "framework/core/gsettings.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QFile>
#include <QHostAddress>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <QUuid>

#include <algorithm>
#include <atomic>

namespace {

// Atomic because submitEvent reads both pointers on whichever thread reports.
std::atomic<Metrics *> processClient{nullptr};
std::atomic<Metrics::Sink *> currentSink{nullptr};
// Set and called on the GUI thread only.
Metrics::EventObserver eventObserver;
Metrics::LinkOpener linkOpener;

QString newUserId()
{
    // The 38 characters of the braced form lose two braces and four hyphens, which leaves 32
    // lower-case hex digits.
    QString id = QUuid::createUuid().toString();
    id.remove(QLatin1Char('{')).remove(QLatin1Char('}')).remove(QLatin1Char('-'));
    return id.toLower();
}

QString readResource(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

} // namespace

bool isAcceptedStatisticsAddress(const QUrl &address)
{
    if (!address.isValid() || address.host().isEmpty())
        return false;
    if (address.scheme() == QLatin1String("https"))
        return true;
    if (address.scheme() != QLatin1String("http"))
        return false;
    if (address.host() == QLatin1String("localhost"))
        return true;
    const QHostAddress host(address.host());
    return !host.isNull() && host.isLoopback();
}

Metrics::Metrics(const QString &client)
    : m_client(client)
    , m_serviceAddress(GSettings().statisticsServiceAddress(client))
    , m_clock([] { return QDateTime::currentSecsSinceEpoch(); })
{
    connect(this, &Metrics::threadSafeSubmit, this, &Metrics::submit, Qt::AutoConnection);
    loadSettings();
}

Metrics::~Metrics()
{
    // Deleting the manager ends what is still in flight; the queue is dropped.
    m_pendingReplies.clear();
    // Ending the requests can make the manager emit finished, which must not reach replyFinished
    // while this object is being destroyed.
    if (m_network)
        m_network->disconnect(this);
    delete m_network;
    m_network = nullptr;
}

void Metrics::createInstance(const QString &client)
{
    auto *created = new Metrics(client);
    // The new client is in place before the old one is deleted, so a load during the swap finds
    // the new one.
    delete processClient.exchange(created);
}

Metrics *Metrics::instance()
{
    return processClient.load();
}

void Metrics::destroyInstance()
{
    delete processClient.exchange(nullptr);
}

void Metrics::loadSettings()
{
    GSettings settings;
    m_userId = settings.statisticsUUID();
    m_enabled = settings.sendStatisticsEnabled();
    // First use of this store: the new id is written back so that later runs keep it, together
    // with the flag as just read.
    if (m_userId.isEmpty()) {
        m_userId = newUserId();
        settings.setStatisticsUUID(m_userId);
        settings.setSendStatisticsEnabled(m_enabled);
    }
}

void Metrics::submitEvent(const QString &event, const QVariantHash &properties)
{
    Sink *sink = currentSink.load();
    Metrics *client = processClient.load();
    if (!sink && !client)
        return;
    QJsonObject json;
    for (auto it = properties.cbegin(); it != properties.cend(); ++it)
        json.insert(it.key(), QJsonValue::fromVariant(it.value()));
    // A sink is called directly on the reporting thread and regardless of the opt-in flag, and the
    // client sees nothing of the report.
    if (sink) {
        sink->submit(event, json);
        return;
    }
    // The automatic connection calls submit directly on the client's thread and queues the call
    // from any other.
    emit client->threadSafeSubmit(event, json);
}

void Metrics::submitProperties(const QVariantHash &properties)
{
    submitEvent(QString(), properties);
}

void Metrics::submitProperty(const QString &key, const QJsonValue &value)
{
    submitEvent(QString(), {{key, value.toVariant()}});
}

void Metrics::setEventObserver(EventObserver observer)
{
    eventObserver = std::move(observer);
}

Metrics::LinkOpener Metrics::setLinkOpener(LinkOpener opener)
{
    return std::exchange(linkOpener, std::move(opener));
}

Metrics::Sink *Metrics::setSink(Sink *sink)
{
    return currentSink.exchange(sink);
}

QString Metrics::consentText()
{
    const QString text = readResource(QStringLiteral(":/tracking.txt"));
    return text.isEmpty() ? readResource(QStringLiteral(":/tracking.html")) : text;
}

bool Metrics::isTrackingAgreementPresented()
{
    return GSettings().trackingAgreementPresented(consentText());
}

void Metrics::markTrackingAgreementPresented()
{
    GSettings().addTrackingAgreementPresented(consentText());
}

QString Metrics::localizedConsentText(bool plainText, const QString &language)
{
    const QString path = plainText ? QStringLiteral(":/tracking.txt") : QStringLiteral(":/tracking.html");
    QString chosen = path;
    if (!language.isEmpty()) {
        // For the language de, :/tracking.html becomes :/tracking.de.html; the plain path stays
        // chosen if no such resource exists.
        const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
        const QString translated = path.left(dot) + QLatin1Char('.') + language + path.mid(dot);
        if (QFile::exists(translated))
            chosen = translated;
    }
    return QString::fromUtf8(FileTools::readFile(chosen));
}

void Metrics::setEnabled(bool enabled)
{
    const bool wasEnabled = m_enabled;
    m_enabled = enabled;
    GSettings().setSendStatisticsEnabled(enabled);
    if (!enabled) {
        // Nothing the user reported before opting out leaves afterwards.
        m_queue.clear();
        // A user who never opted in sends nothing, not even the opt-out.
        if (!wasEnabled)
            return;
    }
    // Goes straight to post because submit would drop an opt-out now that the flag is off. The
    // record still carries the id, as newRecord reads m_userId and not userId(), which is already
    // empty.
    QJsonObject record = newRecord();
    record.insert(QStringLiteral("opt"), enabled ? QStringLiteral("in") : QStringLiteral("out"));
    post(record);
}

QString Metrics::userId() const
{
    return m_enabled ? m_userId : QString();
}

bool Metrics::setServiceAddress(const QUrl &address)
{
    if (!isAcceptedStatisticsAddress(address))
        return false;
    m_serviceAddress = address;
    return true;
}

double Metrics::nextTimestamp()
{
    // Records made within one second are told apart by thousandths: the first three in second 500
    // get 500.000, 500.001 and 500.002, and the next second starts again without a fraction.
    const qint64 second = m_clock();
    if (second == m_lastTimestampSecond) {
        ++m_timestampCounter;
    } else {
        m_lastTimestampSecond = second;
        m_timestampCounter = 0;
    }
    return double(second) + m_timestampCounter * 0.001;
}

QJsonObject Metrics::newRecord()
{
    return QJsonObject{{QStringLiteral("c"), m_client},
                       {QStringLiteral("u"), m_userId},
                       {QStringLiteral("ts"), nextTimestamp()}};
}

void Metrics::submit(const QString &event, const QJsonObject &properties)
{
    // Tested on delivery, not when the event was reported, so an event queued from another thread
    // is dropped if the user opts out before it arrives.
    if (!m_enabled)
        return;
    if (eventObserver)
        eventObserver(event, properties);
    QJsonObject record = newRecord();
    if (!event.isEmpty())
        record.insert(QStringLiteral("e"), event);
    if (!properties.isEmpty())
        record.insert(QStringLiteral("p"), properties);
    post(record);
}

void Metrics::post(const QJsonObject &record)
{
    if (m_client.isEmpty())
        return;
    // A queued record keeps the address and timeout in force now; changing either later affects
    // only later records.
    QNetworkRequest request(m_serviceAddress);
    request.setRawHeader("User-Agent", "mm-qt");
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    request.setTransferTimeout(m_transferTimeoutMs);
    const QByteArray body = QJsonDocument(record).toJson(QJsonDocument::Compact);
    if (m_network)
        send(request, body);
    else
        m_queue.append({request, body});
}

void Metrics::send(const QNetworkRequest &request, const QByteArray &body)
{
    m_pendingReplies.insert(m_network->post(request, body));
}

void Metrics::startNetwork()
{
    if (m_network)
        return;
    m_network = new QNetworkAccessManager(this);
    connect(m_network, &QNetworkAccessManager::finished, this, &Metrics::replyFinished);
    connect(m_network, &QNetworkAccessManager::sslErrors, this, &Metrics::sslErrors);
    // Runs after the signals are connected, so that the replies to queued records are also removed
    // from the pending set.
    while (!m_queue.isEmpty()) {
        const auto entry = m_queue.takeFirst();
        send(entry.first, entry.second);
    }
}

void Metrics::replyFinished(QNetworkReply *reply)
{
    m_pendingReplies.remove(reply);
    // Deferred, because the reply is still in use by the signal that led here.
    reply->deleteLater();
}

void Metrics::sslErrors(QNetworkReply *reply, const QList<QSslError> &)
{
    // An aborted reply still finishes, so replyFinished takes it out of the pending set.
    reply->abort();
}

void Metrics::waitForPendingReplies()
{
    // Bounded as a whole: a stalled service must not hold up the quit.
    const QDeadlineTimer deadline(m_flushDeadlineMs);
    while (!m_pendingReplies.isEmpty() && !deadline.hasExpired()) {
        QEventLoop pass;
        // Ends the pass after at most 100 ms so that the loop can test the pending set again; the
        // lower bound of 1 keeps the interval positive when the deadline is about to expire.
        QTimer::singleShot(int(std::clamp<qint64>(deadline.remainingTime(), 1, 100)), &pass, &QEventLoop::quit);
        pass.exec(QEventLoop::ExcludeUserInputEvents);
    }
}

QString Metrics::decorateLink(const QString &link) const
{
    if (!m_enabled)
        return link;
    // With the id abc, page becomes page?_mm=abc and page?x=1 becomes page?x=1&_mm=abc.
    const QChar separator = link.contains(QLatin1Char('?')) ? QLatin1Char('&') : QLatin1Char('?');
    return link + QStringLiteral("%1_mm=%3").arg(separator).arg(m_userId);
}

void Metrics::openDecoratedLink(const QString &link)
{
    const QUrl url(decorateLink(link), QUrl::TolerantMode);
    if (!linkOpener) {
        gWarning("Metrics") << "link not opened, no link opener installed:" << url.toString();
        return;
    }
    linkOpener(url);
}
