#pragma once

#include <QString>

// One element of an enumeration: the display text, the name that files store
// and descriptions look it up by, and an integer. Equality compares the two
// strings only.
class PropertyEnumElement
{
public:
    PropertyEnumElement() = default;
    PropertyEnumElement(const QString &text, const QString &name, int value = -1)
        : m_text(text)
        , m_name(name)
        , m_value(value)
    {
    }

    QString text() const { return m_text; }
    QString name() const { return m_name; }
    int value() const { return m_value; }

    friend bool operator==(const PropertyEnumElement &a, const PropertyEnumElement &b)
    {
        return a.m_text == b.m_text && a.m_name == b.m_name;
    }
    friend bool operator!=(const PropertyEnumElement &a, const PropertyEnumElement &b) { return !(a == b); }

private:
    QString m_text;
    QString m_name;
    int m_value = -1;
};
