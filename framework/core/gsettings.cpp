/*
 * Turns typed calls into reads and writes of string keys through the base class's value and
 * setValue. Getters look the key up on each call and supply the default for an unset one, so
 * nothing is cached apart from a few built-in texts. Setters change the store object at once, and
 * the file follows when that object syncs or is destroyed. Lists are read whole, changed and
 * stored back, and service addresses let a stored text override the built-in one.
 */
#include "framework/core/gsettings.h"

#include <QCryptographicHash>

namespace {

// These spellings are the storage format: after renaming one, existing stores still hold the value
// under the old key and the getter falls back to its default. QSettings treats a "/" in a key as a
// group separator.
const QString SendStatisticsEnabledKey = QStringLiteral("sendStatisticsEnabled");
const QString StatisticsUuidKey = QStringLiteral("statisticsUUID");
const QString TrackingAgreementPresentedKey = QStringLiteral("trackingAgreementPresented");
const QString AutoUpdatesEnabledKey = QStringLiteral("autoUpdatesEnabled");
const QString EnableBetaUpdatesKey = QStringLiteral("enableBetaUpdates");
const QString SkippedVersionsKey = QStringLiteral("updater/skippedversions");
const QString InstallerPathKey = QStringLiteral("installerPath");
const QString RecentFileListKey = QStringLiteral("recentFileList");
const QString OpenFileListKey = QStringLiteral("openFileList");
const QString ReopenLastProjectsKey = QStringLiteral("reopenLastProjects");
const QString DisplayedHelpItemsKey = QStringLiteral("displayedHelpItems");
const QString FeedbackMailKey = QStringLiteral("feedBack.mail");
const QString FirstStartKey = QStringLiteral("firstStart");
const QString FirstStartDateKey = QStringLiteral("firstStartDate");
const QString LastCrashLogCheckKey = QStringLiteral("crashlogger-last-check");
const QString UiLanguageKey = QStringLiteral("uiLanguage");
// The counter's name is appended, so "export" is stored as "usageStatistics/export" and removing
// the group "usageStatistics" clears all the counters.
const QString UsageStatisticsPrefix = QStringLiteral("usageStatistics/");
const QString FreshInstallKey = QStringLiteral("onboarding/freshInstall");
const QString StartCountKey = QStringLiteral("onboarding/startCount");
const QString SplitTestGroup = QStringLiteral("test");
const QString UpdateServiceKey = QStringLiteral("services/updates");
const QString WebServiceKey = QStringLiteral("services/web");
const QString StatisticsServiceKey = QStringLiteral("services/statistics");
const QString UpdatePublicKeyKey = QStringLiteral("services/updatePublicKey");
const QString OnboardingServiceKey = QStringLiteral("services/onboarding");
const QString PrivacyPolicyKey = QStringLiteral("services/privacy");
const QString RenderCrashUploadKey = QStringLiteral("services/renderCrashUpload");

// The built-in addresses are kept out of the executable's plain strings.
constexpr unsigned char scrambleKey = 0x5a;

// XOR with the same key undoes itself, so a new key means encoding every byte list again. The XOR
// result is an int, hence the cast, and Latin-1 turns each byte into exactly one character.
QString unscramble(std::initializer_list<unsigned char> bytes)
{
    QByteArray text;
    for (unsigned char byte : bytes)
        text.append(char(byte ^ scrambleKey));
    return QString::fromLatin1(text);
}

constexpr int MaxRecentFiles = 5;

// Storing and looking up must both go through here, since only identical hex strings match. Any
// change to the text, even one added space, gives another digest.
QString agreementDigest(const QString &agreementText)
{
    return QString::fromLatin1(QCryptographicHash::hash(agreementText.toUtf8(), QCryptographicHash::Md5).toHex());
}

} // namespace

bool GSettings::sendStatisticsEnabled() const
{
    return value(SendStatisticsEnabledKey, false).toBool();
}

void GSettings::setSendStatisticsEnabled(bool enabled)
{
    setValue(SendStatisticsEnabledKey, enabled);
}

QString GSettings::statisticsUUID() const
{
    return value(StatisticsUuidKey, QString()).toString();
}

void GSettings::setStatisticsUUID(const QString &uuid)
{
    setValue(StatisticsUuidKey, uuid);
}

bool GSettings::trackingAgreementPresented(const QString &agreementText) const
{
    return value(TrackingAgreementPresentedKey).toStringList().contains(agreementDigest(agreementText));
}

// Digests of earlier texts stay in the list, so going back to an old wording counts as already
// presented.
void GSettings::addTrackingAgreementPresented(const QString &agreementText)
{
    appendIfAbsent(TrackingAgreementPresentedKey, agreementDigest(agreementText));
}

