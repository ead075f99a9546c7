#include "framework/properties/property.h"

#include "framework/core/error.h"
#include "framework/properties/gproject.h"
#include "framework/properties/gundostack.h"

#include <QObject>

#include <atomic>
#include <mutex>
#include <unordered_map>

namespace {
// The model's state shared between threads: properties may be built and
// destroyed anywhere.
std::atomic<int> serialCounter{0};

struct Lifetimes
{
    std::mutex mutex;
    std::unordered_map<const Property *, std::shared_ptr<const void>> handles;
};

// Never destroyed: properties may outlive the static objects.
Lifetimes &lifetimes()
{
    static auto *table = new Lifetimes;
    return *table;
}

// The projects of properties whose parent belongs to another project.
struct ProjectsApart
{
    std::mutex mutex;
    std::unordered_map<const Property *, GProject *> projects;
};

ProjectsApart &projectsApart()
{
    static auto *table = new ProjectsApart;
    return *table;
}
} // namespace

Property::Property(GProject *project)
    : m_serial(serialCounter.fetch_add(1))
    , m_owner(project)
{
}

Property::~Property()
{
    if (m_projectApart) {
        ProjectsApart &table = projectsApart();
        const std::lock_guard lock(table.mutex);
        table.projects.erase(this);
    }
    if (!m_hasLifetime)
        return;
    // Expires every weak handle given out; the entry's handle is released
    // outside the lock.
    std::shared_ptr<const void> handle;
    Lifetimes &table = lifetimes();
    const std::lock_guard lock(table.mutex);
    const auto found = table.handles.find(this);
    handle = std::move(found->second);
    table.handles.erase(found);
}

GProject *Property::project() const
{
    for (const Property *node = this;; node = static_cast<const Property *>(node->m_owner)) {
        if (node->m_projectApart) {
            ProjectsApart &table = projectsApart();
            const std::lock_guard lock(table.mutex);
            return table.projects.at(node);
        }
        if (!node->m_ownerIsParent)
            return static_cast<GProject *>(node->m_owner);
    }
}

void Property::setParent(Property *parent)
{
    GProject *const own = project();
    const bool apart = parent && parent->project() != own;
    if (apart || m_projectApart) {
        ProjectsApart &table = projectsApart();
        const std::lock_guard lock(table.mutex);
        if (apart)
            table.projects[this] = own;
        else
            table.projects.erase(this);
    }
    m_projectApart = apart;
    m_ownerIsParent = parent != nullptr;
    m_owner = parent ? static_cast<void *>(parent) : static_cast<void *>(own);
}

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
    Lifetimes &table = lifetimes();
    const std::lock_guard lock(table.mutex);
    std::shared_ptr<const void> &handle = table.handles[this];
    if (!handle) {
        handle = std::make_shared<char>();
        m_hasLifetime = true;
    }
    return handle;
}

QUndoStack *Property::editStack() const
{
    GProject *const owner = project();
    if (!owner || !owner->undoStack())
        throw Error(QObject::tr("cannot record an undoable change of a property that belongs to no project"));
    return owner->undoStack();
}

// A library holds over a million properties: the node stays at three words.
static_assert(sizeof(void *) != 8 || sizeof(Property) == 24);
