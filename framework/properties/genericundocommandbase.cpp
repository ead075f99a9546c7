#include "framework/properties/genericundocommandbase.h"

GenericUndoCommandBase::GenericUndoCommandBase(const QString &text, QUndoCommand *parent, int id,
                                               bool modifiesDocument)
    : QUndoCommand(text, parent)
    , m_id(id)
    , m_modifiesDocument(modifiesDocument)
{
}

GenericUndoCommandBase::~GenericUndoCommandBase() = default;
