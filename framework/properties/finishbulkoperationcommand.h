#pragma once

#include <QUndoCommand>

// Last child of a bulk macro: closes the bracket on redo (delivering the
// queued changes) and opens it on undo.
class FinishBulkOperationCommand : public QUndoCommand
{
public:
    FinishBulkOperationCommand();
    void redo() override;
    void undo() override;
};
