/*
 * Holds no registry data between calls, only the file's path. Each operation loads the whole file
 * into a MemoryRegistryStore and lets that store do the work; a change is then written back whole.
 * serialize and parse are the two halves of the text format and must change together. A file that
 * cannot be read stops the operation before save, so its contents are not replaced by an empty
 * registry.
 */
#include "platform/inifileregistrystore.h"

#include "platform/regularfileopen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace Platform {

namespace {

// Line breaks must be escaped because parse splits the file at them before it looks at quotes.
// Going byte by byte is sound in UTF-8: no byte of a multi-byte character equals one of the
// escaped ones.
QByteArray quoted(const QString &text)
{
    QByteArray out = "\"";
    for (const char c : text.toUtf8()) {
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '"': out += "\\\""; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        default: out += c;
        }
    }
    return out + '"';
}

// Reads a quoted text starting at `at`; moves `at` past it. Nothing when
// the text is not closed.
std::optional<QString> unquoted(const QByteArray &line, qsizetype &at)
{
    if (at >= line.size() || line.at(at) != '"')
        return std::nullopt;
    QByteArray text;
    for (++at; at < line.size(); ++at) {
        const char c = line.at(at);
        if (c == '"') {
            // Leaves `at` behind the closing quote, where parseValueLine expects the "=".
            ++at;
            return QString::fromUtf8(text);
        }
        if (c == '\\' && at + 1 < line.size()) {
            const char next = line.at(++at);
            // Any other escaped character stands for itself, which covers the backslash and the
            // quote.
            text += next == 'n' ? '\n' : next == 'r' ? '\r' : next;
        } else {
            text += c;
        }
    }
    return std::nullopt;
}

// Adds one value to the key, or nothing when the name, the "=" or the data is malformed. Values
// are filed under the lower-case name while the spelling is kept beside it, so a later line whose
// name differs only in case replaces the earlier one.
void parseValueLine(const QByteArray &line, MemoryRegistryStore::Key &key)
{
    qsizetype at = 0;
    QString name;
    if (line.startsWith('@')) {
        // "@" is the value without a name; `name` stays empty, as serialize expects.
        at = 1;
    } else {
        const std::optional<QString> quotedName = unquoted(line, at);
        if (!quotedName)
            return;
        name = *quotedName;
    }
    if (at >= line.size() || line.at(at) != '=')
        return;
    ++at;
    if (line.mid(at).startsWith("dword:")) {
        bool ok = false;
        // Hexadecimal: "dword:0000001f" gives 31. A number beyond 32 bits fails to convert and the
        // line is dropped.
        const quint32 number = line.mid(at + 6).trimmed().toUInt(&ok, 16);
        if (ok)
            key.values.insert(name.toLower(), {name, RegistryValue::dword(number)});
        return;
    }
    if (const std::optional<QString> text = unquoted(line, at))
        key.values.insert(name.toLower(), {name, RegistryValue::string(*text)});
}

} // namespace

IniFileRegistryStore::IniFileRegistryStore(const QString &filePath)
    : m_filePath(filePath)
{
}

QString IniFileRegistryStore::defaultFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/hemloom/user-registry.ini");
}

QByteArray IniFileRegistryStore::serialize(const MemoryRegistryStore &store)
{
    QByteArray out;
    for (const MemoryRegistryStore::Key &key : store.keys()) {
        out += '[' + key.path.toUtf8() + "]\n";
        for (const MemoryRegistryStore::StoredValue &stored : key.values) {
            out += stored.name.isEmpty() ? QByteArray("@") : quoted(stored.name);
            out += '=';
            // Padded to eight digits: 31 is written as "dword:0000001f".
            if (stored.value.type == RegistryValue::DWord)
                out += "dword:" + QByteArray::number(stored.value.number, 16).rightJustified(8, '0');
            else
                out += quoted(stored.value.text);
            out += '\n';
        }
        out += '\n';
    }
    return out;
}

