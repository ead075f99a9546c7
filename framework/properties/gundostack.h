#pragma once

#include <QUndoStack>

// The undo stack of one project.
class GUndoStack : public QUndoStack
{
public:
    GUndoStack();
    ~GUndoStack() override;

    // Clean, or only property commands that leave the document unchanged lie
    // between the clean state and the current one.
    bool isEffectivelyClean() const;
    // Undoes the top command and removes it together with the redo history.
    void undoAndDiscard();
    // The done commands and the clean index, to the log ("GUndoStack").
    void dumpToLog() const;

    // undoAndDiscard() for any stack (macros work on plain QUndoStacks).
    static void discardTop(QUndoStack *stack);
};
