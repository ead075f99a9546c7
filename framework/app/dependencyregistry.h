#pragma once

#include <QHash>
#include <QSharedPointer>
#include <QString>

// A way to supply one service, kept by the registry under a name.
class ConstructorBase
{
public:
    virtual ~ConstructorBase() = default;
};

// Makes a new T from one argument.
template<typename T, typename A1>
class ConstructorP1 : public ConstructorBase
{
public:
    virtual QSharedPointer<T> create(const A1 &argument) const { return QSharedPointer<T>::create(argument); }
};

// Hands out one existing instance.
template<typename T>
class ConcreteInstance : public ConstructorBase
{
public:
    explicit ConcreteInstance(QSharedPointer<T> instance)
        : m_instance(std::move(instance))
    {
    }
    QSharedPointer<T> instance() const { return m_instance; }

private:
    QSharedPointer<T> m_instance;
};

// The process-wide table of replaceable services. Framework code asks it
// first and falls back to its own default when the name has no entry of a
// suitable kind. The table has no lock: fill and read it on the GUI thread.
class DependencyRegistry
{
public:
    DependencyRegistry() = default;
    DependencyRegistry(const DependencyRegistry &) = delete;
    DependencyRegistry &operator=(const DependencyRegistry &) = delete;
    virtual ~DependencyRegistry();

    static DependencyRegistry &instance();

    // Takes ownership; an earlier entry of the name is deleted.
    void insert(const QString &name, ConstructorBase *constructor);
    // Deletes the entry of the name, if any.
    void remove(const QString &name);
    ConstructorBase *lookup(const QString &name) const { return m_constructors.value(name); }

    // The service under the name: made by a one-argument constructor, or the
    // registered instance, else a new T made from the argument.
    template<typename T, typename A1>
    QSharedPointer<T> resolve(const QString &name, const A1 &argument) const
    {
        ConstructorBase *entry = lookup(name);
        if (const auto *constructor = dynamic_cast<const ConstructorP1<T, A1> *>(entry))
            return constructor->create(argument);
        if (const auto *concrete = dynamic_cast<const ConcreteInstance<T> *>(entry)) {
            if (concrete->instance())
                return concrete->instance();
        }
        return QSharedPointer<T>::create(argument);
    }

private:
    QHash<QString, ConstructorBase *> m_constructors;
};
