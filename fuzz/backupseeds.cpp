// Writes the seed corpus of the backup fuzzer: backups written by the
// library controller (of the tests' sample library and of a new, empty one),
// and one of an older version, which held a 1.0 XML library under its own
// entry name.

#include "framework/core/filetools.h"
#include "framework/core/glogserver.h"
#include "framework/properties/propertyserializer.h"
#include "library/datamodelbootstrap.h"
#include "library/datamodelwriter.h"
#include "library/globalsettings.h"
#include "library/libraryfilepaths.h"
#include "library/projectcontroller.h"
#include "tests/support/samplelibrary.h"
#include "tests/support/settingssandbox.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QtGui/private/qzipwriter_p.h>

#include <cstdio>

namespace {

// A small library with one smart folder, one file with one thread, and one tag. The adjacent
// literals join into one string.
const char OldLibrary[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<hemloom_zidididaz version=\"1.0\">"
    "<smart_folders><string>/designs</string></smart_folders><files>"
    "<file><absolute_file_path>/designs/a.pes</absolute_file_path><threads>"
    "<thread><color>#ff0000</color><color_name>Red</color_name><chart>Madeira</chart></thread>"
    "</threads></file></files>"
    "<all_tags><string>flowers</string></all_tags></hemloom_zidididaz>\n";

// A backup of the library file the data folder holds, written by the controller.
bool writeBackup(const QString &dataFolder, const QString &archivePath)
{
    // Must precede loading: loadOrCreateProject() takes no path, so the folder reaches the
    // controller through the settings.
    GlobalSettings().setApplicationDataPath(dataFolder);
    ProjectController controller;
    try {
        controller.loadOrCreateProject();
    } catch (const Error &error) {
        std::fprintf(stderr, "cannot load %s: %s\n", qPrintable(dataFolder), qPrintable(error.text()));
        return false;
    }
    if (!controller.saveBackupAs(archivePath)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(archivePath));
        return false;
    }
    return true;
}

bool writeOldBackup(const QString &archivePath)
{
    QBuffer archive;
    archive.open(QIODevice::WriteOnly);
    QZipWriter writer(&archive);
    // The backup fuzzer looks up this name second, after the .hlml entry, so this seed reaches its
    // fallback.
    writer.addFile(QStringLiteral("hemloom-zidididaz.xml"), QByteArray(OldLibrary));
    // Closing writes the zip's central directory, so it must happen before the buffer is stored.
    writer.close();
    try {
        FileTools::writeFile(archivePath, archive.data());
    } catch (const Error &) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(archivePath));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        // Exit code 2 means wrong usage, 1 a failed step and 0 success.
        return 2;
    }
    const QString folder = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    GLogServer::setLevelMask(GLogServer::Fatal);
    // Done before any library object is made, loaded or serialised, as in the fuzz targets.
    bootstrapDataModel();
    // Created before writeBackup() changes the data path setting, and kept until main ends.
    const SettingsSandbox settings;
    // The folder and the libraries in it are removed when main returns; only the archives in the
    // corpus folder remain.
    QTemporaryDir scratch;
    if (!scratch.isValid())
        return 1;

    const QString sampleFolder = scratch.filePath(QStringLiteral("sample"));
    const QString emptyFolder = scratch.filePath(QStringLiteral("empty"));
    QDir().mkpath(sampleFolder);
    // This folder gets no library file, so the controller has to create one.
    QDir().mkpath(emptyFolder);
    PropertySerializer serializer;
    const QSharedPointer<Project> sample = makeSampleLibrary();
    try {
        // Stored at the library path of the sample folder, for writeBackup() to load through the
        // controller.
        FileTools::writeFile(libraryFilePaths(sampleFolder).libraryPath,
                             DataModelWriter::serialize(serializer, sample.data(), 1));
    } catch (const Error &) {
        std::fprintf(stderr, "cannot write the sample library\n");
        return 1;
    }
    // Stops at the first failure; seeds already written stay. The helpers print their own
    // messages, so main only returns the code.
    const bool written = writeBackup(sampleFolder, folder + "/sample.hlmb")
                         && writeBackup(emptyFolder, folder + "/empty.hlmb")
                         && writeOldBackup(folder + "/old-1.0.hlmb");
    if (!written)
        return 1;
    std::printf("3 seeds written to %s\n", argv[1]);
    return 0;
}
