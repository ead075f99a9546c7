// Test helper: saves the library of the data folder given as first argument
// over and over, alternating between two versions, until it is killed. Before
// the loop it writes both versions, complete, into the folder given as second
// argument ("a.hlml", "b.hlml") and prints "ready".

#include "framework/properties/gundostack.h"
#include "library/file.h"
#include "library/globalsettings.h"
#include "library/project.h"
#include "library/projectcontroller.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

namespace {

constexpr int DesignCount = 2000;

const QStringList VersionA{QStringLiteral("/designs"), QStringLiteral("/version-a")};
const QStringList VersionB{QStringLiteral("/designs"), QStringLiteral("/version-b")};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    if (argc < 3)
        return 2;
    GlobalSettings().setApplicationDataPath(QString::fromLocal8Bit(argv[1]));
    const QDir references(QString::fromLocal8Bit(argv[2]));

    ProjectController controller;
    const QSharedPointer<Project> project = controller.loadOrCreateProject();
    if (project->files().isEmpty()) {
        QList<QSharedPointer<IFile>> files;
        for (int i = 0; i < DesignCount; ++i) {
            auto file = QSharedPointer<File>::create(project.data());
            file->setPath(QStringLiteral("/designs/folder %1/design %2.pes").arg(i / 100).arg(i));
            file->setNotes(QStringLiteral("notes of design %1").arg(i));
            files.append(file);
        }
        project->setFiles(files);
    }
    project->setSmartFolders(VersionA, QStringLiteral("add directory"));
    project->save(references.filePath(QStringLiteral("a.hlml")));
    project->setSmartFolders(VersionB, QStringLiteral("add directory"));
    project->save(references.filePath(QStringLiteral("b.hlml")));
    std::puts("ready");
    std::fflush(stdout);

    for (bool a = true;; a = !a) {
        project->setSmartFolders(a ? VersionA : VersionB, QStringLiteral("add directory"));
        if (!controller.saveIfModified())
            return 1;
    }
}
