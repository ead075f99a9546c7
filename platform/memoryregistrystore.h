#pragma once

#include "platform/registrystore.h"

#include <QMap>
#include <QSet>
#include <QStringList>

namespace Platform {

// A registry held in memory: the tests' store, and the working copy of the
// file-backed one. Writes of chosen values can be made to fail.
class MemoryRegistryStore : public RegistryStore
{
public:
    std::optional<RegistryValue> value(const QString &key, const QString &name) override;
    bool setValue(const QString &key, const QString &name, const RegistryValue &value) override;
    Outcome deleteTree(const QString &key) override;
    Outcome deleteKey(const QString &key) override;
    Outcome deleteValue(const QString &key, const QString &name) override;
    std::optional<KeyInfo> keyInfo(const QString &key) override;

    // Every later write of this value fails (an empty name is the default value).
    void failWritesOf(const QString &key, const QString &name);
    int readCount() const { return m_reads; }
    int writeCount() const { return m_writes; }

    struct StoredValue
    {
        QString name; // as first written
        RegistryValue value;
    };
    struct Key
    {
        QString path; // as first written
        QMap<QString, StoredValue> values; // by lower-case name
    };
    // Keys by lower-case path, parents before their sub-keys.
    const QMap<QString, Key> &keys() const { return m_keys; }
    void setKeys(const QMap<QString, Key> &keys) { m_keys = keys; }

    // The path as the store compares it.
    static QString normalizedKey(const QString &key);

private:
    QStringList subKeysOf(const QString &lowerKey) const;

    QMap<QString, Key> m_keys;
    QSet<QString> m_failingWrites;
    int m_reads = 0;
    int m_writes = 0;
};

} // namespace Platform
