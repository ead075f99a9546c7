#pragma once

#include "framework/properties/genericundocommandbase.h"

#include <QHash>
#include <QUndoStack>

#include <memory>

// One undoable change: redo and undo call a setter without undo of the target
// with the new or the old value; the setter announces the change itself.
// Mergeable commands take an id made from the target's address, so the stack
// offers consecutive edits of one target for merging; they merge when the
// later one starts from the value the earlier one left.
//
// The target is not kept alive. When it has been destroyed (removed without
// undo), undo and redo do nothing and the command never merges.
template<typename Target, typename Setter, typename Value>
class GenericUndoCommand : public GenericUndoCommandBase
{
public:
    GenericUndoCommand(Target *target, Setter setter, const Value &oldValue, const Value &newValue,
                       const QString &text, bool mergeable, bool modifiesDocument, QUndoCommand *parent = nullptr)
        : GenericUndoCommandBase(text, parent, mergeable ? idFor(target) : -1, modifiesDocument)
        , m_target(target)
        , m_targetLifetime(target->lifetime())
        , m_setter(setter)
        , m_oldValue(oldValue)
        , m_newValue(newValue)
    {
    }

    void redo() override
    {
        if (targetExists())
            (m_target->*m_setter)(m_newValue);
    }

    void undo() override
    {
        if (targetExists())
            (m_target->*m_setter)(m_oldValue);
    }

    bool mergeWith(const QUndoCommand *other) override
    {
        const auto *later = dynamic_cast<const GenericUndoCommand *>(other);
        if (!later || later->m_target != m_target || later->m_setter != m_setter)
            return false;
        // A new object at the address of a destroyed one is another target.
        if (!targetExists() || !later->targetExists())
            return false;
        if (!(later->m_oldValue == m_newValue))
            return false;
        m_newValue = later->m_newValue;
        setText(later->text());
        return true;
    }

    bool targetExists() const { return !m_targetLifetime.expired(); }

    // The low 32 bits of the hash of the target's address.
    static int idFor(const Target *target) { return static_cast<int>(static_cast<quint32>(qHash(target, 0))); }

private:
    Target *m_target;
    std::weak_ptr<const void> m_targetLifetime;
    Setter m_setter;
    Value m_oldValue;
    Value m_newValue;
};

// Pushes a command for the change from oldValue to newValue unless the two
// are equal; pushing runs its redo, which performs the change.
template<typename Target, typename Setter, typename Value>
void pushUndoCommand(QUndoStack *stack, Target *target, Setter setter, const Value &oldValue, const Value &newValue,
                     const QString &text, bool mergeable, bool modifiesDocument)
{
    if (oldValue == newValue)
        return;
    stack->push(new GenericUndoCommand<Target, Setter, Value>(target, setter, oldValue, newValue, text, mergeable,
                                                              modifiesDocument));
}
