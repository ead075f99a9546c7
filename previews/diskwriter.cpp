#include "previews/diskwriter.h"

#include "framework/core/glogstream.h"
#include "platform/replaceable.h"

#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>

namespace {

class OpenGate : public DiskWriter::WriteGate
{
public:
    void beforeWrite(const QString &) override {}
};

Platform::Replaceable<DiskWriter::WriteGate, OpenGate> installedWriteGate;

} // namespace

void DiskWriter::setWriteGate(WriteGate *gate)
{
    installedWriteGate.replace(gate);
}

DiskWriter::DiskWriter() = default;

void DiskWriter::start()
{
    {
        QMutexLocker lock(&m_mutex);
        m_stop = false;
    }
    QThread::start(QThread::InheritPriority);
}

bool DiskWriter::hasRoomForFill() const
{
    return m_fillPending < maxFillPending && m_queue.size() < maxPending;
}

void DiskWriter::dropOldestInteractive()
{
    for (auto it = m_queue.begin(); it != m_queue.end(); ++it) {
        if (it->origin == Origin::Interactive) {
            m_queue.erase(it);
            return;
        }
    }
}

bool DiskWriter::enqueue(const QString &path, const QImage &image, Origin origin)
{
    QMutexLocker lock(&m_mutex);
    if (origin == Origin::Fill) {
        ++m_waiting;
        while (!hasRoomForFill() && !m_stop)
            m_room.wait(&m_mutex);
        --m_waiting;
        if (!hasRoomForFill())
            return false;
        ++m_fillPending;
    } else {
        // Fill images hold at most maxFillPending places, so a full queue
        // always has an interactive image to give up.
        if (m_queue.size() >= maxPending)
            dropOldestInteractive();
    }
    m_queue.append({path, image, origin});
    m_wake.wakeOne();
    return true;
}

int DiskWriter::pendingCount() const
{
    QMutexLocker lock(&m_mutex);
    return int(m_queue.size());
}

int DiskWriter::waitingCount() const
{
    QMutexLocker lock(&m_mutex);
    return m_waiting;
}

void DiskWriter::stop()
{
    QMutexLocker lock(&m_mutex);
    m_stop = true;
    m_wake.wakeAll();
    m_room.wakeAll();
}

void DiskWriter::run()
{
    for (;;) {
        PendingImage item;
        {
            QMutexLocker lock(&m_mutex);
            while (m_queue.isEmpty() && !m_stop)
                m_wake.wait(&m_mutex);
            if (m_stop)
                return;
            item = m_queue.takeFirst();
            if (item.origin == Origin::Fill)
                --m_fillPending;
            m_room.wakeAll();
        }

        installedWriteGate.get().beforeWrite(item.path);
        QDir().mkpath(QFileInfo(item.path).absolutePath());
        // Written under a temporary name and renamed into place, so that a
        // process that ends mid-write never leaves a truncated preview that
        // readers would take for a finished one.
        QSaveFile file(item.path);
        QString error;
        if (file.open(QIODevice::WriteOnly)) {
            QImageWriter writer(&file, "png");
            writer.setCompression(11);
            if (!writer.write(item.image))
                error = writer.errorString();
            else if (!file.commit())
                error = file.errorString();
        } else {
            error = file.errorString();
        }
        if (!error.isEmpty())
            gWarning("DiskWriter") << "failed to save preview to" << item.path << ":" << error;
    }
}
