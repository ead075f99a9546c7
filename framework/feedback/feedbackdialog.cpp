/*
 * Collects a message from the user, as one of four kinds of feedback or as a crash report, and
 * posts it as an XML document. Edits and tab changes lead to updateSendButton, which decides
 * whether the message is complete enough to send. Sending freezes the document, the reply address
 * and the target, then posts; replyFinished either posts again after a redirect, reports a failure
 * and leaves the dialog open, or closes it. m_lastReply is the shared state that marks a post as
 * under way and blocks a second one.
 */
#include "framework/feedback/feedbackdialog.h"

#include "framework/app/crashlogdirectory.h"
#include "framework/app/dependencyregistry.h"
#include "framework/app/gapplication.h"
#include "framework/app/gurlprovider.h"
#include "framework/core/gcrashlogcollector.h"
#include "framework/core/glogstream.h"
#include "framework/core/gsettings.h"
#include "framework/core/systeminquiry.h"
#include "framework/core/urlorigin.h"
#include "framework/feedback/feedbackpage.h"
#include "framework/feedback/simplexmlwriter.h"
#include "framework/gui/eventeater.h"
#include "framework/gui/gfiledialog.h"
#include "framework/gui/glinkdispatcher.h"
#include "framework/gui/gspinner.h"
#include "framework/gui/messagebox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Counted for each message: five redirects are followed, the sixth makes sending fail.
constexpr int redirectLimit = 5;

// The values are compared with the current tab index, so they must match the order of the addTab
// calls in buildFeedbackPages.
enum Tab { QuickFeedback = 0, SupportQuestion = 1, FeatureRequest = 2, BugReport = 3 };

// Returns a reference to the one static value, so that setStallTimeout can write it and post can
// read it. A change takes effect with the next post.
int &stallTimeout()
{
    static int milliseconds = FeedbackDialog::defaultStallTimeoutMilliseconds;
    return milliseconds;
}

bool isBlank(const QString &text)
{
    return text.trimmed().isEmpty();
}

// The dialog can also run without a GApplication object; the provider then comes from the
// registry, created for the application name.
QSharedPointer<GUrlProvider> urlProvider()
{
    if (GApplication *application = GApplication::instance())
        return application->urlProvider();
    return DependencyRegistry::instance().resolve<GUrlProvider, QString>(QStringLiteral("GApplication::UrlProvider"),
                                                                         QCoreApplication::applicationName());
}

QTextEdit *growingEdit(QWidget *parent, const char *objectName = nullptr)
{
    auto *edit = new QTextEdit(parent);
    // Pasted text loses its formatting, since only the plain text is sent.
    edit->setAcceptRichText(false);
    edit->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    if (objectName)
        edit->setObjectName(QLatin1String(objectName));
    return edit;
}

QLabel *wrappedLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

} // namespace

FeedbackDialog::FeedbackDialog(QWidget *parent)
    : FeedbackDialog(parent, QVariantMap(), QStringList(), QString())
{
}

FeedbackDialog::FeedbackDialog(QWidget *parent, const QVariantMap &additionalValues,
                               const QStringList &furtherDataNames)
    : FeedbackDialog(parent, additionalValues, furtherDataNames, QString())
{
}

