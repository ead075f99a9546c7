#include "framework/properties/gundostack.h"

#include "framework/core/glogstream.h"
#include "framework/properties/genericundocommandbase.h"

#include <algorithm>

GUndoStack::GUndoStack()
    : QUndoStack(nullptr)
{
}

GUndoStack::~GUndoStack() = default;

bool GUndoStack::isEffectivelyClean() const
{
    if (isClean())
        return true;
    if (cleanIndex() < 0)
        return false;
    const int from = std::min(cleanIndex(), index());
    const int to = std::max(cleanIndex(), index());
    for (int i = from; i < to; ++i) {
        const auto *propertyCommand = dynamic_cast<const GenericUndoCommandBase *>(command(i));
        if (!propertyCommand || propertyCommand->modifiesDocument())
            return false;
    }
    return true;
}

void GUndoStack::undoAndDiscard()
{
    discardTop(this);
}

void GUndoStack::discardTop(QUndoStack *stack)
{
    stack->undo();
    // Pushing an obsolete command runs nothing and adds nothing, but first
    // drops everything above the current index: the step just undone and any
    // redo history (and the clean index when it lay there).
    auto *nothing = new QUndoCommand(QStringLiteral("nothing"));
    nothing->setObsolete(true);
    stack->push(nothing);
}

void GUndoStack::dumpToLog() const
{
    gWarning("GUndoStack") << "-----";
    for (int i = 0; i < index(); ++i) {
        const QUndoCommand *command = this->command(i);
        if (command)
            gWarning("GUndoStack") << i << command->text();
        else
            gWarning("GUndoStack") << i << "<nullptr>";
    }
    gWarning("GUndoStack") << "clean index:" << cleanIndex();
}
