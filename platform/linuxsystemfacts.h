#pragma once

#include "platform/systemfacts.h"

#include <sys/types.h>

namespace Platform {

// System facts of this machine, read from the /proc and /sys trees below a
// root folder (the real root unless a test points it at a fake tree), and
// from the user database.
class LinuxSystemFacts : public SystemFacts
{
public:
    explicit LinuxSystemFacts(const QString &root = QStringLiteral("/"));

    OperatingSystem operatingSystem() const override;
    std::optional<QString> userName() const override;
    std::optional<qint64> installedMemoryKiB() const override;
    std::optional<qint64> totalMemoryKiB() const override;
    QString processorName() const override;
    std::optional<Battery> battery() const override;
    std::optional<QList<NetworkAdapter>> networkAdapters() const override;

    // The account name of a user id; nothing when the user database has none.
    static std::optional<QString> userNameOf(uid_t uid);

private:
    QString path(const QString &relative) const;
    std::optional<QByteArray> read(const QString &relative) const;

    QString m_root;
};

} // namespace Platform