// The other constructors end up here. The order matters: the mail block must exist before
// updateMailHints runs, and the Send button before updateSendButton runs, because both use those
// widgets without a null check.
FeedbackDialog::FeedbackDialog(QWidget *parent, const QVariantMap &additionalValues,
                               const QStringList &furtherDataNames, const QString &crashDump)
    : QDialog(parent)
    , m_manager(new QNetworkAccessManager)
    , m_additionalValues(additionalValues)
    , m_furtherDataNames(furtherDataNames)
    , m_crashDump(crashDump)
{
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setModal(true);
    // Narrows the modality from the whole application to the parent window and its ancestors.
    setWindowModality(Qt::WindowModal);
    auto *mainLayout = new QVBoxLayout(this);

    if (!isCrashReport()) {
        m_tabs = new QTabWidget(this);
        // Every tab shows its whole title: the tabs set the dialog's least
        // width instead of shortening titles or hiding tabs behind arrows.
        m_tabs->setElideMode(Qt::ElideNone);
        m_tabs->setUsesScrollButtons(false);
        eatWheelEvents(m_tabs->tabBar());
        mainLayout->addWidget(m_tabs);
        buildFeedbackPages();
        addMailBlock(mainLayout);
    } else {
        setWindowTitle(tr("%1 crash reporter").arg(QGuiApplication::applicationDisplayName()));
        // The cast is sound because buildCrashReportPage creates a FeedbackPage and returns it as
        // a plain widget. The mail block goes inside this page, whereas the tabs share one block
        // placed below them.
        auto *page = static_cast<FeedbackPage *>(buildCrashReportPage());
        mainLayout->addWidget(page);
        addMailBlock(page->contentLayout());
    }
    updateMailHints();

    // Starts with a comma because it continues the sentence after "the operating system": the
    // names A and B give ", A, B", and an empty list adds nothing.
    const QString furtherNames =
        m_furtherDataNames.isEmpty() ? QString() : QStringLiteral(", ") + m_furtherDataNames.join(QStringLiteral(", "));
    const QString privacy = urlProvider()->redirectUrl(QStringLiteral("privacy"), {}).toString();
    // The label shows rich text, so both values are escaped. They go into one arg call, which
    // keeps a "%2" inside a name from being replaced by the address.
    auto *consent = wrappedLabel(
        tr("By clicking Send you agree that the data entered above, including the application name and version and "
           "the operating system%1, is sent to and stored by us to answer your request. It travels over an encrypted "
           "connection and is processed under our <a href=\"%2\">privacy policy</a>. You can withdraw this consent at "
           "any time for the future.")
            .arg(furtherNames.toHtmlEscaped(), privacy.toHtmlEscaped()),
        this);
    GLinkDispatcher::takeLinksOf(consent);
    mainLayout->addWidget(consent);

    auto *buttons = new QDialogButtonBox(this);
    m_sendButton = buttons->addButton(tr("Send"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &FeedbackDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &FeedbackDialog::reject);
    mainLayout->addWidget(buttons);

    // The manager reports every reply here, also one that is no longer current; replyFinished
    // sorts those out.
    connect(m_manager, &QNetworkAccessManager::finished, this, &FeedbackDialog::replyFinished);
    connect(m_manager, &QNetworkAccessManager::sslErrors, this, &FeedbackDialog::sslErrors);
    // Redirects come to replyFinished, which follows them only on the same server.
    m_manager->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);

    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::MinimumExpanding);
    resize(minimumSizeHint().width(), minimumSizeHint().height() + 100);
    updateSendButton();
}

FeedbackDialog::~FeedbackDialog()
{
    // The manager has no parent and is deleted here by hand. Disconnecting first keeps signals
    // from replies that end with it away from a dialog already being destroyed.
    m_manager->disconnect(this);
    delete m_manager;
}

void FeedbackDialog::setStallTimeout(int milliseconds)
{
    stallTimeout() = milliseconds;
}

