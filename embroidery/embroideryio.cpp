/*
 * Chooses a reader by the path's suffix, runs it over the bytes and returns the finished pattern.
 * readFile() loads the bytes and hands them to readByteArray(), which does the rest. The two fail
 * differently: readByteArray() logs a reader's exception and returns null, while readFile() throws
 * when it gets no file. One table serves both the reader lookup and the file patterns.
 */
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
#include "interop/designsuffixes.h"

#include <QFile>
#include <QFileInfo>

#include <iterator>
#include <string_view>

namespace Embroidery {

namespace {

// Gives every reader class the same plain function signature, so the table can hold them as
// constants. Each call makes a new reader, as one object serves only one read.
template<typename Reader>
QSharedPointer<IReader> makeReader()
{
    return QSharedPointer<Reader>::create();
}

// This reader takes its format name as a constructor argument, which the general template does not
// pass.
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

// The one list of readers: supportedFilePatterns() is made from it, and it
// must name the same formats as the list the file-manager extension uses.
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

constexpr bool readersMatchDesignSuffixes()
{
    // Comparing the sizes first keeps the loop's index within both lists.
    if (std::size(readerTable) != Interop::designSuffixes.size())
        return false;
    for (std::size_t i = 0; i < std::size(readerTable); ++i) {
        // Wrapped in a string_view so that the characters are compared, not the pointers.
        if (std::string_view(readerTable[i].suffix) != Interop::designSuffixes[i])
            return false;
    }
    return true;
}
static_assert(readersMatchDesignSuffixes(), "every design suffix needs its reader, in the same order");

// The start of the warning for a design that could not be read; the caller
// adds the reason.
GLogStream failure(const char *category, const QString &path)
{
    return gWarning(category) << "parse failed:" << path << "[" << EmbroideryIO::lowerSuffix(path) << "]";
}

} // namespace

QString EmbroideryIO::lowerSuffix(const QString &path)
{
    // Runs for every design read: string scans instead of a QFileInfo.
    const qsizetype nameStart = path.lastIndexOf(QLatin1Char('/')) + 1;
    // A dot before the last slash belongs to a directory: in "/a.b/c" the name starts at 5 and the
    // dot is at 2, so the suffix is empty. Without a dot the index is -1, which is below any
    // start.
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    return dot >= nameStart ? path.sliced(dot + 1).toLower() : QString();
}

QSharedPointer<IReader> EmbroideryIO::createReader(const QString &path)
{
    const QString suffix = lowerSuffix(path);
    for (const ReaderEntry &entry : readerTable) {
        if (suffix == QLatin1String(entry.suffix))
            return entry.create();
    }
    // An unknown or empty suffix gives a null reader, which the caller must check.
    return {};
}

QStringList EmbroideryIO::supportedFilePatterns()
{
    QStringList patterns;
    patterns.reserve(qsizetype(std::size(readerTable)));
    for (const ReaderEntry &entry : readerTable)
        patterns.append(QStringLiteral("*.") + QLatin1String(entry.suffix));
    return patterns;
}

QSharedPointer<EmbPattern> EmbroideryIO::readByteArray(const QString &path, QByteArray bytes, QString *error)
{
    try {
        const QSharedPointer<IReader> reader = createReader(path);
        // Thrown inside the try block, so an unknown format is logged and reported just like a
        // failed parse.
        if (!reader)
            throw IOException(QStringLiteral("No reader for file format:") + lowerSuffix(path));
        const QSharedPointer<EmbPattern> pattern = EmbPattern::create();
        reader->read(pattern, bytes, path);
        // Must follow the read, since the block count comes from the points the reader added.
        pattern->normaliseThreads();
        return pattern;
    } catch (const IOException &e) {
        failure(Q_FUNC_INFO, path) << ":" << e.message();
        if (error)
            *error = e.message();
    } catch (...) {
        failure(Q_FUNC_INFO, path) << ": unknown error";
        // An empty error text can thus accompany a failure; the null result is what tells it. On
        // success the text is left untouched.
        if (error)
            error->clear();
    }
    return {};
}

QSharedPointer<EmbPattern> EmbroideryIO::readFile(const QString &path)
{
    const std::optional<RegularFile> file = RegularFile::read(path);
    // Outside the try block of readByteArray(), so this exception reaches the caller, who must
    // handle it as well as a null result.
    if (!file)
        throw IOException(QStringLiteral("Failed to open file: ") + path);
    return readByteArray(path, file->bytes);
}

} // namespace Embroidery
