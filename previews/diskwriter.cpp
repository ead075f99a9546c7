#include "previews/diskwriter.h"

#include "framework/core/glogstream.h"

#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>

DiskWriter::DiskWriter() = default;

void DiskWriter::start()
{
    {
        QMutexLocker lock(&m_mutex);
        m_stop = false;
    }
    QThread::start(QThread::InheritPriority);
}

void DiskWriter::enqueue(const QString &path, const QImage &image)
{
    QMutexLocker lock(&m_mutex);
    while (m_queue.size() >= maxPending)
        m_queue.removeFirst();
    m_queue.append({path, image});
    m_wake.wakeOne();
}

int DiskWriter::pendingCount() const
{
    QMutexLocker lock(&m_mutex);
    return int(m_queue.size());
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
        PendingImage item;
        {
            QMutexLocker lock(&m_mutex);
            while (m_queue.isEmpty() && !m_stop)
                m_wake.wait(&m_mutex);
            if (m_stop)
                return;
            item = m_queue.takeFirst();
        }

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
