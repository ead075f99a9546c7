/*
 * Adds the key to the installed ignore list, if there is one, and asks for a new validation either
 * way.
 */
#include "framework/gui/gvalidatebuttonignoreglobal.h"

#include "framework/gui/validationignorelist.h"

GValidateButtonIgnoreGlobal::GValidateButtonIgnoreGlobal(const QString &key)
    : GValidateButton(tr("Ignore always"))
    , m_key(key)
{
}

void GValidateButtonIgnoreGlobal::exec()
{
    if (ValidationIgnoreList *list = ValidationIgnoreList::installed())
        list->ignore(m_key);
    emit revalidate();
}
