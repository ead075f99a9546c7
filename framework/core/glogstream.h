/*
 * Builds one log record from a chain of << calls, starting from a shorthand such as gWarning that
 * fixes the level. The manipulators return the same object, while each << returns a GLogStream by
 * value, so one statement passes through several temporaries that point to a single Stream. Those
 * temporaries live until the statement ends, which is when its record is complete unless a named
 * copy holds it open longer.
 */
#pragma once

#include "framework/core/glogserver.h"

#include <QString>
#include <QTextStream>
#include <QVariant>

// Names are enough here because the operators take these types by reference or pointer. Code that
// logs one of them includes its header itself.
class QDate;
class QDateTime;
class QEvent;
class QLine;
class QLineF;
class QPoint;
class QPointF;
class QPolygon;
class QPolygonF;
class QRect;
class QRectF;
class QSize;
class QSizeF;
class QTime;
class QUrl;
class QVector2D;
class QVector3D;

// A log line under construction. Built only when its level and category are
// enabled; otherwise it is empty and every write does nothing. The record is
// handed to the log server when the last copy goes away.
class GLogStream
{
public:
    struct Stream
    {
        Stream(const char *category, int level);

        QTextStream textStream;
        QString buffer;
        // Starts at one for the GLogStream that creates the state. It is a plain int, so copies of
        // one stream must not be made or dropped on different threads at once.
        int references = 1;
        int level;
        const char *category;
        QString indentation;
        bool autoSpace = true;
        bool output = true;
        bool multiline = false;
    };

    GLogStream(const char *category, int level);
    GLogStream(const GLogStream &other);
    GLogStream &operator=(const GLogStream &other);
    ~GLogStream();

    // The operands of << are evaluated even when the stream is inactive, so test this first where
    // building the text is costly.
    bool isActive() const { return m_stream != nullptr; }

    GLogStream &maybeSpace();
    GLogStream &space();
    GLogStream &nospace();
    GLogStream &newline();
    GLogStream &indent();
    GLogStream &unindent();
    bool isMultiline() const;
    GLogStream &setMultiline(bool on);

    GLogStream operator<<(const QString &text);
    // Needed beside the QString overload: without it a string literal would go to the bool one,
    // because pointer to bool is a standard conversion and ranks above constructing a QString.
    GLogStream operator<<(const char *text);
    GLogStream operator<<(const QByteArray &bytes);
    GLogStream operator<<(int value);
    GLogStream operator<<(unsigned int value);
    GLogStream operator<<(long value);
    GLogStream operator<<(unsigned long value);
    GLogStream operator<<(qint64 value);
    GLogStream operator<<(quint64 value);
    GLogStream operator<<(float value);
    GLogStream operator<<(double value);
    GLogStream operator<<(QChar value);
    GLogStream operator<<(bool value);

    GLogStream operator<<(const QDate &date);
    GLogStream operator<<(const QTime &time);
    GLogStream operator<<(const QDateTime &dateTime);
    GLogStream operator<<(const QUrl &url);
    GLogStream operator<<(const QPoint &point);
    GLogStream operator<<(const QPointF &point);
    GLogStream operator<<(const QSize &size);
    GLogStream operator<<(const QSizeF &size);
    GLogStream operator<<(const QRect &rect);
    GLogStream operator<<(const QRectF &rect);
    GLogStream operator<<(const QLine &line);
    GLogStream operator<<(const QLineF &line);
    GLogStream operator<<(const QPolygon &polygon);
    GLogStream operator<<(const QPolygonF &polygon);
    GLogStream operator<<(const QVector2D &vector);
    GLogStream operator<<(const QVector3D &vector);
    GLogStream operator<<(const QEvent *event);
    GLogStream operator<<(const QStringList &list);
    GLogStream operator<<(const QVariantList &list);
    GLogStream operator<<(const QVariantMap &map);
    GLogStream operator<<(const QVariantHash &hash);
    GLogStream operator<<(const QVariant &variant);

    // Name of a QEvent type as Qt declares it, or "UNKNOWN".
    static QString eventTypeName(int type);

private:
    void writeRaw(const QString &text);
    void writeVariantValue(const QVariant &variant);
    template<typename List, typename WriteItem>
    void writeList(const List &list, WriteItem writeItem);

    // Null marks an inactive stream, so every member has to test it before touching the shared
    // state.
    Stream *m_stream = nullptr;
};

// Shorthands for the usual call sites: gWarning("PesReader") << "text";
inline GLogStream gDebug(const char *category) { return GLogStream(category, GLogServer::Debug); }
inline GLogStream gWarning(const char *category) { return GLogStream(category, GLogServer::Warning); }
inline GLogStream gCritical(const char *category) { return GLogStream(category, GLogServer::Critical); }
inline GLogStream gInfo(const char *category) { return GLogStream(category, GLogServer::Info); }
inline GLogStream gFatal(const char *category) { return GLogStream(category, GLogServer::Fatal); }
