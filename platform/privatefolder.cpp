#include "platform/privatefolder.h"

#include "interop/privatefolder.h"
#include "platform/entrypath.h"

#include <QDir>
#include <QFile>

#include <unistd.h>

namespace Platform {

bool ensurePrivateFolder(const QString &path)
{
    // "link/" would let the check look at the link's target.
    return !path.isEmpty() && Interop::ensurePrivateFolder(QFile::encodeName(entryPath(path)).toStdString());
}

QString userTempFolder()
{
    const QString path = QDir::tempPath() + QStringLiteral("/hemloom-") + QString::number(geteuid());
    return ensurePrivateFolder(path) ? path : QString();
}

} // namespace Platform
