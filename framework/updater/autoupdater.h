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
    // and starts it; a refused close cancels it silently.
    void installUpdate(const QString &installerFile);

    UpdateFeed &feed() { return m_feed; }

    // Closes every window and quits; false when a window refused. The
    // application object's by default.
    using WindowCloser = std::function<bool()>;
    void setWindowCloser(WindowCloser closer) { m_closeAllWindows = std::move(closer); }

private:
    UpdateFeed m_feed;
    QString m_updatePublicKey;
    WindowCloser m_closeAllWindows;
};
