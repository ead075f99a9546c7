/*
 * Stores a thread colour's data in four property members and describes them in a schema shared by
 * all threads. The accessors pass straight through to the members, while the constructor and
 * destructor walk the schema to attach the members to this object and detach them again. A new
 * member therefore needs its schema entry as well, or it gets no parent.
 */
#include "library/thread.h"

#include "library/datamodelbootstrap.h"
#include "library/librarykeys.h"
#include "library/project.h"

Thread::Thread(Project *project)
    : PropertyStructStatic(project)
    , m_color(project, QColor())
    , m_colorName(project, QString())
    , m_chart(project, QString())
    , m_id(project, -1)
{
    // The members are already built here, and the virtual schema() resolves to this class's own,
    // so the accessors reach finished properties.
    for (const PropertyStructSchema::Entry &entry : schema().entries())
        entry.accessor(this)->setParent(this);
}

Thread::~Thread()
{
    // Runs before the members are destroyed, so none of them still has this object as its parent
    // by then.
    for (const PropertyStructSchema::Entry &entry : schema().entries())
        entry.accessor(this)->setParent(nullptr);
}

QColor Thread::color() const
{
    return m_color.value();
}

void Thread::setColor(const QColor &color)
{
    m_color.assignValue(color);
}

Property *Thread::colorProperty()
{
    return &m_color;
}

QString Thread::colorName() const
{
    return m_colorName.value();
}

void Thread::setColorName(const QString &name)
{
    m_colorName.assignValue(name);
}

Property *Thread::colorNameProperty()
{
    return &m_colorName;
}

QString Thread::chart() const
{
    return m_chart.value();
}

void Thread::setChart(const QString &chart)
{
    m_chart.assignValue(chart);
}

Property *Thread::chartProperty()
{
    return &m_chart;
}

int Thread::id() const
{
    return m_id.value();
}

void Thread::setId(int id)
{
    m_id.assignValue(id);
}

const PropertyStructSchema &Thread::schema() const
{
    // Built on the first call. Its entries come from member pointers, which accessor(this) applies
    // to the thread at hand.
    static const PropertyStructSchema schema({
        field(&Thread::m_color, LibraryKeys::Color),
        field(&Thread::m_colorName, LibraryKeys::ColorName),
        field(&Thread::m_chart, LibraryKeys::Chart),
        field(&Thread::m_id, LibraryKeys::Id),
    });
    return schema;
}

const PropertyStructStatic *Thread::prototype() const
{
    return threadPrototype();
}
