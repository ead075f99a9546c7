#include "framework/properties/propertytextsourcebuffer.h"

#include "framework/core/error.h"

#include <QIODevice>
#include <QObject>

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

constexpr int MaximumLevels = 64;

// The most bytes of a UTF-8 sequence that a chunk's end can leave unchecked.
constexpr int LongestCutSequence = 3;

// Character classes of the tokenizer, looked up once per byte.
enum CharacterClass : unsigned char {
    Blank = 0x1, // ends names and bare values
    EndsName = 0x2,
    EndsBareValue = 0x4,
};

constexpr std::array<unsigned char, 256> characterClasses()
{
    std::array<unsigned char, 256> classes{};
    for (const char c : {' ', '\t', '\r', '\n'})
        classes[static_cast<unsigned char>(c)] = Blank | EndsName | EndsBareValue;
    classes[static_cast<unsigned char>('=')] = EndsName;
    for (const char c : {']', '}'})
        classes[static_cast<unsigned char>(c)] = EndsName | EndsBareValue;
    return classes;
}

constexpr std::array<unsigned char, 256> CharacterClasses = characterClasses();

bool endsName(char c)
{
    return CharacterClasses[static_cast<unsigned char>(c)] & EndsName;
}

bool endsBareValue(char c)
{
    return CharacterClasses[static_cast<unsigned char>(c)] & EndsBareValue;
}

