/*
 * Builds one log record from streamed values and hands it to GLogServer when the last copy of the
 * stream dies. The constructor decides once whether the line is wanted; if not, m_stream stays
 * null and the operators do nothing. Each operator returns a copy that shares the same counted
 * Stream, so a whole chain writes into one buffer. Simple values write their text and then call
 * maybeSpace; compound values are put together from simple ones between nospace and space, and
 * lists, maps and variants recurse through the same operators.
 */
#include "framework/core/glogstream.h"

#include <QDate>
#include <QDateTime>
#include <QEvent>
#include <QLine>
#include <QMetaEnum>
#include <QPoint>
#include <QPolygon>
#include <QPolygonF>
#include <QRect>
#include <QSize>
#include <QTime>
#include <QUrl>
#include <QVector2D>
#include <QVector3D>

GLogStream::Stream::Stream(const char *category, int level)
    : textStream(&buffer, QIODevice::WriteOnly)
    , level(level)
    , category(category)
{
}

GLogStream::GLogStream(const char *category, int level)
{
    // The atomic mask is tested first because it is cheap; isEnabled takes a lock and looks up the
    // category. Fatal skips this mask, and isEnabled lets it through as well, so no mask can
    // suppress a fatal record.
    if (level != GLogServer::Fatal && (level & GLogServer::levelMask.load(std::memory_order_relaxed)) == 0)
        return;
    GLogServer *server = GLogServer::instance();
    if (!server || !server->isEnabled(category, level))
        return;
    m_stream = new Stream(category, level);
}

// Shares the Stream instead of copying the text. The operators return by value, so this runs for
// each step of a chain and the count keeps the record open until the chain ends.
GLogStream::GLogStream(const GLogStream &other)
    : m_stream(other.m_stream)
{
    if (m_stream)
        ++m_stream->references;
}

GLogStream &GLogStream::operator=(const GLogStream &other)
{
    if (this != &other) {
        // The swap leaves the former Stream in the local copy, whose destructor releases it and,
        // if it was the last holder, logs its record.
        GLogStream copy(other);
        std::swap(m_stream, copy.m_stream);
    }
    return *this;
}

GLogStream::~GLogStream()
{
    if (!m_stream)
        return;
    if (--m_stream->references > 0)
        return;
    GLogServer *server = GLogServer::instance();
    // At process exit the server may be gone; the text is then dropped and only the memory is
    // freed.
    if (server && m_stream->output) {
        // The text stream buffers on its own, so without the flush the string could lack the last
        // values. Everything log needs is taken out and the Stream freed beforehand, because log
        // does not return for a fatal record.
        m_stream->textStream.flush();
        const QString text = m_stream->buffer;
        const char *category = m_stream->category;
        const int level = m_stream->level;
        delete m_stream;
        m_stream = nullptr;
        server->log(category, level, text);
        return;
    }
    delete m_stream;
}

GLogStream &GLogStream::maybeSpace()
{
    if (m_stream && m_stream->autoSpace)
        m_stream->textStream << ' ';
    return *this;
}

// Writes a blank at once besides switching auto-space on, which makes it the closing step of
// compound values. It does not restore an earlier nospace: after a compound value, auto-space is
// on.
GLogStream &GLogStream::space()
{
    if (m_stream) {
        m_stream->autoSpace = true;
        m_stream->textStream << ' ';
    }
    return *this;
}

GLogStream &GLogStream::nospace()
{
    if (m_stream)
        m_stream->autoSpace = false;
    return *this;
}

// The indentation goes behind the line feed; when the record is written, the server puts its
// header between the two.
GLogStream &GLogStream::newline()
{
    if (m_stream)
        m_stream->textStream << '\n' << m_stream->indentation;
    return *this;
}

GLogStream &GLogStream::indent()
{
    if (m_stream)
        m_stream->indentation += QLatin1String("    ");
    return *this;
}

GLogStream &GLogStream::unindent()
{
    // Four characters are one level of indent. Chopping more than there is just leaves the
    // indentation empty.
    if (m_stream)
        m_stream->indentation.chop(4);
    return *this;
}

bool GLogStream::isMultiline() const
{
    return m_stream && m_stream->multiline;
}

GLogStream &GLogStream::setMultiline(bool on)
{
    if (m_stream)
        m_stream->multiline = on;
    return *this;
}

// Does not test m_stream, unlike the other writers: callers must have done so.
void GLogStream::writeRaw(const QString &text)
{
    m_stream->textStream << text;
}

