/*
 * Turns descriptors opened by the Interop functions into QFile objects; both public functions end
 * in openAsFile(), which settles who closes the descriptor.
 */
#include "platform/regularfileopen.h"

#include "interop/regularfile.h"

#include <QFile>

#include <unistd.h>

namespace Platform {

namespace {

bool openAsFile(QFile &file, const Interop::OpenedFile &opened, QIODevice::OpenMode mode, int *error)
{
    if (error)
        *error = opened.error;
    if (opened.fd < 0)
        return false;
    // A QFile that is already open refuses the descriptor; it then still belongs to this function
    // and is closed below.
    if (file.open(opened.fd, mode, QFileDevice::AutoCloseHandle))
        return true;
    ::close(opened.fd);
    return false;
}

} // namespace

bool openRegularFile(QFile &file, const QString &path, int *error)
{
    return openAsFile(file, Interop::openRegularFile(QFile::encodeName(path).toStdString()), QIODevice::ReadOnly,
                      error);
}

bool openRegularFileForWriting(QFile &file, const QString &path, QIODevice::OpenMode mode, int *error)
{
    // Without Append the start is Empty, even when the caller passes plain WriteOnly without
    // Truncate.
    const Interop::WriteStart start =
        mode.testFlag(QIODevice::Append) ? Interop::WriteStart::Append : Interop::WriteStart::Empty;
    return openAsFile(file, Interop::openRegularFileForWriting(QFile::encodeName(path).toStdString(), start), mode,
                      error);
}

} // namespace Platform
