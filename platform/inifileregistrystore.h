#pragma once

#include "platform/memoryregistrystore.h"

namespace Platform {

// The user's registry kept in one text file, read before and written after
// every change so that processes sharing it see each other's values. One
// section per key, one line per value that keeps its type:
//   [Software\Classes\CLSID\{...}\InprocServer32]
//   @="/opt/hemloom/hemloomShellExt.so"
//   "ThreadingModel"="Apartment"
//   "DisableLowILProcessIsolation"=dword:00000001
// Texts and names are quoted, with "\\", "\"", "\n" and "\r" escaped.
class IniFileRegistryStore : public RegistryStore
{
public:
    explicit IniFileRegistryStore(const QString &filePath = defaultFilePath());

    std::optional<RegistryValue> value(const QString &key, const QString &name) override;
    bool setValue(const QString &key, const QString &name, const RegistryValue &value) override;
    Outcome deleteTree(const QString &key) override;
    Outcome deleteKey(const QString &key) override;
    Outcome deleteValue(const QString &key, const QString &name) override;
    std::optional<KeyInfo> keyInfo(const QString &key) override;

    // "hemloom/user-registry.ini" in the user's configuration folder.
    static QString defaultFilePath();

    static QByteArray serialize(const MemoryRegistryStore &store);
    // Lines it cannot understand are skipped.
    static void parse(const QByteArray &text, MemoryRegistryStore &store);

private:
    // Nothing when the file exists but cannot be read.
    std::optional<MemoryRegistryStore> load() const;
    bool save(const MemoryRegistryStore &store) const;

    QString m_filePath;
};

} // namespace Platform
