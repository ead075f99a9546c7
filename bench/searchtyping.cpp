// Typing into the filter bar's search field with a large library: the cost
// of one keystroke, the time from the last keystroke to the repainted grid
// (the typing pause included), and beside it the cost that every keystroke
// would carry if the filter were recomputed at once.
#include "bench/runtimes.h"
#include "framework/core/organization.h"
#include "framework/gui/colorschemesource.h"
#include "framework/gui/stylesheets.h"
#include "framework/gui/theme.h"
#include "library/file.h"
#include "library/globalsettings.h"
#include "library/ifiltermodel.h"
#include "library/project.h"
#include "library/projectmodels.h"
#include "previews/previewcache.h"
#include "ui/browser/centerview.h"
#include "ui/browser/filterbar.h"
#include "ui/browser/gridlistview.h"
#include "ui/browser/previewbrowser.h"

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <memory>

namespace {

constexpr int runs = 5;
const QSize windowSize(1280, 900);

class PaintWatch : public QObject
{
public:
    explicit PaintWatch(QWidget *widget) { widget->installEventFilter(this); }
    void arm() { m_painted = false; }
    // False when nothing was painted within the time limit.
    bool waitForPaint(int limitMs = 5000)
    {
        QElapsedTimer waited;
        waited.start();
        while (!m_painted && waited.elapsed() < limitMs)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (!m_painted)
            std::fprintf(stderr, "no repaint within %d ms\n", limitMs);
        return m_painted;
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            m_painted = true;
        return false;
    }

private:
    bool m_painted = false;
};

void measure(int designCount)
{
    QSharedPointer<Project> project(new Project);
    project->setSmartFolders({QStringLiteral("/bench")}, QStringLiteral("add directory"));
    QList<QSharedPointer<IFile>> files;
    files.reserve(designCount);
    for (int i = 0; i < designCount; ++i) {
        auto file = QSharedPointer<File>::create(project.data());
        file->setPath(QStringLiteral("/bench/folder %1/design number %2.pes").arg(i / 500).arg(i));
        file->setDesignSize(QSizeF(100 + i % 50, 80));
        files.append(file);
    }
    project->setFiles(files);
    std::unique_ptr<ProjectModels> models = createProjectModels(project);
    models->filterModel()->setDirectory(QStringLiteral("/bench"));

    CenterView view(nullptr, project, models.get());
    view.resize(windowSize);
    view.show();
    QWidget *viewport = view.previewBrowserWidget()->view()->viewport();
    PaintWatch watch(viewport);
    auto *search = view.findChild<QLineEdit *>(QStringLiteral("searchTextLineEdit"));
    if (!QTest::qWaitForWindowExposed(&view)) {
        std::fprintf(stderr, "the window was never shown; nothing measured for %d designs\n", designCount);
        return;
    }

    auto prepare = [&] {
        // The same first page may show before and after, so no repaint
        // need come: wait out the pause instead.
        search->setText(QStringLiteral("number 1"));
        QTest::qWait(FilterBar::searchPauseMs + 100);
    };
    const RunTimes keystroke = timeRuns(runs, prepare, [&] { QTest::keyClick(search, Qt::Key_2); });
    const RunTimes toRepaint = timeRuns(runs, prepare, [&] {
        QTest::keyClick(search, Qt::Key_2);
        watch.arm();
        watch.waitForPaint();
    });
    // What each keystroke would cost with the filter recomputed at once.
    const RunTimes direct = timeRuns(
        runs, [&] { models->filterModel()->setSearchExpression(QStringLiteral("number 1")); },
        [&] {
            models->filterModel()->setSearchExpression(QStringLiteral("number 12"));
            watch.arm();
            viewport->update();
            watch.waitForPaint();
        });
    std::printf("%-8d %14.2f %14.2f %14.2f %18.2f\n", designCount, keystroke.medianMs, toRepaint.medianMs,
                toRepaint.medianMs - FilterBar::searchPauseMs, direct.medianMs);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir sandbox;
    qputenv("XDG_CONFIG_HOME", sandbox.filePath(QStringLiteral("config")).toUtf8());
    QApplication application(argc, argv);
    QCoreApplication::setOrganizationName(QString::fromLatin1(Hemloom::OrganizationName));
    QCoreApplication::setApplicationName(QStringLiteral("hemloomZidididaz"));
    GlobalSettings().setApplicationDataPath(sandbox.filePath(QStringLiteral("data")));
    ColorSchemeSource::instance().setOverride(ColorScheme::Light);
    installApplicationStyle(&application, toolTipStyleSheet);
    PreviewCache::instance().setPaused(true);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);

    std::printf("search typing, median of %d runs (ms); pause after the last key %d ms\n", runs,
                FilterBar::searchPauseMs);
    std::printf("%-8s %14s %14s %14s %18s\n", "designs", "one keystroke", "key to paint", "less the pause",
                "filter at once");
    measure(10000);
    measure(50000);
    PreviewCache::shutdownInstance();
    return 0;
}
