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
    m_pattern = pattern;
    m_path = path;
    parse();
    // Designs without colours of their own may find them in a file beside them.
    loadSidecarColours(pattern, path);
}

} // namespace Embroidery
