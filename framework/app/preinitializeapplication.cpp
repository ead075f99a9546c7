#include "framework/app/preinitializeapplication.h"

#include "framework/core/glogserver.h"
#include "framework/core/heappolicy.h"

#include <QGuiApplication>
#include <QImageReader>

void preInitializeApplication()
{
    // Replaces whatever the user's environment holds: Qt reads these once,
    // while the application object is built.
    qputenv("QT_BEARER_POLL_TIMEOUT", "864000000");
    qputenv("QML_BAD_GUI_RENDER_LOOP", "yes");
    qputenv("QT_QUICK_BACKEND", "software");

    // Fractional scale factors (1.25, 1.5) are used as they are.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QCoreApplication::setAttribute(Qt::AA_UseDesktopOpenGL, false);
    QImageReader::setAllocationLimit(1024);
    keepFreedMemoryForReuse();

    GLogServer *server = GLogServer::instance();
    GLogServer::setLevelMask(GLogServer::Warning | GLogServer::Critical | GLogServer::Info);
    if (server) {
        server->setCategoryWidth(32);
        server->addIgnoredMessage(QStringLiteral("libpng warning: iCCP: known incorrect sRGB profile"));
        server->addIgnoredMessage(QStringLiteral("Failed to load libssl/libcrypto."));
    }
    qInstallMessageHandler(GLogServer::qtMessageHandler);
}