// Length of the longest start of the bytes made of whole, well-formed UTF-8
// sequences (no overlong forms, no surrogates, nothing above U+10FFFF). Where
// it stops short, `bad` tells a malformed sequence from one that the end of
// the bytes cuts (which may go on in the bytes that follow). Read text must
// be exact: a replacement character would be saved back in place of the
// stored bytes, and a path would no longer name its file.
int validUtf8Prefix(const char *data, int size, bool &bad)
{
    bad = false;
    int i = 0;
    while (i < size) {
        // Library text is nearly all ASCII: eight bytes at a time while it is.
        constexpr quint64 HighBits = 0x8080808080808080ull;
        while (size - i >= 8) {
            quint64 word;
            std::memcpy(&word, data + i, sizeof word);
            if (word & HighBits)
                break;
            i += 8;
        }
        if (i >= size)
            break;
        const auto c = static_cast<unsigned char>(data[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        int length = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (c >= 0xC2 && c <= 0xDF) {
            length = 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            length = 3;
            if (c == 0xE0)
                low = 0xA0;
            else if (c == 0xED)
                high = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4;
            if (c == 0xF0)
                low = 0x90;
            else if (c == 0xF4)
                high = 0x8F;
        } else {
            bad = true;
            return i;
        }
        const int present = std::min(length, size - i);
        if (present > 1) {
            const auto second = static_cast<unsigned char>(data[i + 1]);
            if (second < low || second > high) {
                bad = true;
                return i;
            }
        }
        for (int k = 2; k < present; ++k) {
            if ((static_cast<unsigned char>(data[i + k]) & 0xC0) != 0x80) {
                bad = true;
                return i;
            }
        }
        if (present < length)
            return i;
        i += length;
    }
    return i;
}

} // namespace

PropertyTextSourceBuffer::PropertyTextSourceBuffer(QByteArray text)
    : m_text(std::move(text))
{
    // Quoted strings are decoded in place: the copy must be ours alone.
    m_data = m_text.data();
    m_size = int(qMin<qsizetype>(m_text.size(), INT_MAX));
}

PropertyTextSourceBuffer::PropertyTextSourceBuffer(QIODevice *device, int chunkSize)
    : m_chunkSize(std::max(1, chunkSize))
{
    if (device->isSequential()) {
        // The UTF-8 check reads ahead and comes back.
        m_text = device->readAll();
        m_size = int(qMin<qsizetype>(m_text.size(), INT_MAX));
    } else {
        m_device = device;
        m_text = QByteArray(2 * qsizetype(m_chunkSize), Qt::Uninitialized);
        m_size = 0;
    }
    m_data = m_text.data();
}

PropertyTextSourceBuffer::~PropertyTextSourceBuffer() = default;

// Appends the next chunk of the device to the window, which grows only when
// one entry is longer than it.
bool PropertyTextSourceBuffer::more()
{
    if (!m_device)
        return false;
    if (m_text.size() - m_size < m_chunkSize) {
        m_text.resize(std::max(2 * m_text.size(), qsizetype(m_size) + m_chunkSize));
        m_data = m_text.data();
    }
    const qint64 read = m_device->read(m_data + m_size, m_chunkSize);
    if (read <= 0) {
        m_device = nullptr;
        // A sequence that the end cuts.
        if (m_checked >= 0 && m_checked < m_size)
            failAtInvalidUtf8(m_checked);
        return false;
    }
    m_size += int(read);
    if (m_checked >= 0) {
        // Checked again as it is read: the file may have been rewritten in
        // place since the check of the whole.
        bool bad = false;
        m_checked += validUtf8Prefix(m_data + m_checked, m_size - m_checked, bad);
        if (bad)
            failAtInvalidUtf8(m_checked);
    }
    return true;
}

// Called where no view into the window is held: between entries, with the
// names of the open levels kept apart.
void PropertyTextSourceBuffer::dropConsumed()
{
    if (!m_device || m_pos < m_chunkSize)
        return;
    std::memmove(m_data, m_data + m_pos, size_t(m_size - m_pos));
    m_size -= m_pos;
    m_lineStart -= m_pos;
    m_checked = std::max(0, m_checked - m_pos);
    m_dropped += m_pos;
    m_pos = 0;
}

bool PropertyTextSourceBuffer::readHeader(QByteArrayView &rootName, int &format, int &schema, QByteArrayView &appText)
{
    const qint64 unread = m_device ? m_device->size() - m_device->pos() : 0;
    if (m_text.size() > INT_MAX || m_size + unread > INT_MAX)
        fail(QStringLiteral("document is too large"));
    while (m_size < 3 && more()) {
    }
    if (m_size >= 3 && m_data[0] == '\xEF' && m_data[1] == '\xBB' && m_data[2] == '\xBF') {
        m_pos = 3;
        m_lineStart = 3;
    }
    skipLineBlanks();
    if (atEnd() || m_data[m_pos] != '!')
        return false;
    ++m_pos;
    const QByteArrayView signature = view(readName());
    if (signature.size() < 3 || !signature.startsWith("ptf"))
        return false;
    const QByteArrayView rest = signature.sliced(3);
    if (!rest.startsWith('-'))
        fail(QStringLiteral("malformed header: signature token must be '!ptf-<format>'"));
    format = headerNumber(rest.sliced(1), "format");
    if (format > 1)
        fail(QStringLiteral("file uses a newer, unknown text format"));

    skipLineBlanks();
    const Span root = readName();

    schema = -1;
    Span app;
    for (;;) {
        skipLineBlanks();
        if (atEnd() || m_data[m_pos] == '\n' || m_data[m_pos] == '\0')
            break;
        const Span key = readName();
        if (atEnd() || m_data[m_pos] != '=')
            fail(QStringLiteral("malformed header metadata (expected key=value)"));
        ++m_pos;
        const Span value = readBareValue();
        if (view(key) == "schema")
            schema = headerNumber(view(value), "schema");
        else if (view(key) == "app")
            app = value;
    }
    if (schema < 0)
        fail(QStringLiteral("header is missing the schema field"));
    checkUtf8();

    rootName = view(root);
    appText = view(app);
    m_levels.clear();
    m_levels.append({DocumentLevel, false, 0});
    return true;
}

// The whole document, before any entry is read: a reader must not see the
// text of a document that turns out not to be UTF-8.
void PropertyTextSourceBuffer::checkUtf8()
{
    bool bad = false;
    const int valid = validUtf8Prefix(m_data, m_size, bad);
    qint64 invalid = -1;
    if (valid < m_size && (bad || !m_device))
        invalid = valid;
    else if (m_device)
        invalid = firstInvalidUtf8OnDevice(valid);
    if (invalid < 0) {
        if (m_device)
            m_checked = valid;
        return;
    }
    while (m_size <= invalid && more()) {
    }
    failAtInvalidUtf8(int(std::min<qint64>(invalid, m_size)));
}

// Reported where the bad byte stands. A reader may have passed it only
// within a sequence that the window's end cut, which holds no line break.
void PropertyTextSourceBuffer::failAtInvalidUtf8(int invalid)
{
    if (m_pos > invalid)
        m_pos = invalid;
    for (; m_pos < invalid; ++m_pos) {
        if (m_data[m_pos] == '\n') {
            ++m_line;
            m_lineStart = m_pos + 1;
        }
    }
    fail(QStringLiteral("invalid UTF-8"));
}

// Reads the rest of the device ahead of the window and comes back; the
// offset of the first malformed byte from the window's start, -1 for none.
// The window is well-formed up to `valid`.
qint64 PropertyTextSourceBuffer::firstInvalidUtf8OnDevice(int valid)
{
    const qint64 resume = m_device->pos();
    bool bad = false;
    // A sequence cut by the end of one chunk is checked again with the next:
    // up to three bytes of it stay ahead of every read, not only the first.
    int carried = m_size - valid;
    QByteArray chunk(std::max(carried, LongestCutSequence) + qsizetype(m_chunkSize), Qt::Uninitialized);
    std::memcpy(chunk.data(), m_data + valid, size_t(carried));
    qint64 chunkOffset = valid;
    qint64 invalid = -1;
    for (;;) {
        const qint64 read = m_device->read(chunk.data() + carried, m_chunkSize);
        if (read <= 0) {
            if (carried > 0)
                invalid = chunkOffset;
            break;
        }
        const int size = carried + int(read);
        const int checked = validUtf8Prefix(chunk.constData(), size, bad);
        if (bad) {
            invalid = chunkOffset + checked;
            break;
        }
        carried = size - checked;
        std::memmove(chunk.data(), chunk.constData() + checked, size_t(carried));
        chunkOffset += checked;
    }
    if (!m_device->seek(resume))
        fail(QStringLiteral("cannot read the document again after checking it"));
    return invalid;
}

int PropertyTextSourceBuffer::headerNumber(QByteArrayView text, const char *field)
{
    const QString name = QString::fromLatin1(field);
    if (text.isEmpty())
        fail(QObject::tr("header field '%1' is empty").arg(name));
    qint64 number = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            fail(QObject::tr("header field '%1' is not a number").arg(name));
        number = number * 10 + (c - '0');
        if (number > INT_MAX)
            fail(QObject::tr("header field '%1' is out of range").arg(name));
    }
    if (number == 0)
        fail(QObject::tr("header field '%1' must be at least 1").arg(name));
    return int(number);
}