// Adds the pages in the order of the Tab values. Each page keeps its input widgets in members,
// which updateSendButton checks and feedbackDocument reads.
void FeedbackDialog::buildFeedbackPages()
{
    // Quick feedback.
    auto *feedback = new FeedbackPage(QStringLiteral("feedback.svg"), m_tabs);
    feedback->contentLayout()->addWidget(wrappedLabel(tr("What do you like, what can we do better?"), feedback));
    m_feedbackMessage = growingEdit(feedback, "feedbackMessage");
    feedback->contentLayout()->addWidget(m_feedbackMessage);
    m_tabs->addTab(feedback, tr("Quick Feedback"));

    // Support question.
    auto *support = new FeedbackPage(QStringLiteral("question.svg"), m_tabs);
    support->contentLayout()->addWidget(wrappedLabel(tr("Topic:"), support));
    m_supportTopic = new QLineEdit(support);
    support->contentLayout()->addWidget(m_supportTopic);
    support->contentLayout()->addWidget(wrappedLabel(tr("Your question:"), support));
    m_supportQuestion = growingEdit(support, "supportQuestion");
    support->contentLayout()->addWidget(m_supportQuestion);
    auto *knowledgeBase = wrappedLabel(tr("Have you checked our <a href=\"%1\">knowledge base</a>?")
                                           .arg(urlProvider()->supportUrl().toString().toHtmlEscaped()),
                                       support);
    GLinkDispatcher::takeLinksOf(knowledgeBase);
    support->contentLayout()->addWidget(knowledgeBase);
    m_tabs->addTab(support, tr("Support Question"));

    // Feature request.
    auto *feature = new FeedbackPage(QStringLiteral("idea.svg"), m_tabs);
    feature->contentLayout()->addWidget(wrappedLabel(tr("Topic:"), feature));
    m_featureTopic = new QLineEdit(feature);
    feature->contentLayout()->addWidget(m_featureTopic);
    feature->contentLayout()->addWidget(
        wrappedLabel(tr("What feature would you like to see added or improved?"), feature));
    m_featureRequest = growingEdit(feature, "featureRequest");
    feature->contentLayout()->addWidget(m_featureRequest);
    auto *urgencyRow = new QHBoxLayout;
    urgencyRow->addWidget(new QLabel(tr("How important is this to you?"), feature));
    m_featureUrgency = new QComboBox(feature);
    m_featureUrgency->addItems({tr("Nice to have"), tr("Very important"), tr("Deal breaker")});
    eatWheelEvents(m_featureUrgency);
    urgencyRow->addWidget(m_featureUrgency);
    feature->contentLayout()->addLayout(urgencyRow);
    m_tabs->addTab(feature, tr("Feature Request"));

    // Bug report.
    auto *bug = new FeedbackPage(QStringLiteral("bug.svg"), m_tabs);
    bug->contentLayout()->addWidget(wrappedLabel(tr("Topic:"), bug));
    m_bugTopic = new QLineEdit(bug);
    bug->contentLayout()->addWidget(m_bugTopic);
    bug->contentLayout()->addWidget(wrappedLabel(tr("What did you expect to happen? What happened instead?"), bug));
    m_bugExpected = growingEdit(bug, "bugExpected");
    bug->contentLayout()->addWidget(m_bugExpected);
    bug->contentLayout()->addWidget(wrappedLabel(tr("What steps will reproduce this problem?"), bug));
    m_bugReproduce = growingEdit(bug);
    bug->contentLayout()->addWidget(m_bugReproduce);
    m_bugCritical = new QCheckBox(tr("This is a critical bug"), bug);
    bug->contentLayout()->addWidget(m_bugCritical);
    m_tabs->addTab(bug, tr("Bug Report"));

    for (QTextEdit *edit : {m_feedbackMessage, m_supportQuestion, m_featureRequest, m_bugExpected, m_bugReproduce})
        connect(edit, &QTextEdit::textChanged, this, &FeedbackDialog::updateSendButton);
    // textEdited reports only what the user types, so code that sets a topic must call
    // updateSendButton itself.
    for (QLineEdit *topic : {m_supportTopic, m_featureTopic, m_bugTopic})
        connect(topic, &QLineEdit::textEdited, this, &FeedbackDialog::updateSendButton);
    // Connected only after all tabs are added: the first addTab makes a tab current and emits the
    // signal, which would reach updateMailHints before the mail field exists.
    connect(m_tabs, &QTabWidget::currentChanged, this, &FeedbackDialog::currentTabChanged);
}

