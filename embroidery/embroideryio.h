#pragma once

#include "embroidery/embpattern.h"
#include "embroidery/ireader.h"

#include <QByteArray>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

namespace Embroidery {

// Front door of the library: picks a design's reader by its file suffix,
// runs it and returns the finished pattern. Keeps no state; every call builds
// its own reader and pattern, so calls may run on several threads at once.
class EmbroideryIO
{
public:
    // The file name's suffix after its last dot, in lower case.
    static QString lowerSuffix(const QString &path);
    // A new reader for the path's suffix; null for an unknown suffix.
    static QSharedPointer<IReader> createReader(const QString &path);
    // "*.pes", "*.pec", ...: every suffix createReader knows.
    static QStringList supportedFilePatterns();
    // The design read from bytes, its format chosen by the path's suffix,
    // with one thread per colour block. Never throws: a failure is logged
    // and answered with a null pattern, and `error` (when given) gets the
    // reader's message ("Unexpected end of file ..."; empty when it gave none).
    static QSharedPointer<EmbPattern> readByteArray(const QString &path, QByteArray bytes,
                                                    QString *error = nullptr);
    // Reads the file and then as readByteArray; throws IOException when the
    // file cannot be opened.
    static QSharedPointer<EmbPattern> readFile(const QString &path);
};

} // namespace Embroidery
