// The verification child with a design reader that never returns for designs
// named "stuck...", so that the scan's handling of a child that hangs while
// reading can be tested with real processes.
#include "framework/core/gsettingsbase.h"
#include "interop/organization.h"
#include "previews/designfile.h"
#include "previews/verifyfiles.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QThread>

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    QCoreApplication::setOrganizationName(QString::fromLatin1(Interop::organizationName));
    QCoreApplication::setApplicationName(QStringLiteral("hemloomZidididaz"));
    GSettingsBase::setIniFile(qEnvironmentVariable("VLM_TEST_SETTINGS_INI"));
    if (argc != 3 || qstrcmp(argv[1], "--verify-files") != 0)
        return 1;
    return runVerifyFiles(QFile::decodeName(argv[2]), stdout, [](const QString &path) {
        while (QFileInfo(path).fileName().startsWith(QLatin1String("stuck")))
            QThread::sleep(1);
        return readDesignFileWithinLimit(path);
    });
}
