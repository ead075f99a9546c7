/*
 * Builds the flat field table of a struct class, the base schema's entries before its own, and
 * answers lookups by name from it. The entry list, names, UTF-8 names and hash share one
 * numbering, so an index from either lookup fits them all.
 */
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
        // insert() replaces the index stored for an equal name, so a repeated name ends at its
        // later entry.
        m_nameIndex.insert(m_entries.at(i).name, i);
        m_names.append(m_entries.at(i).name);
        m_utf8Names.append(m_entries.at(i).name.toUtf8());
    }
    m_repeatsNames = m_nameIndex.size() != m_entries.size();
}

Property *PropertyStructSchema::member(const QString &name, PropertyStructStatic *object) const
{
    const int index = indexOf(name);
    return index < 0 ? nullptr : m_entries.at(index).accessor(object);
}

int PropertyStructSchema::indexOfUtf8(QByteArrayView name, int hint) const
{
    // With a repeated name the later entry must win, which the scan from the
    // hint would not know.
    if (m_repeatsNames)
        return indexOf(QString::fromUtf8(name));
    const int count = int(m_utf8Names.size());
    if (hint < 0 || hint >= count)
        hint = 0;
    // With four entries and hint 2 the order is 2, 3, then 0, 1.
    for (int i = hint; i < count; ++i) {
        if (m_utf8Names.at(i) == name)
            return i;
    }
    for (int i = 0; i < hint; ++i) {
        if (m_utf8Names.at(i) == name)
            return i;
    }
    return -1;
}
