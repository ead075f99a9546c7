#pragma once

#include "framework/properties/propertytextsource.h"

#include <QByteArray>
#include <QVarLengthArray>

class QIODevice;

// The token source over a document of the property text format, held in
// memory or read from a device a chunk at a time. Works on its own bytes
// (no copy is made when the caller hands over the only one), which it
// changes in place when it decodes quoted strings, so names and values are
// handed out without copying. Made for one document: readHeader() once, then
// the reader's walk.
class PropertyTextSourceBuffer : public PropertyTextSource
{
public:
    static constexpr int DefaultChunkSize = 256 * 1024;

    explicit PropertyTextSourceBuffer(QByteArray text);
    // Reads the document from the device's current position onwards, keeping
    // only a window of it in memory. The device must stay open while the
    // source reads; one that cannot seek is read whole at once. Tests pass a
    // small chunk size to put chunk ends everywhere.
    explicit PropertyTextSourceBuffer(QIODevice *device, int chunkSize = DefaultChunkSize);
    ~PropertyTextSourceBuffer() override;

    // Parses the header line. False, raising nothing, when the text is not in
    // this format at all; raises for a header of this format that is broken
    // or newer than this reader. The whole document is checked for
    // well-formed UTF-8 here. The views stay valid until next().
    bool readHeader(QByteArrayView &rootName, int &format, int &schema, QByteArrayView &appText);

    bool next() override;
    QByteArrayView name() const override { return view(m_name); }
    int kind() const override { return m_kind; }
    QByteArrayView value() const override { return view(m_value); }
    QByteArrayView peekName() override;
    void enterLevel() override;
    void leaveLevel() override;
    void skipValue() override;
    // Reported at the current entry: where its value (or its bare name)
    // begins, else at the read position.
    [[noreturn]] void raiseError(const QString &message) override;

private:
    enum LevelKind { DocumentLevel, ObjectLevel, ListLevel };
    struct Level
    {
        LevelKind kind;
        bool closed;
        int nameEnd; // the level's name ends there in m_levelNames
    };
    // A piece of the window, by offset: the window moves as it is refilled.
    struct Span
    {
        int start = -1; // -1: no text at all (a null view)
        int size = 0;
    };

    QByteArrayView view(Span span) const
    {
        return span.start < 0 ? QByteArrayView() : QByteArrayView(m_data + span.start, span.size);
    }
    // Whether there is a byte at the read position, reading more of the
    // device when the window is used up.
    bool have() { return m_pos < m_size || more(); }
    bool atEnd() { return !have(); }
    bool atEntryEnd() { return !have() || m_data[m_pos] == '\0'; }
    bool more();
    void dropConsumed();
    void skipBlanks();
    void skipLineBlanks();
    Span readName();
    Span readBareValue();
    void readValue();
    void decodeQuotedString();
    void skipRestOfLevel();
    void clearEntry();
    void markEntry();
    int headerNumber(QByteArrayView text, const char *field);
    void checkUtf8();
    [[noreturn]] void failAtInvalidUtf8(int invalid);
    qint64 firstInvalidUtf8OnDevice(int valid);
    QString position(int line, int column) const;
    [[noreturn]] void fail(const QString &message);

    QByteArray m_text;
    QIODevice *m_device = nullptr; // null once the whole document is in m_text
    int m_chunkSize = DefaultChunkSize;
    char *m_data;
    int m_size;
    qint64 m_dropped = 0; // bytes of the document before the window
    int m_checked = -1; // the window is well-formed UTF-8 up to there; -1: not checked as read
    int m_pos = 0;
    int m_line = 1;
    int m_lineStart = 0; // before the window (negative) once its line has left it
    bool m_rootRead = false;
    QVarLengthArray<Level, 64> m_levels;
    QByteArray m_levelNames;

    Span m_name;
    Span m_value;
    Span m_tag;
    int m_kind = Scalar;
    bool m_tagLooked = false;
    bool m_hasEntry = false;
    int m_entryLine = 1;
    int m_entryColumn = 1;
};
