#include "previews/diskwriter.h"

#include "framework/core/glogstream.h"
#include "platform/replaceable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <filesystem>
#include <system_error>
#include <utility>

namespace {

class OpenGate : public DiskWriter::WriteGate
{
public:
    void beforeWrite(const QString &) override {}
};

Platform::Replaceable<DiskWriter::WriteGate, OpenGate> installedWriteGate;

// Written under a temporary name beside the file and renamed into place, so
// that a process that ends mid-write never leaves a truncated preview that
// readers would take for a finished one. Not synced to the disk: waiting for
// each sync paced a whole fill on a slow home folder, and a preview that a
// power cut leaves incomplete does not decode, so it is drawn again.
// Returns why the file could not be written, or nothing.
QString replaceFile(const QString &path, const QByteArray &bytes)
{
    QFile temporary(path + QStringLiteral(".%1").arg(QRandomGenerator::global()->generate64(), 0, 36));
    if (!temporary.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return temporary.errorString();
    const bool written = temporary.write(bytes) == bytes.size() && temporary.flush();
    QString error = written ? QString() : temporary.errorString();
    temporary.close();
    if (error.isEmpty()) {
        std::error_code renameError;
        std::filesystem::rename(std::filesystem::path(temporary.fileName().toStdU16String()),
                                std::filesystem::path(path.toStdU16String()), renameError);
        if (!renameError)
            return QString();
        error = QString::fromStdString(renameError.message());
    }
    temporary.remove();
    return error;
}

} // namespace

void DiskWriter::setWriteGate(WriteGate *gate)
{
    installedWriteGate.replace(gate);
}

DiskWriter::DiskWriter() = default;

void DiskWriter::setRoomListener(std::function<void()> listener)
{
    m_roomListener = std::move(listener);
}

void DiskWriter::start()
{
    {
        QMutexLocker lock(&m_mutex);
        m_stop = false;
    }
    QThread::start(QThread::InheritPriority);
}

void DiskWriter::tellRoom()
{
    if (m_roomListener)
        m_roomListener();
}

bool DiskWriter::dropOldestInteractive()
{
    for (auto it = m_queue.begin(); it != m_queue.end(); ++it) {
        if (it->origin == Origin::Interactive) {
            m_queue.erase(it);
            --m_interactiveQueued;
            return true;
        }
    }
    return false;
}

bool DiskWriter::reserveFillPlace(bool onScreen)
{
    QMutexLocker lock(&m_mutex);
    const int fillPlaces = m_reserved + m_fillQueued;
    if (onScreen) {
        // Below maxPending fill places an interactive preview is queued
        // wherever the bound is reached.
        if (fillPlaces >= maxPending)
            return false;
        if (takenPlaces() >= maxPending)
            dropOldestInteractive();
    } else if (fillPlaces >= maxFillPending || takenPlaces() >= maxPending) {
        return false;
    }
    ++m_reserved;
    return true;
}

void DiskWriter::releaseFillPlace()
{
    {
        QMutexLocker lock(&m_mutex);
        Q_ASSERT(m_reserved > 0);
        if (m_reserved > 0)
            --m_reserved;
    }
    tellRoom();
}

void DiskWriter::enqueue(const QString &path, const QByteArray &png, Origin origin)
{
    QMutexLocker lock(&m_mutex);
    if (origin == Origin::Fill) {
        Q_ASSERT(m_reserved > 0);
        if (m_reserved > 0)
            --m_reserved;
        ++m_fillQueued;
    } else {
        // Only when fill previews take every place is there none to give way;
        // this one is then the interactive preview that is lost.
        if (takenPlaces() >= maxPending && !dropOldestInteractive())
            return;
        ++m_interactiveQueued;
    }
    m_queue.append({path, png, origin});
    m_wake.wakeOne();
}

int DiskWriter::pendingCount() const
{
    QMutexLocker lock(&m_mutex);
    return int(m_queue.size());
}

int DiskWriter::fillPlaceCount() const
{
    QMutexLocker lock(&m_mutex);
    return m_reserved + m_fillQueued;
}

void DiskWriter::stop()
{
    QMutexLocker lock(&m_mutex);
    m_stop = true;
    m_wake.wakeAll();
}

void DiskWriter::run()
{
    for (;;) {
        PendingPreview item;
        {
            QMutexLocker lock(&m_mutex);
            while (m_queue.isEmpty() && !m_stop)
                m_wake.wait(&m_mutex);
            if (m_stop)
                return;
            item = m_queue.takeFirst();
            if (item.origin == Origin::Fill)
                --m_fillQueued;
            else
                --m_interactiveQueued;
            m_writing = item;
        }
        tellRoom();

        installedWriteGate.get().beforeWrite(item.path);
        QDir().mkpath(QFileInfo(item.path).absolutePath());
        const QString error = replaceFile(item.path, item.png);
        if (!error.isEmpty())
            gWarning("DiskWriter") << "failed to save preview to" << item.path << ":" << error;
        QMutexLocker lock(&m_mutex);
        m_writing = {};
    }
}

QByteArray DiskWriter::pendingPng(const QString &path) const
{
    QMutexLocker lock(&m_mutex);
    // The newest for the path: a preview drawn again replaces the older.
    for (auto it = m_queue.crbegin(); it != m_queue.crend(); ++it) {
        if (it->path == path)
            return it->png;
    }
    return m_writing.path == path ? m_writing.png : QByteArray();
}
