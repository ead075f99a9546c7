/*
 * Adds a warning key to the list in the owner's property, then asks for a new validation.
 */
#include "framework/gui/gvalidatebuttonignorefile.h"

#include <QStringList>
#include <QVariant>

GValidateButtonIgnoreFile::GValidateButtonIgnoreFile(QObject *owner, const QString &key)
    : GValidateButton(tr("Ignore in file"))
    , m_owner(owner)
    , m_key(key)
{
}

void GValidateButtonIgnoreFile::exec()
{
    if (!m_owner)
        return;
    // property() returns a copy, so the longer list must be written back.
    QStringList keys = m_owner->property("ignoredWarnings").toStringList();
    keys.append(m_key);
    m_owner->setProperty("ignoredWarnings", keys);
    emit revalidate();
}