QWidget *FeedbackDialog::buildCrashReportPage()
{
    auto *page = new FeedbackPage(QStringLiteral("bug.svg"), this);
    page->contentLayout()->addWidget(
        wrappedLabel(tr("<b>Sorry, %1 crashed!</b><br><br>Please describe what you did just before the crash. "
                        "(optional)")
                         .arg(QGuiApplication::applicationDisplayName().toHtmlEscaped()),
                     page));
    m_crashDescription = growingEdit(page);
    // Takes back the expanding policy of growingEdit, so that the information box below gets the
    // spare height.
    m_crashDescription->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    page->contentLayout()->addWidget(m_crashDescription);
    page->contentLayout()->addWidget(new QLabel(tr("You are sending the following information:"), page));
    m_crashInformation = new QTextEdit(page);
    m_crashInformation->setReadOnly(true);
    m_crashInformation->setLineWrapMode(QTextEdit::NoWrap);
    m_crashInformation->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    // The division drops the remainder: a size of 150000 is shown as 146, and anything below 1024
    // as 0.
    m_crashInformation->setPlainText(tr("Compressed Microsoft minidump file (size %1 kB)\n\nContaining:\n"
                                        "  - thread information\n  - call stack of each thread\n"
                                        "  - loaded libraries\nDoes not contain project data!\n")
                                         .arg(m_crashDump.size() / 1024));
    page->contentLayout()->addWidget(m_crashInformation);
    return page;
}

// Creates the mail field, its error label and the timer that delays the error. It is called once
// per dialog, with the layout that should hold them.
void FeedbackDialog::addMailBlock(QBoxLayout *layout)
{
    m_mailError = new QLabel(this);
    m_mailError->setObjectName(QStringLiteral("feedbackMailError"));
    m_mailError->setStyleSheet(QStringLiteral("color:red"));
    m_mailError->setWordWrap(true);
    m_mailError->hide();
    layout->addWidget(m_mailError);

    auto *row = new QHBoxLayout;
    auto *label = new QLabel(tr("Your &email:"), this);
    // The stored address is set before textChanged is connected below. Otherwise it would trigger
    // updateSendButton while the Send button does not exist yet.
    m_mail = new QLineEdit(GSettings().feedbackMail(), this);
    m_mail->setObjectName(QStringLiteral("feedbackMail"));
    label->setBuddy(m_mail);
    row->addWidget(label);
    row->addWidget(m_mail);
    layout->addLayout(row);

    m_mailErrorTimer = new QTimer(this);
    m_mailErrorTimer->setObjectName(QStringLiteral("feedbackMailErrorTimer"));
    m_mailErrorTimer->setSingleShot(true);
    // updateSendButton starts the timer again on each change that leaves the address invalid, so
    // the error appears once the user has paused for 1.5 seconds.
    m_mailErrorTimer->setInterval(1500);
    connect(m_mailErrorTimer, &QTimer::timeout, this, &FeedbackDialog::delayedMailCheck);
    connect(m_mail, &QLineEdit::textChanged, this, &FeedbackDialog::updateSendButton);
}

// Fits the placeholder and the error text to the kind of message. Only a support question needs an
// address; a crash report has no tabs, hence the index -1.
void FeedbackDialog::updateMailHints()
{
    const int tab = m_tabs ? m_tabs->currentIndex() : -1;
    if (isCrashReport())
        m_mail->setPlaceholderText(tr("Optional: so we can tell you when it's fixed"));
    else if (tab == SupportQuestion)
        m_mail->setPlaceholderText(tr("Required: we answer by email"));
    else if (tab == FeatureRequest || tab == BugReport)
        m_mail->setPlaceholderText(tr("Optional: so we can ask follow-up questions"));
    else
        m_mail->setPlaceholderText(tr("Optional"));
    m_mailError->setText(!isCrashReport() && tab == SupportQuestion
                             ? tr("Please enter a valid email address:")
                             : tr("Please enter a valid email address or leave the field empty:"));
}

