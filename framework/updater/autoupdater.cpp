/*
 * Chains the update feed, two dialogs and the platform's installer starter through signals. A
 * check that finds a version opens the updater dialog, its install click opens the download
 * dialog, and the finished download leads to installUpdate. That method settles every known
 * obstacle first, then asks for the windows to be closed, and startInstaller follows from the
 * closer's callback.
 */
#include "framework/updater/autoupdater.h"

#include "framework/app/gapplication.h"
#include "framework/core/gsettings.h"
#include "framework/gui/messagebox.h"
#include "framework/updater/downloaddialog.h"
#include "framework/updater/installerarguments.h"
#include "framework/updater/updaterdialog.h"
#include "platform/installerstarter.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>

AutoUpdater::AutoUpdater(const QString &updatePublicKey, QSharedPointer<GUrlProvider> urlProvider)
    : m_feed(std::move(urlProvider))
    , m_updatePublicKey(updatePublicKey.isEmpty() ? GSettings().updatePublicKey() : updatePublicKey)
    , m_closeAllWindows([](const ClosedCallback &closed) {
        // Without an application object there is nothing to close, so the callback hears success
        // at once.
        GApplication *application = GApplication::instance();
        if (!application) {
            closed(true);
            return;
        }
        // Connected before the close is requested, since the finished signal may come within that
        // call. The single-shot connection keeps a later close from calling the same callback
        // again.
        QObject::connect(application, &GApplication::closeAllWindowsFinished, application, closed,
                         Qt::SingleShotConnection);
        application->closeAllWindowsAndQuit();
    })
{
    connect(&m_feed, &UpdateFeed::updateAvailable, this, [this] { showUpdaterDialog(); });
}

AutoUpdater::~AutoUpdater() = default;

void AutoUpdater::checkForUpdatesInBackground()
{
    m_feed.check(true);
}

void AutoUpdater::checkForUpdates()
{
    m_feed.check(false);
}

void AutoUpdater::showUpdaterDialog()
{
    auto *dialog = new UpdaterDialog(&m_feed);
    // Nobody keeps the dialog after it closed.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &UpdaterDialog::installUpdateClicked, this, &AutoUpdater::showDownloadDialog);
    dialog->show();
}

void AutoUpdater::showDownloadDialog(const QString &downloadUrl, const QString &downloadSignature)
{
    auto *dialog = new DownloadDialog(downloadUrl, m_updatePublicKey, downloadSignature);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &DownloadDialog::downloadFinished, this, &AutoUpdater::installUpdate);
    dialog->show();
}

void AutoUpdater::installUpdate(const QString &installerFile)
{
    // Fetched once and handed on, so that the command checked here is the one started later.
    const QString program = Platform::installerProgram();
    // Known before any window closes: an installation that cannot start
    // leaves the program as it is, with the reason.
    QString reason;
    // The first failing check gives the reason; canStart is asked only about a non-empty program.
    if (program.isEmpty())
        reason = tr("No installer command is set on this system, so the update cannot be installed.");
    else if (!Platform::installerStarter().canStart(program))
        reason = tr("The installer command cannot be run:\n%1").arg(program);
    else if (!QFileInfo(installerFile).isFile())
        reason = tr("The downloaded update is missing:\n%1").arg(installerFile);
    if (!reason.isEmpty()) {
        messageBoxCritical(tr("Failed to start update"), reason);
        return;
    }

    // setWindowCloser may have stored an empty function; the installer then starts without closing
    // anything.
    if (!m_closeAllWindows) {
        startInstaller(program, installerFile);
        return;
    }
    // The installer replaces the program's files: never while a window is
    // still open.
    m_closeAllWindows([updater = QPointer<AutoUpdater>(this), program, installerFile](bool everyWindowClosed) {
        // The callback can come long after this method returned, so the guarded pointer turns it
        // into a no-op if the updater is gone by then.
        if (updater && everyWindowClosed)
            updater->startInstaller(program, installerFile);
    });
}

void AutoUpdater::startInstaller(const QString &program, const QString &installerFile)
{
    const QStringList arguments = installerArguments(installerFile, QDir::separator());
    if (!Platform::installerStarter().startDetached(program, arguments))
        messageBoxCritical(tr("Failed to start update"), tr("Failed to start:\n%1 /i %2").arg(program, installerFile));
}
