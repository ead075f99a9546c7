#pragma once

#include "framework/gui/colorschemesource.h"
#include "framework/gui/stylesheets.h"
#include "framework/gui/theme.h"
#include "interop/organization.h"
#include "library/globalsettings.h"

#include <QApplication>
#include <QTemporaryDir>

// The application of the grid benchmarks: off screen, with the program's
// names, its settings and data in a temporary folder, the light colour
// scheme and the program's style.
class GridBenchApplication
{
public:
    GridBenchApplication(int &argc, char **argv)
        : m_application(argc, argv)
    {
        QCoreApplication::setOrganizationName(QString::fromLatin1(Interop::organizationName));
        QCoreApplication::setApplicationName(QStringLiteral("hemloomZidididaz"));
        GlobalSettings().setApplicationDataPath(m_sandbox.filePath(QStringLiteral("data")));
        ColorSchemeSource::instance().setOverride(ColorScheme::Light);
        installApplicationStyle(&m_application, toolTipStyleSheet);
    }

private:
    // Set before the application exists, which reads it.
    struct Environment
    {
        explicit Environment(const QTemporaryDir &sandbox)
        {
            qputenv("QT_QPA_PLATFORM", "offscreen");
            qputenv("XDG_CONFIG_HOME", sandbox.filePath(QStringLiteral("config")).toUtf8());
        }
    };

    QTemporaryDir m_sandbox;
    Environment m_environment{m_sandbox};
    QApplication m_application;
};