void FeedbackDialog::currentTabChanged(int)
{
    // Both depend on the tab: the same empty mail field is fine for quick feedback but blocks a
    // support question.
    updateMailHints();
    updateSendButton();
}

// Works out from scratch whether the message may be sent, so it can be called after any change.
// Two things can be missing, content and a usable address, and each one alone disables the button.
void FeedbackDialog::updateSendButton()
{
    bool missing = false;
    const int tab = m_tabs ? m_tabs->currentIndex() : -1;
    if (!isCrashReport()) {
        switch (tab) {
        case QuickFeedback:
            missing = isBlank(m_feedbackMessage->toPlainText());
            break;
        case SupportQuestion:
            // Either the question or the topic is enough; only when both are blank is the message
            // incomplete. The feature and bug tabs follow the same rule with their own fields.
            missing = isBlank(m_supportQuestion->toPlainText()) && isBlank(m_supportTopic->text());
            break;
        case FeatureRequest:
            missing = isBlank(m_featureRequest->toPlainText()) && isBlank(m_featureTopic->text());
            break;
        case BugReport:
            missing = isBlank(m_bugExpected->toPlainText()) && isBlank(m_bugReproduce->toPlainText())
                && isBlank(m_bugTopic->text());
            break;
        default:
            break;
        }
    }
    const QString mail = m_mail->text().trimmed();
    // An address that is empty or valid clears the error at once and cancels a pending one; only
    // showing the error is delayed.
    if (mail.isEmpty() || isValidEmail(mail)) {
        m_mailErrorTimer->stop();
        m_mailError->hide();
        if (mail.isEmpty() && !isCrashReport() && tab == SupportQuestion)
            missing = true;
    } else {
        // An error already on show stays while the user goes on typing. isHidden looks at the
        // label's own flag, so it also works before the dialog is shown.
        if (m_mailError->isHidden())
            m_mailErrorTimer->start();
        missing = true;
    }
    // One post at a time: a second click must not send the message twice.
    m_sendButton->setEnabled(!missing && !m_lastReply);
}

void FeedbackDialog::delayedMailCheck()
{
    // Looks at the field again when the timer fires, so the label reflects the text as it is now
    // and not as it was when the timer started.
    const QString mail = m_mail->text().trimmed();
    m_mailError->setVisible(!mail.isEmpty() && !isValidEmail(mail));
}

// Starts the post instead of closing the dialog, so the text is still there if sending fails. The
// dialog closes in replyFinished after success.
void FeedbackDialog::accept()
{
    if (m_lastReply)
        return;
    sendFeedback(urlProvider()->feedbackUrl());
}

