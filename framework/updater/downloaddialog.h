#pragma once

#include <QDialog>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QString>
#include <QUrl>

class QLabel;
class QProgressBar;
class QPushButton;

// Downloads the installer of a new version with progress, accepts it only
// when its Ed25519 signature verifies against the program's update key, and
// saves it under a fixed name in the user's private temporary folder; then
// announces the path with downloadFinished and closes as accepted. Every
// failure is reported in a box, closes the dialog as rejected and leaves no
// installer behind. Redirects are followed only on the same server.
class DownloadDialog : public QDialog
{
    Q_OBJECT

public:
    DownloadDialog(const QString &downloadUrl, const QString &publicKey, const QString &signature,
                   QWidget *parent = nullptr);
    ~DownloadDialog() override;

    // A transfer that receives nothing for this long is given up (the default
    // unless set; tests shorten it). Applies to requests started afterwards.
    static constexpr int defaultStallTimeoutMilliseconds = 30000;
    static void setStallTimeout(int milliseconds);
    // Where verified installers are saved.
    static QString installerPath();

signals:
    void downloadFinished(const QString &installerFile);

public slots:
    void download(const QUrl &fileToLoad);
    void downloadProgress(qint64 received, qint64 total);
    void error(QNetworkReply::NetworkError code);
    void abortClicked();
    void replyFinished(QNetworkReply *reply);

private:
    void finishDownload(QNetworkReply *reply);
    void fail(const QString &text, const QString &informativeText);

    QLabel *m_iconLabel;
    QLabel *m_label;
    QProgressBar *m_progressBar;
    QLabel *m_progressLabel;
    QPushButton *m_abortButton;
    QPointer<QNetworkReply> m_currentReply;
    QNetworkAccessManager m_manager;
    QUrl m_origin;
    QString m_downloadUrl;
    QString m_publicKey;
    QString m_signature;
    int m_redirects = 0;
    bool m_ended = false;
    bool m_userAborted = false;
};
