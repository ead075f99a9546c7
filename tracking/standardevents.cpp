// The events the analytics client builds by itself: the start event with the
// machine's facts, the first-start records and the start's language code.
#include "tracking/metrics.h"

#include "framework/core/downloadchannelname.h"
#include "framework/core/gsettings.h"
#include "framework/core/systeminquiry.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QThread>
#include <QVersionNumber>

namespace {

// The short application id that starts the program's own event names.
const QString StartEventName = QStringLiteral("hlm start");

// Packs the version into one comparable number: 2.13.4 gives 2 * 10000 + 13 * 100 + 4 = 21304. The
// order holds only while the minor and micro parts stay below 100, as 1.100.0 and 2.0.0 both give
// 20000. A missing part counts as 0, so 1.5 gives 10500.
QVariantHash versionProperties()
{
    const QString version = QCoreApplication::applicationVersion();
    const QVersionNumber number = QVersionNumber::fromString(version);
    return {{QStringLiteral("version"), version},
            {QStringLiteral("version number"),
             number.majorVersion() * 10000 + number.minorVersion() * 100 + number.microVersion()}};
}

QString currentDownloadChannel()
{
    return downloadChannel(GSettings().installerFileName(), QCoreApplication::applicationName(),
                           QCoreApplication::applicationVersion());
}

} // namespace

QString systemLanguageCode(const QLocale &locale)
{
    // AnyLanguageCode also admits three-letter codes, for languages that have no two-letter one.
    const QString language = QLocale::languageToCode(locale.language(), QLocale::AnyLanguageCode);
    const QString script = QLocale::scriptToCode(locale.script());
    // Only Chinese carries its script, since the language alone does not tell simplified from
    // traditional: zh_CN gives "zh-Hans" and zh_TW "zh-Hant", but de_DE just "de".
    if (language == QLatin1String("zh") && !script.isEmpty())
        return language + QLatin1Char('-') + script;
    return language;
}

QString downloadChannel(const QString &installerFileName, const QString &applicationName, const QString &version)
{
    return matchDownloadChannel({installerFileName}, applicationName, version);
}

void Metrics::addSystemInfo(QVariantHash &properties)
{
    const SystemInquiry *inquiry = SystemInquiry::instance();
    properties.insert(QStringLiteral("os type"), inquiry->platformName());
    properties.insert(QStringLiteral("cpu"), inquiry->cpuArchitecture());
    properties.insert(QStringLiteral("cpu name"), inquiry->cpuName().trimmed());
    // Counts the threads the system can run at once, so a core with two hardware threads usually
    // counts twice.
    properties.insert(QStringLiteral("cpu cores"), QThread::idealThreadCount());
    properties.insert(QStringLiteral("system memory"), inquiry->memorySize());
    properties.insert(QStringLiteral("form factor"), inquiry->formFactor());
    // A primary screen exists only under a QGuiApplication. With a plain QCoreApplication, or with
    // no screen attached, width and height are both sent as 0. QScreen sizes are
    // device-independent: 3840 pixels at a scale factor of 2 are reported as 1920.
    const QScreen *screen = qobject_cast<QGuiApplication *>(QCoreApplication::instance())
        ? QGuiApplication::primaryScreen()
        : nullptr;
    properties.insert(QStringLiteral("screen width"), screen ? screen->size().width() : 0);
    properties.insert(QStringLiteral("screen height"), screen ? screen->size().height() : 0);
}

void Metrics::submitStartEvent(bool darkMode)
{
    const SystemInquiry *inquiry = SystemInquiry::instance();
    const QDate firstStart = GSettings().firstStartDate();
    QVariantHash properties = versionProperties();
    properties.insert(QStringLiteral("os"), inquiry->osName());
    properties.insert(QStringLiteral("os version"), inquiry->osVersion());
    properties.insert(QStringLiteral("os main version"), inquiry->osMainVersion());
    properties.insert(QStringLiteral("os language"), systemLanguageCode());
    properties.insert(QStringLiteral("country="), QStringLiteral("country_iso"));
    properties.insert(QStringLiteral("dark mode"), darkMode ? 1 : 0);
    // An unknown first start is sent as 0, the same value as a start on the very first day.
    properties.insert(QStringLiteral("days since first start"),
                      firstStart.isValid() ? firstStart.daysTo(QDate::currentDate()) : 0);
    addSystemInfo(properties);
    submitEvent(StartEventName, properties);

    const Metrics *client = instance();
    // Added only after the start event went out, so that event does not carry the user id; the
    // second submission repeats all its properties and adds the id. Without a client the id is
    // empty.
    properties.insert(QStringLiteral("mm user id"), client ? client->userId() : QString());
    submitEvent(QString(), properties);
}

// Fills two separate hashes: the "first start" event describes the version, the record ties the
// new-user session to the user id. They share only the download channel.
void Metrics::submitFirstStart()
{
    QVariantHash event = versionProperties();
    const Metrics *client = instance();
    QVariantHash record{{QStringLiteral("tracking session"), QStringLiteral("new-user")},
                        {QStringLiteral("mm user id"), client ? client->userId() : QString()}};
    const QString channel = currentDownloadChannel();
    // An unknown channel is left out of both hashes instead of being sent as an empty value.
    if (!channel.isEmpty()) {
        event.insert(QStringLiteral("download channel"), channel);
        record.insert(QStringLiteral("download channel"), channel);
    }
    submitEvent(QStringLiteral("first start"), event);
    submitEvent(QString(), record);
}
