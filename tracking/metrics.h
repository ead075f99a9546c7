#pragma once

#include <QHash>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QLocale>
#include <QNetworkRequest>
#include <QObject>
#include <QSet>
#include <QSslError>
#include <QString>
#include <QUrl>
#include <QVariantHash>

#include <functional>
#include <utility>

class QNetworkAccessManager;
class QNetworkReply;

// The opt-in usage-statistics client. One object per GUI process, on the GUI
// thread: events reported from any thread become compact JSON records that
// are posted to the analytics service while the user has enabled statistics.
// Records made before the network starts wait in memory and go out in order
// once it does. The client also keeps the random user id and the opt-in flag
// in the settings store.
class Metrics : public QObject
{
    Q_OBJECT

public:
    // Receiver that takes every report instead of the client: a recorder in
    // tests.
    class Sink
    {
    public:
        virtual ~Sink() = default;
        // An empty event name marks a property record (facts about the user or
        // the installation rather than an action).
        virtual void submit(const QString &event, const QJsonObject &properties) = 0;
    };

    // Sees every event the client accepts, property records included.
    using EventObserver = std::function<void(const QString &event, const QJsonObject &properties)>;
    // Seconds since 1970 for the records' timestamps.
    using SecondsClock = std::function<qint64()>;
    // Opens a link the user chose; the program installs the one of its
    // widgets, which allows only some schemes and tells the user about a link
    // that nothing opens.
    using LinkOpener = std::function<void(const QUrl &url)>;

    // Created by main before the event loop starts, destroyed last.
    static void createInstance(const QString &client);
    static Metrics *instance();
    static void destroyInstance();

    // Report one event; any thread; nothing happens while no client exists
    // or statistics are off.
    static void submitEvent(const QString &event, const QVariantHash &properties);
    static void submitProperties(const QVariantHash &properties);
    static void submitProperty(const QString &key, const QJsonValue &value);

    // GUI thread; an empty observer removes it.
    static void setEventObserver(EventObserver observer);
    // GUI thread; returns the previous opener. Without one, links are logged
    // and not opened.
    static LinkOpener setLinkOpener(LinkOpener opener);

    // The untranslated consent text whose presentation is recorded.
    static QString consentText();
    static bool isTrackingAgreementPresented();
    static void markTrackingAgreementPresented();

    // Installs a receiver that takes every report instead of the client (not
    // owned; null gives them back to the client) and returns the previous one.
    static Sink *setSink(Sink *sink);

    // The standard events. The start event and its property record; the
    // caller tells the colour scheme, which only the GUI layers know.
    static void submitStartEvent(bool darkMode);
    // The two first-start records, after the user accepted statistics on the
    // first run.
    static void submitFirstStart();
    // Adds the machine's facts to the properties (a key present is replaced).
    static void addSystemInfo(QVariantHash &properties);

    bool isEnabled() const { return m_enabled; }
    // Stores the flag and tells the service about the choice.
    void setEnabled(bool enabled);
    // Empty while statistics are off.
    QString userId() const;

    // Creates the network manager and sends what waits; once.
    void startNetwork();
    // Waits, bounded by the flush deadline, for the posts still in flight;
    // what has not gone by then is dropped.
    void waitForPendingReplies();

    // The consent text in the given interface language ("de"), else the
    // untranslated one.
    static QString localizedConsentText(bool plainText, const QString &language);
    // The link with the user id added while statistics are on.
    QString decorateLink(const QString &link) const;

    // Where records go: the service derived from the client unless replaced.
    // Only https addresses are taken, or plain http to a loopback host.
    bool setServiceAddress(const QUrl &address);
    QUrl serviceAddress() const { return m_serviceAddress; }
    // Longest wait of waitForPendingReplies, in milliseconds.
    void setFlushDeadline(int milliseconds) { m_flushDeadlineMs = milliseconds; }
    // A request that transfers nothing this long is aborted, in milliseconds.
    void setTransferTimeout(int milliseconds) { m_transferTimeoutMs = milliseconds; }
    void setClock(SecondsClock clock) { m_clock = std::move(clock); }

    double nextTimestamp();
    int pendingReplyCount() const { return int(m_pendingReplies.size()); }
    int queuedRecordCount() const { return int(m_queue.size()); }

signals:
    void threadSafeSubmit(const QString &event, const QJsonObject &properties);

public slots:
    void submit(const QString &event, const QJsonObject &properties);
    // Hands decorateLink's result to the link opener.
    void openDecoratedLink(const QString &link);

private slots:
    void replyFinished(QNetworkReply *reply);
    void sslErrors(QNetworkReply *reply, const QList<QSslError> &errors);

private:
    explicit Metrics(const QString &client);
    ~Metrics() override;

    void loadSettings();
    void post(const QJsonObject &record);
    QJsonObject newRecord();
    void send(const QNetworkRequest &request, const QByteArray &body);

    QString m_client;
    QString m_userId;
    qint64 m_lastTimestampSecond = 0;
    int m_timestampCounter = 0;
    bool m_enabled = false;
    QNetworkAccessManager *m_network = nullptr;
    QList<std::pair<QNetworkRequest, QByteArray>> m_queue;
    QSet<QNetworkReply *> m_pendingReplies;
    QUrl m_serviceAddress;
    int m_flushDeadlineMs = 2000;
    int m_transferTimeoutMs = 10000;
    SecondsClock m_clock;
};

// The language of the system locale for the start event: the two-letter code
// where there is one ("pt" for Brazilian Portuguese), with the script for
// Chinese ("zh-Hans").
QString systemLanguageCode(const QLocale &locale = QLocale());
// The installer's download channel: "s" and the two digits after the
// program's name and version in the installer's file name, else "unknown".
QString downloadChannel(const QString &installerFileName, const QString &applicationName, const QString &version);

// Whether an address may receive usage records: https, or plain http to a
// loopback host (test servers).
bool isAcceptedStatisticsAddress(const QUrl &address);
