#include "app/program.h"

#include "app/hemloomapplication.h"
#include "app/instanceprotocol.h"
#include "app/orderlyquit.h"
#include "app/programmode.h"
#include "app/programservices.h"
#include "app/singleapplication.h"
#include "framework/app/preinitializeapplication.h"
#include "framework/core/filetools.h"
#include "framework/core/glogserver.h"
#include "framework/core/glogstream.h"
#include "framework/core/gsettings.h"
#include "framework/gui/glinkdispatcher.h"
#include "interop/organization.h"
#include "library/datamodelbootstrap.h"
#include "library/globalsettings.h"
#include "platform/shutdownsignals.h"
#include "previews/renderserver.h"
#include "previews/verifyfiles.h"
#include "tracking/gpuprobe.h"
#include "tracking/gui/onboardingtracker.h"
#include "tracking/metrics.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTextStream>


namespace {

const char ApplicationName[] = "hemloomZidididaz";
// The render helper's exit when it cannot take its lock: 0 is a name served
// by another helper, 3 a render the watchdog ended.
constexpr int RenderHelperLockObstructedExitCode = 2;
// The program's client id at the analytics service.
const QString AnalyticsClient = QStringLiteral("40261847");

void setNames()
{
    QCoreApplication::setOrganizationName(QString::fromLatin1(Interop::organizationName));
    QCoreApplication::setApplicationName(QString::fromLatin1(ApplicationName));
}

// The headless helpers can be pointed at an INI file instead of the user's
// store, so that tests and diagnostics never touch the real settings.
void applyTestSettingsFile()
{
    const QString path = qEnvironmentVariable("VLM_TEST_SETTINGS_INI");
    if (!path.isEmpty())
        GSettingsBase::setIniFile(path);
}

// How long a later start waits for the running instance's answers before it
// ends with code 1: a start must not hang on an instance that hangs. Tests
// that hand files over on cores shared by many sanitized processes wait
// longer (VLM_TEST_INSTANCE_ANSWER_MS), as they test the hand-over, not the
// second. The variable reaches every start of the program, so it is held
// to a bound a user can sit out; a close request ends the wait sooner.
constexpr int InstanceAnswerWaitMs = 1000;
constexpr int LongestInstanceAnswerWaitMs = 10000;

int instanceAnswerWaitMs()
{
    bool valid = false;
    const int ms = qEnvironmentVariableIntValue("VLM_TEST_INSTANCE_ANSWER_MS", &valid);
    return valid && ms > 0 ? qMin(ms, LongestInstanceAnswerWaitMs) : InstanceAnswerWaitMs;
}

// The files named on the command line, made absolute against the folder the
// program was started in (the application object moves to another).
QStringList fileArguments(int argc, char **argv)
{
    const QDir startFolder = QDir::current();
    QStringList files;
    for (int i = 1; i < argc; ++i) {
        const QString argument = QFile::decodeName(argv[i]);
        if (!argument.isEmpty() && !argument.startsWith(QLatin1Char('-')))
            files.append(QDir::cleanPath(startFolder.absoluteFilePath(argument)));
    }
    return files;
}

// "--enable-tracking" and "--disable-tracking" switch the statistics; with
// both, disabling is applied last and wins.
void applyTrackingArguments(int argc, char **argv, Metrics &metrics)
{
    bool enable = false;
    bool disable = false;
    for (int i = 1; i < argc; ++i) {
        enable = enable || qstrcmp(argv[i], "--enable-tracking") == 0;
        disable = disable || qstrcmp(argv[i], "--disable-tracking") == 0;
    }
    if (enable)
        metrics.setEnabled(true);
    if (disable)
        metrics.setEnabled(false);
}

} // namespace

int runProgram(int argc, char **argv, const RenderServerSetup &setup)
{
    preInitializeApplication();
    GLogServer::instance();
    GLogServer::setLevelMask(0x7fffffff);
    // Before any role reads its settings.
    GSettingsBase::keepApartFromIrregularFiles(
        QString::fromLatin1(Interop::organizationName),
        {QString::fromLatin1(ApplicationName), HemloomApplication::legacyApplicationName()});

    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromUtf8(argv[i]));

    switch (programMode(arguments)) {
    case ProgramMode::FlushSettings:
        return runFlushSettings(argc, argv);
    case ProgramMode::RenderServer:
        return runRenderHelper(argc, argv, setup);
    case ProgramMode::VerifyFiles:
        return runVerificationChild(argc, argv);
    case ProgramMode::ProbeGpu:
        return runGpuProbe(argc, argv);
    case ProgramMode::Interactive:
        break;
    }
    const int exitCode = runInteractive(argc, argv);
    // The statistics client goes last, after the application object.
    Metrics::destroyInstance();
    return exitCode;
}

int runGpuProbe(int &argc, char **argv)
{
    QCoreApplication application(argc, argv);
    setNames();
    GLogServer::setLevelMask(GLogServer::Warning);
    return runGpuProbeChild();
}

