#pragma once

#include "framework/gui/gvalidationstate.h"

#include <QList>

class QObject;

// One owner-supplied check of an input's value.
template<typename T>
class GPluggableValidatorCallbackBase
{
public:
    virtual ~GPluggableValidatorCallbackBase() = default;
    // Empty when the value is fine.
    virtual QList<GValidationState> validate(QObject *source, T value) = 0;
};

// A check that is a member function of its owner; the owner is not owned.
template<typename T, typename Owner>
class GPluggableValidatorCallback : public GPluggableValidatorCallbackBase<T>
{
public:
    using Method = QList<GValidationState> (Owner::*)(QObject *source, T value);

    GPluggableValidatorCallback(Owner *owner, Method method)
        : m_method(method)
        , m_owner(owner)
    {
    }

    QList<GValidationState> validate(QObject *source, T value) override { return (m_owner->*m_method)(source, value); }

private:
    Method m_method;
    Owner *m_owner;
};

// The checks an input runs on its value besides its own syntax check, in the
// order they were added; all of them run every time.
template<typename T>
class GPluggableValidator
{
public:
    GPluggableValidator() = default;
    GPluggableValidator(const GPluggableValidator &) = delete;
    GPluggableValidator &operator=(const GPluggableValidator &) = delete;
    virtual ~GPluggableValidator() { qDeleteAll(m_callbacks); }

    template<typename Owner>
    void addValidator(Owner *owner, typename GPluggableValidatorCallback<T, Owner>::Method method)
    {
        m_callbacks.append(new GPluggableValidatorCallback<T, Owner>(owner, method));
    }

    QList<GValidationState> validate(QObject *source, const T &value)
    {
        // A check that adds another is not run into this pass.
        const QList<GPluggableValidatorCallbackBase<T> *> callbacks = m_callbacks;
        QList<GValidationState> states;
        for (GPluggableValidatorCallbackBase<T> *callback : callbacks)
            states.append(callback->validate(source, value));
        return states;
    }

protected:
    QList<GPluggableValidatorCallbackBase<T> *> m_callbacks;
};