void PropertyTextSourceBuffer::skipLineBlanks()
{
    while (have() && (m_data[m_pos] == ' ' || m_data[m_pos] == '\t' || m_data[m_pos] == '\r'))
        ++m_pos;
}

void PropertyTextSourceBuffer::skipBlanks()
{
    for (;;) {
        while (m_pos < m_size) {
            const char c = m_data[m_pos];
            if (c == '\n') {
                ++m_line;
                m_lineStart = m_pos + 1;
            } else if (c != ' ' && c != '\t' && c != '\r') {
                return;
            }
            ++m_pos;
        }
        if (!more())
            return;
    }
}

PropertyTextSourceBuffer::Span PropertyTextSourceBuffer::readName()
{
    const int start = m_pos;
    for (;;) {
        while (m_pos < m_size && !endsName(m_data[m_pos]))
            ++m_pos;
        if (m_pos < m_size || !more())
            break;
    }
    if (m_pos == start)
        fail(QStringLiteral("expected a name"));
    return {start, m_pos - start};
}

PropertyTextSourceBuffer::Span PropertyTextSourceBuffer::readBareValue()
{
    const int start = m_pos;
    for (;;) {
        while (m_pos < m_size && !endsBareValue(m_data[m_pos]))
            ++m_pos;
        if (m_pos < m_size || !more())
            break;
    }
    if (m_pos == start)
        fail(QStringLiteral("expected a value"));
    return {start, m_pos - start};
}