// Builds the XML from the widgets as they are now: first the data common to all kinds, then a type
// and one element named after the kind. The writer is closed before either return, so that the
// document is complete.
QByteArray FeedbackDialog::feedbackDocument() const
{
    QByteArray document;
    SimpleXmlWriter writer(&document, QStringLiteral("feedback"), {{QStringLiteral("version"), QStringLiteral("1.0")}});
    writer.textElement(QStringLiteral("os"), SystemInquiry::instance()->osNameAndVersion());
    writer.textElement(QStringLiteral("mail"), m_mail->text().trimmed());
    writer.textElement(QStringLiteral("appName"), QCoreApplication::applicationName());
    writer.textElement(QStringLiteral("appVersion"), QCoreApplication::applicationVersion());
    writer.startElement(QStringLiteral("additional"));
    // Key and value are written as siblings, so a reader pairs them by position. The map yields
    // its keys in sorted order.
    for (auto entry = m_additionalValues.cbegin(); entry != m_additionalValues.cend(); ++entry) {
        writer.textElement(QStringLiteral("key"), entry.key());
        writer.addElement(QStringLiteral("value"), entry.value());
    }
    writer.endElement();

    if (isCrashReport()) {
        writer.textElement(QStringLiteral("type"), QStringLiteral("crash"));
        writer.startElement(QStringLiteral("crash"));
        writer.textElement(QStringLiteral("description"),
                           m_crashDescription->toPlainText() + QStringLiteral("\n\nOverlayIcons: ")
                               + GFileDialog::shellIconOverlayHandlers().join(QStringLiteral(", ")));
        writer.textElement(QStringLiteral("log"), m_crashDump);
        writer.endElement();
        writer.close();
        return document;
    }
    // Each branch leaves its element open; the endElement after the switch closes it. A new branch
    // must do the same.
    switch (m_tabs->currentIndex()) {
    case SupportQuestion:
        writer.textElement(QStringLiteral("type"), QStringLiteral("question"));
        writer.startElement(QStringLiteral("support"));
        writer.textElement(QStringLiteral("question"), m_supportQuestion->toPlainText());
        writer.textElement(QStringLiteral("topic"), m_supportTopic->text());
        break;
    case FeatureRequest:
        writer.textElement(QStringLiteral("type"), QStringLiteral("feature"));
        writer.startElement(QStringLiteral("feature"));
        writer.textElement(QStringLiteral("request"), m_featureRequest->toPlainText());
        // Sends the text shown in the box, hence in the language of the user interface.
        writer.textElement(QStringLiteral("urgency"), m_featureUrgency->currentText());
        writer.textElement(QStringLiteral("topic"), m_featureTopic->text());
        break;
    case BugReport:
        writer.textElement(QStringLiteral("type"), QStringLiteral("bug"));
        writer.startElement(QStringLiteral("bug"));
        writer.textElement(QStringLiteral("expected"), m_bugExpected->toPlainText());
        writer.textElement(QStringLiteral("reproduce"), m_bugReproduce->toPlainText());
        writer.textElement(QStringLiteral("critical"),
                           m_bugCritical->isChecked() ? QStringLiteral("yes") : QStringLiteral("no"));
        writer.textElement(QStringLiteral("topic"), m_bugTopic->text());
        break;
    // Quick feedback, the remaining tab, has no topic.
    default:
        writer.textElement(QStringLiteral("type"), QStringLiteral("feedback"));
        writer.startElement(QStringLiteral("feedback"));
        writer.textElement(QStringLiteral("message"), m_feedbackMessage->toPlainText());
        break;
    }
    writer.endElement();
    writer.close();
    return document;
}

// Fixes everything that belongs to one message before the first post. Redirects then repeat the
// same document, even if the fields have changed meanwhile.
void FeedbackDialog::sendFeedback(const QUrl &url)
{
    m_replyAddress = m_mail->text().trimmed();
    // An empty address is stored too, which clears the one remembered for the next dialog; an
    // invalid one leaves the stored address alone.
    if (m_replyAddress.isEmpty() || isValidEmail(m_replyAddress))
        GSettings().setFeedbackMail(m_replyAddress);
    m_document = feedbackDocument();
    // Stays the first address through all redirects, so a chain cannot move the allowed server
    // step by step.
    m_origin = url;
    m_redirects = 0;
    showSendingDialog();
    post(url);
}

// Sends m_document to the given address, for the first attempt and for each redirect alike, and
// makes the new reply the current one.
void FeedbackDialog::post(const QUrl &url)
{
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("text/xml"));
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // Aborts the reply when no data moves for this long. replyFinished sees that as
    // OperationCanceledError and says that the service did not answer.
    request.setTransferTimeout(stallTimeout());
    m_lastReply = m_manager->post(request, m_document);
    m_sendButton->setEnabled(false);
}