// ---- simple values ----------------------------------------------------------

GLogStream GLogStream::operator<<(const QString &text)
{
    // Quotes inside the text are not escaped, so the quotes mark the ends of the value only for a
    // reader.
    if (m_stream) {
        m_stream->textStream << '"' << text << '"';
        maybeSpace();
    }
    return *this;
}

GLogStream GLogStream::operator<<(const char *text)
{
    if (m_stream) {
        // Written without quotes, unlike QString and QByteArray. The compound writers rely on this
        // for their names, brackets and separators.
        m_stream->textStream << QString::fromUtf8(text);
        maybeSpace();
    }
    return *this;
}

GLogStream GLogStream::operator<<(const QByteArray &bytes)
{
    if (m_stream) {
        m_stream->textStream << '"' << QString::fromUtf8(bytes) << '"';
        maybeSpace();
    }
    return *this;
}

GLogStream GLogStream::operator<<(int value)
{
    if (m_stream) {
        m_stream->textStream << value;
        maybeSpace();
    }
    return *this;
}

GLogStream GLogStream::operator<<(unsigned int value)
{
    if (m_stream) {
        m_stream->textStream << value;
        maybeSpace();
    }
    return *this;
}

// long is a type of its own beside int and qint64, so without this overload the call would be
// ambiguous. Widening to 64 bits loses nothing.
GLogStream GLogStream::operator<<(long value)
{
    return *this << qint64(value);
}

GLogStream GLogStream::operator<<(unsigned long value)
{
    return *this << quint64(value);
}

GLogStream GLogStream::operator<<(qint64 value)
{
    if (m_stream) {
        writeRaw(QString::number(value, 10));
        maybeSpace();
    }
    return *this;
}

GLogStream GLogStream::operator<<(quint64 value)
{
    if (m_stream) {
        writeRaw(QString::number(value, 10));
        maybeSpace();
    }
    return *this;
}

GLogStream GLogStream::operator<<(float value)
{
    if (m_stream) {
        m_stream->textStream << value;
        maybeSpace();
    }
    return *this;
}

GLogStream GLogStream::operator<<(double value)
{
    if (m_stream) {
        m_stream->textStream << value;
        maybeSpace();
    }
    return *this;
}

GLogStream GLogStream::operator<<(QChar value)
{
    if (m_stream) {
        m_stream->textStream << '\'' << value << '\'';
        maybeSpace();
    }
    return *this;
}

GLogStream GLogStream::operator<<(bool value)
{
    // Picks the const char * overload, so the word appears without quotes.
    return *this << (value ? "true" : "false");
}

// ---- compound values --------------------------------------------------------
// Each writes its parts with auto-space off and ends with space().

GLogStream GLogStream::operator<<(const QDate &date)
{
    if (m_stream) {
        // With auto-space left on, blanks would follow the bracket and the value. The date passes
        // through the QString overload and is therefore quoted, as in QDate("2024-05-01"); an
        // invalid date gives an empty string.
        nospace();
        *this << "QDate(" << date.toString(QStringLiteral("yyyy-MM-dd")) << ")";
        space();
    }
    return *this;
}

GLogStream GLogStream::operator<<(const QTime &time)
{
    if (m_stream) {
        nospace();
        *this << "QTime(" << time.toString(QStringLiteral("hh:mm:ss")) << ")";
        space();
    }
    return *this;
}

GLogStream GLogStream::operator<<(const QDateTime &dateTime)
{
    if (m_stream) {
        nospace();
        *this << "QDateTime(" << dateTime.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")) << ")";
        space();
    }
    return *this;
}

GLogStream GLogStream::operator<<(const QUrl &url)
{
    if (m_stream) {
        nospace();
        *this << "QUrl(" << url.toString() << ")";
        space();
    }
    return *this;
}

GLogStream GLogStream::operator<<(const QPoint &point)
{
    if (m_stream) {
        nospace();
        *this << "QPoint(" << point.x() << ", " << point.y() << ")";
        space();
    }
    return *this;
}

GLogStream GLogStream::operator<<(const QPointF &point)
{
    if (m_stream) {
        nospace();
        *this << "QPointF(" << point.x() << ", " << point.y() << ")";
        space();
    }
    return *this;
}

GLogStream GLogStream::operator<<(const QSize &size)
{
    if (m_stream) {
        nospace();
        *this << "QSize(" << size.width() << ", " << size.height() << ")";
        space();
    }
    return *this;
}