void PropertyTextSourceBuffer::clearEntry()
{
    m_name = {};
    m_value = {};
    m_tag = {};
    m_kind = Scalar;
    m_tagLooked = false;
    m_hasEntry = false;
}

void PropertyTextSourceBuffer::markEntry()
{
    m_hasEntry = true;
    m_entryLine = m_line;
    m_entryColumn = m_pos - m_lineStart + 1;
}

bool PropertyTextSourceBuffer::next()
{
    dropConsumed();
    skipBlanks();
    clearEntry();
    Level &level = m_levels.last();
    switch (level.kind) {
    case ObjectLevel:
        if (!atEnd() && m_data[m_pos] == '}') {
            ++m_pos;
            level.closed = true;
            return false;
        }
        if (atEntryEnd())
            fail(QStringLiteral("unexpected end of file inside an object"));
        markEntry();
        m_name = readName();
        if (have() && m_data[m_pos] == '=') {
            ++m_pos;
            readValue();
        } else {
            m_kind = BareName;
        }
        return true;
    case ListLevel:
        if (!atEnd() && m_data[m_pos] == ']') {
            ++m_pos;
            level.closed = true;
            return false;
        }
        if (atEntryEnd())
            fail(QStringLiteral("unexpected end of file inside a list"));
        readValue();
        return true;
    case DocumentLevel:
        // One root object, then nothing but blanks.
        if (m_rootRead) {
            if (!atEnd())
                fail(QStringLiteral("unexpected text after the root object"));
            level.closed = true;
            return false;
        }
        if (atEntryEnd()) {
            level.closed = true;
            return false;
        }
        readValue();
        m_rootRead = true;
        return true;
    }
    return false;
}

void PropertyTextSourceBuffer::readValue()
{
    markEntry();
    const char c = atEnd() ? '\0' : m_data[m_pos];
    if (c == '{') {
        m_kind = Object;
        ++m_pos;
        m_tag = {};
        m_tagLooked = false;
    } else if (c == '[') {
        m_kind = List;
        ++m_pos;
    } else if (c == '"') {
        m_kind = Scalar;
        decodeQuotedString();
    } else {
        m_kind = Scalar;
        m_value = readBareValue();
    }
}

void PropertyTextSourceBuffer::decodeQuotedString()
{
    ++m_pos; // the opening quote
    const int start = m_pos;
    int write = m_pos;
    for (;;) {
        // A run of plain bytes moves as one piece, and only once an escape
        // has shortened the text before it.
        int run = m_pos;
#ifdef __SSE2__
        const __m128i quote = _mm_set1_epi8('"');
        const __m128i backslash = _mm_set1_epi8('\\');
        const __m128i lineFeed = _mm_set1_epi8('\n');
        while (m_size - run >= 16) {
            const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i *>(m_data + run));
            const int stops = _mm_movemask_epi8(_mm_or_si128(
                _mm_or_si128(_mm_cmpeq_epi8(block, quote), _mm_cmpeq_epi8(block, backslash)),
                _mm_cmpeq_epi8(block, lineFeed)));
            if (stops != 0) {
                run += std::countr_zero(unsigned(stops));
                break;
            }
            run += 16;
        }
#endif
        while (run < m_size && m_data[run] != '"' && m_data[run] != '\\' && m_data[run] != '\n')
            ++run;
        if (write != m_pos)
            std::memmove(m_data + write, m_data + m_pos, size_t(run - m_pos));
        write += run - m_pos;
        m_pos = run;
        if (m_pos >= m_size) {
            if (more())
                continue;
            fail(QStringLiteral("unterminated quoted string"));
        }
        const char c = m_data[m_pos];
        if (c == '"') {
            ++m_pos;
            break;
        }
        if (c == '\\') {
            if (m_pos + 1 >= m_size && !more())
                fail(QStringLiteral("unterminated quoted string"));
            char decoded;
            switch (m_data[m_pos + 1]) {
            case '"': decoded = '"'; break;
            case '\\': decoded = '\\'; break;
            case 'n': decoded = '\n'; break;
            case 'r': decoded = '\r'; break;
            case 't': decoded = '\t'; break;
            default: fail(QStringLiteral("unknown escape sequence"));
            }
            m_data[write++] = decoded;
            m_pos += 2;
            continue;
        }
        // A line break inside the string.
        ++m_line;
        m_lineStart = m_pos + 1;
        m_data[write++] = c;
        ++m_pos;
    }
    m_value = {start, write - start};
}

