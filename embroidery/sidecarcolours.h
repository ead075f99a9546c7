#pragma once

#include "embroidery/embthread.h"

#include <QList>
#include <QSharedPointer>
#include <QString>

namespace Embroidery {

class EmbPattern;

// Colour side files: a small file beside a design, with the design's base
// name and an extension of its own, that holds the thread colours the design
// itself lacks. None of these functions throws or logs; a missing or broken
// side file simply yields no colours.

// Replaces the pattern's threads with the colours of the first side file that
// has any, when the pattern has no threads or is flagged as missing colours.
// A path without a folder (a design read from bytes alone) looks up nothing.
void loadSidecarColours(const QSharedPointer<EmbPattern> &pattern, const QString &path);

// ".edr" and ".rgb": 4-byte records of red, green, blue and an unused byte.
QList<QSharedPointer<EmbThread>> readRawRgbColours(const QString &path);
// ".col": a count line, then one "number,red,green,blue" line per colour.
QList<QSharedPointer<EmbThread>> readColColours(const QString &path);
// ".inf": a big-endian header with the count, then length-prefixed records.
QList<QSharedPointer<EmbThread>> readInfColours(const QString &path);

// A thread named after its own colour, charted under the side file's name.
QSharedPointer<EmbThread> makeSidecarThread(int red, int green, int blue, const QString &path);

} // namespace Embroidery
