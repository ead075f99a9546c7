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
    // Most formats spend two bytes or more on a point: room for that many
    // (up to four million; larger designs grow as they go) spares the point
    // store its reallocations. The compressed formats reserve what their
    // headers announce.
    pattern->reservePoints(int(qMin<qsizetype>(bytes.size() / 2, 1 << 22)));
    m_pattern = pattern;
    m_path = path;
    parse();
    // Designs without colours of their own may find them in a file beside them.
    loadSidecarColours(pattern, path);
}

} // namespace Embroidery
