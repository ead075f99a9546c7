/*
 * Owns the entries as raw pointers, deleting each when it is replaced, removed or left at
 * destruction.
 */
#include "framework/app/dependencyregistry.h"

DependencyRegistry::~DependencyRegistry()
{
    qDeleteAll(m_constructors);
}

DependencyRegistry &DependencyRegistry::instance()
{
    static DependencyRegistry registry;
    return registry;
}

void DependencyRegistry::insert(const QString &name, ConstructorBase *constructor)
{
    // For an unknown name take gives null, which delete ignores.
    delete m_constructors.take(name);
    m_constructors.insert(name, constructor);
}

void DependencyRegistry::remove(const QString &name)
{
    delete m_constructors.take(name);
}
