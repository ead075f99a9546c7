/*
 * Qt undoes a macro's children in reverse order, so this command runs first on redo and last on
 * undo.
 */
#include "framework/properties/startbulkoperationcommand.h"

#include "framework/properties/changemanager.h"

StartBulkOperationCommand::StartBulkOperationCommand()
    : QUndoCommand(QStringLiteral("start bulk operation"))
{
}

void StartBulkOperationCommand::redo()
{
    ChangeManager::instance()->beginUpdate();
}

void StartBulkOperationCommand::undo()
{
    ChangeManager::instance()->endUpdate();
}
