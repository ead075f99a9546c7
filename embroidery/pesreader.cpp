/*
 * Reads the header in front of a PEC section, then leaves the stitches to the inherited PEC
 * reader. The magic selects a table row that says how the header continues and how wide its gaps
 * are. Texts and threads from the header go into the pattern first, because the PEC step decides
 * from them whether to keep, hand out or replace threads. A version 11 header is gathered in a
 * struct and applied only when reading it did not throw, so a failure halfway leaves no partial
 * texts behind.
 */
#include "embroidery/pesreader.h"

#include "embroidery/embthread.h"
#include "embroidery/embthreadpec.h"
#include "embroidery/ioexception.h"
#include "framework/core/glogstream.h"

namespace Embroidery {

namespace {

// How a version's header continues after the PEC offset.
enum class Layout {
    OffsetOnly,
    Described, // a description block, and from version 5 on the threads
    Version11,
    BarePec,
};

struct PesVersion
{
    const char *magic;
    // Null means that no version is stored in the metadata.
    const char *version;
    Layout layout;
    PesHeaderGaps gaps;
};

// The negative thread gap makes readDescribedHeader return right after the description block.
constexpr PesHeaderGaps noThreads = {-1, 0, false, -1};

// The gaps matter to Described rows alone. For version 9 they read: skip 14, hoop name, skip 30,
// image name, skip 34, threads.
constexpr PesVersion versionTable[] = {
    {"#PES0110", "11", Layout::Version11, noThreads},
    {"#PES0100", "10", Layout::Described, {14, 38, true, 34}},
    {"#PES0090", "9", Layout::Described, {14, 30, true, 34}},
    {"#PES0080", "8", Layout::Described, {-1, 38, true, 26}},
    {"#PES0070", "7", Layout::Described, {-1, 36, true, 24}},
    {"#PES0060", "6", Layout::Described, {-1, 36, true, 24}},
    {"#PES0056", "5.6", Layout::Described, {-1, 24, false, 24}},
    {"#PES0055", "5.5", Layout::Described, {-1, 24, false, 24}},
    {"#PES0050", "5", Layout::Described, {-1, 24, false, 24}},
    {"#PES0040", "4", Layout::Described, noThreads},
    {"#PES0030", "3", Layout::OffsetOnly, noThreads},
    {"#PES0022", "2.2", Layout::OffsetOnly, noThreads},
    {"#PES0020", "2", Layout::OffsetOnly, noThreads},
    {"#PES0001", "1", Layout::OffsetOnly, noThreads},
    {"#PEC0001", nullptr, Layout::BarePec, noThreads},
};

// An unlisted magic is read as a bare offset, so the stitches can still be reached, with chart
// colours and no version entry.
constexpr PesVersion unknownVersion = {"", nullptr, Layout::OffsetOnly, noThreads};

const PesVersion &findVersion(const QString &magic)
{
    for (const PesVersion &entry : versionTable) {
        if (magic == QLatin1String(entry.magic))
            return entry;
    }
    return unknownVersion;
}

constexpr int maxVersion11Threads = 256;
constexpr int brotherChartSize = 65;
// The literal is split because a hex escape takes every hex digit that follows it, and the C of
// the name would be one. The macro takes the size from the literal, so the zero bytes count and
// the marker is 13 bytes long.
const QByteArray objectMarker = QByteArrayLiteral("\xFF\xFF\x00\x00\x07\x00" "CEmbOne");

QRgb opaque(int red, int green, int blue)
{
    // Each component must be within 0 to 255, or it would spill into its neighbour: 255, 128, 0
    // gives 0xFFFF8000.
    return 0xFF000000u | (QRgb(red) << 16) | (QRgb(green) << 8) | QRgb(blue);
}

} // namespace

PesReader::PesReader()
    : PecReader(QStringLiteral("pes"))
{
}

PesReader::~PesReader() = default;

void PesReader::parse()
{
    readPesHeader();
    readPecSection();
}

void PesReader::readPesHeader()
{
    const PesVersion &version = findVersion(readString(8));
    if (version.version)
        m_pattern->setMetadata(QStringLiteral("version"), QString::fromLatin1(version.version));
    if (version.layout == Layout::BarePec)
        return; // the PEC section follows the magic

    const int pecOffset = readInt32LE();
    if (version.layout == Layout::Version11)
        readVersion11(pecOffset);
    else if (version.layout == Layout::Described)
        readDescribedHeader(version.gaps);
    // The seek is absolute, so it does not matter where the header step stopped, even when a
    // version 11 header was rejected midway.
    seek(pecOffset);
}

void PesReader::readDescribedHeader(const PesHeaderGaps &gaps)
{
    skip(4);
    readDescriptionBlock();
    if (gaps.beforeThreads < 0)
        return;
    // A negative gap means that the header has no hoop field, so neither the skip nor the string
    // read may happen.
    if (gaps.beforeHoop >= 0) {
        skip(gaps.beforeHoop);
        setMetadataIfAny(QStringLiteral("hoop_name"), readPesString());
    }
    skip(gaps.beforeImage);
    // Where the image name is not kept, its length byte is still read and the text passed over, or
    // the thread gap would start too early.
    if (gaps.keepsImage)
        setMetadataIfAny(QStringLiteral("image_file"), readPesString());
    else
        skip(readInt8());
    skip(gaps.beforeThreads);
    readThreadBlock();
}

void PesReader::readDescriptionBlock()
{
    m_pattern->setName(readPesString());
    m_pattern->setCategory(readPesString());
    m_pattern->setAuthor(readPesString());
    m_pattern->setKeywords(readPesString());
    m_pattern->setComments(readPesString());
}

QString PesReader::readPesString()
{
    // The whole field is consumed: text after a NUL is padding, not the
    // start of the next field.
    return utf8UpToNul(readData(readInt8()));
}

// All three counts are read before any is compared, so the position moves on by six bytes whatever
// the result.
bool PesReader::readZeroPatternCounts()
{
    const int first = readInt16LE();
    const int second = readInt16LE();
    const int third = readInt16LE();
    return first == 0 && second == 0 && third == 0;
}

void PesReader::readThreadBlock()
{
    // Without header threads, readPecColors falls back to the chart.
    if (!readZeroPatternCounts())
        return;
    const int count = readInt16LE();
    for (int i = 0; i < count; ++i) {
        const QString catalogNumber = readPesString();
        const int red = readInt8();
        const int green = readInt8();
        const int blue = readInt8();
        skip(5);
        const QString description = readPesString();
        const QString brand = readPesString();
        const QString chart = readPesString();
        // The file gives the catalogue number first, but the constructor takes it after the
        // description.
        m_pattern->addThread(QSharedPointer<EmbThread>::create(opaque(red, green, blue), description, catalogNumber,
                                                               brand, chart));
    }
}

void PesReader::setMetadataIfAny(const QString &key, const QString &value)
{
    if (!value.isEmpty())
        m_pattern->setMetadata(key, value);
}

void PesReader::readVersion11(int pecOffset)
{
    // A version 11 header that does not fit costs the design its real
    // colours, not its stitches: the PEC section still supplies chart colours.
    try {
        applyVersion11Header(readPesVersion11Header(pecOffset));
    } catch (const IOException &e) {
        gWarning("PesReader") << "PES v11 header rejected, falling back to PEC colours:" << e.message();
        // The empty list is what makes readPecColors choose chart colours.
        m_pattern->setThreads({});
    }
}

void PesReader::applyVersion11Header(const PesVersion11Header &header)
{
    // A label in the PEC section that is not blank replaces this name later.
    m_pattern->setName(header.name);
    m_pattern->setCategory(header.category);
    m_pattern->setAuthor(header.author);
    m_pattern->setKeywords(header.keywords);
    m_pattern->setComments(header.comments);
    setMetadataIfAny(QStringLiteral("hoop_name"), header.hoopName);
    setMetadataIfAny(QStringLiteral("image_file"), header.imageFile);
    m_pattern->setThreads(header.threads);
}

PesVersion11Header PesReader::readPesVersion11Header(int pecOffset)
{
    PesVersion11Header header;
    skip(4);
    header.name = readVersion11String();
    header.category = readVersion11String();
    header.author = readVersion11String();
    header.keywords = readVersion11String();
    header.comments = readVersion11String();
    skip(14);
    header.hoopName = readVersion11String();
    skip(46);
    header.imageFile = readVersion11String();
    skip(34);
    if (!readZeroPatternCounts()) {
        gWarning("PesReader") << "PES v11 header has non-zero pattern counts," << "falling back to PEC colours";
        // The caller applies this empty header like a full one: the texts read so far are dropped,
        // and the empty thread list leads to chart colours.
        return {};
    }
    const int count = readInt16LE();
    if (count > maxVersion11Threads)
        throw IOException(QStringLiteral("PES v11 header colour count is implausible"));
    for (int i = 0; i < count; ++i) {
        // Checked before each thread, so that a wrong count does not go on turning stitch data
        // into threads.
        if (pos() >= pecOffset)
            throw IOException(QStringLiteral("PES v11 header thread list ran into the PEC section"));
        header.threads.append(readVersion11Thread());
    }
    skip(2);
    // The fields before this vary in length, so finding the marker exactly here shows that they
    // were read in step.
    if (!readObjectMarker())
        throw IOException(QStringLiteral("PES v11 header did not end at the CEmbOne object block"));

    // The result is either empty or holds one colour per thread, which keeps the index into
    // header.threads in range.
    const QList<QRgb> trailer = readPesTrailerColors(header.threads);
    for (qsizetype j = 0; j < trailer.size(); ++j) {
        const QSharedPointer<EmbThread> old = header.threads[j];
        // Only threads the header left black take the table's colour.
        if ((old->color() & 0xFFFFFF) == 0) {
            header.threads[j] = QSharedPointer<EmbThread>::create(trailer[j], old->description(),
                                                                  old->catalogNumber(), old->brand(), old->chart());
        }
    }
    return header;
}

bool PesReader::readObjectMarker()
{
    return readData(int(objectMarker.size())) == objectMarker;
}

QString PesReader::readVersion11String()
{
    // 0xFF is no length here but the start of the FF FE FF prefix of a UTF-16 string, so a UTF-8
    // string has at most 254 bytes.
    const int length = readInt8();
    if (length != 0xFF)
        return QString::fromUtf8(readData(length));
    const int first = readInt8();
    const int second = readInt8();
    if (first != 0xFE || second != 0xFF)
        throw IOException(QStringLiteral("PES v11 string starts with FF but is not a UTF-16 marker"));
    // Counts 16-bit units, not characters: one outside the basic plane takes two of them.
    const int units = readInt8();
    QString text;
    text.reserve(units);
    for (int i = 0; i < units; ++i)
        text.append(QChar(char16_t(readInt16LE())));
    return text;
}

QSharedPointer<EmbThread> PesReader::readVersion11Thread()
{
    const QString catalogNumber = readVersion11String();
    const int red = readInt8();
    const int green = readInt8();
    const int blue = readInt8();
    skip(5);
    QString description = readVersion11String();
    const QString brand = readVersion11String();
    const QString chart = readVersion11String();
    // A description that is a Brother chart index stands for that entry's name.
    bool isNumber = false;
    // Text that is empty or not a number fails the conversion and stays as it is, as does a number
    // outside 0 to 64. "12" becomes the name of entry 12.
    const int index = description.toInt(&isNumber, 10);
    if (isNumber && index >= 0 && index < brotherChartSize)
        description = EmbThreadPec::palette().at(index)->description();
    return QSharedPointer<EmbThread>::create(opaque(red, green, blue), description, catalogNumber, brand, chart);
}

QList<QRgb> PesReader::readPesTrailerColors(const QList<QSharedPointer<EmbThread>> &threads)
{
    const qint64 n = threads.size();
    // The table fills the end of the file: n RGB triples, two zero bytes, then n entries of three
    // bytes. For two threads the colours start at 0 and 3, the zeros are at 6 and 7, and the
    // entries start at 8 and 11, 14 bytes in all.
    const qint64 tableSize = 6 * n + 2;
    if (n == 0 || size() < tableSize)
        return {};
    // The table lies away from the header, so the read position is kept and restored.
    const qint64 resume = pos();
    seek(int(size() - tableSize));
    const QByteArray table = readData(int(tableSize));
    seek(int(resume));

    auto at = [&table](qint64 i) { return int(quint8(table[i])); };
    if (at(3 * n) != 0 || at(3 * n + 1) != 0)
        return {};
    QList<QRgb> colors;
    for (qint64 j = 0; j < n; ++j) {
        const qint64 entry = 3 * n + 2 + 3 * j;
        bool isNumber = false;
        const int catalogNumber = threads[j]->catalogNumber().toInt(&isNumber, 10);
        // An entry is 0x0D and the thread's catalogue number, low byte first: 800 is stored as 0D
        // 20 03. One mismatch rejects the whole table, since the last bytes of a file without a
        // table can be anything.
        if (at(entry) != 0x0D || !isNumber || (at(entry + 1) | (at(entry + 2) << 8)) != catalogNumber)
            return {};
        colors.append(opaque(at(3 * j), at(3 * j + 1), at(3 * j + 2)));
    }
    return colors;
}

} // namespace Embroidery
