#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QVarLengthArray>

#include <array>
#include <charconv>
#include <functional>
#include <memory>

// Lays out a document of the property text format in one growing byte array
// (complete after endRoot(), flush() or the writer's end):
// block frames put one entry per line, indented by one tab per open frame;
// inline frames keep their entries on one line.
class PtfLineWriter
{
public:
    enum Style { Block, Inline };

    explicit PtfLineWriter(QByteArray *output);
    // Hands the text to the sink in pieces as it is made, instead of
    // gathering it; the sink gets what flush() and endRoot() pass on, the
    // destructor passes on nothing.
    using Sink = std::function<void(QByteArrayView piece)>;
    explicit PtfLineWriter(Sink sink);
    ~PtfLineWriter();
    PtfLineWriter(const PtfLineWriter &) = delete;
    PtfLineWriter &operator=(const PtfLineWriter &) = delete;

    // Moves what is gathered into the output; the end of the root and the
    // destructor do it too.
    void flush();

    // "!ptf-1 <root> schema=<n>[ app=<text>]" and a line feed.
    void writeHeader(const QString &rootName, int schema, const QString &appText);
    void beginRoot();
    // Closes the root object and ends the last line.
    void endRoot();
    void beginObject(Style style, const QString &tag = QString());
    void endObject();
    void beginList(Style style);
    void endList();
    // A member name; its value follows after "=".
    void writeName(const QString &name);
    void writeName(QByteArrayView utf8Name);
    // Starts a list item (no name, no "=").
    void beginItem();
    // A true member is its bare name; a true list item is written "true".
    void writeBool(bool value);
    void writeRaw(QByteArrayView text);
    // Bare when the reader would take the text back unchanged, else quoted.
    void writeString(const QString &text);
    void writeDouble(double value);
    // Decimal digits, as QByteArray::number writes them.
    template<typename Integer>
    void writeInteger(Integer value)
    {
        char text[24];
        const std::to_chars_result result = std::to_chars(text, text + sizeof text, value);
        writeRaw(QByteArrayView(text, result.ptr - text));
    }
    void writeFloat(float value);

    static bool needsQuotes(const QString &text);
    // Whether QString::toDouble takes the (non-empty) text.
    static bool readsAsNumber(const QString &text);

private:
    struct Frame
    {
        Style style;
        int entries;
        bool tagged;
    };

    void separator();
    void startValue();
    void closeFrame(char bracket);
    void appendUtf8(QStringView text);
    void appendToOutput(QByteArrayView bytes);
    // Small pieces gather in a fixed chunk that goes to the output whole:
    // appending to the output piece by piece costs more than the text itself.
    void put(char c)
    {
        if (m_used == ChunkSize)
            flush();
        m_chunk[m_used++] = c;
    }
    void put(QByteArrayView bytes);
    void put(const char *text) { put(QByteArrayView(text)); }
    void putTabs(qsizetype count);
    static bool convertsToDouble(const QString &text);
    static bool quotedForItsWholeForm(const QString &text);
    bool writePlainAscii(const QString &text);
    static bool mayRoundDifferently(double value);

    static constexpr qsizetype ChunkSize = 16384;

    // The text of a recently written double, keyed by its bits.
    struct DoubleText
    {
        quint64 bits = 0;
        unsigned char length = 0; // 0: an empty slot
        char text[31];
    };
    static constexpr int DoubleTextBits = 10;
    static constexpr int DoubleTextSlots = 1 << DoubleTextBits;

    QByteArray *m_output = nullptr;
    Sink m_sink;
    char m_chunk[ChunkSize];
    qsizetype m_used = 0;
    QVarLengthArray<Frame, 32> m_frames;
    bool m_pendingEquals = false;
    std::unique_ptr<std::array<DoubleText, DoubleTextSlots>> m_doubleTexts;
};
