#pragma once

#include "framework/properties/propertytextsource.h"

#include <QByteArray>
#include <QVarLengthArray>

// The token source over a document held in memory. Works on its own copy of
// the bytes (none is made when the caller hands over the only one), which it
// changes in place when it decodes quoted strings, so names and values are
// handed out without copying. Made for one document: readHeader() once, then
// the reader's walk.
class PropertyTextSourceBuffer : public PropertyTextSource
{
public:
    explicit PropertyTextSourceBuffer(QByteArray text);
    ~PropertyTextSourceBuffer() override;

    // Parses the header line. False, raising nothing, when the text is not in
    // this format at all; raises for a header of this format that is broken
    // or newer than this reader.
    bool readHeader(QByteArrayView &rootName, int &format, int &schema, QByteArrayView &appText);

    bool next() override;
    QByteArrayView name() const override { return m_name; }
    int kind() const override { return m_kind; }
    QByteArrayView value() const override { return m_value; }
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
        QByteArrayView name;
    };

    bool atEnd() const { return m_pos >= m_size; }
    bool atEntryEnd() const { return m_pos >= m_size || m_data[m_pos] == '\0'; }
    void skipBlanks();
    void skipLineBlanks();
    QByteArrayView readName();
    QByteArrayView readBareValue();
    void readValue();
    void decodeQuotedString();
    void skipRestOfLevel();
    void clearEntry();
    void markEntry();
    int headerNumber(QByteArrayView text, const char *field);
    void checkUtf8();
    QString position(int line, int column) const;
    [[noreturn]] void fail(const QString &message);

    QByteArray m_text;
    char *m_data;
    int m_size;
    int m_pos = 0;
    int m_line = 1;
    int m_lineStart = 0;
    bool m_rootRead = false;
    QVarLengthArray<Level, 64> m_levels;

    QByteArrayView m_name;
    QByteArrayView m_value;
    QByteArrayView m_tag;
    int m_kind = Scalar;
    bool m_tagLooked = false;
    bool m_hasEntry = false;
    int m_entryLine = 1;
    int m_entryColumn = 1;
};
