#pragma once

#include <QUndoCommand>

// Base of every property command: carries the merge id (-1 never merges) and
// whether the command changes the stored document.
class GenericUndoCommandBase : public QUndoCommand
{
public:
    GenericUndoCommandBase(const QString &text, QUndoCommand *parent, int id, bool modifiesDocument);
    ~GenericUndoCommandBase() override;

    int id() const override { return m_id; }
    bool modifiesDocument() const { return m_modifiesDocument; }

private:
    int m_id;
    bool m_modifiesDocument;
};
