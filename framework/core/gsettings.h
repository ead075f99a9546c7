#pragma once

#include "framework/core/gsettingsbase.h"

#include <QDate>
#include <QDateTime>

// Typed accessors for the settings keys shared by the framework's services,
// so that no caller spells a key or a default itself.
class GSettings : public GSettingsBase
{
public:
    bool sendStatisticsEnabled() const;
    void setSendStatisticsEnabled(bool enabled);
    QString statisticsUUID() const;
    void setStatisticsUUID(const QString &uuid);

    // Agreements are remembered by the MD5 of their text, so a changed
    // text counts as not yet presented.
    bool trackingAgreementPresented(const QString &agreementText) const;
    void addTrackingAgreementPresented(const QString &agreementText);

    bool autoUpdatesEnabled() const;
    void setAutoUpdatesEnabled(bool enabled);
    bool enableBetaUpdates() const;
    void setEnableBetaUpdates(bool enabled);
    QStringList skippedVersions() const;
    void addSkippedVersion(const QString &version);
    // File name part of the stored installer path.
    QString installerFileName() const;

    // Most recent first, at most five entries.
    QStringList recentFileList() const;
    void addRecentFile(const QString &path);
    void clearRecentFileList();
    QString lastRecentFile() const;

    QStringList openFileList() const;
    void setOpenFileList(const QStringList &paths);
    bool reopenLastProjects() const;
    void setReopenLastProjects(bool reopen);

    void addDisplayedHelpItem(const QString &id);
    bool isHelpItemNew(const QString &id) const;

    QString feedbackMail() const;
    void setFeedbackMail(const QString &mail);

    // Whether the first run that recorded onboarding was the program's very
    // first start; only the first call stores its value.
    void initFreshInstall(bool fresh);
    bool isFreshInstall() const;
    int startCount() const;
    // Returns the new count.
    int incrementStartCount();

    bool isFirstStart() const;
    // True exactly once per store: the first call records the date of the
    // first start and clears the flag.
    bool checkFirstStart();
    QDate firstStartDate() const;

    // The current time when no check has been recorded yet.
    QDateTime lastCrashLogCheck() const;
    void setLastCrashLogCheck(const QDateTime &time);

    // The maker's services and the key its installers are signed with. The
    // built-in values are placeholders that no server answers; a deployment
    // sets its own under "services/updates", "services/web" (feedback,
    // notices and the help pages), "services/statistics" (the whole address
    // records are posted to), "services/onboarding" (the onboarding records),
    // "services/privacy" (the whole address of the privacy policy that every
    // consent text links to), "services/renderCrashUpload" (the whole address
    // designs that crashed the preview maker are posted to) and
    // "services/updatePublicKey" (Base64 of the 32-byte Ed25519 public key).
    // Base addresses come without a trailing "/".
    QString updateServiceAddress() const;
    QString webServiceAddress() const;
    QString statisticsServiceAddress(const QString &client) const;
    QString onboardingServiceAddress() const;
    QString privacyPolicyAddress() const;
    QString renderCrashUploadAddress() const;
    QString updatePublicKey() const;

    QString uiLanguage() const;
    void setUiLanguage(const QString &language);

    int usageCounter(const QString &name) const;
    // Returns the new count.
    int incrementUsageCounter(const QString &name);

    bool hasSplitTest(const QString &name);
    QString splitTest(const QString &name);
    void setSplitTest(const QString &name, const QString &treatment);

private:
    // The key's text, or builtIn while it is unset or blank.
    QString configuredText(const QString &key, const QString &builtIn) const;
    QString configuredAddress(const QString &key, const QString &builtIn) const;
    // Appends the entry to a list key unless it is already there.
    void appendIfAbsent(const QString &key, const QString &entry);
};
