/*
 * Filters log lines and writes each accepted one as a record to the debugger output, standard
 * error and an optional file. GLogStream first asks isEnabled, which looks for a mask under the
 * category and then its parents, and later passes the finished text to log, which adds the header.
 * Qt's own messages enter through qtMessageHandler and take the same path. m_mutex guards the
 * category masks and the seen categories.
 */
#include "framework/core/glogserver.h"

#include "framework/core/glogstream.h"
#include "framework/core/logtext.h"
#include "platform/debugoutput.h"

#include <QMutexLocker>

#include <climits>
#include <cstdlib>

std::atomic<int> GLogServer::levelMask{0x7fffffff};

namespace {

std::atomic<bool> serverDestroyed{false};

// Cuts a category at its last "/" or "::", whichever comes later; returns
// false when there is nothing left to look up.
bool cutToParent(QString &name)
{
    const qsizetype slash = name.lastIndexOf(QLatin1Char('/'));
    const qsizetype colons = name.lastIndexOf(QLatin1String("::"));
    const qsizetype cut = qMax(slash, colons);
    // -1 means no separator and 0 a leading one, which would leave an empty name. "net/http::get"
    // is cut to "net/http", then to "net", and then the search stops.
    if (cut <= 0)
        return false;
    name.truncate(cut);
    return true;
}

} // namespace

GLogServer::GLogServer()
{
    m_startTimer.start();
    const QByteArray logFile = qgetenv("VLM_LOG_FILE");
    if (!logFile.isEmpty())
        setLogFile(QString::fromLocal8Bit(logFile));
}

GLogServer::~GLogServer()
{
    // Set before anything is torn down, so that streams used in later static destructors get a
    // null server.
    serverDestroyed.store(true);
    qInstallMessageHandler(nullptr);
    if (m_logFile)
        std::fclose(m_logFile);
    m_logFile = nullptr;
}

GLogServer *GLogServer::instance()
{
    if (serverDestroyed.load())
        return nullptr;
    static GLogServer server;
    return serverDestroyed.load() ? nullptr : &server;
}

QString GLogServer::categoryName(const char *category)
{
    if (!category)
        return QString();
    QString name = QString::fromUtf8(category);
    // A name without a parenthesis is returned unchanged. "void ns::Foo::bar(int)" loses its
    // arguments, then its return type, and the last two of the remaining parts give "Foo::bar".
    const qsizetype paren = name.indexOf(QLatin1Char('('));
    if (paren < 0)
        return name;
    name.truncate(paren);
    const qsizetype blank = name.lastIndexOf(QLatin1Char(' '));
    if (blank >= 0)
        name = name.mid(blank + 1);
    const QStringList parts = name.split(QLatin1String("::"));
    if (parts.size() < 2)
        return name;
    return parts[parts.size() - 2] + QLatin1String("::") + parts.last();
}

QString GLogServer::levelName(int level)
{
    switch (level) {
    case Debug: return QStringLiteral("DEBG");
    case Warning: return QStringLiteral("WARN");
    case Critical: return QStringLiteral("CRIT");
    case Fatal: return QStringLiteral("FATAL");
    case Function: return QStringLiteral("FUNC");
    case Info: return QStringLiteral("INFO");
    default: return QString();
    }
}

bool GLogServer::isEnabled(const char *category, int level)
{
    QString name = categoryName(category);
    QMutexLocker lock(&m_mutex);
    // Recorded before the category masks are tested, so knownCategories also lists categories that
    // a mask silences.
    m_seenCategories.insert(name);
    if (level == Fatal)
        return true;
    // The nearest name with a mask decides alone; the masks of its parents are not combined with
    // it. "/" is the fallback, and without it the category is on.
    for (;;) {
        const auto found = m_categoryMasks.constFind(name);
        if (found != m_categoryMasks.constEnd())
            return (level & found.value()) != 0;
        if (!cutToParent(name))
            break;
    }
    const auto root = m_categoryMasks.constFind(QStringLiteral("/"));
    if (root != m_categoryMasks.constEnd())
        return (level & root.value()) != 0;
    return true;
}

void GLogServer::log(const char *category, int level, QString text)
{
    // Streamed values leave a blank behind them, hence the trim. An ignored text matches only if
    // it was added without outer blanks.
    if (m_ignoredTexts.contains(text.trimmed()))
        return;

    QString name = categoryName(category);
    if (name.size() > m_categoryWidth)
        name = QLatin1String("...") + name.right(qMax(0, m_categoryWidth - 3));

    const QString header = QStringLiteral("%1 | %2 | %3")
                               .arg(levelName(level))
                               .arg(m_startTimer.elapsed() / 1000.0, 7, 'f', 3)
                               .arg(name, -m_categoryWidth);
    // Escaping comes first so that it sees only the caller's text; after that, each line but the
    // first gets its own copy of the header.
    text = escapeLogControls(text, LogLineFeeds::Keep);
    text.replace(QLatin1Char('\n'), QLatin1Char('\n') + header + QLatin1String(" + "));
    // Both arguments are filled in one pass, so a "%1" inside the message is not taken for a
    // placeholder.
    const QString record = QStringLiteral("%1 | %2\n").arg(header, text);

    Platform::writeDebugOutput(record);
    const QByteArray utf8 = record.toUtf8();
    std::fputs(utf8.constData(), stderr);
    std::fflush(stderr);
    if (m_logFile) {
        std::fputs(utf8.constData(), m_logFile);
        std::fflush(m_logFile);
    }
    if (level == Fatal)
        std::abort();
}

void GLogServer::addIgnoredMessage(const QString &text)
{
    m_ignoredTexts.insert(text);
}

QStringList GLogServer::knownCategories() const
{
    QMutexLocker lock(&m_mutex);
    QStringList names(m_seenCategories.cbegin(), m_seenCategories.cend());
    names.sort();
    return names;
}

int GLogServer::categoryMask(const QString &category) const
{
    QMutexLocker lock(&m_mutex);
    return m_categoryMasks.value(category, INT_MAX);
}

void GLogServer::setCategoryMask(const char *category, int mask)
{
    QMutexLocker lock(&m_mutex);
    m_categoryMasks.insert(QString::fromUtf8(category), mask);
}

void GLogServer::setCategoryWidth(int width)
{
    m_categoryWidth = width;
}

void GLogServer::setLevelMask(int mask)
{
    levelMask.store(mask);
}

void GLogServer::setLogFile(const QString &path)
{
    if (m_logFile) {
        std::fclose(m_logFile);
        m_logFile = nullptr;
    }
    if (path.isEmpty())
        return;
    // "w+" empties an existing file. If opening fails, m_logFile stays null and logging goes on
    // without the file.
    m_logFile = std::fopen(path.toLocal8Bit().constData(), "w+");
    if (m_logFile)
        std::setbuf(m_logFile, nullptr);
}

void GLogServer::qtMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    int level = 0;
    switch (type) {
    case QtDebugMsg: level = Debug; break;
    case QtWarningMsg: level = Warning; break;
    case QtCriticalMsg: level = Critical; break;
    case QtFatalMsg: level = Fatal; break;
    case QtInfoMsg: level = Info; break;
    default: return;
    }
    const char *category = context.file ? context.file : context.category;
    const QByteArray utf8 = message.toUtf8();
    // Sent as const char * because a QString would be logged in quotes. The temporary stream hands
    // over its record at the end of the statement.
    GLogStream(category, level) << utf8.constData();
}
