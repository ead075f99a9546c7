// Applying one value over a multi-selection of 10,000 properties, as the
// property editors do: one bulk undo step, the editor's own refresh included.
//
// Rows: the notes editor setting one text on every note, and the point editor
// setting one coordinate on every point, with the undo of that step; each
// against a plain loop that assigns the same values without undo commands or
// the editor (the observers still hear of each change), so the table shows
// what recording the edit as one step costs.

#include "runtimes.h"

#include "framework/gui/propertypointfedit.h"
#include "framework/gui/propertystringmultilineedit.h"
#include "framework/properties/gproject.h"
#include "framework/properties/gundostack.h"
#include "framework/properties/propertydescriptionstring.h"
#include "framework/properties/propertypointf.h"
#include "framework/properties/propertystring.h"

#include <QApplication>
#include <QWidget>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int Selected = 10000;
constexpr int Runs = 7;

template<typename P>
QList<Property *> listOf(const std::vector<std::unique_ptr<P>> &properties)
{
    QList<Property *> list;
    for (const auto &property : properties)
        list.append(property.get());
    return list;
}

void row(const char *name, const RunTimes &edit, const RunTimes &undo, const RunTimes &plain)
{
    std::printf("%-22s %12.2f %12.2f %12.2f %12.2f\n", name, edit.bestMs, edit.medianMs, undo.medianMs,
                plain.medianMs);
}

void notesRow(QWidget *panel)
{
    GProject project;
    PropertyDescriptionString description(QStringLiteral("notes"), QStringLiteral("Notes"), QString());
    PropertyStringMultilineEdit editor(panel, &description, &project);
    std::vector<std::unique_ptr<PropertyString>> notes;
    for (int i = 0; i < Selected; ++i)
        notes.push_back(std::make_unique<PropertyString>(&project, QStringLiteral("note %1").arg(i)));
    editor.setProperties(listOf(notes));

    int round = 0;
    const RunTimes edit = timeRuns(Runs, [&] {
        editor.applyValue(QStringLiteral("same for all %1").arg(++round));
        QCoreApplication::processEvents();
    });
    const RunTimes undo = timeRuns(Runs, [&] {
        project.undoStack()->undo();
        QCoreApplication::processEvents();
    });
    const RunTimes plain = timeRuns(Runs, [&] {
        const QString value = QStringLiteral("plain %1").arg(++round);
        for (const auto &note : notes)
            note->assignValue(value);
    });
    row("notes (text)", edit, undo, plain);
}

void pointsRow(QWidget *panel)
{
    GProject project;
    PropertyDescriptionPointF description(QStringLiteral("origin"), QStringLiteral("Origin"), QString(),
                                          QPointF(-1e6, -1e6), QPointF(1e6, 1e6), 2);
    PropertyPointFEdit editor(panel, &description, &project);
    std::vector<std::unique_ptr<PropertyPointF>> points;
    for (int i = 0; i < Selected; ++i)
        points.push_back(std::make_unique<PropertyPointF>(&project, QPointF(i, i)));
    editor.setProperties(listOf(points));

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
    row("point (x coordinate)", edit, undo, plain);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget panel;
    std::printf("one value over %d selected properties, ms (%d runs)\n", Selected, Runs);
    std::printf("%-22s %12s %12s %12s %12s\n", "editor", "edit best", "edit median", "undo median",
                "plain loop");
    notesRow(&panel);
    pointsRow(&panel);
    return 0;
}
