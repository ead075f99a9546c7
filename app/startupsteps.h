#pragma once

#include "previews/verificationoutcome.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// The main window as the start-up flow needs it.
class StartupWindow
{
public:
    // A design as the library records it.
    struct Design
    {
        QString path;
        QByteArray contentHash = {}; // raw MD5; empty until a read gave it
        // The file's size and modification time (seconds since the epoch)
        // when its digest was taken.
        quint64 fileSize = 0;
        quint64 modificationDate = 0;
        // The details a read by path gives (stitches); a record given its
        // digest without them is read again by its path.
        bool hasDetails = false;
    };

    virtual ~StartupWindow();
    virtual void show() = 0;
    // The designs of the window's library, in the library's order.
    virtual QList<Design> designs() const = 0;
};

// The work the start-up flow hands to other parts of the program: the
// file-manager extension's registration, the preview pipeline, the main
// window, the verification scan with its dialog, the upload of designs that
// crashed the renderer, the usage-statistics consent and the network-side
// services. The program's own steps serve unless a replacement is
// installed (tests install recorders).
class StartupSteps
{
public:
    struct Registration
    {
        bool complete = true; // no write failed
        bool changed = false; // at least one value had to be written
    };

    virtual ~StartupSteps();

    virtual Registration registerShellExtension(const QString &nativePath) = 0;
    virtual void notifyAssociationsChanged() = 0;
    virtual void setPreviewsPaused(bool paused) = 0;
    virtual void startSweep(const QStringList &paths) = 0;
    // The window lives on by itself; it is not shown yet.
    virtual StartupWindow *createMainWindow() = 0;
    // Verifies the suspects in child processes while the scan's dialog is
    // shown, and returns once the dialog has closed. `submit` receives the
    // culprits when the user asks to send them.
    virtual VerificationOutcome runVerification(const QStringList &suspects,
                                                const std::function<void(const QStringList &)> &submit) = 0;
    virtual void uploadCrashFiles(const QStringList &paths, const QString &version, const QString &system) = 0;
    // Shows the usage-statistics consent text, records that it was shown,
    // and returns once the user has answered: true when statistics were
    // accepted.
    virtual bool askStatisticsConsent() = 0;
    // The hardware probe and the onboarding records.
    virtual void startNetworkServices() = 0;
    // The application went to the background: recorded usage is sent.
    virtual void flushUsageRecords() = 0;

    static StartupSteps &instance();
    // Installs a replacement (not owned; null restores the program's own
    // steps) and returns the previous one.
    static StartupSteps *replace(StartupSteps *steps);
};
