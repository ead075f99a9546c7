/*
 * Builds files, folders and links below a temporary folder, turning each relative path into an
 * absolute one through path(). The building methods return the tree itself, so calls can be
 * chained, and a failed step stops the process through qFatal(). Times are applied as the last
 * step of each call, but adding an entry later changes its folder's time again.
 */
#include "tests/support/temporarytree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

TemporaryTree::TemporaryTree()
{
    if (!m_dir.isValid())
        qFatal("TemporaryTree: cannot create a temporary folder: %s", qPrintable(m_dir.errorString()));
}

QString TemporaryTree::path(const QString &relative) const
{
    return relative.isEmpty() ? root() : root() + QLatin1Char('/') + relative;
}

QByteArray TemporaryTree::patternBytes(qint64 size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    // Repeats the alphabet, so 28 bytes end in "ab"; the loop has to cover the whole array, which
    // starts uninitialized.
    for (qint64 i = 0; i < size; ++i)
        bytes[i] = char('a' + i % 26);
    return bytes;
}

TemporaryTree &TemporaryTree::file(const QString &relative, qint64 size, const QDateTime &modified)
{
    return file(relative, patternBytes(size), modified);
}

TemporaryTree &TemporaryTree::file(const QString &relative, const QByteArray &content, const QDateTime &modified)
{
    makeParent(relative);
    QFile out(path(relative));
    // A short write counts as a failure too, not just an error.
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(content) != content.size())
        qFatal("TemporaryTree: cannot write %s: %s", qPrintable(relative), qPrintable(out.errorString()));
    out.close();
    // Set only after closing, since writing out buffered data would change the time again.
    if (modified.isValid())
        setModified(relative, modified);
    return *this;
}

TemporaryTree &TemporaryTree::folder(const QString &relative, const QDateTime &modified)
{
    if (!QDir().mkpath(path(relative)))
        qFatal("TemporaryTree: cannot create folder %s", qPrintable(relative));
    if (modified.isValid())
        setModified(relative, modified);
    return *this;
}

TemporaryTree &TemporaryTree::link(const QString &relative, const QString &target)
{
    makeParent(relative);
    // The target is not checked, so dangling links can be made.
    if (::symlink(QFile::encodeName(target).constData(), QFile::encodeName(path(relative)).constData()) != 0)
        qFatal("TemporaryTree: cannot create link %s: %s", qPrintable(relative), std::strerror(errno));
    return *this;
}

TemporaryTree &TemporaryTree::setModified(const QString &relative, const QDateTime &modified)
{
    const qint64 msecs = modified.toMSecsSinceEpoch();
    timespec times[2];
    // Splits milliseconds into seconds and nanoseconds: 1700000000123 becomes 1700000000 and
    // 123000000. The access time gets the same value.
    times[0].tv_sec = times[1].tv_sec = msecs / 1000;
    times[0].tv_nsec = times[1].tv_nsec = (msecs % 1000) * 1000000;
    // With flags 0 a link is followed, so the time lands on its target.
    if (::utimensat(AT_FDCWD, QFile::encodeName(path(relative)).constData(), times, 0) != 0)
        qFatal("TemporaryTree: cannot set the time of %s: %s", qPrintable(relative), std::strerror(errno));
    return *this;
}

void TemporaryTree::makeParent(const QString &relative) const
{
    const QString parent = QFileInfo(path(relative)).path();
    if (!QDir().mkpath(parent))
        qFatal("TemporaryTree: cannot create folder %s", qPrintable(parent));
}
