#pragma once

#include <QObject>
#include <QPointer>

// Interface of widgets bound to a named property of a QObject. The object is
// guarded: it turns null when the object goes, and writes then stop.
class GPropertyWidget
{
public:
    virtual ~GPropertyWidget();

    // writeOnly: edits reach the property, but its value is not shown.
    virtual void bindProperty(QObject *object, const char *propertyName, bool writeOnly) = 0;

protected:
    QPointer<QObject> m_object;
    // Not copied: callers pass text that outlives the binding.
    const char *m_propertyName = nullptr;
};
