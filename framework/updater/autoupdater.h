#pragma once

#include "framework/app/applicationservices.h"
#include "framework/updater/updatefeed.h"

#include <QObject>
#include <QSharedPointer>
#include <QString>

#include <functional>

class GUrlProvider;

// The updater's entry point: starts the feed's checks, offers a found
// version in an UpdaterDialog, downloads the chosen one with a
// DownloadDialog and hands the verified installer to the system installer
// once every window has closed.
class AutoUpdater : public QObject, public ApplicationUpdater
{
    Q_OBJECT

public:
    // The key that installers must be signed with (Base64 of the 32-byte
    // Ed25519 public key; empty: the settings' key) and the address
    // service; a null provider means the application's own.
    explicit AutoUpdater(const QString &updatePublicKey = QString(), QSharedPointer<GUrlProvider> urlProvider = {});
    ~AutoUpdater() override;

    void checkForUpdatesInBackground() override;
    void checkForUpdates() override;

    void showUpdaterDialog();
    void showDownloadDialog(const QString &downloadUrl, const QString &downloadSignature);
    // Checks that the installer can be started, then closes every window
    // and starts it once they have all closed; a refused close cancels it
    // silently.
    void installUpdate(const QString &installerFile);

    UpdateFeed &feed() { return m_feed; }

    // Closes every window and quits, then calls back with whether every
    // window closed: at once, or once the closing could take place (it may
    // have to wait until a modal dialog's loop has returned). The
    // application object's by default.
    using ClosedCallback = std::function<void(bool everyWindowClosed)>;
    using WindowCloser = std::function<void(const ClosedCallback &closed)>;
    void setWindowCloser(WindowCloser closer) { m_closeAllWindows = std::move(closer); }

private:
    void startInstaller(const QString &program, const QString &installerFile);

    UpdateFeed m_feed;
    QString m_updatePublicKey;
    WindowCloser m_closeAllWindows;
};
