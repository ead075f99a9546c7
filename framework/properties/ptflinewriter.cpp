#include "framework/properties/ptflinewriter.h"

PtfLineWriter::PtfLineWriter(QByteArray *output)
    : m_output(output)
{
}

void PtfLineWriter::appendUtf8(QStringView text)
{
    for (const QChar c : text) {
        if (c.unicode() >= 0x80) {
            m_output->append(text.toUtf8());
            return;
        }
    }
    const qsizetype start = m_output->size();
    m_output->resize(start + text.size());
    char *out = m_output->data() + start;
    for (const QChar c : text)
        *out++ = char(c.unicode());
}

void PtfLineWriter::writeHeader(const QString &rootName, int schema, const QString &appText)
{
    m_output->append("!ptf-1 ");
    appendUtf8(rootName);
    m_output->append(" schema=");
    m_output->append(QByteArray::number(schema));
    if (!appText.isEmpty()) {
        m_output->append(" app=");
        appendUtf8(appText);
    }
    m_output->append('\n');
}

void PtfLineWriter::beginRoot()
{
    m_output->append('{');
    m_frames.append({Block, 0, false});
}

void PtfLineWriter::endRoot()
{
    closeFrame('}');
    m_output->append('\n');
}

void PtfLineWriter::separator()
{
    Frame &frame = m_frames.last();
    if (frame.style == Block) {
        m_output->append('\n');
        m_output->append(m_frames.size(), '\t');
    } else if (frame.entries > 0 || frame.tagged) {
        m_output->append(' ');
    }
    ++frame.entries;
}

void PtfLineWriter::startValue()
{
    if (m_pendingEquals) {
        m_output->append('=');
        m_pendingEquals = false;
    }
}

void PtfLineWriter::closeFrame(char bracket)
{
    const Frame frame = m_frames.last();
    m_frames.removeLast();
    if (frame.style == Block && frame.entries > 0) {
        m_output->append('\n');
        m_output->append(m_frames.size(), '\t');
    }
    m_output->append(bracket);
}

void PtfLineWriter::beginObject(Style style, const QString &tag)
{
    startValue();
    m_output->append('{');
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
    m_output->append('[');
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
            m_output->append("true");
        return;
    }
    startValue();
    m_output->append("false");
}

void PtfLineWriter::writeRaw(QByteArrayView text)
{
    startValue();
    m_output->append(text);
}

void PtfLineWriter::writeDouble(double value)
{
    writeRaw(QByteArray::number(value, 'g', 17));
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
        || f == u'N') {
        bool ok = false;
        text.toDouble(&ok);
        return ok;
    }
    return false;
}

void PtfLineWriter::writeString(const QString &text)
{
    startValue();
    if (!needsQuotes(text)) {
        appendUtf8(text);
        return;
    }
    QString escaped;
    escaped.reserve(text.size() + 2);
    escaped += u'"';
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'\\': escaped += u"\\\\"; break;
        case u'"': escaped += u"\\\""; break;
        case u'\n': escaped += u"\\n"; break;
        case u'\r': escaped += u"\\r"; break;
        case u'\t': escaped += u"\\t"; break;
        default: escaped += c; break;
        }
    }
    escaped += u'"';
    appendUtf8(escaped);
}
