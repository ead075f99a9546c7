#include "framework/core/error.h"

#include <QUrl>

Error::Error(const QString &message, const QString &fileName, int line)
    : m_message(message)
    , m_fileName(fileName)
    , m_line(line)
{
}

Error::~Error() = default;

QString Error::text() const
{
    if (m_fileName.isNull())
        return m_message;
    if (m_line > 0)
        return QStringLiteral("%1:%2: %3").arg(m_fileName).arg(m_line).arg(m_message);
    return QStringLiteral("%1: %3").arg(m_fileName, m_message);
}

QString Error::htmlText() const
{
    QString message = m_message.toHtmlEscaped();
    message.replace(QLatin1Char('\n'), QLatin1String("<br>"));
    if (m_fileName.isNull())
        return message;
    const QString link = QStringLiteral("<a href=\"%1\">%2</a>")
                             .arg(QUrl::fromLocalFile(m_fileName).toString(QUrl::FullyEncoded).toHtmlEscaped(),
                                  m_fileName.toHtmlEscaped());
    if (m_line > 0)
        return link + QStringLiteral("<br> Line %1: %2").arg(m_line).arg(message);
    return link + QStringLiteral("<br> %1").arg(message);
}
