#pragma once

#include <QByteArray>
#include <QObject>
#include <QSharedPointer>
#include <QString>

class GUrlProvider;
class QNetworkAccessManager;
class QNetworkReply;

// Asks the update service whether a newer version exists: posts one request,
// reads the answer as an RSS app cast, keeps the newest item newer than the
// running program and announces it with updateAvailable. Background checks
// fail silently and leave skipped versions out; user-requested checks report
// failures and offer skipped versions too.
class UpdateFeed : public QObject
{
    Q_OBJECT

public:
    // A null provider means the application's own.
    explicit UpdateFeed(QSharedPointer<GUrlProvider> urlProvider = {});
    ~UpdateFeed() override;

    void check(bool background);

    QString version() const { return m_version; }
    QString releaseNotesLink() const { return m_releaseNotesLink; }
    QString downloadUrl() const { return m_downloadUrl; }
    QString downloadSignature() const { return m_downloadSignature; }

signals:
    void updateAvailable(bool interactiveMode);

public slots:
    void replyFinished(QNetworkReply *reply);
    void parseXML(const QByteArray &data, bool interactiveMode);

private:
    QNetworkAccessManager *m_manager;
    QSharedPointer<GUrlProvider> m_urlProvider;
    QString m_version;
    QString m_releaseNotesLink;
    QString m_downloadUrl;
    QString m_downloadSignature;
};

// 1 when a is newer than b, -1 when older, 0 when equal; the numbers in the
// texts are compared in order, so 1.10 is newer than 1.2 and 1.2.0 newer than 1.2.
int compareVersions(const QString &a, const QString &b);
