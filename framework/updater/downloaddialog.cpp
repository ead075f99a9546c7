/*
 * Fetches the installer into memory, checks it and writes it to disk, driven by network signals.
 * The constructor starts the first request; replyFinished then either requests a redirect's target
 * or passes the reply to finishDownload. The flag m_ended is set by success, failure, abort and
 * destruction, and keeps the several signals of one reply from reporting twice. Only the reply in
 * m_currentReply counts; a finished signal from another is dropped.
 */
#include "framework/updater/downloaddialog.h"

#include "framework/app/gapplication.h"
#include "framework/core/error.h"
#include "framework/core/urlorigin.h"
#include "framework/gui/messagebox.h"
#include "framework/updater/signaturecheck.h"
#include "platform/privatefolder.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QNetworkRequest>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int redirectLimit = 5;

// One value shared by all dialogs; returning a reference lets setStallTimeout write it and
// download read it.
int &stallTimeout()
{
    static int milliseconds = DownloadDialog::defaultStallTimeoutMilliseconds;
    return milliseconds;
}

// Writes the file anew (a link or file in its place is removed first, never
// followed) and checks every write; a failure leaves no file behind.
bool writeNewPrivateFile(const QString &path, const QByteArray &data)
{
    const QByteArray native = QFile::encodeName(path);
    // A missing file is the normal case and no failure; any other error means the old entry is
    // still in place.
    if (::unlink(native.constData()) != 0 && errno != ENOENT)
        return false;
    // O_EXCL makes the open fail if something has appeared at the path since the unlink, and mode
    // 0600 gives access to the owner alone.
    const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    bool written = true;
    qsizetype done = 0;
    // A write may take only part of the data: if 4 of 10 bytes go out, done becomes 4 and the next
    // call offers the remaining 6. An interrupted call is repeated; any other error, or a count of
    // zero, ends the loop.
    while (written && done < data.size()) {
        const ssize_t count = ::write(fd, data.constData() + done, size_t(data.size() - done));
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            written = false;
        else
            done += count;
    }
    // Success is reported only after the data has been flushed to the device.
    written = written && ::fsync(fd) == 0;
    // The close stands first in the expression so that the descriptor is released even after a
    // failed write; its own error counts as a failure too.
    written = ::close(fd) == 0 && written;
    if (!written)
        ::unlink(native.constData());
    return written;
}

QString sizeText(const QLocale &locale, qint64 bytes)
{
    // Units are powers of 1024 with two decimals: 1536 bytes read "1.50 KiB" in an English locale.
    return locale.formattedDataSize(bytes, 2, QLocale::DataSizeIecFormat);
}

} // namespace

DownloadDialog::DownloadDialog(const QString &downloadUrl, const QString &publicKey, const QString &signature,
                               QWidget *parent)
    : QDialog(parent)
    , m_downloadUrl(downloadUrl)
    , m_publicKey(publicKey)
    , m_signature(signature)
{
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setModal(true);
    setObjectName(QStringLiteral("DownloadDialog"));
    resize(511, 112);

    auto *layout = new QVBoxLayout(this);
    auto *row = new QHBoxLayout;
    layout->addLayout(row);
    m_iconLabel = new QLabel(tr("ICON"), this);
    m_iconLabel->setObjectName(QStringLiteral("iconLabel"));
    row->addWidget(m_iconLabel);
    auto *column = new QVBoxLayout;
    row->addLayout(column);
    m_label = new QLabel(tr("Downloading"), this);
    m_label->setObjectName(QStringLiteral("label"));
    column->addWidget(m_label);
    m_progressBar = new QProgressBar(this);
    m_progressBar->setObjectName(QStringLiteral("progressBar"));
    m_progressBar->setValue(24);
    column->addWidget(m_progressBar);
    auto *buttons = new QHBoxLayout;
    column->addLayout(buttons);
    buttons->addStretch();
    m_progressLabel = new QLabel(this);
    m_progressLabel->setObjectName(QStringLiteral("progressLabel"));
    m_progressLabel->setTextFormat(Qt::PlainText);
    m_progressLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    buttons->addWidget(m_progressLabel);
    m_abortButton = new QPushButton(tr("Abort"), this);
    m_abortButton->setObjectName(QStringLiteral("abortButton"));
    buttons->addWidget(m_abortButton);

    // A missing picture leaves the place empty rather than showing the placeholder text.
    const QPixmap picture = applicationPixmap();
    m_iconLabel->setPixmap(picture.isNull()
                               ? QPixmap()
                               : picture.scaled(128, 128, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));

    connect(m_abortButton, &QPushButton::clicked, this, &DownloadDialog::abortClicked);
    // Redirects come to replyFinished, which follows them only on the same server.
    m_manager.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    // Connected once on the manager, so it serves the replies to redirected requests too; progress
    // and error are connected per reply in download.
    connect(&m_manager, &QNetworkAccessManager::finished, this, &DownloadDialog::replyFinished);
    setWindowTitle(tr("Downloading %1").arg(QGuiApplication::applicationDisplayName()));

    // Stays the first address for the whole download: each redirect is compared with it, not with
    // the previous hop.
    m_origin = QUrl(downloadUrl, QUrl::TolerantMode);
    download(m_origin);
}

DownloadDialog::~DownloadDialog()
{
    // A reply still running must not report into a half-destroyed dialog.
    m_ended = true;
    // Disconnecting the reply silences progress and error. The manager's finished signal can still
    // arrive during the abort, where m_ended stops it.
    if (m_currentReply) {
        m_currentReply->disconnect(this);
        m_currentReply->abort();
    }
    m_manager.disconnect(this);
}

void DownloadDialog::setStallTimeout(int milliseconds)
{
    stallTimeout() = milliseconds;
}

