#include "framework/properties/ptflinewriter.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

PtfLineWriter::PtfLineWriter(QByteArray *output)
    : m_output(output)
{
}

PtfLineWriter::PtfLineWriter(Sink sink)
    : m_sink(std::move(sink))
{
}

PtfLineWriter::~PtfLineWriter()
{
    // A sink may throw, which a destructor must not pass on; left unwritten,
    // the text is incomplete anyway.
    if (!m_sink)
        flush();
}

void PtfLineWriter::flush()
{
    if (m_used == 0)
        return;
    appendToOutput(QByteArrayView(m_chunk, m_used));
    m_used = 0;
}

// The output grows through reserve(), which can extend the block in place
// (realloc); growing by append() would copy the whole text each time and
// hold the old and the new block at once.
void PtfLineWriter::appendToOutput(QByteArrayView bytes)
{
    if (m_sink) {
        m_sink(bytes);
        return;
    }
    const qsizetype needed = m_output->size() + bytes.size();
    if (needed > m_output->capacity())
        m_output->reserve(std::max(needed, m_output->capacity() * 2));
    m_output->append(bytes);
}

void PtfLineWriter::put(QByteArrayView bytes)
{
    if (bytes.size() > ChunkSize - m_used) {
        flush();
        if (bytes.size() > ChunkSize) {
            appendToOutput(bytes);
            return;
        }
    }
    std::memcpy(m_chunk + m_used, bytes.data(), size_t(bytes.size()));
    m_used += bytes.size();
}

void PtfLineWriter::putTabs(qsizetype count)
{
    if (count > ChunkSize - m_used)
        flush();
    if (count <= 4 && count <= ChunkSize - m_used) {
        for (qsizetype i = 0; i < count; ++i)
            m_chunk[m_used + i] = '\t';
        m_used += count;
        return;
    }
    const qsizetype fitting = std::min<qsizetype>(count, ChunkSize);
    std::memset(m_chunk + m_used, '\t', size_t(fitting));
    m_used += fitting;
    if (count > fitting)
        putTabs(count - fitting);
}

void PtfLineWriter::appendUtf8(QStringView text)
{
    if (text.size() > ChunkSize - m_used) {
        flush();
        if (text.size() > ChunkSize) {
            appendToOutput(text.toUtf8());
            return;
        }
    }
    // ASCII is copied as it is checked; anything beyond goes through the
    // encoder from there on.
    char *out = m_chunk + m_used;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c >= 0x80) {
            m_used += i;
            put(QByteArrayView(text.sliced(i).toUtf8()));
            return;
        }
        out[i] = char(c);
    }
    m_used += text.size();
}

void PtfLineWriter::writeHeader(const QString &rootName, int schema, const QString &appText)
{
    put("!ptf-1 ");
    appendUtf8(rootName);
    put(" schema=");
    put(QByteArrayView(QByteArray::number(schema)));
    if (!appText.isEmpty()) {
        put(" app=");
        appendUtf8(appText);
    }
    put('\n');
}

void PtfLineWriter::beginRoot()
{
    put('{');
    m_frames.append({Block, 0, false});
}

void PtfLineWriter::endRoot()
{
    closeFrame('}');
    put('\n');
    flush();
}

void PtfLineWriter::separator()
{
    Frame &frame = m_frames.last();
    if (frame.style == Block) {
        put('\n');
        putTabs(m_frames.size());
    } else if (frame.entries > 0 || frame.tagged) {
        put(' ');
    }
    ++frame.entries;
}

void PtfLineWriter::startValue()
{
    if (m_pendingEquals) {
        put('=');
        m_pendingEquals = false;
    }
}

void PtfLineWriter::closeFrame(char bracket)
{
    const Frame frame = m_frames.last();
    m_frames.removeLast();
    if (frame.style == Block && frame.entries > 0) {
        put('\n');
        putTabs(m_frames.size());
    }
    put(bracket);
}

void PtfLineWriter::beginObject(Style style, const QString &tag)
{
    startValue();
    put('{');
    appendUtf8(tag);
    m_frames.append({style, 0, !tag.isEmpty()});
}

void PtfLineWriter::endObject()
{
    closeFrame('}');
}

void PtfLineWriter::beginList(Style style)
{
    startValue();
    put('[');
    m_frames.append({style, 0, false});
}

void PtfLineWriter::endList()
{
    closeFrame(']');
}

void PtfLineWriter::writeName(const QString &name)
{
    separator();
    appendUtf8(name);
    m_pendingEquals = true;
}

void PtfLineWriter::writeName(QByteArrayView utf8Name)
{
    separator();
    put(utf8Name);
    m_pendingEquals = true;
}

void PtfLineWriter::beginItem()
{
    separator();
    m_pendingEquals = false;
}

void PtfLineWriter::writeBool(bool value)
{
    if (value) {
        if (m_pendingEquals)
            m_pendingEquals = false;
        else
            put("true");
        return;
    }
    startValue();
    put("false");
}

