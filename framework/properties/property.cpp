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

// Values kept beside the few properties that need them, by address. Never
// destroyed: properties may outlive the static objects.
template<typename Value>
struct SideTable
{
    std::mutex mutex;
    std::unordered_map<const Property *, Value> entries;

    static SideTable &instance()
    {
        static auto *table = new SideTable;
        return *table;
    }
};

// The handles of lifetime(), for properties an undo command asked.
using Lifetimes = SideTable<std::shared_ptr<const void>>;
// The projects of properties whose parent belongs to another project.
using ProjectsApart = SideTable<GProject *>;
} // namespace

Property::Property(GProject *project)
    : m_serial(serialCounter.fetch_add(1))
    , m_owner(project)
{
}

Property::~Property()
{
    if (m_projectApart) {
        ProjectsApart &table = ProjectsApart::instance();
        const std::lock_guard lock(table.mutex);
        table.entries.erase(this);
    }
    if (!m_hasLifetime)
        return;
    // Expires every weak handle given out; the entry's handle is released
    // outside the lock.
    std::shared_ptr<const void> handle;
    Lifetimes &table = Lifetimes::instance();
    const std::lock_guard lock(table.mutex);
    const auto found = table.entries.find(this);
    handle = std::move(found->second);
    table.entries.erase(found);
}

GProject *Property::project() const
{
    for (const Property *node = this;; node = static_cast<const Property *>(node->m_owner)) {
        if (node->m_projectApart) {
            ProjectsApart &table = ProjectsApart::instance();
            const std::lock_guard lock(table.mutex);
            return table.entries.at(node);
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
        ProjectsApart &table = ProjectsApart::instance();
        const std::lock_guard lock(table.mutex);
        if (apart)
            table.entries[this] = own;
        else
            table.entries.erase(this);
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
    Lifetimes &table = Lifetimes::instance();
    const std::lock_guard lock(table.mutex);
    std::shared_ptr<const void> &handle = table.entries[this];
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