GLogStream GLogStream::operator<<(const QSizeF &size)
{
    if (m_stream) {
        nospace();
        *this << "QSizeF(" << size.width() << ", " << size.height() << ")";
        space();
    }
    return *this;
}

GLogStream GLogStream::operator<<(const QRect &rect)
{
    if (m_stream) {
        nospace();
        *this << "QRect(" << rect.x() << ", " << rect.y() << ", " << rect.width() << ", " << rect.height() << ")";
        space();
    }
    return *this;
}

GLogStream GLogStream::operator<<(const QRectF &rect)
{
    if (m_stream) {
        nospace();
        *this << "QRectF(" << rect.x() << ", " << rect.y() << ", " << rect.width() << ", " << rect.height() << ")";
        space();
    }
    return *this;
}

GLogStream GLogStream::operator<<(const QLine &line)
{
    if (m_stream) {
        // Holds only up to the first point, since each point ends with space() and turns
        // auto-space on again. A line from 1,2 to 3,4 thus reads "QLine(QPoint(1, 2)  -  QPoint(3,
        // 4) )" with two blanks on either side of the dash.
        nospace();
        *this << "QLine(" << line.p1() << " - " << line.p2() << ")";
        space();
    }
    return *this;
}

GLogStream GLogStream::operator<<(const QLineF &line)
{
    if (m_stream) {
        nospace();
        *this << "QLineF(" << line.p1() << " - " << line.p2() << ")";
        space();
    }
    return *this;
}

GLogStream GLogStream::operator<<(const QPolygon &polygon)
{
    if (m_stream) {
        nospace();
        // Joined first and passed as const char * to avoid quotes: the points 0,0 and 10,5 give "[
        // (0,0) (10,5) ]".
        QStringList points;
        for (const QPoint &p : polygon)
            points << QStringLiteral("(%1,%2)").arg(p.x()).arg(p.y());
        *this << "[ " << points.join(QLatin1Char(' ')).toUtf8().constData() << " ]";
        space();
    }
    return *this;
}

GLogStream GLogStream::operator<<(const QPolygonF &polygon)
{
    if (m_stream) {
        nospace();
        // Eight significant digits instead of the text stream's default six: 1234567.5 stays as it
        // is rather than becoming 1.23457e+06.
        QStringList points;
        for (const QPointF &p : polygon)
            points << QStringLiteral("(%1,%2)").arg(p.x(), 0, 'g', 8).arg(p.y(), 0, 'g', 8);
        *this << "[ " << points.join(QLatin1Char(' ')).toUtf8().constData() << " ]";
        space();
    }
    return *this;
}

GLogStream GLogStream::operator<<(const QVector2D &vector)
{
    if (m_stream) {
        nospace();
        *this << "QVector2D(" << vector.x() << ", " << vector.y() << ")";
        space();
    }
    return *this;
}

GLogStream GLogStream::operator<<(const QVector3D &vector)
{
    if (m_stream) {
        nospace();
        *this << "QVector3D(" << vector.x() << ", " << vector.y() << ", " << vector.z() << ")";
        space();
    }
    return *this;
}

GLogStream GLogStream::operator<<(const QEvent *event)
{
    if (m_stream) {
        // A null event is passed on as -1, which lies below the valid range and comes out as
        // "UNKNOWN".
        nospace();
        *this << "QEvent(" << eventTypeName(event ? int(event->type()) : -1) << ")";
        space();
    }
    return *this;
}

// Writes the frame and separators of a list and leaves each item to the callback. The strings a
// and b give QList("a", "b"). In multiline mode each item starts on its own line, one level deeper
// than the surrounding text, so nested lists step in further; the closing bracket stays on the
// last item's line. Callers must have tested m_stream.
template<typename List, typename WriteItem>
void GLogStream::writeList(const List &list, WriteItem writeItem)
{
    nospace();
    *this << "QList" << "(";
    if (isMultiline()) {
        indent();
        newline();
    }
    bool first = true;
    for (const auto &item : list) {
        if (!first) {
            *this << ", ";
            if (isMultiline())
                newline();
        }
        first = false;
        writeItem(item);
    }
    if (isMultiline())
        unindent();
    *this << ")";
    space();
}

GLogStream GLogStream::operator<<(const QStringList &list)
{
    if (m_stream)
        writeList(list, [this](const QString &s) { *this << s; });
    return *this;
}