bool GSettings::autoUpdatesEnabled() const
{
    // An unset key means on here, whereas beta updates and statistics stay off until a value is
    // stored.
    return value(AutoUpdatesEnabledKey, true).toBool();
}

void GSettings::setAutoUpdatesEnabled(bool enabled)
{
    setValue(AutoUpdatesEnabledKey, enabled);
}

bool GSettings::enableBetaUpdates() const
{
    return value(EnableBetaUpdatesKey, false).toBool();
}

void GSettings::setEnableBetaUpdates(bool enabled)
{
    setValue(EnableBetaUpdatesKey, enabled);
}

QStringList GSettings::skippedVersions() const
{
    return value(SkippedVersionsKey).toStringList();
}

void GSettings::addSkippedVersion(const QString &version)
{
    appendIfAbsent(SkippedVersionsKey, version);
}

QString GSettings::installerFileName() const
{
    const QString path = value(InstallerPathKey, QString()).toString();
    // Both separators are searched, whatever the platform. In "C:\tmp\a.exe" the last backslash is
    // at 6 and the slash search gives -1, so the name starts at 7. With neither present the cut is
    // -1 and the whole text is returned.
    const qsizetype cut = qMax(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return path.mid(cut + 1);
}

QStringList GSettings::recentFileList() const
{
    return value(RecentFileListKey).toStringList();
}

void GSettings::addRecentFile(const QString &path)
{
    QStringList files = recentFileList();
    // Removing before prepending moves a known file to the front instead of listing it twice:
    // adding c to a, b, c gives c, a, b. Paths are compared as exact text, so two spellings of one
    // file are two entries.
    files.removeAll(path);
    files.prepend(path);
    // A loop rather than a single removal, so that a longer list already in the store is cut down
    // too.
    while (files.size() > MaxRecentFiles)
        files.removeLast();
    setValue(RecentFileListKey, files);
}

void GSettings::clearRecentFileList()
{
    setValue(RecentFileListKey, QStringList());
}

QString GSettings::lastRecentFile() const
{
    const QStringList files = recentFileList();
    // first() must not be called on an empty list, so an empty string stands for no recent file.
    return files.isEmpty() ? QString() : files.first();
}

QStringList GSettings::openFileList() const
{
    return value(OpenFileListKey).toStringList();
}

void GSettings::setOpenFileList(const QStringList &paths)
{
    setValue(OpenFileListKey, paths);
}

bool GSettings::reopenLastProjects() const
{
    return value(ReopenLastProjectsKey, true).toBool();
}

void GSettings::setReopenLastProjects(bool reopen)
{
    setValue(ReopenLastProjectsKey, reopen);
}

void GSettings::addDisplayedHelpItem(const QString &id)
{
    appendIfAbsent(DisplayedHelpItemsKey, id);
}

bool GSettings::isHelpItemNew(const QString &id) const
{
    return !value(DisplayedHelpItemsKey).toStringList().contains(id);
}

QString GSettings::feedbackMail() const
{
    return value(FeedbackMailKey, QString()).toString();
}

void GSettings::setFeedbackMail(const QString &mail)
{
    setValue(FeedbackMailKey, mail);
}

void GSettings::initFreshInstall(bool fresh)
{
    // Presence is tested, not the value, so a stored false is as final as a stored true.
    if (!contains(FreshInstallKey))
        setValue(FreshInstallKey, fresh);
}

bool GSettings::isFreshInstall() const
{
    return value(FreshInstallKey, false).toBool();
}

int GSettings::startCount() const
{
    return value(StartCountKey, 0).toInt();
}

int GSettings::incrementStartCount()
{
    const int count = startCount() + 1;
    setValue(StartCountKey, count);
    return count;
}

bool GSettings::isFirstStart() const
{
    return value(FirstStartKey, true).toBool();
}

bool GSettings::checkFirstStart()
{
    // Read before the flag is cleared, because isFirstStart gives false from then on. Callers that
    // only want to look use isFirstStart, which changes nothing.
    const bool first = isFirstStart();
    if (first) {
        setValue(FirstStartKey, false);
        setValue(FirstStartDateKey, QDate::currentDate());
    }
    return first;
}

QDate GSettings::firstStartDate() const
{
    // Gives an invalid QDate until checkFirstStart has recorded one.
    return value(FirstStartDateKey, QDate()).toDate();
}

QDateTime GSettings::lastCrashLogCheck() const
{
    // The default is taken anew on each call and is not stored, so successive calls return later
    // times until setLastCrashLogCheck is used.
    return value(LastCrashLogCheckKey, QDateTime::currentDateTime()).toDateTime();
}

void GSettings::setLastCrashLogCheck(const QDateTime &time)
{
    setValue(LastCrashLogCheckKey, time);
}

QString GSettings::configuredText(const QString &key, const QString &builtIn) const
{
    // Trimming makes a value of spaces count as unset, so blanking a key restores the built-in
    // text and cannot switch a service off.
    const QString configured = value(key, QString()).toString().trimmed();
    return configured.isEmpty() ? builtIn : configured;
}

QString GSettings::configuredAddress(const QString &key, const QString &builtIn) const
{
    QString address = configuredText(key, builtIn);
    // Strips every trailing slash, so "a//" becomes "a", and treats built-in and stored addresses
    // alike. Callers can then append a path that starts with "/".
    while (address.endsWith(QLatin1Char('/')))
        address.chop(1);
    return address;
}

// The built-in text is decoded once, on the first call, but the stored override is looked up each
// time, so a changed setting takes effect on the next call.
QString GSettings::updateServiceAddress() const
{
    // "https://updates.hemloom.example"
    static const QString builtIn = unscramble({0x32, 0x2e, 0x2e, 0x2a, 0x29, 0x60, 0x75, 0x75, 0x2f, 0x2a, 0x3e, 0x3b,
                                               0x2e, 0x3f, 0x29, 0x74, 0x32, 0x3f, 0x37, 0x36, 0x35, 0x35, 0x37, 0x74,
                                               0x3f, 0x22, 0x3b, 0x37, 0x2a, 0x36, 0x3f});
    return configuredAddress(UpdateServiceKey, builtIn);
}

QString GSettings::webServiceAddress() const
{
    // "https://www.hemloom.example"
    static const QString builtIn = unscramble({0x32, 0x2e, 0x2e, 0x2a, 0x29, 0x60, 0x75, 0x75, 0x2d, 0x2d, 0x2d, 0x74,
                                               0x32, 0x3f, 0x37, 0x36, 0x35, 0x35, 0x37, 0x74, 0x3f, 0x22, 0x3b, 0x37,
                                               0x2a, 0x36, 0x3f});
    return configuredAddress(WebServiceKey, builtIn);
}

QString GSettings::statisticsServiceAddress(const QString &client) const
{
    // The client only fills the built-in pattern: "7" gives a host that begins with "s7". A stored
    // address is used as it stands and the client is then ignored.
    return configuredText(StatisticsServiceKey, QStringLiteral("https://s%1.usage.hemloom.example/p").arg(client));
}

QString GSettings::onboardingServiceAddress() const
{
    return configuredAddress(OnboardingServiceKey, QStringLiteral("https://onboarding.hemloom.example"));
}

QString GSettings::privacyPolicyAddress() const
{
    return configuredText(PrivacyPolicyKey, QStringLiteral("https://hemloom.example/privacy"));
}

QString GSettings::renderCrashUploadAddress() const
{
    return configuredText(RenderCrashUploadKey,
                          QStringLiteral("https://services.hemloom.example/api/hemloom/render-crash-file"));
}

QString GSettings::updatePublicKey() const
{
    // The Base64 text is returned undecoded, and its length is not checked here.
    return configuredText(UpdatePublicKeyKey, QStringLiteral("kHq6SDjbq2C3wlVyBUz8+T3QUJc8yJP56WMu5MW1nxc="));
}

QString GSettings::uiLanguage() const
{
    return value(UiLanguageKey, QString()).toString();
}

void GSettings::setUiLanguage(const QString &language)
{
    setValue(UiLanguageKey, language);
}

int GSettings::usageCounter(const QString &name) const
{
    return value(UsageStatisticsPrefix + name, 0).toInt();
}

int GSettings::incrementUsageCounter(const QString &name)
{
    const int count = usageCounter(name) + 1;
    setValue(UsageStatisticsPrefix + name, count);
    return count;
}

bool GSettings::hasSplitTest(const QString &name)
{
    // The group must be closed before returning, or later keys used on this object would land
    // below "test". That is why the result is held in a local, and why even this query is not
    // const.
    beginGroup(SplitTestGroup);
    const bool present = contains(name);
    endGroup();
    return present;
}

QString GSettings::splitTest(const QString &name)
{
    beginGroup(SplitTestGroup);
    // An empty result can mean a missing entry or an empty treatment; hasSplitTest tells them
    // apart.
    const QString treatment = value(name, QString()).toString();
    endGroup();
    return treatment;
}

void GSettings::setSplitTest(const QString &name, const QString &treatment)
{
    beginGroup(SplitTestGroup);
    setValue(name, treatment);
    endGroup();
}

void GSettings::appendIfAbsent(const QString &key, const QString &entry)
{
    QStringList entries = value(key).toStringList();
    // Returning early also skips setValue, so a known entry does not mark the object as changed.
    // The comparison is case-sensitive, and entries keep the order in which they were first added.
    if (entries.contains(entry))
        return;
    entries.append(entry);
    setValue(key, entries);
}
