// Typing into the filter bar's search field with a large library: the cost
// of one keystroke, the time from the last keystroke to the repainted grid
// (the typing pause included), and beside it the cost that every keystroke
// would carry if the filter were recomputed at once.
#include "bench/benchlibrary.h"
#include "bench/gridbenchapplication.h"
#include "bench/paintwatch.h"
#include "bench/runtimes.h"
#include "library/ifiltermodel.h"
#include "previews/previewcache.h"
#include "ui/browser/centerview.h"
#include "ui/browser/filterbar.h"
#include "ui/browser/gridlistview.h"
#include "ui/browser/previewbrowser.h"

#include <QLineEdit>
#include <QTest>

#include <cstdio>
#include <memory>

namespace {

constexpr int runs = 5;
// A repaint after a keystroke comes within the typing pause and the
// filtering; one that does not come by then is reported.
constexpr int repaintLimitMs = 5000;
const QSize windowSize(1280, 900);

void measure(int designCount)
{
    BenchLibrary library(designCount);
    ProjectModels *models = library.models.get();

    CenterView view(nullptr, library.project, models);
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
        watch.waitForPaint(repaintLimitMs);
    });
    // What each keystroke would cost with the filter recomputed at once.
    const RunTimes direct = timeRuns(
        runs, [&] { models->filterModel()->setSearchExpression(QStringLiteral("number 1")); },
        [&] {
            models->filterModel()->setSearchExpression(QStringLiteral("number 12"));
            watch.arm();
            viewport->update();
            watch.waitForPaint(repaintLimitMs);
        });
    std::printf("%-8d %14.2f %14.2f %14.2f %18.2f\n", designCount, keystroke.medianMs, toRepaint.medianMs,
                toRepaint.medianMs - FilterBar::searchPauseMs, direct.medianMs);
}

} // namespace

int main(int argc, char **argv)
{
    GridBenchApplication application(argc, argv);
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
