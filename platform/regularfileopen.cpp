#include "platform/regularfileopen.h"

#include "interop/regularfile.h"

#include <QFile>

#include <unistd.h>

namespace Platform {

bool openRegularFile(QFile &file, const QString &path)
{
    const Interop::OpenedFile opened = Interop::openRegularFile(QFile::encodeName(path).toStdString());
    if (opened.fd < 0)
        return false;
    if (file.open(opened.fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return true;
    ::close(opened.fd);
    return false;
}

} // namespace Platform
