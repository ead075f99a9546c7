#pragma once

#include <QUndoCommand>

// First child of a bulk macro: opens a change-manager update bracket on redo
// and closes it on undo, so observers hear once per changed property.
class StartBulkOperationCommand : public QUndoCommand
{
public:
    StartBulkOperationCommand();
    void redo() override;
    void undo() override;
};
