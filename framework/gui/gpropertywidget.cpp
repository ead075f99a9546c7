/*
 * Connects a property to a slot by name at run time: both are looked up in the meta-objects,
 * checked against each other and joined only if they fit.
 */
#include "framework/gui/gpropertywidget.h"

#include "framework/core/glogstream.h"

void connectPropertyToSlot(QObject *object, const char *propertyName, QObject *receiver, const char *slotSignature)
{
    const QMetaObject *objectMeta = object->metaObject();
    const int propertyIndex = objectMeta->indexOfProperty(propertyName);
    // An unknown name has index -1 and leaves an invalid method, which the check below catches.
    const QMetaMethod notifySignal =
        propertyIndex >= 0 ? objectMeta->property(propertyIndex).notifySignal() : QMetaMethod();
    const QMetaObject *receiverMeta = receiver->metaObject();
    const int slotIndex = receiverMeta->indexOfSlot(QMetaObject::normalizedSignature(slotSignature).constData());
    const QMetaMethod slot = slotIndex >= 0 ? receiverMeta->method(slotIndex) : QMetaMethod();
    if (!notifySignal.isValid() || !slot.isValid() || !QMetaObject::checkConnectArgs(notifySignal, slot)) {
        gCritical("void connectPropertyToSlot(QObject *, const char *, QObject *, const char *)")
            << "connection to property " << propertyName << " failed.";
        return;
    }
    // Unique, so binding the same pair again does not make the slot run twice per change.
    QObject::connect(object, notifySignal, receiver, slot, Qt::UniqueConnection);
}

GPropertyWidget::~GPropertyWidget() = default;
