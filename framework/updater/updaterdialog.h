#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QNetworkAccessManager;
class QNetworkReply;
class QPushButton;
class QTextBrowser;
class UpdateFeed;

// Offers the version the update feed found, with its release notes: the
// user skips it for good, is reminded at the next check, or chooses to
// install it, which is announced with installUpdateClicked. The texts are
// copied from the feed when the dialog is built.
class UpdaterDialog : public QDialog
{
    Q_OBJECT

public:
    explicit UpdaterDialog(const UpdateFeed *feed);
    ~UpdaterDialog() override;

signals:
    void installUpdateClicked(const QString &downloadUrl, const QString &downloadSignature);

public slots:
    void replyFinished(QNetworkReply *reply);
    void onSkipVersionButtonClicked();
    void onRemindMeLaterButtonClicked();
    void onInstallUpdateButtonClicked();

private:
    void setupForm();

    QNetworkAccessManager *m_manager;
    QString m_downloadUrl;
    QString m_version;
    QString m_downloadSignature;
    QLabel *m_iconLabel = nullptr;
    QLabel *m_headerLabel = nullptr;
    QLabel *m_detailLabel = nullptr;
    QTextBrowser *m_textBrowser = nullptr;
    QPushButton *m_skipVersionButton = nullptr;
    QPushButton *m_remindMeLaterButton = nullptr;
    QPushButton *m_installUpdateButton = nullptr;
};
