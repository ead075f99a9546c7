/*
 * Keeps the selected item and a bound string property in step through the key stored as the item's
 * user data. A key coming in through setValue selects its item; going out, announceValue writes
 * the selected key to the property and emits valueChanged.
 */
#include "framework/gui/genumcombobox.h"

#include "framework/properties/propertydescriptionenum.h"

#include <QStandardItemModel>

GEnumComboBox::GEnumComboBox(QWidget *parent)
    : GComboBox(parent)
{
}

GEnumComboBox::~GEnumComboBox() = default;

void GEnumComboBox::bindProperty(QObject *object, const char *propertyName, bool writeOnly)
{
    GPropertyWidget::bindProperty<QString>(object, propertyName, this, "setValue(QString)", writeOnly);
}

void GEnumComboBox::setEnabled(bool enabled)
{
    // QWidget::setEnabled isn't virtual, so a call through a QWidget pointer skips the refresh
    // below.
    QWidget::setEnabled(enabled);
    if (enabled && m_object) {
        const int index = findData(m_object->property(m_propertyName).toString());
        if (index != currentIndex())
            setCurrentIndex(index);
    }
}

void GEnumComboBox::setEnumeration(const PropertyDescriptionEnum &enumeration)
{
    for (const PropertyEnumElement &element : enumeration.elements())
        addItem(QIcon(), element.text(), element.name());
}

void GEnumComboBox::setItemEnabled(const QString &key, bool enabled)
{
    // Single items can be disabled in a QStandardItemModel, a combo box's default model; with
    // another kind the call does nothing.
    auto *standardModel = qobject_cast<QStandardItemModel *>(model());
    if (!standardModel)
        return;
    const int row = findData(key);
    if (row < 0)
        return;
    if (QStandardItem *item = standardModel->itemFromIndex(standardModel->index(row, modelColumn(), rootModelIndex())))
        item->setEnabled(enabled);
}

void GEnumComboBox::setValue(const QString &value)
{
    // An unknown key gives -1, which clears the selection.
    const int index = findData(value);
    if (index != currentIndex())
        setCurrentIndex(index);
}

void GEnumComboBox::announceValue()
{
    GComboBox::announceValue();
    const QString key = currentData().toString();
    // Without a selection the key is empty, and a disabled box leaves the property alone; the
    // signal goes out regardless.
    if (m_object && !key.isEmpty() && isEnabled())
        m_object->setProperty(m_propertyName, key);
    emit valueChanged(key);
}