GLogStream GLogStream::operator<<(const QVariantList &list)
{
    if (m_stream)
        writeList(list, [this](const QVariant &v) { *this << v; });
    return *this;
}

GLogStream GLogStream::operator<<(const QVariantMap &map)
{
    if (m_stream) {
        nospace();
        *this << "QMap(";
        // Entries come in ascending key order, each in its own brackets with nothing between them.
        // Multiline mode has no effect at this level, only on lists and hashes among the values.
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            *this << "(" << it.key() << ", " << it.value() << ")";
        *this << ")";
        space();
    }
    return *this;
}

GLogStream GLogStream::operator<<(const QVariantHash &hash)
{
    if (m_stream) {
        nospace();
        *this << "QHash(";
        if (isMultiline()) {
            indent();
            newline();
        }
        bool first = true;
        // The iteration order of a hash is unspecified, so equal contents may be logged in a
        // different order.
        for (auto it = hash.cbegin(); it != hash.cend(); ++it) {
            if (!first) {
                *this << ",";
                if (isMultiline())
                    newline();
            }
            first = false;
            *this << it.key() << "=" << it.value();
        }
        if (isMultiline())
            unindent();
        *this << ")";
        space();
    }
    return *this;
}

GLogStream GLogStream::operator<<(const QVariant &variant)
{
    if (m_stream) {
        nospace();
        *this << "QVariant(" << variant.typeName() << ", ";
        writeVariantValue(variant);
        // A compound value inside the variant has turned auto-space on again; without this call
        // the closing bracket would get a blank of its own in addition to the one from space().
        nospace();
        *this << ")";
        space();
    }
    return *this;
}

// Converts the variant to its stored type so that the matching overload formats it. Containers
// lead back to the QVariant overload for their items, which is how nested data is written to full
// depth.
void GLogStream::writeVariantValue(const QVariant &variant)
{
    switch (variant.metaType().id()) {
    case QMetaType::UnknownType: *this << "unknown"; break;
    case QMetaType::Bool: *this << variant.toBool(); break;
    case QMetaType::Int: *this << variant.toInt(); break;
    case QMetaType::UInt: *this << variant.toUInt(); break;
    case QMetaType::LongLong: *this << variant.toLongLong(); break;
    case QMetaType::ULongLong: *this << variant.toULongLong(); break;
    case QMetaType::Double: *this << variant.toDouble(); break;
    case QMetaType::Char: *this << QChar::fromLatin1(variant.value<char>()); break;
    case QMetaType::QString: *this << variant.toString(); break;
    case QMetaType::QByteArray: *this << variant.toByteArray(); break;
    case QMetaType::QStringList: *this << variant.toStringList(); break;
    case QMetaType::QVariantList: *this << variant.toList(); break;
    case QMetaType::QVariantMap: *this << variant.toMap(); break;
    case QMetaType::QVariantHash: *this << variant.toHash(); break;
    case QMetaType::QDate: *this << variant.toDate(); break;
    case QMetaType::QTime: *this << variant.toTime(); break;
    case QMetaType::QDateTime: *this << variant.toDateTime(); break;
    case QMetaType::QUrl: *this << variant.toUrl(); break;
    case QMetaType::QRect: *this << variant.toRect(); break;
    case QMetaType::QRectF: *this << variant.toRectF(); break;
    case QMetaType::QSize: *this << variant.toSize(); break;
    case QMetaType::QSizeF: *this << variant.toSizeF(); break;
    case QMetaType::QLine: *this << variant.toLine(); break;
    case QMetaType::QLineF: *this << variant.toLineF(); break;
    case QMetaType::QPoint: *this << variant.toPoint(); break;
    case QMetaType::QPointF: *this << variant.toPointF(); break;
    // A type that QVariant cannot turn into a string shows as empty quotes; the type name written
    // before it still tells what it was.
    default: *this << variant.toString(); break;
    }
}

QString GLogStream::eventTypeName(int type)
{
    // Types above the last accepted one, custom events from QEvent::User on among them, are
    // reported as unknown without a lookup.
    if (type < QEvent::None || type > QEvent::ApplicationStateChange)
        return QStringLiteral("UNKNOWN");
    const QMetaEnum types = QMetaEnum::fromType<QEvent::Type>();
    const char *key = types.valueToKey(type);
    // The numbers of QEvent::Type have gaps, and for a number without a name valueToKey returns
    // null.
    return key ? QString::fromLatin1(key) : QStringLiteral("UNKNOWN");
}
