/*
 * Creates the shared notifier on the first call and never deletes it.
 */
#include "framework/gui/validationignorenotifier.h"

ValidationIgnoreNotifier *ValidationIgnoreNotifier::instance()
{
    static ValidationIgnoreNotifier *notifier = new ValidationIgnoreNotifier;
    return notifier;
}
