#include "framework/core/error.h"

#include <QUrl>

Error::Error(const QString &message, const QString &fileName, int line)
    : m_message(message)
    , m_fileName(fileName)
    , m_line(line)
{
}

Error::Error(const QString &message, bool warning)
    : m_message(message)
    , m_warning(warning)
{
}

Error::~Error() = default;

// The arguments are filled in one step: a file name holding "%2" must stay
// as it is instead of receiving the line number.
QString Error::text() const
{
    if (m_fileName.isNull())
        return m_message;
    if (m_line > 0)
        return QStringLiteral("%1:%2: %3").arg(m_fileName, QString::number(m_line), m_message);
    return QStringLiteral("%1: %2").arg(m_fileName, m_message);
}

// The file name is outside input: its shown form is escaped and the link is a
// percent-encoded file URL, so no character of it can end the attribute or
// add markup. The attribute is in double quotes, where Qt's rich text reads
// "&amp;" back as "&" (in single quotes it would keep it), so a click hands
// over the URL as built.
QString Error::htmlText() const
{
    QString message = m_message;
    message.replace(QLatin1Char('\n'), QLatin1String("<br>"));
    if (m_fileName.isNull())
        return message;
    const QString link = QUrl::fromLocalFile(m_fileName).toString(QUrl::FullyEncoded).toHtmlEscaped();
    const QString shown = m_fileName.toHtmlEscaped();
    if (m_line > 0)
        return QStringLiteral("<a href=\"%1\">%2</a><br> Line %3: %4")
            .arg(link, shown, QString::number(m_line), message);
    return QStringLiteral("<a href=\"%1\">%2</a><br> %3").arg(link, shown, message);
}
