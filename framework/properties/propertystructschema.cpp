#include "framework/properties/propertystructschema.h"

PropertyStructSchema::PropertyStructSchema(QList<Entry> ownEntries, const PropertyStructSchema *baseSchema)
    : m_baseSchema(baseSchema)
    , m_ownEntries(std::move(ownEntries))
{
    if (m_baseSchema)
        m_entries = m_baseSchema->entries();
    m_entries += m_ownEntries;
    m_names.reserve(m_entries.size());
    for (int i = 0; i < m_entries.size(); ++i) {
        m_nameIndex.insert(m_entries.at(i).name, i);
        m_names.append(m_entries.at(i).name);
    }
}

Property *PropertyStructSchema::member(const QString &name, PropertyStructStatic *object) const
{
    const int index = indexOf(name);
    return index < 0 ? nullptr : m_entries.at(index).accessor(object);
}
