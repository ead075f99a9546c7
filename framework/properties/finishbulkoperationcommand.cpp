/*
 * Lets an undo macro close an update bracket; children are undone in reverse, so undo() reopens it
 * before its siblings are undone.
 */
#include "framework/properties/finishbulkoperationcommand.h"

#include "framework/properties/changemanager.h"

FinishBulkOperationCommand::FinishBulkOperationCommand()
    : QUndoCommand(QStringLiteral("finish bulk operation"))
{
}

void FinishBulkOperationCommand::redo()
{
    ChangeManager::instance()->endUpdate();
}

void FinishBulkOperationCommand::undo()
{
    ChangeManager::instance()->beginUpdate();
}