void IniFileRegistryStore::parse(const QByteArray &text, MemoryRegistryStore &store)
{
    QMap<QString, MemoryRegistryStore::Key> keys;
    QString key;
    for (const QByteArray &rawLine : text.split('\n')) {
        // Also drops the "\r" of files with Windows line ends. Spaces that belong to a text are
        // inside its quotes and survive.
        const QByteArray line = rawLine.trimmed();
        if (line.startsWith('[') && line.endsWith(']')) {
            key = MemoryRegistryStore::normalizedKey(QString::fromUtf8(line.mid(1, line.size() - 2)));
            // A key without values is a key all the same.
            MemoryRegistryStore::Key &entry = keys[key.toLower()];
            entry.path = key;
        } else if (!line.isEmpty() && !key.isEmpty()) {
            // Lines before the first section have no key to go to and are skipped.
            parseValueLine(line, keys[key.toLower()]);
        }
    }
    // Parents of the listed keys exist too.
    const QStringList listed = keys.keys();
    // Walks a copy of the names, since the loop adds to `keys`. "Software\Classes\CLSID" adds
    // "Software" and "Software\Classes"; the full path is left out because it is listed already.
    for (const QString &lower : listed) {
        const QString path = keys.value(lower).path;
        const QStringList parts = path.split(QLatin1Char('\\'));
        for (qsizetype i = 1; i < parts.size(); ++i) {
            const QString partial = parts.mid(0, i).join(QLatin1Char('\\'));
            MemoryRegistryStore::Key &entry = keys[partial.toLower()];
            // A parent with a section of its own keeps the spelling given there.
            if (entry.path.isEmpty())
                entry.path = partial;
        }
    }
    store.setKeys(keys);
}

std::optional<MemoryRegistryStore> IniFileRegistryStore::load() const
{
    MemoryRegistryStore store;
    QFile file(m_filePath);
    // A missing file counts as an empty registry, so that the first setValue can create it.
    if (!file.exists())
        return store;
    // A FIFO, a device or a folder in its place is not read, and so not
    // replaced either.
    if (!openRegularFile(file, m_filePath))
        return std::nullopt;
    const QByteArray text = file.readAll();
    // Text cut off by a read error must not be parsed: the next save would drop the values that
    // were not read.
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    parse(text, store);
    return store;
}

bool IniFileRegistryStore::save(const MemoryRegistryStore &store) const
{
    QDir().mkpath(QFileInfo(m_filePath).absolutePath());
    // QSaveFile writes to a temporary file and replaces the old one only in commit. A failed write
    // makes commit return false, so the result of write needs no check of its own.
    QSaveFile file(m_filePath);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(serialize(store));
    return file.commit();
}

std::optional<RegistryValue> IniFileRegistryStore::value(const QString &key, const QString &name)
{
    std::optional<MemoryRegistryStore> store = load();
    return store ? store->value(key, name) : std::nullopt;
}

bool IniFileRegistryStore::setValue(const QString &key, const QString &name, const RegistryValue &value)
{
    std::optional<MemoryRegistryStore> store = load();
    // Stops at the first failure: the file is written only after the change succeeded in memory.
    return store && store->setValue(key, name, value) && save(*store);
}

RegistryStore::Outcome IniFileRegistryStore::deleteTree(const QString &key)
{
    std::optional<MemoryRegistryStore> store = load();
    if (!store)
        return Outcome::Failed;
    const Outcome outcome = store->deleteTree(key);
    // Only Done changed something and needs saving; other outcomes pass through with the file
    // untouched. A Done that cannot be saved becomes Failed. deleteKey and deleteValue follow the
    // same rule.
    return outcome != Outcome::Done || save(*store) ? outcome : Outcome::Failed;
}

RegistryStore::Outcome IniFileRegistryStore::deleteKey(const QString &key)
{
    std::optional<MemoryRegistryStore> store = load();
    if (!store)
        return Outcome::Failed;
    const Outcome outcome = store->deleteKey(key);
    return outcome != Outcome::Done || save(*store) ? outcome : Outcome::Failed;
}

RegistryStore::Outcome IniFileRegistryStore::deleteValue(const QString &key, const QString &name)
{
    std::optional<MemoryRegistryStore> store = load();
    if (!store)
        return Outcome::Failed;
    const Outcome outcome = store->deleteValue(key, name);
    return outcome != Outcome::Done || save(*store) ? outcome : Outcome::Failed;
}

std::optional<RegistryStore::KeyInfo> IniFileRegistryStore::keyInfo(const QString &key)
{
    std::optional<MemoryRegistryStore> store = load();
    // An unreadable file gives nothing here, just as in value.
    return store ? store->keyInfo(key) : std::nullopt;
}

} // namespace Platform
