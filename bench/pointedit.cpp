// One coordinate applied over 10,000 selected points through the point
// property editor, which writes each point on its own inside one bulk undo
// step (the notes editor's bulk edit is timed by bench_propertyedit).
//
// The table gives the edit with the refresh that follows and its undo, beside
// a plain loop that assigns the same points without undo commands or the
// editor (the observers still hear of each change), so it shows what
// recording the edit as one step costs.

#include "runtimes.h"

#include "framework/gui/propertypointfedit.h"
#include "framework/properties/gproject.h"
#include "framework/properties/gundostack.h"
#include "framework/properties/propertypointf.h"

#include <QApplication>
#include <QWidget>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int Selected = 10000;
constexpr int Runs = 7;

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget panel;
    GProject project;
    PropertyDescriptionPointF description(QStringLiteral("origin"), QStringLiteral("Origin"), QString(),
                                          QPointF(-1e6, -1e6), QPointF(1e6, 1e6), 2);
    PropertyPointFEdit editor(&panel, &description, &project);
    std::vector<std::unique_ptr<PropertyPointF>> points;
    QList<Property *> selection;
    for (int i = 0; i < Selected; ++i) {
        points.push_back(std::make_unique<PropertyPointF>(&project, QPointF(i, i)));
        selection.append(points.back().get());
    }
    editor.setProperties(selection);

    int round = 0;
    const RunTimes edit = timeRuns(Runs, [&] {
        editor.applyComponent(-(++round), 0);
        QCoreApplication::processEvents();
    });
    const RunTimes undo = timeRuns(Runs, [&] {
        project.undoStack()->undo();
        QCoreApplication::processEvents();
    });
    const RunTimes plain = timeRuns(Runs, [&] {
        const double x = -(++round);
        for (const auto &point : points)
            point->assignValue(QPointF(x, point->value().y()));
    });

    std::printf("x coordinate over %d selected points, ms (%d runs)\n", Selected, Runs);
    std::printf("%-28s %10s %10s\n", "step", "best", "median");
    std::printf("%-28s %10.2f %10.2f\n", "editor edit and refresh", edit.bestMs, edit.medianMs);
    std::printf("%-28s %10.2f %10.2f\n", "undo of that edit", undo.bestMs, undo.medianMs);
    std::printf("%-28s %10.2f %10.2f\n", "plain assignment loop", plain.bestMs, plain.medianMs);
    return 0;
}