QByteArrayView PropertyTextSourceBuffer::peekName()
{
    if (m_kind != Object || m_tagLooked)
        return view(m_tag);
    m_tagLooked = true;
    skipBlanks();
    // A text that ends here is reported by next() as the unclosed object.
    if (atEntryEnd() || m_data[m_pos] == '}')
        return view(m_tag);
    const int start = m_pos;
    const Span token = readName();
    if (have() && m_data[m_pos] == '=')
        m_pos = start; // the object's first member, not a tag
    else
        m_tag = token;
    return view(m_tag);
}

void PropertyTextSourceBuffer::enterLevel()
{
    if (m_levels.size() >= MaximumLevels)
        fail(QStringLiteral("maximum nesting depth exceeded"));
    // The name is kept apart: the window moves on while the level is open.
    m_levelNames.append(view(m_name));
    m_levels.append({m_kind == List ? ListLevel : ObjectLevel, false, int(m_levelNames.size())});
    clearEntry();
}

void PropertyTextSourceBuffer::leaveLevel()
{
    if (!m_levels.last().closed)
        skipRestOfLevel();
    m_levels.removeLast();
    m_levelNames.truncate(m_levels.isEmpty() ? 0 : m_levels.last().nameEnd);
    clearEntry();
}

void PropertyTextSourceBuffer::skipValue()
{
    if (m_kind == Object || m_kind == List) {
        skipRestOfLevel();
        m_kind = Scalar;
    }
}

// Brackets of both kinds count alike: skipped text is not checked for
// matching pairs, only for balance.
void PropertyTextSourceBuffer::skipRestOfLevel()
{
    int depth = 1;
    for (;;) {
        if (!have())
            fail(QStringLiteral("unbalanced or truncated braces"));
        const char c = m_data[m_pos++];
        switch (c) {
        case '"':
            for (;;) {
                if (!have())
                    fail(QStringLiteral("unterminated quoted string"));
                const char s = m_data[m_pos++];
                if (s == '"')
                    break;
                if (s == '\\') {
                    if (!have())
                        fail(QStringLiteral("unterminated quoted string"));
                    if (m_data[m_pos] == '\n') {
                        ++m_line;
                        m_lineStart = m_pos + 1;
                    }
                    ++m_pos;
                } else if (s == '\n') {
                    ++m_line;
                    m_lineStart = m_pos;
                }
            }
            break;
        case '{':
        case '[':
            ++depth;
            break;
        case '}':
        case ']':
            if (--depth == 0)
                return;
            break;
        case '\n':
            ++m_line;
            m_lineStart = m_pos;
            break;
        default:
            break;
        }
    }
}

QString PropertyTextSourceBuffer::position(int line, int column) const
{
    QString path = QStringLiteral("/");
    int nameStart = 0;
    for (const Level &level : m_levels) {
        const QByteArrayView name(m_levelNames.constData() + nameStart, level.nameEnd - nameStart);
        nameStart = level.nameEnd;
        if (!name.isEmpty()) {
            path += QString::fromUtf8(name);
            path += QLatin1Char('/');
        }
    }
    if (m_hasEntry && m_name.size > 0)
        path += QString::fromUtf8(name());
    return QStringLiteral("%1 %2:%3").arg(path).arg(line).arg(column);
}

void PropertyTextSourceBuffer::fail(const QString &message)
{
    throw Error(QObject::tr("project file error: %1 (at %2)").arg(message, position(m_line, m_pos - m_lineStart + 1)));
}

void PropertyTextSourceBuffer::raiseError(const QString &message)
{
    if (!m_hasEntry)
        fail(message);
    throw Error(QObject::tr("project file error: %1 (at %2)").arg(message, position(m_entryLine, m_entryColumn)));
}
