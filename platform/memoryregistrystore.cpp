/*
 * Holds the registry as one flat, sorted map from lower-case path to key, so the tree exists only
 * in the paths. Lookups normalize and lower-case their arguments first, which makes them blind to
 * case while the spelling of the first write is kept beside the data. The keys below a key are the
 * run of entries that start with its path and a backslash, and both deleting and counting walk
 * that run.
 */
#include "platform/memoryregistrystore.h"

namespace Platform {

namespace {

// The line break keeps path and name apart: key "a" with name "bc" and key "ab" with name "c" stay
// different rows.
QString rowId(const QString &lowerKey, const QString &name)
{
    return lowerKey + QLatin1Char('\n') + name.toLower();
}

} // namespace

QString MemoryRegistryStore::normalizedKey(const QString &key)
{
    // Leading, trailing and doubled backslashes vanish: "\Software\\App\" becomes "Software\App".
    // Case is left alone here.
    QStringList parts = key.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    return parts.join(QLatin1Char('\\'));
}

std::optional<RegistryValue> MemoryRegistryStore::value(const QString &key, const QString &name)
{
    ++m_reads;
    const auto found = m_keys.constFind(normalizedKey(key).toLower());
    if (found == m_keys.constEnd())
        return std::nullopt;
    const auto stored = found->values.constFind(name.toLower());
    if (stored == found->values.constEnd())
        return std::nullopt;
    return stored->value;
}

bool MemoryRegistryStore::setValue(const QString &key, const QString &name, const RegistryValue &value)
{
    // Counted before the checks, so refused writes are included.
    ++m_writes;
    const QString path = normalizedKey(key);
    if (path.isEmpty() || m_failingWrites.contains(rowId(path.toLower(), name)))
        return false;
    // Parents first, as the registry creates them.
    const QStringList parts = path.split(QLatin1Char('\\'));
    // For "Software\App\Run" this visits "Software", "Software\App" and the full path, creating
    // what is missing and leaving existing spellings untouched.
    for (qsizetype i = 1; i <= parts.size(); ++i) {
        const QString partial = parts.mid(0, i).join(QLatin1Char('\\'));
        Key &entry = m_keys[partial.toLower()];
        if (entry.path.isEmpty())
            entry.path = partial;
    }
    StoredValue &stored = m_keys[path.toLower()].values[name.toLower()];
    // A null name marks an entry just created. The default value is stored with an empty but
    // non-null name, so a later write does not take it for new.
    if (stored.name.isNull())
        stored.name = name.isNull() ? QStringLiteral("") : name;
    stored.value = value;
    return true;
}

QStringList MemoryRegistryStore::subKeysOf(const QString &lowerKey) const
{
    QStringList below;
    // The closing backslash keeps "software\apple" out of the keys below "software\app".
    const QString prefix = lowerKey + QLatin1Char('\\');
    for (auto it = m_keys.lowerBound(prefix); it != m_keys.cend() && it.key().startsWith(prefix); ++it)
        below.append(it.key());
    return below;
}

RegistryStore::Outcome MemoryRegistryStore::deleteTree(const QString &key)
{
    const QString lower = normalizedKey(key).toLower();
    auto found = m_keys.find(lower);
    if (found == m_keys.end())
        return Outcome::NotFound;
    // The key itself stays, without values or sub-keys. Its values are cleared before the
    // removals, while the iterator is still valid.
    found->values.clear();
    for (const QString &below : subKeysOf(lower))
        m_keys.remove(below);
    return Outcome::Done;
}

RegistryStore::Outcome MemoryRegistryStore::deleteKey(const QString &key)
{
    const QString lower = normalizedKey(key).toLower();
    if (!m_keys.contains(lower))
        return Outcome::NotFound;
    if (!subKeysOf(lower).isEmpty())
        return Outcome::Failed;
    m_keys.remove(lower);
    return Outcome::Done;
}

RegistryStore::Outcome MemoryRegistryStore::deleteValue(const QString &key, const QString &name)
{
    auto found = m_keys.find(normalizedKey(key).toLower());
    if (found == m_keys.end() || !found->values.remove(name.toLower()))
        return Outcome::NotFound;
    return Outcome::Done;
}

std::optional<RegistryStore::KeyInfo> MemoryRegistryStore::keyInfo(const QString &key)
{
    const QString lower = normalizedKey(key).toLower();
    const auto found = m_keys.constFind(lower);
    if (found == m_keys.constEnd())
        return std::nullopt;
    KeyInfo info;
    info.values = int(found->values.size());
    const int depth = int(lower.count(QLatin1Char('\\')));
    // Only direct children count: below "software\app", with one backslash, "software\app\run" has
    // two and counts, while "software\app\run\x" has three and does not.
    for (const QString &below : subKeysOf(lower))
        if (below.count(QLatin1Char('\\')) == depth + 1)
            ++info.subKeys;
    return info;
}

void MemoryRegistryStore::failWritesOf(const QString &key, const QString &name)
{
    m_failingWrites.insert(rowId(normalizedKey(key).toLower(), name));
}

} // namespace Platform