QString DownloadDialog::installerPath()
{
    // Without a folder the path is empty, which finishDownload treats as a failed save. Otherwise
    // an application named "App" gets "<folder>/App-update.msi", so each download replaces the one
    // before.
    const QString folder = Platform::userTempFolder();
    if (folder.isEmpty())
        return QString();
    return folder + QLatin1Char('/') + QCoreApplication::applicationName() + QStringLiteral("-update.msi");
}

void DownloadDialog::download(const QUrl &fileToLoad)
{
    QNetworkRequest request(fileToLoad);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // The timeout counts time without any bytes, not the whole transfer, so a slow but steady
    // download goes on. When it expires, Qt cancels the reply and error words the message.
    request.setTransferTimeout(stallTimeout());
    m_currentReply = m_manager.get(request);
    connect(m_currentReply, &QNetworkReply::downloadProgress, this, &DownloadDialog::downloadProgress);
    connect(m_currentReply, &QNetworkReply::errorOccurred, this, &DownloadDialog::error);
}

void DownloadDialog::downloadProgress(qint64 received, qint64 total)
{
    const QLocale here = locale();
    if (total < 0) {
        // No announced length: a busy bar and the count so far.
        m_progressBar->setRange(0, 0);
        m_progressLabel->setText(sizeText(here, received));
        return;
    }
    // The bar takes int values, so both numbers are capped. With a total of 3221225472 bytes the
    // range ends at 2147483647 and the bar is full early, while the label still shows the true
    // sizes.
    m_progressBar->setRange(0, int(qMin<qint64>(total, INT_MAX)));
    m_progressBar->setValue(int(qMin<qint64>(received, INT_MAX)));
    m_progressLabel->setText(QStringLiteral("%1 / %2").arg(sizeText(here, received), sizeText(here, total)));
}

void DownloadDialog::error(QNetworkReply::NetworkError code)
{
    if (m_ended)
        return;
    QString text = m_currentReply ? m_currentReply->errorString() : QString();
    // A transfer given up for silence reports a cancellation, which would
    // read as if the user had aborted.
    if (code == QNetworkReply::OperationCanceledError && !m_userAborted)
        text = tr("The server stopped sending data.");
    // The finished signal that follows the error finds m_ended set and does nothing more.
    fail(tr("Download failed"), text);
}

void DownloadDialog::abortClicked()
{
    // Must be set before the abort, because error runs inside that call and reads the flag to
    // choose its text.
    m_userAborted = true;
    // Aborting reports the cancellation through error, which closes the dialog.
    if (m_currentReply)
        m_currentReply->abort();
    // Still open only if the abort reported no error, as when no reply is running; the dialog then
    // closes without a box.
    if (!m_ended) {
        m_ended = true;
        reject();
    }
}

void DownloadDialog::replyFinished(QNetworkReply *reply)
{
    // Deletion waits for the event loop, so the reply stays readable throughout this slot. Dropped
    // replies are released here as well.
    reply->deleteLater();
    if (reply != m_currentReply || m_ended)
        return;
    const QUrl target = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
    if (!target.isEmpty()) {
        const QUrl next = reply->url().resolved(target);
        if (!isSameOrigin(next, m_origin)) {
            // The message keeps only scheme, host and port of the new address.
            fail(tr("Download failed"), tr("The download was redirected to another server: %1")
                                            .arg(next.adjusted(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery
                                                               | QUrl::RemoveFragment)
                                                     .toDisplayString()));
            return;
        }
        // Counted before the comparison: redirects one to five pass, the sixth makes 6 > 5 and
        // fails.
        if (++m_redirects > redirectLimit) {
            fail(tr("Download failed"), tr("The download was redirected too many times."));
            return;
        }
        download(next);
        return;
    }
    if (reply->error() != QNetworkReply::NoError) {
        fail(tr("Download failed"), reply->errorString());
        return;
    }
    // The signature check throws when the key or signature has a wrong length; the exception must
    // not escape from a slot into Qt's signal delivery.
    try {
        finishDownload(reply);
    } catch (const Error &error) {
        fail(tr("Error"), error.text());
    }
}

void DownloadDialog::finishDownload(QNetworkReply *reply)
{
    // The whole installer is held in memory, so the bytes verified are the very bytes written.
    const QByteArray data = reply->readAll();
    const QVariant announced = reply->header(QNetworkRequest::ContentLengthHeader);
    // Without a length header this check is skipped. With 1000 bytes announced and 900 received,
    // the download ends here instead of failing as a bad signature.
    if (announced.isValid() && announced.toLongLong() != data.size()) {
        fail(tr("Download failed"), tr("The download is incomplete: %1 of %2 bytes arrived.")
                                        .arg(data.size())
                                        .arg(announced.toLongLong()));
        return;
    }
    // Comes before any write, so unverified data never reaches the installer path.
    if (!verifyEd25519Signature(data, m_publicKey, m_signature)) {
        fail(tr("Failed to verify download"),
             tr("Please try again later. If it continues to fail please contact %1.").arg(supportEmailAddress()));
        return;
    }
    const QString path = installerPath();
    if (path.isEmpty() || !writeNewPrivateFile(path, data)) {
        fail(tr("Failed to save update"), tr("Failed to write update to %1").arg(path));
        return;
    }
    // Set before the signal, because directly connected receivers run inside the emit, before the
    // dialog is accepted; an abort or late reply in that time changes nothing.
    m_ended = true;
    emit downloadFinished(path);
    accept();
}

void DownloadDialog::fail(const QString &text, const QString &informativeText)
{
    // Set before the box opens, so that signals arriving while it is shown cannot report a second
    // failure.
    m_ended = true;
    messageBoxCritical(text, informativeText);
    reject();
}
