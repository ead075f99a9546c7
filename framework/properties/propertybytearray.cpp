/*
 * Holds bytes that change either undoably through setValue(), whose command calls assignValue(),
 * or directly through assignValue() and applyDelta(). Both direct ways announce the change
 * themselves.
 */
#include "framework/properties/propertybytearray.h"

#include "framework/properties/genericundocommand.h"
#include "framework/properties/propertyvisitor.h"

PropertyByteArray::PropertyByteArray(GProject *project)
    : Property(project)
{
}

void PropertyByteArray::accept(PropertyVisitor *visitor)
{
    visitor->visitByteArray(this);
}

bool PropertyByteArray::valueEquals(const Property &other) const
{
    const auto *bytes = dynamic_cast<const PropertyByteArray *>(&other);
    return bytes && bytes->m_value == m_value;
}

bool PropertyByteArray::isComparable() const
{
    return false;
}

void PropertyByteArray::setValue(const QByteArray &value, const QString &undoText)
{
    // Tested before editStack(), so setting equal bytes raises no error even without a project.
    if (m_value == value)
        return;
    pushUndoCommand(editStack(), this, &PropertyByteArray::assignValue, m_value, value, undoText, false, true);
}

void PropertyByteArray::assignValue(const QByteArray &value)
{
    m_value = value;
    notifyChanged();
}

QByteArray PropertyByteArray::delta(const QByteArray &oldBytes, const QByteArray &newBytes)
{
    // The difference is as long as the new bytes, which is how applyDelta() learns the size to
    // produce.
    QByteArray difference(newBytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < newBytes.size(); ++i) {
        const quint8 before = i < oldBytes.size() ? quint8(oldBytes.at(i)) : 0;
        // Wraps modulo 256: from 250 to 4 the difference is 10, and applyDelta() gets 250 + 10 =
        // 260, stored as 4.
        difference[i] = char(quint8(quint8(newBytes.at(i)) - before));
    }
    return qCompress(difference, -1);
}

void PropertyByteArray::applyDelta(const QByteArray &packedDelta)
{
    const QByteArray difference = qUncompress(packedDelta);
    // Taken before the resize, because bytes added by growing hold no defined value and must count
    // as 0, as in delta().
    const qsizetype oldSize = m_value.size();
    m_value.resize(difference.size());
    for (qsizetype i = 0; i < difference.size(); ++i) {
        const quint8 before = i < oldSize ? quint8(m_value.at(i)) : 0;
        m_value[i] = char(quint8(before + quint8(difference.at(i))));
    }
    notifyChanged();
}
