#pragma once

#include <QHashFunctions>
#include <QString>

#include <optional>

// What makes a folder the same folder however it is reached: its device and
// inode, links followed. Walks remember the folders they entered by it to
// end loops through links; unlike the canonical path, it costs one system
// call however deep the folder lies.
struct FolderIdentity
{
    quint64 device = 0;
    quint64 inode = 0;

    // Empty when the path cannot be resolved (it does not exist).
    static std::optional<FolderIdentity> of(const QString &path);

    friend bool operator==(const FolderIdentity &, const FolderIdentity &) = default;
    friend size_t qHash(const FolderIdentity &identity, size_t seed = 0) noexcept
    {
        return qHashMulti(seed, identity.device, identity.inode);
    }
};
