/*
 * Answers questions about the machine by opening small text files below a root folder and parsing
 * them anew on each call; nothing is cached, so two calls can give different answers. File paths
 * are kept relative and get the root put before them at the last moment, which is what lets
 * another tree stand in for the real one. The account name alone ignores the root and comes from
 * the user database. A source that cannot be read gives an empty optional, an empty string or a
 * default value, depending on the fact asked for.
 */
#include "platform/linuxsystemfacts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QVersionNumber>

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

namespace Platform {

namespace {
// Linux's hardware type of Ethernet-like interfaces (ARPHRD_ETHER).
constexpr int ethernetHardwareType = 1;
}

// The root is stored with a closing slash, so "/tmp/tree" and "/tmp/tree/" behave alike and an
// empty root becomes "/". Relative paths are simply appended and therefore start without a slash.
LinuxSystemFacts::LinuxSystemFacts(const QString &root)
    : m_root(root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/'))
{
}

QString LinuxSystemFacts::path(const QString &relative) const
{
    return m_root + relative;
}

// Nothing means the file could not be opened; a file that opens but is empty gives an empty array.
// battery() depends on this difference.
std::optional<QByteArray> LinuxSystemFacts::read(const QString &relative) const
{
    QFile file(path(relative));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Files under /proc report a size of 0, so the content is read up to its end and not by size.
    return file.readAll();
}

SystemFacts::OperatingSystem LinuxSystemFacts::operatingSystem() const
{
    OperatingSystem system;
    const QByteArray type = read(QStringLiteral("proc/sys/kernel/ostype")).value_or(QByteArray()).trimmed();
    system.name = type.isEmpty() ? QStringLiteral("Linux") : QString::fromUtf8(type);
    const QString release = QString::fromUtf8(read(QStringLiteral("proc/sys/kernel/osrelease")).value_or(QByteArray()).trimmed());
    // Parsing stops at the first part that is no number: "6.5.0-14-generic" gives 6, 5 and 0.
    // Missing parts, or a missing file, count as 0.
    const QVersionNumber version = QVersionNumber::fromString(release);
    system.majorVersion = version.majorVersion();
    system.minorVersion = version.minorVersion();
    system.microVersion = version.microVersion();
    return system;
}

std::optional<QString> LinuxSystemFacts::userName() const
{
    return userNameOf(geteuid());
}

std::optional<QString> LinuxSystemFacts::userNameOf(uid_t uid)
{
    // sysconf gives -1 when the system names no limit, hence the fallback size. A record too big
    // for the buffer makes the lookup fail and ends as no name.
    long bufferSize = sysconf(_SC_GETPW_R_SIZE_MAX);
    if (bufferSize <= 0)
        bufferSize = 16384;
    std::vector<char> buffer(static_cast<size_t>(bufferSize));
    passwd entry{};
    passwd *found = nullptr;
    // An unknown user id is no error for getpwuid_r: it returns 0 and leaves `found` null, so both
    // are checked. The name points into `buffer` and is copied into the QString before the buffer
    // goes.
    if (getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_name)
        return std::nullopt;
    return QString::fromUtf8(found->pw_name);
}

std::optional<qint64> LinuxSystemFacts::installedMemoryKiB() const
{
    // Every memory block the kernel knows of is fitted memory, online or not.
    const QString blocks = QStringLiteral("sys/devices/system/memory");
    const std::optional<QByteArray> blockSizeText = read(blocks + QStringLiteral("/block_size_bytes"));
    if (!blockSizeText)
        return std::nullopt;
    bool ok = false;
    // The kernel writes the block size in hexadecimal without a prefix: "8000000" is 134217728
    // bytes, or 128 MiB.
    const qint64 blockSize = blockSizeText->trimmed().toLongLong(&ok, 16);
    if (!ok || blockSize <= 0)
        return std::nullopt;
    const QStringList entries = QDir(path(blocks)).entryList({QStringLiteral("memory*")}, QDir::Dirs | QDir::NoDotAndDotDot);
    // The filter also lets through names that merely begin with "memory"; only those with a number
    // after these six letters, such as "memory12", are blocks.
    const auto count = std::count_if(entries.cbegin(), entries.cend(), [](const QString &name) {
        bool isNumber = false;
        name.mid(6).toInt(&isNumber);
        return isNumber;
    });
    if (count == 0)
        return std::nullopt;
    // Multiplied in 64 bits before dividing: 64 blocks of 134217728 bytes give 8388608 KiB.
    return qint64(count) * blockSize / 1024;
}

std::optional<qint64> LinuxSystemFacts::totalMemoryKiB() const
{
    const std::optional<QByteArray> meminfo = read(QStringLiteral("proc/meminfo"));
    if (!meminfo)
        return std::nullopt;
    for (const QByteArray &line : meminfo->split('\n')) {
        if (!line.startsWith("MemTotal:"))
            continue;
        // What follows the nine characters of "MemTotal:" is padding, the number and the unit. The
        // first such line decides, even when its number cannot be parsed.
        QByteArray value = line.mid(9).trimmed();
        if (value.endsWith(" kB"))
            value.chop(3);
        bool ok = false;
        const qint64 kib = value.trimmed().toLongLong(&ok);
        return ok ? std::optional<qint64>(kib) : std::nullopt;
    }
    return std::nullopt;
}

QString LinuxSystemFacts::processorName() const
{
    const std::optional<QByteArray> cpuinfo = read(QStringLiteral("proc/cpuinfo"));
    if (!cpuinfo)
        return QString();
    for (const QByteArray &line : cpuinfo->split('\n')) {
        const int colon = line.indexOf(':');
        // The block of lines repeats for each logical processor, so the first match is enough.
        // Processors listed without this field give an empty string.
        if (colon > 0 && line.left(colon).trimmed() == "model name")
            return QString::fromUtf8(line.mid(colon + 1));
    }
    return QString();
}

std::optional<SystemFacts::Battery> LinuxSystemFacts::battery() const
{
    const QString supplies = QStringLiteral("sys/class/power_supply");
    if (!QFileInfo(path(supplies)).isDir())
        return std::nullopt;
    bool unreadable = false;
    const QStringList entries = QDir(path(supplies)).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        const QString base = supplies + QLatin1Char('/') + entry + QLatin1Char('/');
        const std::optional<QByteArray> type = read(base + QStringLiteral("type"));
        if (!type) {
            // One unreadable supply does not stop the search, since a later battery still settles
            // the answer. It only turns a final "none" into "unknown".
            unreadable = true;
            continue;
        }
        // Batteries of mice and keyboards report the scope "Device".
        const QByteArray scope = read(base + QStringLiteral("scope")).value_or(QByteArray()).trimmed();
        if (type->trimmed() == "Battery" && scope != "Device")
            return Battery::Present;
    }
    return unreadable ? Battery::Unknown : Battery::None;
}

std::optional<QList<SystemFacts::NetworkAdapter>> LinuxSystemFacts::networkAdapters() const
{
    const QString interfaces = QStringLiteral("sys/class/net");
    if (!QFileInfo(path(interfaces)).isDir())
        return std::nullopt;
    struct Entry
    {
        int index;
        NetworkAdapter adapter;
    };
    QList<Entry> found;
    const QStringList names = QDir(path(interfaces)).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &name : names) {
        const QString base = interfaces + QLatin1Char('/') + name + QLatin1Char('/');
        Entry entry;
        entry.index = read(base + QStringLiteral("ifindex")).value_or(QByteArray()).trimmed().toInt();
        // Wireless interfaces share the Ethernet hardware type here but are
        // a kind of their own elsewhere.
        const bool wireless = QFileInfo(path(base + QStringLiteral("wireless"))).isDir();
        entry.adapter.ethernet = !wireless
            && read(base + QStringLiteral("type")).value_or(QByteArray()).trimmed().toInt() == ethernetHardwareType;
        // "02:42:ac:11:00:02" becomes six raw bytes. An interface without a readable address stays
        // in the list with an empty one.
        entry.adapter.address = QByteArray::fromHex(read(base + QStringLiteral("address")).value_or(QByteArray()).trimmed().replace(':', ""));
        found.append(entry);
    }
    // Folder names are no guide to the kernel's numbering, as "eth10" sorts before "eth2". A
    // missing index counts as 0 and comes first; equal indices keep their listing order.
    std::stable_sort(found.begin(), found.end(), [](const Entry &a, const Entry &b) { return a.index < b.index; });
    QList<NetworkAdapter> adapters;
    for (const Entry &entry : std::as_const(found))
        adapters.append(entry.adapter);
    return adapters;
}

} // namespace Platform