// The small window is built on the first send and reused for later attempts; as a child of this
// dialog it is deleted with it.
void FeedbackDialog::showSendingDialog()
{
    if (!m_sendingDialog) {
        m_sendingDialog = new QDialog(this, Qt::Sheet);
        m_sendingDialog->setWindowTitle(tr("Sending feedback"));
        auto *row = new QHBoxLayout(m_sendingDialog);
        row->addWidget(new QLabel(tr("Sending feedback..."), m_sendingDialog));
        auto *spinner = new GSpinner(m_sendingDialog);
        spinner->start();
        row->addWidget(spinner);
    }
    m_sendingDialog->show();
}

void FeedbackDialog::endSending()
{
    // Must be cleared before updateSendButton, which keeps the button disabled as long as a reply
    // is set.
    m_lastReply = nullptr;
    if (m_sendingDialog)
        m_sendingDialog->hide();
    updateSendButton();
}

// Handles the end of each post in a fixed order: redirect, network error, then the text of the
// answer. Every path except a followed redirect calls endSending before it shows a message, so the
// sending window is gone by then.
void FeedbackDialog::replyFinished(QNetworkReply *reply)
{
    // Deferred deletion, because the code below still reads from the reply, and a reply must not
    // be deleted directly in a slot of its finished signal.
    reply->deleteLater();
    if (reply != m_lastReply)
        return;
    const QUrl target = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
    if (!target.isEmpty()) {
        // The message goes again only to the server it was meant for.
        const QUrl next = reply->url().resolved(target);
        // The origin is tested first, so only redirects on the same server count. After five of
        // them the counter reaches 6 and the test fails. The return skips endSending: the sending
        // window stays and the button remains disabled for the next post.
        if (isSameOrigin(next, m_origin) && ++m_redirects <= redirectLimit) {
            post(next);
            return;
        }
        endSending();
        messageBoxCritical(tr("Sending message failed"),
                           tr("The service sent the message on to another address, where it was not sent: %1")
                               .arg(next.toDisplayString()));
        return;
    }
    endSending();
    if (reply->error() != QNetworkReply::NoError) {
        const QString text = reply->error() == QNetworkReply::OperationCanceledError
            ? tr("The service did not answer.")
            : reply->errorString();
        messageBoxCritical(tr("Sending message failed"), text);
        return;
    }
    // Success is an empty body or exactly "OK" once trimmed, so "OK" with a line feed passes. Any
    // other text, even "ok", is taken as the service's error message and shown to the user.
    const QString body = QString::fromUtf8(reply->readAll()).trimmed();
    if (!body.isEmpty() && body != QLatin1String("OK")) {
        messageBoxCritical(tr("Sending message failed"), body);
        return;
    }
    const QString thanks = tr("Thank you! Your message has been sent.");
    messageBoxInformation(tr("Message sent"),
                          m_replyAddress.isEmpty()
                              ? thanks
                              : thanks + QStringLiteral("\n\n") + tr("Replies will go to: %1").arg(m_replyAddress));
    // Calls the base class on purpose: the dialog's own accept would send the message again, since
    // m_lastReply is already null.
    QDialog::accept();
}

void FeedbackDialog::sslErrors(QNetworkReply *reply, const QList<QSslError> &errors)
{
    // Logged only: the connection fails with them, the message is not sent.
    for (const QSslError &error : errors)
        gWarning("FeedbackDialog") << QStringLiteral("SSL-ERROR: \"%1\"").arg(error.errorString()).toUtf8().constData();
}

// Shows a crash report for the first new entry the collector returns, and nothing when there is
// none. It blocks until the user closes the dialog.
void FeedbackDialog::showPendingCrashReport()
{
    GCrashLogCollector collector(crashLogDirectory());
    const QStringList dumps = collector.newCrashLogs();
    if (dumps.isEmpty())
        return;
    FeedbackDialog dialog(nullptr, QVariantMap(), QStringList(), dumps.first());
    dialog.exec();
}

bool isValidEmail(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("^[^@\\s]+@[^@\\s]+\\.[^@\\s]+$"));
    return pattern.match(text.trimmed()).hasMatch();
}
