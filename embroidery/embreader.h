#pragma once

#include "embroidery/embpattern.h"
#include "embroidery/ireader.h"
#include "embroidery/readhelper.h"

namespace Embroidery {

// Common base of the format readers: the read sequence that all share. One
// reader object serves exactly one read.
class EmbReader : public IReader, public ReadHelper
{
public:
    explicit EmbReader(const QString &format);
    virtual ~EmbReader();

    void read(const QSharedPointer<EmbPattern> &pattern, const QByteArray &bytes, const QString &path) override;

protected:
    // Reads the bytes through the stream and fills the pattern; throws
    // IOException on bad input.
    virtual void parse() = 0;
    // Points to make room for before parsing, from the file's size. Most
    // formats spend two bytes or more on a point; a format whose header
    // tells the count reserves that itself and returns 0 here.
    virtual int pointsToReserve(qsizetype fileSize) const;

    QSharedPointer<EmbPattern> m_pattern;
    QString m_format;
    QString m_path;
};

} // namespace Embroidery
