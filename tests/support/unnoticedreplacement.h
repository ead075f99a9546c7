#pragma once

#include <QByteArray>
#include <QFile>
#include <QSaveFile>
#include <QString>

#include <fcntl.h>
#include <sys/stat.h>

// Replaces a settings file as another process's write does (a new file
// renamed over it) with bytes of the same size, and gives the new file the
// old one's modification time. Qt's parsed copy of the file in this process
// then looks current though it holds the old keys: the state that a read
// overtaken by another process's write leaves, or two writes of one size
// within a millisecond. False when the sizes differ or a step fails.
inline bool replaceUnnoticed(const QString &path, const QByteArray &bytes)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat before{};
    if (::stat(name.constData(), &before) != 0 || before.st_size != bytes.size())
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return false;
    const struct timespec times[2] = {before.st_atim, before.st_mtim};
    return ::utimensat(AT_FDCWD, name.constData(), times, 0) == 0;
}

// The file's bytes, read apart from Qt's parsed copies.
inline QByteArray bytesOfFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
