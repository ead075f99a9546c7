#pragma once

#include <QSharedPointer>
#include <QString>

class QUndoStack;

// Groups the commands pushed during its lifetime into one macro on the
// stack. In bulk mode the macro is bracketed by the bulk commands, so its do,
// undo and redo each tell the observers once per changed property. A macro
// that ends because an exception is passing through is rolled back: a
// half-done edit is never recorded as done.
class GUndoMacro
{
public:
    GUndoMacro(QUndoStack *stack, const QString &text, bool bulk);
    GUndoMacro(const GUndoMacro &) = delete;
    GUndoMacro &operator=(const GUndoMacro &) = delete;
    ~GUndoMacro();

    // Undo everything done inside the macro when it ends, leaving no trace.
    void rollBack() { m_rollBack = true; }

private:
    QUndoStack *m_stack;
    bool m_bulk;
    bool m_discardIfEmpty = false;
    bool m_rollBack = false;
    int m_exceptionsInFlight;
};

// A macro that ends when the last reference is released.
QSharedPointer<GUndoMacro> makeSharedUndoMacro(QUndoStack *stack, const QString &text, bool bulk);
