#include "app/program.h"

#include "app/programmode.h"
#include "framework/app/preinitializeapplication.h"
#include "framework/core/glogserver.h"
#include "framework/core/gsettings.h"
#include "framework/core/organization.h"
#include "library/globalsettings.h"
#include "previews/renderserver.h"
#include "previews/verifyfiles.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QTextStream>

#include <cstdio>

namespace {

const char ApplicationName[] = "hemloomZidididaz";

void setNames()
{
    QCoreApplication::setOrganizationName(QString::fromLatin1(Hemloom::OrganizationName));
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

} // namespace

int runProgram(int argc, char **argv, const RenderServerSetup &setup)
{
    preInitializeApplication();
    GLogServer::instance();
    GLogServer::setLevelMask(0x7fffffff);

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
    case ProgramMode::Interactive:
        break;
    }
    return runInteractive(argc, argv);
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
    if (!server.listen(pipeName))
        return 0;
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
    std::fputs("hemloomZidididaz: the program's window is not built yet; "
               "available are \"--flushsettings\" and \"--render-server [name]\".\n",
               stderr);
    return 1;
}
