#include "framework/updater/autoupdater.h"

#include "framework/app/gapplication.h"
#include "framework/gui/messagebox.h"
#include "framework/updater/downloaddialog.h"
#include "framework/updater/installerarguments.h"
#include "framework/updater/updaterdialog.h"
#include "platform/installerstarter.h"

#include <QDir>

AutoUpdater::AutoUpdater(const QString &updatePublicKey, QSharedPointer<GUrlProvider> urlProvider)
    : m_feed(std::move(urlProvider))
    , m_updatePublicKey(updatePublicKey)
    , m_closeAllWindows([] {
        GApplication *application = GApplication::instance();
        return !application || application->closeAllWindowsAndQuit();
    })
{
    connect(&m_feed, &UpdateFeed::updateAvailable, this, [this] { showUpdaterDialog(); });
}

AutoUpdater::~AutoUpdater() = default;

QString AutoUpdater::builtInUpdatePublicKey()
{
    return QStringLiteral("kHq6SDjbq2C3wlVyBUz8+T3QUJc8yJP56WMu5MW1nxc=");
}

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
    if (m_closeAllWindows && !m_closeAllWindows())
        return;
    const QString program = Platform::installerProgram();
    const QStringList arguments = installerArguments(installerFile, QDir::separator());
    if (!Platform::installerStarter().startDetached(program, arguments)) {
        const QString shown = program.isEmpty() ? tr("(no installer command set)") : program;
        messageBoxCritical(tr("Failed to start update"),
                           tr("Failed to start:\n%1 /i %2").arg(shown, installerFile));
    }
}
