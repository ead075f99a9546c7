#include "platform/privatefolder.h"

#include "platform/entrypath.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace Platform {

bool ensurePrivateFolder(const QString &path)
{
    if (path.isEmpty())
        return false;
    // "link/" would let the checks below look at the link's target.
    const QByteArray native = QFile::encodeName(entryPath(path));
    if (mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    // Check the folder through a descriptor, so that what is checked is what
    // gets tightened even if the name is swapped meanwhile.
    const int fd = open(native.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat status{};
    bool ok = fstat(fd, &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == geteuid();
    if (ok && (status.st_mode & 077) != 0)
        ok = fchmod(fd, 0700) == 0;
    close(fd);
    return ok;
}

QString userTempFolder()
{
    const QString path = QDir::tempPath() + QStringLiteral("/hemloom-") + QString::number(geteuid());
    return ensurePrivateFolder(path) ? path : QString();
}

} // namespace Platform
