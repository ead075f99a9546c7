#include "previews/renderlog.h"

#include "framework/core/glogstream.h"
#include "framework/core/logtext.h"
#include "framework/core/regularfile.h"
#include "platform/regularfileopen.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// The log lives in the data folder, which a helper started before the
// program's first run finds missing. The folder itself is made the user's
// alone; missing parents get the usual mode.
bool createLogFolder(const QString &logPath)
{
    const QString folder = QFileInfo(logPath).absolutePath();
    if (QFileInfo::exists(folder))
        return false;
    QDir().mkpath(QFileInfo(folder).absolutePath());
    return QDir().mkdir(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace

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

    // Something else in the log's place (a FIFO would hold the helper for
    // ever) is skipped: the helper goes on without its log.
    QFile file;
    const QIODevice::OpenMode mode = QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text;
    int error = 0;
    if (!Platform::openRegularFileForWriting(file, m_path, mode, &error)
        && (!createLogFolder(m_path) || !Platform::openRegularFileForWriting(file, m_path, mode, &error))) {
        if (!m_openFailureTold)
            gWarning("RenderLog") << "render log" << m_path << "not written, going on without it:"
                                  << RegularFile::openFailureText(error);
        m_openFailureTold = true;
        return;
    }
    const QString line = QDateTime::currentDateTime().toString(Qt::ISODateWithMs) + QLatin1Char(' ')
                       + escapeLogControls(text, LogLineFeeds::Escape)
                       + QLatin1Char('\n');
    file.write(line.toUtf8());
}
