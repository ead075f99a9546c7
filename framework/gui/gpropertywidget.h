#pragma once

#include <QMetaMethod>
#include <QMetaType>
#include <QObject>
#include <QPointer>
#include <QVariant>

// Connects the notify signal of the object's named property to the slot of
// the receiver given by its normalised signature ("setValue(double)"). A
// missing property, notify signal or slot, or arguments that do not fit, is
// logged as critical; the widget then does not follow the property.
void connectPropertyToSlot(QObject *object, const char *propertyName, QObject *receiver, const char *slotSignature);

// Interface of widgets bound to a named property of a QObject. The object is
// guarded: it turns null when the object goes, and writes then stop.
class GPropertyWidget
{
public:
    virtual ~GPropertyWidget();

    // writeOnly: edits reach the property, but its value is not shown.
    virtual void bindProperty(QObject *object, const char *propertyName, bool writeOnly) = 0;

    // The shared binding: remembers the target, shows the property's present
    // value through the slot and lets the notify signal reach the same slot,
    // so the first showing and every later change take one road.
    template<typename T>
    void bindProperty(QObject *object, const char *propertyName, QObject *receiver, const char *slotSignature,
                      bool writeOnly)
    {
        m_object = object;
        m_propertyName = propertyName;
        if (writeOnly)
            return;
        const T value = qvariant_cast<T>(object->property(propertyName));
        const QMetaObject *meta = receiver->metaObject();
        const int slotIndex = meta->indexOfSlot(QMetaObject::normalizedSignature(slotSignature).constData());
        if (slotIndex >= 0)
            meta->method(slotIndex).invoke(receiver, Qt::AutoConnection, Q_ARG(T, value));
        connectPropertyToSlot(object, propertyName, receiver, slotSignature);
    }

protected:
    QPointer<QObject> m_object;
    // Not copied: callers pass text that outlives the binding.
    const char *m_propertyName = nullptr;
};
