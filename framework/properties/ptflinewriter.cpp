#include "framework/properties/ptflinewriter.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

PtfLineWriter::PtfLineWriter(QByteArray *output)
    : m_output(output)
{
}

PtfLineWriter::~PtfLineWriter()
{
    flush();
}

void PtfLineWriter::flush()
{
    if (m_used == 0)
        return;
    m_output->append(QByteArrayView(m_chunk, m_used));
    m_used = 0;
}

void PtfLineWriter::put(QByteArrayView bytes)
{
    if (bytes.size() > ChunkSize - m_used) {
        flush();
        if (bytes.size() > ChunkSize) {
            m_output->append(bytes);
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
            m_output->append(text.toUtf8());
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
// rounds the tie to even and QByteArray::number rounds it up. Seen from 25
// digits, which is enough to rule a tie out everywhere else.
bool PtfLineWriter::mayRoundDifferently(double value)
{
    char digits[48];
    const std::to_chars_result result =
        std::to_chars(digits, digits + sizeof digits, value, std::chars_format::scientific, 24);
    // "[-]d.ddd...e+xx": the 18th digit and the 7 after it.
    const char *mantissa = digits[0] == '-' ? digits + 1 : digits;
    if (result.ptr - mantissa < 26)
        return true;
    const char *tail = mantissa + 2 + 16;
    return tail[0] == '5' && std::all_of(tail + 1, tail + 8, [](char c) { return c == '0'; });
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
    char text[32];
    const std::to_chars_result result = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 17);
    writeRaw(QByteArrayView(text, result.ptr - text));
}

void PtfLineWriter::writeFloat(float value)
{
    writeRaw(QByteArray::number(double(value), 'g', 8));
}

bool PtfLineWriter::needsQuotes(const QString &text)
{
    if (text.isEmpty() || text == u"true" || text == u"false")
        return true;
    const QChar first = text.front();
    // A leading NUL would read as the end of the text where an entry begins.
    if (first == u'!' || first == u'"' || first == u'[' || first == u'{' || first.unicode() == 0)
        return true;
    for (const QChar c : text) {
        if (c.isSpace() || c == u'=' || c == u']' || c == u'}')
            return true;
    }
    // Texts that read as numbers stay strings only when quoted. Only these
    // first characters can start a text that converts.
    const char16_t f = first.unicode();
    if ((f >= u'0' && f <= u'9') || f == u'+' || f == u'-' || f == u'.' || f == u'i' || f == u'I' || f == u'n'
        || f == u'N')
        return readsAsNumber(text);
    return false;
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
