// Writes the thumbnailer entry and the MIME package for an installation:
//
//   hlm_desktopfiles <installed thumbnailer command> <data folder>
//
// The install step runs it with the paths below the installation prefix.
#include "framework/core/desktopdatafiles.h"
#include "app/shellextensionregistration.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3) {
        std::fprintf(stderr, "usage: hlm_desktopfiles <thumbnailer command> <data folder>\n");
        return 2;
    }
    const QDir folder(arguments.at(2));
    for (const DesktopDataFile &file : desktopThumbnailerFiles(arguments.at(1))) {
        if (DesktopDataFiles::writeWhenChanged(folder.filePath(file.relativePath), file.content, "hlm_desktopfiles")
            == DesktopDataFiles::WriteOutcome::Failed)
            return 1;
    }
    return 0;
}
