#pragma once

#include "embroidery/embpattern.h"
#include "embroidery/ioexception.h"

#include <QByteArray>
#include <QStringList>

#include <initializer_list>

// Helpers of the design-reader tests.

// Reads bytes with a new reader of the given type, as the entry points do.
template<typename Reader>
QSharedPointer<Embroidery::EmbPattern> readWith(const QByteArray &bytes, const QString &path = QStringLiteral("design"))
{
    auto pattern = Embroidery::EmbPattern::create();
    Reader().read(pattern, bytes, path);
    return pattern;
}

// The message of the IOException that reading the bytes throws, or
// "no exception" when the read succeeds.
template<typename Reader>
QString readFailure(const QByteArray &bytes)
{
    try {
        readWith<Reader>(bytes);
    } catch (const Embroidery::IOException &e) {
        return e.message();
    }
    return QStringLiteral("no exception");
}

inline QByteArray bytesOf(std::initializer_list<int> values)
{
    QByteArray data;
    for (int v : values)
        data.append(char(v & 0xFF));
    return data;
}

// A pattern's points as text, one token per point: a letter for the flag
// (S stitch, J jump, T trim, P stop, E end, C colour change, M sequin mode,
// Q sequin eject) and the absolute position, e.g. "S1,0 J5,-5 E5,-5".
inline QString pointsText(const Embroidery::EmbPattern &pattern)
{
    static const char letters[] = "SJTPECMQ";
    QStringList tokens;
    for (int i = 0; i < pattern.pointCount(); ++i) {
        const int flag = pattern.flag(i);
        const QChar letter = (flag >= 0 && flag < 8) ? QChar::fromLatin1(letters[flag]) : QLatin1Char('?');
        // Adding 0 turns -0 into 0, which a turned-over y axis yields.
        tokens << QStringLiteral("%1%2,%3").arg(letter).arg(pattern.x(i) + 0.0f).arg(pattern.y(i) + 0.0f);
    }
    return tokens.join(QLatin1Char(' '));
}

// Thread colours as "#rrggbb" names, a null entry as "null".
inline QStringList threadColors(const Embroidery::EmbPattern &pattern)
{
    QStringList names;
    for (const auto &thread : pattern.threads())
        names << (thread ? thread->colorName() : QStringLiteral("null"));
    return names;
}