void PtfLineWriter::writeRaw(QByteArrayView text)
{
    startValue();
    put(text);
}

// Where the digits after the 17th are exactly 5, 0, 0, ... std::to_chars
// rounds the tie to even and QByteArray::number rounds it up. A tie means the
// exact decimal expansion of the value ends at its 18th significant digit,
// which is told from the binary form without printing: with value = m * 2^e
// and m odd, that is m * 5^-e for e < 0. Integers (e >= 0) never tie: their
// significand would need m = D * 5^z for 18 digits D, far above 2^53.
bool PtfLineWriter::mayRoundDifferently(double value)
{
    const auto bits = std::bit_cast<quint64>(value);
    const int biasedExponent = int((bits >> 52) & 0x7FF);
    quint64 mantissa = bits & ((quint64(1) << 52) - 1);
    int exponent = -1074;
    if (biasedExponent != 0) {
        mantissa |= quint64(1) << 52;
        exponent = biasedExponent - 1075;
    }
    if (mantissa == 0)
        return false;
    const int zeroBits = std::countr_zero(mantissa);
    mantissa >>= zeroBits;
    exponent += zeroBits;
    // m * 5^k has more than 18 digits once 5^k alone has (k >= 26).
    if (exponent >= 0 || -exponent > 25)
        return false;
    using Wide = unsigned __int128;
    Wide digits = mantissa;
    for (int k = 0; k < -exponent; ++k)
        digits *= 5;
    // Odd and a multiple of five, so its last digit is the 5 of a tie.
    constexpr Wide Lowest18 = Wide(100000000000000000ull);
    return digits >= Lowest18 && digits < Lowest18 * 10;
}

// The same text as QByteArray::number(value, 'g', 17): both round to 17
// significant digits exactly and lay them out as printf's %g does (exponent
// of at least two digits), but std::to_chars does it without big-number
// arithmetic and without allocating.
void PtfLineWriter::writeDouble(double value)
{
    if (!std::isfinite(value) || mayRoundDifferently(value)) {
        writeRaw(QByteArray::number(value, 'g', 17));
        return;
    }
    if (value == 0) {
        writeRaw("0"); // also for -0, as QByteArray::number writes it
        return;
    }
    // Whole numbers below 10^17 come out as their digits, with no point.
    if (std::abs(value) < 1e17 && std::trunc(value) == value) {
        writeInteger(static_cast<qint64>(value));
        return;
    }
    // Design sizes repeat across a library: each distinct value is converted
    // once per document.
    if (!m_doubleTexts)
        m_doubleTexts = std::make_unique<std::array<DoubleText, DoubleTextSlots>>();
    const auto bits = std::bit_cast<quint64>(value);
    DoubleText &cached = (*m_doubleTexts)[(bits * 0x9E3779B97F4A7C15ull) >> (64 - DoubleTextBits)];
    if (cached.length == 0 || cached.bits != bits) {
        const std::to_chars_result result =
            std::to_chars(cached.text, cached.text + sizeof cached.text, value, std::chars_format::general, 17);
        cached.bits = bits;
        cached.length = static_cast<unsigned char>(result.ptr - cached.text);
    }
    writeRaw(QByteArrayView(cached.text, cached.length));
}

void PtfLineWriter::writeFloat(float value)
{
    writeRaw(QByteArray::number(double(value), 'g', 8));
}

namespace {

// How ASCII characters fare in a string value: blanks and the characters
// that end a bare value or start a member's value force quotes; the escaped
// ones need the careful path.
enum AsciiRule : unsigned char { Quoted = 0x1, Escaped = 0x2 };

constexpr std::array<unsigned char, 128> asciiRules()
{
    std::array<unsigned char, 128> rules{};
    for (const char c : {' ', '\v', '\f', '=', ']', '}'})
        rules[static_cast<unsigned char>(c)] = Quoted;
    for (const char c : {'\t', '\n', '\r'})
        rules[static_cast<unsigned char>(c)] = Quoted | Escaped;
    for (const char c : {'\\', '"'})
        rules[static_cast<unsigned char>(c)] = Escaped;
    return rules;
}

constexpr std::array<unsigned char, 128> AsciiRules = asciiRules();

} // namespace

bool PtfLineWriter::needsQuotes(const QString &text)
{
    if (text.isEmpty())
        return true;
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        if (unit < 0x80 ? (AsciiRules[unit] & Quoted) : c.isSpace())
            return true;
    }
    return quotedForItsWholeForm(text);
}

// The rules of needsQuotes() beyond single characters, for a non-empty text.
bool PtfLineWriter::quotedForItsWholeForm(const QString &text)
{
    if (text == u"true" || text == u"false")
        return true;
    const QChar first = text.front();
    // A leading NUL would read as the end of the text where an entry begins.
    if (first == u'!' || first == u'"' || first == u'[' || first == u'{' || first.unicode() == 0)
        return true;
    // Texts that read as numbers stay strings only when quoted. Only these
    // first characters can start a text that converts.
    const char16_t f = first.unicode();
    if ((f >= u'0' && f <= u'9') || f == u'+' || f == u'-' || f == u'.' || f == u'i' || f == u'I' || f == u'n'
        || f == u'N')
        return readsAsNumber(text);
    return false;
}

