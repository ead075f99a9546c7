#pragma once

#include <QString>

#include <optional>

namespace Platform {

// One value of the per-user registry.
struct RegistryValue
{
    enum Type {
        String = 1,
        DWord = 4,
    };

    Type type = String;
    QString text; // String only
    quint32 number = 0; // DWord only

    static RegistryValue string(const QString &text) { return {String, text, 0}; }
    static RegistryValue dword(quint32 number) { return {DWord, QString(), number}; }
    friend bool operator==(const RegistryValue &, const RegistryValue &) = default;
};

// The user's registry: keys named by paths with "\" between their names,
// each holding sub-keys and typed values. Key and value names are compared
// ignoring letter case; an empty value name is the key's default value.
class RegistryStore
{
public:
    enum class Outcome {
        Done,
        NotFound,
        Failed,
    };

    struct KeyInfo
    {
        int subKeys = 0;
        int values = 0;
    };

    virtual ~RegistryStore() = default;

    // Nothing when the key or the value does not exist or cannot be read.
    virtual std::optional<RegistryValue> value(const QString &key, const QString &name) = 0;
    // Creates the key and its parents when missing; false when not written.
    virtual bool setValue(const QString &key, const QString &name, const RegistryValue &value) = 0;
    // Removes everything below the key; the key itself stays.
    virtual Outcome deleteTree(const QString &key) = 0;
    // Removes a key that has no sub-keys.
    virtual Outcome deleteKey(const QString &key) = 0;
    virtual Outcome deleteValue(const QString &key, const QString &name) = 0;
    // Nothing when the key does not exist.
    virtual std::optional<KeyInfo> keyInfo(const QString &key) = 0;
};

// The process-wide store: the user's file-backed registry unless a test
// installed another.
RegistryStore &registryStore();
void setRegistryStore(RegistryStore *replacement);

} // namespace Platform
