// The side panels on big libraries: Ctrl+A over 50,000 designs until the
// properties panel shows the selection (count, notes editor over every
// design, tag chips counted over every design), against a plain loop over
// the same designs reading their notes and tags, and clearing it again; and rebuilding the folders
// panel's tree for a library of 5,000 folders (the work after every library
// change), against building the folder model alone.

#include "bench/runtimes.h"
#include "framework/properties/gundostack.h"
#include "library/directorymodel.h"
#include "library/file.h"
#include "library/iselectionmodel.h"
#include "library/naturalorder.h"
#include "library/project.h"
#include "library/projectmodels.h"
#include "ui/panels/directoriesbox.h"
#include "ui/panels/rightsidebar.h"

#include <QApplication>
#include <QHash>

#include <cstdio>

namespace {

// The row labels in main spell these sizes out as text, so a change here needs the same change
// there.
constexpr int Designs = 50000;
constexpr int TreeFolders = 5000;
constexpr int Runs = 7;

// Builds the same library on every call with the same arguments: paths, notes and tags follow from
// the index alone, which keeps results comparable between runs.
QSharedPointer<Project> makeLibrary(int designs, int folders)
{
    QSharedPointer<Project> project(new Project);
    project->setSmartFolders({"/lib"}, QString());
    project->setAllTags({"flowers", "animals", "letters", "xmas"});
    QList<QSharedPointer<IFile>> files;
    files.reserve(designs);
    for (int i = 0; i < designs; ++i) {
        auto file = QSharedPointer<File>::create(project.data());
        // Both callers pass a multiple of 50 as folders, so a folder number stays within one
        // group: with 1,000 folders, designs 7 and 1007 both land in "group 7/folder 0007". With
        // 1,020, design 1027 would give "group 27/folder 0007", a second folder of that number,
        // and the tree would outgrow the count asked for.
        file->setPath(QStringLiteral("/lib/group %1/folder %2/design %3.pes")
                          .arg(i % 50)
                          .arg(i % folders, 4, 10, QLatin1Char('0'))
                          .arg(i, 6, 10, QLatin1Char('0')));
        // Every third design has a note, of seven different texts: design 9 gets "note 2", design
        // 10 none. A full selection thus mixes empty and differing notes.
        file->setNotes(i % 3 ? QString() : QStringLiteral("note %1").arg(i % 7));
        // Odd designs carry one tag and even ones two, so among 50,000 designs flowers, animals
        // and xmas each count 25,000, while letters is known to the project but used by no design.
        file->setTags(i % 2 ? QStringList{"flowers"} : QStringList{"animals", "xmas"});
        files.append(file);
    }
    // Index order jumps to another folder with each design, so the list as built is not in path
    // order.
    std::sort(files.begin(), files.end(), fileLessByPath);
    project->setFiles(files);
    project->undoStack()->clear();
    return project;
}

void printRow(const char *what, const RunTimes &times)
{
    std::printf("%-52s %10.1f %10.1f\n", what, times.bestMs, times.medianMs);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    std::printf("%-52s %10s %10s\n", "step", "best ms", "median ms");

    {
        const QSharedPointer<Project> project = makeLibrary(Designs, 1000);
        const std::unique_ptr<ProjectModels> models = createProjectModels(project);
        RightSidebar sidebar(nullptr, project, models->selectionModel());
        ISelectionModel *selection = models->selectionModel();
        const QList<QSharedPointer<IFile>> files = project->files();
        // The first callable prepares a run and the second is the step measured. Without the
        // clearing, every run after the first would select what is already selected.
        printRow("Ctrl+A over 50,000 designs, panel filled", timeRuns(
                     Runs, [&] { selection->clearSelection(); }, [&] {
                         selection->selectAll();
                         QCoreApplication::processEvents(); // the editors' deferred refresh
                     }));
        // Here the preparation also processes events, so that the refresh the selection put off is
        // done before the clearing is timed.
        printRow("clearing that selection, panel emptied", timeRuns(
                     Runs, [&] { selection->selectAll(); QCoreApplication::processEvents(); }, [&] {
                         selection->clearSelection();
                         QCoreApplication::processEvents();
                     }));
        printRow("  plain loop reading notes and counting tags", timeRuns(Runs, [&] {
                     QHash<QString, int> counts;
                     int notes = 0;
                     for (const QSharedPointer<IFile> &file : files) {
                         notes += int(file->notes().size());
                         for (const QString &tag : file->tags())
                             ++counts[tag];
                     }
                     // Neither sum can be negative, so this never prints; the test uses the
                     // results, which keeps the optimiser from dropping the loop as dead code.
                     if (counts.size() + notes < 0)
                         std::printf("?\n");
                 }));
    }
    {
        // Two designs to a folder: 12 and 5012, for example, both go to "group 12/folder 0012".
        const QSharedPointer<Project> project = makeLibrary(TreeFolders * 2, TreeFolders);
        const std::unique_ptr<ProjectModels> models = createProjectModels(project);
        DirectoriesBox box(nullptr, project, models->filterModel());
        // Called directly instead of through a change to the library, so the cost of making such a
        // change stays out of the figure.
        printRow("folders panel rebuild, 5,000 folders", timeRuns(Runs, [&] { box.observableChanged(nullptr); }));
        DirectoryModel model(project);
        printRow("  folder model rebuild alone", timeRuns(Runs, [&] { model.rebuild(); }));
    }
    return 0;
}
