#pragma once

#include "library/ifile.h"

#include <QList>
#include <QObject>
#include <QSharedPointer>

// The designs the user selected, shared by every screen of one library.
class ISelectionModel : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~ISelectionModel() override = default;

    // Replaces the selection as given; always announced, also when unchanged.
    virtual void setSelection(const QList<QSharedPointer<IFile>> &files) = 0;
    virtual void selectAll() = 0;
    virtual void clearSelection() = 0;
    virtual QList<QSharedPointer<IFile>> selection() const = 0;

signals:
    void selectionChanged(const QList<QSharedPointer<IFile>> &files);
};
