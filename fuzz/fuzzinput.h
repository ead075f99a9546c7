#pragma once

#include "embroidery/embroideryio.h"

#include <QStringList>

// A fuzz input is one byte that picks the format, then the file's bytes.
namespace FuzzInput {

inline QStringList suffixes()
{
    QStringList list = Embroidery::EmbroideryIO::supportedFilePatterns();
    for (QString &pattern : list)
        pattern.remove(0, 2); // "*."
    return list;
}

inline QString suffixFor(unsigned char selector)
{
    static const QStringList list = suffixes();
    return list.at(selector % list.size());
}

inline char selectorFor(const QString &suffix)
{
    return char(suffixes().indexOf(suffix));
}

} // namespace FuzzInput
