// Applying one value over a large multi-selection through a property editor.
//
// 10,000 notes (string properties) are selected in the notes editor. The table
// gives the time to hand the selection to the editor, to apply one new text to
// all of them as one undo step (with the one refresh that follows), to undo
// and redo that step; and, for comparison in the same run, the same change
// made property by property without the editor's bulk step (one undo step and
// one notification per note).

#include "bench/runtimes.h"
#include "framework/gui/propertystringmultilineedit.h"
#include "framework/properties/gproject.h"
#include "framework/properties/gundostack.h"
#include "framework/properties/propertydescriptionstring.h"
#include "framework/properties/propertystring.h"

#include <QApplication>
#include <QTextEdit>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

// Times a multi-line text editor over a large set of string properties and prints one table row
// per step. Most rows pair a preparing callback, which builds a new project, new notes and a new
// editor, with a work callback that holds what the row is about. Both reach the selection and the
// editor in main by reference, so those of the latest round are still there for the closing line.
// Undo and redo need a step on the project's stack, so their preparation applies a value first.
constexpr int selected = 10000;
constexpr int runs = 7;

struct Selection
{
    Selection()
    {
        for (int i = 0; i < selected; ++i) {
            // Neighbouring notes start with different texts: i = 3, 4, 5 give "note 0", "note 1",
            // "note 2". The editor is therefore handed a mixed selection.
            notes.push_back(std::make_unique<PropertyString>(&project, QStringLiteral("note %1").arg(i % 3)));
            // The list only borrows the pointers. Growth of the vector moves the unique_ptrs, not
            // the notes, so the addresses stay valid.
            list.append(notes.back().get());
        }
    }

    // Declared first and so destroyed last: the notes were constructed with its address.
    GProject project;
    std::vector<std::unique_ptr<PropertyString>> notes;
    QList<Property *> list;
};

void row(const char *step, const RunTimes &times)
{
    // The widths match those of the header line in main; change both together.
    std::printf("%-44s %10.2f %10.2f\n", step, times.bestMs, times.medianMs);
}

}

int main(int argc, char **argv)
{
    // Has to be set before QApplication is constructed, because Qt picks its platform plugin
    // there. Offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    PropertyDescriptionString description(QStringLiteral("notes"), QStringLiteral("Notes"), QString());
    QWidget panel;

    std::printf("%d selected notes, %d runs\n", selected, runs);
    std::printf("%-44s %10s %10s\n", "step", "best ms", "median ms");

    std::unique_ptr<Selection> selection;
    std::unique_ptr<PropertyStringMultilineEdit> edit;
    // Shared by the two rows that write a new text, so the numbers run on from one row to the
    // other and no text is repeated.
    int round = 0;
    const auto freshEditor = [&] {
        // The old editor must go before the old selection is replaced, since it was given that
        // selection's project and notes.
        edit.reset();
        selection = std::make_unique<Selection>();
        edit = std::make_unique<PropertyStringMultilineEdit>(&panel, &description, &selection->project);
    };

    row("hand the selection to the editor", timeRuns(runs, freshEditor, [&] { edit->setProperties(selection->list); }));

    row("apply one value (one undo step) + refresh", timeRuns(
                                                         runs,
                                                         [&] {
                                                             freshEditor();
                                                             edit->setProperties(selection->list);
                                                         },
                                                         [&] {
                                                             edit->applyValue(QStringLiteral("new %1").arg(++round));
                                                             // Handles the queued events inside the work
                                                             // callback, so the refresh counts towards this row
                                                             // and not towards the next preparation.
                                                             QCoreApplication::processEvents();
                                                         }));
    // A fresh editor over the selection with one value applied: one undo step.
    const auto editorWithOneStep = [&] {
        freshEditor();
        edit->setProperties(selection->list);
        edit->applyValue(QStringLiteral("new"));
        // Empties the event queue, so that the undo row does not pay for the refresh of the apply.
        QCoreApplication::processEvents();
    };
    row("undo that step + refresh", timeRuns(
                                        runs,
                                        editorWithOneStep,
                                        [&] {
                                            selection->project.undoStack()->undo();
                                            QCoreApplication::processEvents();
                                        }));
    row("redo that step + refresh", timeRuns(
                                        runs,
                                        [&] {
                                            editorWithOneStep();
                                            // Leaves the step undone, which is what gives redo
                                            // something to do.
                                            selection->project.undoStack()->undo();
                                            QCoreApplication::processEvents();
                                        },
                                        [&] {
                                            selection->project.undoStack()->redo();
                                            QCoreApplication::processEvents();
                                        }));
    row("same change note by note, no bulk step", timeRuns(
                                                      runs,
                                                      [&] {
                                                          freshEditor();
                                                          edit->setProperties(selection->list);
                                                      },
                                                      [&] {
                                                          // Built once before the loop, so formatting the text
                                                          // is not counted per note.
                                                          const QString value = QStringLiteral("new %1").arg(++round);
                                                          for (const auto &note : selection->notes)
                                                              note->setValue(value, QStringLiteral("'Notes' change"));
                                                          QCoreApplication::processEvents();
                                                      }));
    std::printf("shown after the last run: \"%s\"\n",
                qPrintable(qobject_cast<QTextEdit *>(edit->widget())->toPlainText()));
    edit.reset();
    return 0;
}
