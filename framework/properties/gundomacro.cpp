#include "framework/properties/gundomacro.h"

#include "framework/core/glogstream.h"
#include "framework/properties/changemanager.h"
#include "framework/core/error.h"
#include "framework/properties/finishbulkoperationcommand.h"
#include "framework/properties/gundostack.h"
#include "framework/properties/startbulkoperationcommand.h"

#include <QUndoStack>

#include <exception>

GUndoMacro::GUndoMacro(QUndoStack *stack, const QString &text, bool bulk)
    : m_stack(stack)
    , m_bulk(bulk)
    , m_exceptionsInFlight(std::uncaught_exceptions())
{
    m_stack->beginMacro(text);
    if (m_bulk)
        m_stack->push(new StartBulkOperationCommand);
}

GUndoMacro::~GUndoMacro()
{
    // Deliveries are held back until the macro is complete on the stack: an
    // observer's exception then cannot leave it without its finish command
    // (which would unbalance the brackets of every later undo and redo), and
    // it is logged here because it must not leave a destructor.
    if (std::uncaught_exceptions() > m_exceptionsInFlight)
        m_rollBack = true;
    ChangeManager *manager = ChangeManager::instance();
    manager->beginUpdate();
    if (m_bulk)
        m_stack->push(new FinishBulkOperationCommand);
    m_stack->endMacro();

    const QUndoCommand *macro = m_stack->count() > 0 ? m_stack->command(m_stack->count() - 1) : nullptr;
    const int children = macro ? macro->childCount() : 0;
    const bool empty = children == (m_bulk ? 2 : 0);
    if ((m_discardIfEmpty && empty) || m_rollBack)
        GUndoStack::discardTop(m_stack);

    try {
        manager->endUpdate();
    } catch (const Error &error) {
        gCritical("GUndoMacro") << "observer failed while the macro closed:" << error.text();
    } catch (const std::exception &error) {
        gCritical("GUndoMacro") << "observer failed while the macro closed:" << error.what();
    } catch (...) {
        gCritical("GUndoMacro") << "observer failed while the macro closed with an unknown exception";
    }
}

QSharedPointer<GUndoMacro> makeSharedUndoMacro(QUndoStack *stack, const QString &text, bool bulk)
{
    return QSharedPointer<GUndoMacro>::create(stack, text, bulk);
}
