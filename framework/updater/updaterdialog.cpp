/*
 * Shows the version an update feed found, fetches its release notes and turns the user's choice
 * into a stored setting or a signal. The constructor builds the form, posts the request for the
 * notes and then fills in the real texts; the notes arrive later through replyFinished(). Each
 * button handler closes the dialog with done(), giving 1 for an install and 0 otherwise. Links in
 * the notes are filtered by scheme before they leave the dialog.
 */
#include "framework/updater/updaterdialog.h"

#include "framework/app/gapplication.h"
#include "framework/core/glogstream.h"
#include "framework/core/gsettings.h"
#include "framework/gui/glinkdispatcher.h"
#include "framework/gui/stylesheets.h"
#include "framework/gui/theme.h"
#include "framework/updater/updatefeed.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPushButton>
#include <QSpacerItem>
#include <QTextBrowser>
#include <QVBoxLayout>

// The feed must not be null. It is read only during construction and its pointer is not kept, so a
// later check cannot change what this dialog offers.
UpdaterDialog::UpdaterDialog(const UpdateFeed *feed)
    : QDialog(nullptr)
    , m_manager(new QNetworkAccessManager(this))
    , m_downloadUrl(feed->downloadUrl())
    , m_version(feed->version())
    , m_downloadSignature(feed->downloadSignature())
{
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // Must come before the rest, which uses the widgets created there.
    setupForm();
    setThemedStyleSheet(m_textBrowser, [] { return scrollAreaStyleSheet(); });

    // Connected before the request is posted. This manager carries only the release-notes request,
    // so the slot need not tell replies apart.
    connect(m_manager, &QNetworkAccessManager::finished, this, &UpdaterDialog::replyFinished);
    QNetworkRequest request(QUrl(feed->releaseNotesLink(), QUrl::TolerantMode));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("text/xml"));
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    m_manager->post(request, QByteArray());

    // A missing picture leaves the place empty rather than showing the placeholder text.
    const QPixmap picture = applicationPixmap();
    // The aspect ratio is ignored, so a picture that is not square is stretched to 128 by 128.
    m_iconLabel->setPixmap(picture.isNull()
                               ? QPixmap()
                               : picture.scaled(128, 128, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    const QString name = QGuiApplication::applicationDisplayName();
    m_headerLabel->setText(tr("A newer version of %1 is available!").arg(name));
    connect(m_skipVersionButton, &QPushButton::clicked, this, &UpdaterDialog::onSkipVersionButtonClicked);
    connect(m_remindMeLaterButton, &QPushButton::clicked, this, &UpdaterDialog::onRemindMeLaterButtonClicked);
    connect(m_installUpdateButton, &QPushButton::clicked, this, &UpdaterDialog::onInstallUpdateButtonClicked);
    // One arg() call fills all three places in a single pass, so a sequence like %2 inside the
    // name is not replaced in turn.
    m_detailLabel->setText(tr("%1 %2 is now available - you have %3. Would you like to download it now?")
                               .arg(name, m_version, QCoreApplication::applicationVersion()));
}

UpdaterDialog::~UpdaterDialog() = default;

// Creates the widgets and layouts with placeholder texts, which the constructor replaces
// afterwards. Widgets are children of the dialog, which deletes them.
void UpdaterDialog::setupForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("UpdaterDialog"));
    resize(580, 439);
    setWindowTitle(tr("New version available"));

    // Passing the dialog makes this its top-level layout; the nested layouts get their parent from
    // addLayout().
    auto *columns = new QHBoxLayout(this);
    columns->setObjectName(QStringLiteral("horizontalLayout_2"));
    // Keeps the dialog from being made smaller than its contents need.
    columns->setSizeConstraint(QLayout::SetMinimumSize);

    auto *left = new QVBoxLayout;
    left->setObjectName(QStringLiteral("verticalLayout"));
    m_iconLabel = new QLabel(QStringLiteral("TextLabel"), this);
    m_iconLabel->setObjectName(QStringLiteral("iconLabel"));
    left->addWidget(m_iconLabel);
    // The expanding spacer takes the spare height and keeps the icon at the top.
    left->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    columns->addLayout(left);

    QFont bold = font();
    bold.setBold(true);
    auto *right = new QVBoxLayout;
    right->setObjectName(QStringLiteral("verticalLayout_2"));
    m_headerLabel = new QLabel(tr("A newer version of XXX is available!"), this);
    m_headerLabel->setObjectName(QStringLiteral("headerLabel"));
    m_headerLabel->setFont(bold);
    right->addWidget(m_headerLabel);
    m_detailLabel = new QLabel(tr("XXX 1.1.1 is now available - you have -. Would you like to download it now?"), this);
    m_detailLabel->setObjectName(QStringLiteral("detailLabel"));
    m_detailLabel->setMargin(0);
    right->addWidget(m_detailLabel);
    auto *notesLabel = new QLabel(tr("Release Notes:"), this);
    notesLabel->setObjectName(QStringLiteral("label"));
    notesLabel->setFont(bold);
    right->addWidget(notesLabel);
    m_textBrowser = new QTextBrowser(this);
    m_textBrowser->setObjectName(QStringLiteral("textBrowser"));
    m_textBrowser->setMinimumSize(0, 300);
    // The notes come from an address in the feed: like the help notices,
    // they may open web pages and mail, never a local file (which the desktop
    // could run), and nothing inside the browser.
    m_textBrowser->setOpenExternalLinks(false);
    // With this off, a click loads nothing in the browser but still emits anchorClicked, which the
    // handler below receives.
    m_textBrowser->setOpenLinks(false);
    auto *links = new GLinkDispatcher(this);
    connect(m_textBrowser, &QTextBrowser::anchorClicked, links, [links](const QUrl &url) {
        // Only https and mailto pass. An http or file link is logged and dropped, and so is a
        // relative link, whose scheme is empty.
        const QString scheme = url.scheme().toLower();
        if (scheme == QLatin1String("https") || scheme == QLatin1String("mailto"))
            links->linkActivated(url.toString());
        else
            gWarning("UpdaterDialog") << "release-note link not opened:" << url.toString();
    });
    right->addWidget(m_textBrowser);

    auto *buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("horizontalLayout"));
    m_skipVersionButton = new QPushButton(tr("Skip This Version"), this);
    m_skipVersionButton->setObjectName(QStringLiteral("skipVersionButton"));
    buttons->addWidget(m_skipVersionButton);
    // Takes the spare width, setting the skip button apart from the other two.
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_remindMeLaterButton = new QPushButton(tr("Remind Me Later"), this);
    m_remindMeLaterButton->setObjectName(QStringLiteral("remindMeLaterButton"));
    buttons->addWidget(m_remindMeLaterButton);
    m_installUpdateButton = new QPushButton(tr("Install Update"), this);
    m_installUpdateButton->setObjectName(QStringLiteral("installUpdateButton"));
    buttons->addWidget(m_installUpdateButton);
    right->addLayout(buttons);
    columns->addLayout(right);

    // Tab runs from install to remind to skip, the reverse of the order on screen.
    setTabOrder(m_installUpdateButton, m_remindMeLaterButton);
    setTabOrder(m_remindMeLaterButton, m_skipVersionButton);
}

void UpdaterDialog::replyFinished(QNetworkReply *reply)
{
    reply->deleteLater();
    // setText() detects whether the notes are HTML or plain text, so either form can be served.
    m_textBrowser->setText(QString::fromUtf8(reply->readAll()));
}

void UpdaterDialog::onSkipVersionButtonClicked()
{
    // Background checks leave this version out from now on; a check the user asks for still offers
    // it.
    GSettings().addSkippedVersion(m_version);
    done(0);
}

void UpdaterDialog::onRemindMeLaterButtonClicked()
{
    // Nothing is stored, so the next check can offer the same version again.
    done(0);
}

void UpdaterDialog::onInstallUpdateButtonClicked()
{
    // Emitted before the dialog closes. The signature goes along with the address, so the receiver
    // has both for the same version.
    emit installUpdateClicked(m_downloadUrl, m_downloadSignature);
    done(1);
}
