#include "previews/renderlog.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

RenderLog::RenderLog(const QString &path)
    : m_path(path)
{
}

void RenderLog::append(const QString &text)
{
    if (m_path.isEmpty())
        return;
    QMutexLocker lock(&m_mutex);

    // The size is judged before the new line, so the file may pass the limit
    // by its last line; the next append moves it aside.
    if (QFileInfo(m_path).size() > rotationSize) {
        const QString old = m_path + QStringLiteral(".old");
        QFile::remove(old);
        QFile::rename(m_path, old);
    }

    QFile file(m_path);
    if (!file.open(QIODevice::Append | QIODevice::Text))
        return;
    const QString line = QDateTime::currentDateTime().toString(Qt::ISODateWithMs) + QLatin1Char(' ') + text
                       + QLatin1Char('\n');
    file.write(line.toUtf8());
}
