#include "embroidery/embroideryio.h"

#include "embroidery/dstreader.h"
#include "embroidery/emdreader.h"
#include "embroidery/expreader.h"
#include "embroidery/husreader.h"
#include "embroidery/ioexception.h"
#include "embroidery/jefreader.h"
#include "embroidery/pcsreader.h"
#include "embroidery/pecreader.h"
#include "embroidery/pesreader.h"
#include "embroidery/sewreader.h"
#include "embroidery/shvreader.h"
#include "embroidery/vipreader.h"
#include "embroidery/vp3reader.h"
#include "embroidery/xxxreader.h"
#include "framework/core/glogstream.h"
#include "framework/core/regularfile.h"

#include <QFileInfo>

namespace Embroidery {

namespace {

template<typename Reader>
QSharedPointer<IReader> makeReader()
{
    return QSharedPointer<Reader>::create();
}

template<>
QSharedPointer<IReader> makeReader<PecReader>()
{
    return QSharedPointer<PecReader>::create(QStringLiteral("pec"));
}

struct ReaderEntry
{
    const char *suffix;
    QSharedPointer<IReader> (*create)();
};

// Looked up in this order; the suffixes match supportedFilePatterns().
constexpr ReaderEntry readerTable[] = {
    {"pes", &makeReader<PesReader>},
    {"pec", &makeReader<PecReader>},
    {"dst", &makeReader<DstReader>},
    {"xxx", &makeReader<XxxReader>},
    {"exp", &makeReader<ExpReader>},
    {"sew", &makeReader<SewReader>},
    {"jef", &makeReader<JefReader>},
    {"hus", &makeReader<HusReader>},
    {"vp3", &makeReader<Vp3Reader>},
    {"vip", &makeReader<VipReader>},
    {"pcs", &makeReader<PcsReader>},
    {"shv", &makeReader<ShvReader>},
    {"emd", &makeReader<EmdReader>},
};

// The start of the warning for a design that could not be read; the caller
// adds the reason.
GLogStream failure(const char *category, const QString &path)
{
    return gWarning(category) << "parse failed:" << path << "[" << EmbroideryIO::lowerSuffix(path) << "]";
}

} // namespace

QString EmbroideryIO::lowerSuffix(const QString &path)
{
    return QFileInfo(path).suffix().toLower();
}

QSharedPointer<IReader> EmbroideryIO::createReader(const QString &path)
{
    const QString suffix = lowerSuffix(path);
    for (const ReaderEntry &entry : readerTable) {
        if (suffix == QLatin1String(entry.suffix))
            return entry.create();
    }
    return {};
}

QStringList EmbroideryIO::supportedFilePatterns()
{
    return {
        QStringLiteral("*.pes"), QStringLiteral("*.pec"), QStringLiteral("*.dst"), QStringLiteral("*.xxx"),
        QStringLiteral("*.exp"), QStringLiteral("*.sew"), QStringLiteral("*.jef"), QStringLiteral("*.hus"),
        QStringLiteral("*.vp3"), QStringLiteral("*.vip"), QStringLiteral("*.pcs"), QStringLiteral("*.shv"),
        QStringLiteral("*.emd"),
    };
}

QSharedPointer<EmbPattern> EmbroideryIO::readByteArray(const QString &path, QByteArray bytes)
{
    try {
        const QSharedPointer<IReader> reader = createReader(path);
        if (!reader)
            throw IOException(QStringLiteral("No reader for file format:") + lowerSuffix(path));
        const QSharedPointer<EmbPattern> pattern = EmbPattern::create();
        reader->read(pattern, bytes, path);
        pattern->normaliseThreads();
        return pattern;
    } catch (const IOException &e) {
        failure(Q_FUNC_INFO, path) << ":" << e.message();
    } catch (...) {
        failure(Q_FUNC_INFO, path) << ": unknown error";
    }
    return {};
}

QSharedPointer<EmbPattern> EmbroideryIO::readFile(const QString &path)
{
    const std::optional<RegularFile> file = RegularFile::read(path);
    if (!file)
        throw IOException(QStringLiteral("Failed to open file: ") + path);
    return readByteArray(path, file->bytes);
}

} // namespace Embroidery
