#pragma once

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QSslError>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QNetworkAccessManager;
class QNetworkReply;
class QPushButton;
class QTabWidget;
class QTextEdit;
class QTimer;

// Lets the user write to the maker (quick feedback, a support question, a
// feature request or a bug report, one tab each) or, given a crash dump,
// send it with a description. Send posts one XML feedback document; the
// service's answer either closes the dialog with a thank-you or leaves it
// open after an error box with everything kept.
class FeedbackDialog : public QDialog
{
    Q_OBJECT

public:
    // A null crash dump text gives the feedback face.
    FeedbackDialog(QWidget *parent, const QVariantMap &additionalValues, const QStringList &furtherDataNames,
                   const QString &crashDump);
    explicit FeedbackDialog(QWidget *parent = nullptr);
    FeedbackDialog(QWidget *parent, const QVariantMap &additionalValues, const QStringList &furtherDataNames);
    ~FeedbackDialog() override;

    // Sends to the feedback service instead of closing.
    void accept() override;

    // Offers the first crash dump written since the last collection, modally.
    static void showPendingCrashReport();
    // A post that receives nothing for this long is given up (the default
    // unless set; tests shorten it).
    static constexpr int defaultStallTimeoutMilliseconds = 30000;
    static void setStallTimeout(int milliseconds);

public slots:
    void sendFeedback(const QUrl &url);
    void replyFinished(QNetworkReply *reply);
    void sslErrors(QNetworkReply *reply, const QList<QSslError> &errors);
    void updateSendButton();
    void currentTabChanged(int current);
    void updateMailHints();
    void showSendingDialog();

private:
    void buildFeedbackPages();
    QWidget *buildCrashReportPage();
    void addMailBlock(class QBoxLayout *layout);
    QByteArray feedbackDocument() const;
    bool isCrashReport() const { return !m_crashDump.isNull(); }
    void post(const QUrl &url);
    void endSending();
    void delayedMailCheck();

    QNetworkAccessManager *m_manager;
    QVariantMap m_additionalValues;
    QStringList m_furtherDataNames;
    QString m_crashDump;
    QTabWidget *m_tabs = nullptr;
    QLineEdit *m_mail = nullptr;
    QLabel *m_mailError = nullptr;
    QTimer *m_mailErrorTimer = nullptr;
    QTextEdit *m_feedbackMessage = nullptr;
    QLineEdit *m_supportTopic = nullptr;
    QTextEdit *m_supportQuestion = nullptr;
    QComboBox *m_featureUrgency = nullptr;
    QTextEdit *m_featureRequest = nullptr;
    QLineEdit *m_featureTopic = nullptr;
    QLineEdit *m_bugTopic = nullptr;
    QTextEdit *m_bugExpected = nullptr;
    QTextEdit *m_bugReproduce = nullptr;
    QCheckBox *m_bugCritical = nullptr;
    QTextEdit *m_crashDescription = nullptr;
    QTextEdit *m_crashInformation = nullptr;
    QPushButton *m_sendButton = nullptr;
    QPointer<QNetworkReply> m_lastReply;
    QString m_replyAddress;
    QDialog *m_sendingDialog = nullptr;
    QUrl m_origin;
    QByteArray m_document;
    int m_redirects = 0;
};

// The trimmed text has the form name@host.domain, without blanks or a second "@".
bool isValidEmail(const QString &text);
