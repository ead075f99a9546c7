#include "framework/properties/property.h"

#include "framework/core/error.h"
#include "framework/properties/gproject.h"
#include "framework/properties/gundostack.h"

#include <QObject>

#include <atomic>

namespace {
// The model's only state shared between threads: properties may be built
// anywhere.
std::atomic<int> serialCounter{0};
} // namespace

Property::Property(GProject *project)
    : m_serial(serialCounter.fetch_add(1))
    , m_project(project)
{
}

Property::~Property() = default;

bool Property::isComparable() const
{
    return true;
}

bool Property::isPersistent() const
{
    return true;
}

QString Property::sortKey() const
{
    return QString();
}

bool Property::sortsBefore(const QString &key) const
{
    return QString::compare(sortKey(), key, Qt::CaseSensitive) < 0;
}

std::weak_ptr<const void> Property::lifetime() const
{
    // Made on first demand: most properties never get an undo command.
    if (!m_lifetime)
        m_lifetime = std::make_shared<char>();
    return m_lifetime;
}

QUndoStack *Property::editStack() const
{
    if (!m_project || !m_project->undoStack())
        throw Error(QObject::tr("cannot record an undoable change of a property that belongs to no project"));
    return m_project->undoStack();
}