// Most strings of a library (paths, names, hashes) are ASCII without an
// escape: they are checked and copied in one pass, eight characters at a
// time, into the chunk behind room for an opening quote.
bool PtfLineWriter::writePlainAscii(const QString &text)
{
    const qsizetype size = text.size();
    if (size == 0 || size + 2 > ChunkSize)
        return false;
    if (size + 2 > ChunkSize - m_used)
        flush();
    const char16_t *units = reinterpret_cast<const char16_t *>(text.utf16());
    char *out = m_chunk + m_used + 1;
    bool quoted = false;
    qsizetype i = 0;
#ifdef __SSE2__
    const __m128i notAscii = _mm_set1_epi16(short(0xFF80));
    const __m128i zero = _mm_setzero_si128();
    for (; i + 8 <= size; i += 8) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i *>(units + i));
        if (_mm_movemask_epi8(_mm_cmpeq_epi16(_mm_and_si128(block, notAscii), zero)) != 0xFFFF)
            return false;
        _mm_storel_epi64(reinterpret_cast<__m128i *>(out + i), _mm_packus_epi16(block, block));
        // Below '!' or one of the five: looked at one by one.
        __m128i special = _mm_cmplt_epi16(block, _mm_set1_epi16('!'));
        for (const char c : {'=', ']', '}', '\\', '"'})
            special = _mm_or_si128(special, _mm_cmpeq_epi16(block, _mm_set1_epi16(c)));
        if (_mm_movemask_epi8(special) == 0)
            continue;
        for (qsizetype k = i; k < i + 8; ++k) {
            const unsigned char rule = AsciiRules[units[k]];
            if (rule & Escaped)
                return false;
            quoted |= (rule & Quoted) != 0;
        }
    }
#endif
    for (; i < size; ++i) {
        const char16_t unit = units[i];
        if (unit >= 0x80)
            return false;
        const unsigned char rule = AsciiRules[unit];
        if (rule & Escaped)
            return false;
        quoted |= (rule & Quoted) != 0;
        out[i] = char(unit);
    }
    if (quoted || quotedForItsWholeForm(text)) {
        m_chunk[m_used] = '"';
        out[size] = '"';
        m_used += size + 2;
    } else {
        std::memmove(m_chunk + m_used, out, size_t(size));
        m_used += size;
    }
    return true;
}

// Whether QString::toDouble takes the text. Converting is slow for long runs
// of digits (content hashes) and needless for most texts: apart from the
// spelled-out infinity and not-a-number, a number holds nothing but ASCII
// digits, signs, a point and an exponent mark; and digits alone (after a
// sign) always convert while they stay far below the largest double.
// Everything else is left to the conversion itself.
bool PtfLineWriter::readsAsNumber(const QString &text)
{
    const qsizetype signLength = text.front() == u'+' || text.front() == u'-' ? 1 : 0;
    if (text.size() > signLength) {
        const char16_t first = text.at(signLength).unicode();
        if (first == u'i' || first == u'I' || first == u'n' || first == u'N')
            return convertsToDouble(text);
    }
    bool digitsOnly = text.size() > signLength;
    for (qsizetype i = signLength; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c >= u'0' && c <= u'9')
            continue;
        if (c == u'+' || c == u'-' || c == u'.' || c == u'e' || c == u'E') {
            digitsOnly = false;
            continue;
        }
        if (c >= 0x80)
            return convertsToDouble(text);
        return false;
    }
    if (digitsOnly && text.size() < 300)
        return true;
    return convertsToDouble(text);
}

bool PtfLineWriter::convertsToDouble(const QString &text)
{
    bool ok = false;
    text.toDouble(&ok);
    return ok;
}

void PtfLineWriter::writeString(const QString &text)
{
    startValue();
    if (writePlainAscii(text))
        return;
    if (!needsQuotes(text)) {
        appendUtf8(text);
        return;
    }
    put('"');
    // Escapes are ASCII: the text between them goes out in runs, encoded as a whole.
    qsizetype runStart = 0;
    const auto flushRun = [&](qsizetype end) {
        if (end > runStart)
            appendUtf8(QStringView(text).sliced(runStart, end - runStart));
        runStart = end + 1;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char *escape = nullptr;
        switch (text.at(i).unicode()) {
        case u'\\': escape = "\\\\"; break;
        case u'"': escape = "\\\""; break;
        case u'\n': escape = "\\n"; break;
        case u'\r': escape = "\\r"; break;
        case u'\t': escape = "\\t"; break;
        default: continue;
        }
        flushRun(i);
        put(QByteArrayView(escape, 2));
    }
    flushRun(text.size());
    put('"');
}
