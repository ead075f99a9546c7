#include "embroidery/embreader.h"

#include "embroidery/sidecarcolours.h"

namespace Embroidery {

EmbReader::EmbReader(const QString &format)
    : m_format(format)
{
}

EmbReader::~EmbReader() = default;

void EmbReader::read(const QSharedPointer<EmbPattern> &pattern, const QByteArray &bytes, const QString &path)
{
    pattern->setPath(path);
    pattern->setFormat(m_format);
    setData(bytes);
    // Room for the points up front spares the point store its reallocations.
    pattern->reservePoints(pointsToReserve(bytes.size()));
    m_pattern = pattern;
    m_path = path;
    parse();
    // Designs without colours of their own may find them in a file beside them.
    loadSidecarColours(pattern, path);
}

int EmbReader::pointsToReserve(qsizetype fileSize) const
{
    // Up to four million; larger designs grow as they go.
    return int(qMin<qsizetype>(fileSize / 2, 1 << 22));
}

} // namespace Embroidery