int runFlushSettings(int &argc, char **argv)
{
    QCoreApplication application(argc, argv);
    setNames();
    QTextStream out(stdout);
    out << QObject::tr("Flushing all settings") << Qt::endl;
    GSettings settings;
    settings.removeAllExcept({});
    return 0;
}

int runRenderHelper(int &argc, char **argv, const RenderServerSetup &setup)
{
    // The helper never shows a window, so it must not depend on a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    setNames();
    GLogServer::setLevelMask(GLogServer::Warning);
    applyTestSettingsFile();

    const QString pipeName = argc == 3 ? QString::fromLocal8Bit(argv[2]) : RenderServer::defaultPipeName();
    if (!RenderServer::isValidPipeName(pipeName))
        return 0;

    GlobalSettings settings;
    const QString logFilePath = settings.applicationDataPath() + QStringLiteral("/render-server.log");
    RenderServer server(settings.previewFilePath(QByteArray()), logFilePath);
    if (setup)
        setup(server);
    switch (server.listen(pipeName)) {
    case RenderServer::ListenResult::Listening:
        break;
    case RenderServer::ListenResult::LockObstructed:
        // Unlike a name another helper serves, nobody can serve this one.
        return RenderHelperLockObstructedExitCode;
    case RenderServer::ListenResult::NameTaken:
    case RenderServer::ListenResult::Failed:
        return 0;
    }
    QObject::connect(&server, &RenderServer::exitRequested, &application, &QCoreApplication::exit);
    return application.exec();
}

int runVerificationChild(int &argc, char **argv)
{
    QCoreApplication application(argc, argv);
    setNames();
    GLogServer::setLevelMask(GLogServer::Warning);
    applyTestSettingsFile();
    return runVerifyFiles(QFile::decodeName(argv[2]), stdout);
}

int runInteractive(int &argc, char **argv)
{
    // A close request of the session that comes while the application
    // object is still being built waits for the event loop, which ends the
    // start in order.
    Platform::ShutdownSignals::catchEarly();
    const QStringList files = fileArguments(argc, argv);
    ProgramServices services;
    ApplicationServices *const defaultServices = ApplicationServices::replace(&services);
    ProgramHelpUsage helpUsage;
    HelpUsageSink *const defaultHelpUsage = HelpUsageSink::replace(&helpUsage);
    SingleApplication application(argc, argv, false, 25, instanceAnswerWaitMs(), QString(), files);
    // The data folder holds the library and the previews of the user's
    // designs: it is the user's alone, whichever part of the program comes
    // to need it first.
    FileTools::makePrivateFolder(GlobalSettings().applicationDataPath());
    // Before any library is loaded: the writer leaves out what equals a new
    // record only once the prototypes exist.
    bootstrapDataModel();

    QObject::connect(
        &application, &SingleApplication::instanceStarted, &application,
        [&application] {
            gInfo("HemloomApplication") << "a second start asks the windows to come forward";
            application.activateMainWindows();
        },
        Qt::QueuedConnection);
    QObject::connect(
        &application, &SingleApplication::receivedMessage, &application,
        [&application](quint32, const QByteArray &message) {
            for (const QString &file : InstanceProtocol::decodeFileList(message)) {
                gInfo("HemloomApplication") << "opening a file of a second start:" << file;
                application.openFile(file);
            }
        },
        Qt::QueuedConnection);
    QObject::connect(&application, &QCoreApplication::aboutToQuit, &application, &finishPreviewWorkAtQuit,
                     Qt::DirectConnection);

    Metrics::createInstance(AnalyticsClient);
    applyTrackingArguments(argc, argv, *Metrics::instance());
    const Metrics::LinkOpener defaultLinkOpener = Metrics::setLinkOpener(&GLinkDispatcher::openLink);
    // Held back until start-up has finished, like files sent later.
    for (const QString &file : files)
        application.openFile(file);

    // A close request of the session closes the windows as the user would.
    Platform::ShutdownSignals shutdownSignals;
    if (!shutdownSignals.install())
        gWarning("HemloomApplication") << "shutdown signals are not handled, error" << shutdownSignals.errorCode();
    QObject::connect(&shutdownSignals, &Platform::ShutdownSignals::messageReceived, &application,
                     [&application](Platform::ShutdownMessage message) {
                         if (message == Platform::ShutdownMessage::Close
                             || message == Platform::ShutdownMessage::EndSession)
                             application.closeAllWindowsAndQuit();
                     });
    const int exitCode = application.exec();
    // The last onboarding batch, before the application object and the
    // statistics client go. The preview threads have ended at aboutToQuit.
    OnboardingTracker::shutdown();
    ApplicationServices::replace(defaultServices);
    HelpUsageSink::replace(defaultHelpUsage);
    Metrics::setLinkOpener(defaultLinkOpener);
    return exitCode;
}
