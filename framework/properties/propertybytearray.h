#pragma once

#include "framework/properties/property.h"

#include <QByteArray>
#include <QString>

// A property holding bytes. Writers store the bytes, compressed, as a separate
// blob named by the data-file name; readers set the name when they load it.
// Never comparable, so writers always write it.
class PropertyByteArray : public Property
{
public:
    explicit PropertyByteArray(GProject *project);

    void accept(PropertyVisitor *visitor) override;
    bool valueEquals(const Property &other) const override;
    bool isComparable() const override;

    // Undoable; byte edits never merge. Nothing happens for equal bytes.
    virtual void setValue(const QByteArray &value, const QString &undoText);

    QByteArray value() const { return m_value; }
    // Stores and announces, also when the bytes did not change.
    void assignValue(const QByteArray &value);

    QString dataFileName() const { return m_dataFileName; }
    // Announces nothing.
    void setDataFileName(const QString &name) { m_dataFileName = name; }

    // The byte-wise difference new - old (modulo 256, old padded with
    // zeros), compressed.
    static QByteArray delta(const QByteArray &oldBytes, const QByteArray &newBytes);
    // Turns the bytes from which a delta was made into the bytes it was
    // made to; no undo, announces the change.
    void applyDelta(const QByteArray &packedDelta);

private:
    QByteArray m_value;
    QString m_dataFileName;
};
