/*
 * Tests PropertyTextSourceBuffer on its own, without a visitor: its header reading, its entries,
 * its error positions and its nesting limit. The helpers headerOutcome and walk turn a result or a
 * raised error into one string, so that rows can state either in the same column. Both build a
 * Source, which offers the same text from memory, from a seekable device or from a pipe, and the
 * chunk tests demand the same outcome from each. A reader calls readHeader first, then next() for
 * the root, and encloses the entries of an object or list between enterLevel() and leaveLevel().
 */
#include "framework/core/error.h"
#include "framework/properties/propertytextsourcebuffer.h"

#include <QBuffer>
#include <QtTest>

#include <optional>
#include <utility>

namespace {

const QByteArray Header = "!ptf-1 sample schema=1\n";

// Serves the bytes once, like a pipe: it cannot seek.
class PipeDevice : public QIODevice
{
public:
    explicit PipeDevice(const QByteArray &bytes)
        : m_bytes(bytes)
    {
    }
    // A sequential device cannot go back, so text that was read once has to be kept by the reader
    // if it is needed again.
    bool isSequential() const override { return true; }
    // QIODevice may hold bytes it has already taken from readData, so its own count has to be
    // added to what is left here.
    qint64 bytesAvailable() const override { return m_bytes.size() - m_read + QIODevice::bytesAvailable(); }

protected:
    // Hands out at most what is left and advances m_read, the number of bytes already served; once
    // all are served it returns 0.
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 count = std::min(maxSize, m_bytes.size() - m_read);
        std::memcpy(data, m_bytes.constData() + m_read, size_t(count));
        m_read += count;
        return count;
    }
    // The function is pure virtual in QIODevice and must exist; -1 reports that writing fails.
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_bytes;
    qint64 m_read = 0;
};

// The source over the text: held in memory (chunk size 0), or read from a
// device a few bytes at a time, so that chunk ends fall inside every kind of
// token (a negative size: from a device that cannot seek).
struct Source
{
    // Both devices are opened whatever the chunk size; only the source differs. 0 uses the text
    // itself, 16 reads the buffer 16 bytes at a time, and -3 reads the pipe 3 bytes at a time.
    Source(const QByteArray &text, int chunkSize)
        : bytes(text)
        , buffer(&bytes)
        , pipe(text)
    {
        buffer.open(QIODevice::ReadOnly);
        pipe.open(QIODevice::ReadOnly);
        if (chunkSize == 0)
            source.emplace(text);
        else if (chunkSize > 0)
            source.emplace(&buffer, chunkSize);
        else
            source.emplace(&pipe, -chunkSize);
    }
    // The order of the members matters: the QBuffer keeps a pointer to bytes, and the source reads
    // from a device, so each is built after what it uses and destroyed before it. As the buffer
    // reads bytes directly, a test can change them while the source is in use.
    QByteArray bytes;
    QBuffer buffer;
    PipeDevice pipe;
    std::optional<PropertyTextSourceBuffer> source;
};

// The header's fields as "root format schema app", "not ptf" when readHeader
// declines the text, or the raised error's text.
QString headerOutcome(const QByteArray &text, int chunkSize = 0)
{
    try {
        Source held(text, chunkSize);
        PropertyTextSourceBuffer &source = *held.source;
        QByteArrayView root;
        QByteArrayView app;
        int format = 0;
        int schema = 0;
        // False means that the text is not in this format at all; a text that has the signature
        // but is malformed raises an error instead.
        if (!source.readHeader(root, format, schema, app))
            return QStringLiteral("not ptf");
        // A missing app leaves a blank at the end, as in "r 1 3 ".
        return QStringLiteral("%1 %2 %3 %4").arg(QString::fromUtf8(root)).arg(format).arg(schema).arg(
            QString::fromUtf8(app));
    } catch (const Error &error) {
        return error.text();
    }
}

// The entries of the current level in a compact form: a name, "=" and the
// value in single quotes; objects as {tag| entries}, lists as [entries].
QString walkLevel(PropertyTextSourceBuffer &source)
{
    QStringList entries;
    source.enterLevel();
    while (source.next()) {
        QString entry = QString::fromUtf8(source.name());
        // List items have no name and so get no equals sign.
        const QString separator = entry.isEmpty() ? QString() : QStringLiteral("=");
        switch (source.kind()) {
        case PropertyTextSource::Scalar:
            entry += separator + u'\'' + QString::fromUtf8(source.value()) + u'\'';
            break;
        case PropertyTextSource::BareName:
            break;
        case PropertyTextSource::Object: {
            // The tag has to be peeked before walkLevel enters the object. It is then printed
            // before the bar and does not appear among the entries.
            const QString tag = QString::fromUtf8(source.peekName());
            entry += separator + u'{' + (tag.isEmpty() ? QString() : tag + u'|') + walkLevel(source) + u'}';
            break;
        }
        case PropertyTextSource::List:
            entry += separator + u'[' + walkLevel(source) + u']';
            break;
        }
        entries << entry;
    }
    source.leaveLevel();
    return entries.join(u' ');
}

// Walks the whole body after a sound header; the error text when it fails.
QString walk(const QByteArray &body, int chunkSize = 0)
{
    try {
        Source held(Header + body, chunkSize);
        PropertyTextSourceBuffer &source = *held.source;
        QByteArrayView root;
        QByteArrayView app;
        int format = 0;
        int schema = 0;
        if (!source.readHeader(root, format, schema, app))
            return QStringLiteral("not ptf");
        if (!source.next())
            return QStringLiteral("empty");
        if (source.kind() != PropertyTextSource::Object)
            return QStringLiteral("root is no object");
        // No tag is peeked for the root, so a bare name at its start comes out as an ordinary
        // entry: {a b=1} gives {a b='1'}.
        const QString walked = u'{' + walkLevel(source) + u'}';
        // Asks for more after the root closes. Blanks must give false, and other text must raise
        // an error.
        if (source.next())
            return QStringLiteral("second root");
        return walked;
    } catch (const Error &error) {
        return error.text();
    }
}

QString failure(const QString &message, const QString &position)
{
    // The two-argument arg() replaces both markers in one pass, so a percent sign in the message
    // is not taken for a marker.
    return QStringLiteral("project file error: %1 (at %2)").arg(message, position);
}

} // namespace

class TestPropertyTextSourceBuffer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void header_data();
    void header();
    void body_data();
    void body();
    void readInChunks_data();
    void readInChunks();
    void longDocumentInChunks();
    void rewrittenAfterTheCheck_data();
    void rewrittenAfterTheCheck();
    void nestingLimit();
    void skippedValuesAreNotCountedAgainstTheLimit();
    void raiseErrorNamesTheEntry();
};

void TestPropertyTextSourceBuffer::header_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("sound header") << QByteArray("!ptf-1 hemloom_zidididaz schema=1 app=1.0\n{}")
                                  << "hemloom_zidididaz 1 1 1.0";
    QTest::newRow("app is optional") << QByteArray("!ptf-1 r schema=3") << "r 1 3 ";
    // The mark is not counted in columns either: the newer format below is reported at 1:7 with
    // and without it.
    QTest::newRow("byte order mark skipped") << QByteArray("\xEF\xBB\xBF!ptf-1 r schema=1\n{}") << "r 1 1 ";
    QTest::newRow("leading blanks") << QByteArray(" \t\r!ptf-1 r schema=1") << "r 1 1 ";
    QTest::newRow("carriage return before line feed") << QByteArray("!ptf-1 r schema=1\r\n{}") << "r 1 1 ";
    QTest::newRow("leading zeros") << QByteArray("!ptf-1 r schema=007") << "r 1 7 ";
    QTest::newRow("unknown key ignored") << QByteArray("!ptf-1 r x=1 schema=1") << "r 1 1 ";
    QTest::newRow("last of a repeated key counts") << QByteArray("!ptf-1 r schema=1 schema=4") << "r 1 4 ";
    // The length is given because the constructor would otherwise stop at the zero byte: 17
    // characters of header, a blank, the zero byte, a blank and y make 21.
    QTest::newRow("zero byte ends the header") << QByteArray("!ptf-1 r schema=1 \0 y", 21) << "r 1 1 ";
    // The largest 32-bit int still reads, while one more is out of range in the format row below.
    // A leading zero is allowed in the format too.
    QTest::newRow("largest number") << QByteArray("!ptf-01 r schema=2147483647") << "r 1 2147483647 ";

    QTest::newRow("empty text is no ptf") << QByteArray() << "not ptf";
    // Blanks may come before the mark, but a line feed ends the first line.
    QTest::newRow("empty first line is no ptf") << QByteArray("\n!ptf-1 r schema=1") << "not ptf";
    QTest::newRow("other first byte is no ptf") << QByteArray("{a=1}") << "not ptf";
    QTest::newRow("short signature is no ptf") << QByteArray("!pt r schema=1") << "not ptf";
    QTest::newRow("other signature is no ptf") << QByteArray("!abc r schema=1") << "not ptf";

    QTest::newRow("nothing after the mark") << QByteArray("! ptf") << failure("expected a name", "/ 1:2");
    QTest::newRow("signature without dash")
        << QByteArray("!ptf r schema=1") << failure("malformed header: signature token must be '!ptf-<format>'", "/ 1:5");
    QTest::newRow("signature with other suffix")
        << QByteArray("!ptfx r schema=1")
        << failure("malformed header: signature token must be '!ptf-<format>'", "/ 1:6");
    // Faults in a number are reported just behind it. The format begins at column 6, so an empty
    // one is reported at 6, "0" at 7 and "1a" at 8.
    QTest::newRow("format empty") << QByteArray("!ptf- r schema=1") << failure("header field 'format' is empty", "/ 1:6");
    QTest::newRow("format zero") << QByteArray("!ptf-0 r schema=1")
                                 << failure("header field 'format' must be at least 1", "/ 1:7");
    QTest::newRow("format not a number") << QByteArray("!ptf-1a r schema=1")
                                         << failure("header field 'format' is not a number", "/ 1:8");
    QTest::newRow("format out of range") << QByteArray("!ptf-2147483648 r schema=1")
                                         << failure("header field 'format' is out of range", "/ 1:16");
    QTest::newRow("newer format") << QByteArray("!ptf-2 r schema=1")
                                  << failure("file uses a newer, unknown text format", "/ 1:7");
    QTest::newRow("newer format after byte order mark")
        << QByteArray("\xEF\xBB\xBF!ptf-2 r schema=1") << failure("file uses a newer, unknown text format", "/ 1:7");
    QTest::newRow("no root name") << QByteArray("!ptf-1\n{}") << failure("expected a name", "/ 1:7");
    // The key fills columns 10 to 15, and the blank at 16 stands where the equals sign has to be.
    QTest::newRow("blanks around the equals sign")
        << QByteArray("!ptf-1 r schema = 1") << failure("malformed header metadata (expected key=value)", "/ 1:16");
    QTest::newRow("schema without value") << QByteArray("!ptf-1 r schema=\n") << failure("expected a value", "/ 1:17");
    QTest::newRow("schema zero") << QByteArray("!ptf-1 r schema=0")
                                 << failure("header field 'schema' must be at least 1", "/ 1:18");
    QTest::newRow("schema with sign") << QByteArray("!ptf-1 r schema=+1")
                                      << failure("header field 'schema' is not a number", "/ 1:19");
    QTest::newRow("missing schema") << QByteArray("!ptf-1 r app=1.0\n{}")
                                    << failure("header is missing the schema field", "/ 1:17");
}

void TestPropertyTextSourceBuffer::header()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, expected);
    QCOMPARE(headerOutcome(text), expected);
}

void TestPropertyTextSourceBuffer::body_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("expected");

    QTest::newRow("bare name, bare value, quoted string")
        << QByteArray("{a b=1 c=\"x y\"}") << "{a b='1' c='x y'}";
    QTest::newRow("no blank after a quote or bracket")
        << QByteArray("{a=\"x\"b=[1 2]c={d=3}e=4}") << "{a='x' b=['1' '2'] c={d='3'} e='4'}";
    // In the text, the two backslashes before the first n decode to one backslash followed by a
    // plain n; only the next \n becomes a line feed.
    QTest::newRow("escapes decoded") << QByteArray(R"({s="q\"b\\n\nr\rt\t"})") << "{s='q\"b\\n\nr\rt\t'}";
    QTest::newRow("raw line feed in a string") << QByteArray("{s=\"a\nb\"}") << "{s='a\nb'}";
    // Only a quoted string decodes escapes. A bare value may hold backslashes, equals signs,
    // quotes and an opening brace, and ends here at a blank or the closing brace.
    QTest::newRow("bare value keeps backslashes and equals signs")
        << QByteArray(R"({p=C:\Designs\a=b q=x"y{})") << R"({p='C:\Designs\a=b' q='x"y{'})";
    QTest::newRow("tag of an object") << QByteArray("{l=[{file name=x} {name=y} {file} {}]}")
                                      << "{l=[{file|name='x'} {name='y'} {file|} {}]}";
    QTest::newRow("lines ending in carriage return and line feed")
        << QByteArray("{\r\n\ta=1\r\n\tb\r\n}\r\n") << "{a='1' b}";
    QTest::newRow("blanks after the root") << QByteArray("{a=1} \r\n\t\n") << "{a='1'}";
    QTest::newRow("text of several bytes per character")
        << QByteArray("{s=\"Ros\xC3\xA9 \xE2\x82\xAC \xF0\x9F\xA7\xB5\"}") << QString::fromUtf8("{s='Ros\xC3\xA9 \xE2\x82\xAC \xF0\x9F\xA7\xB5'}");
    QTest::newRow("empty root") << QByteArray("{}") << "{}";

    // The blank ends the name a, which becomes a bare name; the equals sign at column 4 then
    // stands where the next name should begin.
    QTest::newRow("blank before equals makes a bare name")
        << QByteArray("{a = 1}") << failure("expected a name", "/ 2:4");
    QTest::newRow("missing value before a line feed")
        << QByteArray("{\n\tfiles=[\n\t\t{file\n\t\t\tname=\n\t\t}\n\t]\n}") << failure("expected a value", "/files/name 5:9");
    // The position is that of the backslash, not of the string's beginning.
    QTest::newRow("unknown escape") << QByteArray(R"({s="a\qb"})") << failure("unknown escape sequence", "/s 2:6");
    QTest::newRow("unterminated string") << QByteArray("{s=\"abc") << failure("unterminated quoted string", "/s 2:8");
    QTest::newRow("backslash at the end") << QByteArray("{s=\"abc\\") << failure("unterminated quoted string", "/s 2:8");
    // Long texts are scanned in blocks; what stops the scan may stand anywhere.
    QTest::newRow("long string with escapes in later blocks")
        << QByteArray(R"({s="/home/user/Designs/a\"b\\c/folder with spaces/x.pes"})")
        << "{s='/home/user/Designs/a\"b\\c/folder with spaces/x.pes'}";
    QTest::newRow("raw line feed in a later block moves later positions")
        << QByteArray("{s=\"0123456789abcdefghij\nklmnopqrstuvwxyz0123\" t=}") << failure("expected a value", "/t 3:25");
    // The path is just / although the byte is inside s, because the encoding of the whole text is
    // examined before any entry is read.
    QTest::newRow("invalid byte after a long ASCII run")
        << QByteArray("{s=\"abcdefghijklmnopq\x80\"}") << failure("invalid UTF-8", "/ 2:22");
    QTest::newRow("raw line feed moves later positions")
        << QByteArray("{s=\"a\nbc\" t=}") << failure("expected a value", "/t 3:7");
    // A path ending in a slash means that the fault lies inside b, at none of its entries.
    QTest::newRow("end inside an object") << QByteArray("{a=1\n\tb={c=2") << failure("unexpected end of file inside an object", "/b/ 3:8");
    QTest::newRow("end inside a list") << QByteArray("{a=[1 2") << failure("unexpected end of file inside a list", "/a/ 2:8");
    QTest::newRow("text after the root") << QByteArray("{a=1} ]]] {")
                                         << failure("unexpected text after the root object", "/ 2:7");
    QTest::newRow("second root object") << QByteArray("{a=1}\n{a=2}\n")
                                        << failure("unexpected text after the root object", "/ 3:1");
    QTest::newRow("zero byte after the root") << QByteArray("{a=1}\0", 6)
                                              << failure("unexpected text after the root object", "/ 2:6");
    QTest::newRow("lone continuation byte") << QByteArray("{s=\"a\x80\"}") << failure("invalid UTF-8", "/ 2:6");
    QTest::newRow("Latin-1 byte in a bare value")
        << QByteArray("{a=1\n\tp=/designs/Ros\xE9.pes}") << failure("invalid UTF-8", "/ 3:16");
    // C0 AF would spell a slash in two bytes, which UTF-8 allows in one byte only. The next two
    // rows spell the surrogate U+D800 and U+110000, one past the last code point.
    QTest::newRow("overlong encoding") << QByteArray("{s=\"\xC0\xAF\"}") << failure("invalid UTF-8", "/ 2:5");
    QTest::newRow("encoded surrogate") << QByteArray("{s=\"\xED\xA0\x80\"}") << failure("invalid UTF-8", "/ 2:5");
    QTest::newRow("above the last code point")
        << QByteArray("{s=\"\xF4\x90\x80\x80\"}") << failure("invalid UTF-8", "/ 2:5");
    // The string is unterminated as well, but the encoding error comes first, at the first byte of
    // the cut sequence.
    QTest::newRow("sequence cut by the end") << QByteArray("{s=\"\xE2\x82") << failure("invalid UTF-8", "/ 2:5");
    // A zero byte counts as the end of the text, so b=2 is not reached. The 11 keeps the bytes
    // after it in the array.
    QTest::newRow("zero byte where an entry begins")
        << QByteArray("{a=1 \0 b=2}", 11) << failure("unexpected end of file inside an object", "/ 2:6");
}

void TestPropertyTextSourceBuffer::body()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, expected);
    QCOMPARE(walk(body), expected);
}

// Read from a device in chunks of any size, a document gives the same
// entries and the same errors at the same places as held whole.
void TestPropertyTextSourceBuffer::readInChunks_data()
{
    body_data();

    // Runs of one character, long enough to cross the first, second and later
    // chunk ends at every chunk size tried; shifting the run by 0 to 3 bytes
    // cuts the character after each of its bytes.
    const std::pair<const char *, QByteArray> characters[] = {
        {"2-byte", "\xC3\xA9"},
        {"3-byte", "\xE2\x82\xAC"},
        {"4-byte", "\xF0\x9F\xA7\xB5"},
    };
    for (const auto &[label, character] : characters) {
        const QByteArray run = character.repeated(100);
        for (int shift = 0; shift < 4; ++shift) {
            const QByteArray body = "{s=\"" + QByteArray(shift, 'x') + run + "\"}";
            // Dropping the first four bytes of the body, {s=", and the last two, "}, leaves the
            // decoded value.
            QTest::addRow("%s characters across chunk ends, shifted by %d", label, shift)
                << body << QStringLiteral("{s='%1'}").arg(QString::fromUtf8(body.sliced(4).chopped(2)));
        }
    }
}

void TestPropertyTextSourceBuffer::readInChunks()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, expected);
    // The sizes put chunk ends inside names, escapes and characters; the last one reads from the
    // pipe. The shortest added run has 200 bytes and so crosses three chunk ends even at size 64.
    for (const int chunkSize : {1, 2, 3, 5, 8, 13, 64, -3}) {
        QCOMPARE(walk(body, chunkSize), expected);
        // The column holds only the outcome of walk, so the header is compared with what the same
        // text gives when held whole.
        QCOMPARE(headerOutcome(Header + body, chunkSize), headerOutcome(Header + body));
    }
}

// Far longer than the window: consumed text is dropped while levels stay
// open, entries longer than a chunk still come whole, and a bad byte or a
// fault near the end is found at its line.
void TestPropertyTextSourceBuffer::longDocumentInChunks()
{
    QByteArray body = "{\n\tfiles=[\n";
    QString expected = QStringLiteral("{files=[");
    for (int i = 0; i < 300; ++i) {
        // The changing number of x, from 0 to 39, makes the entries differ in length, so chunk
        // ends fall at different places in them.
        const QByteArray path = "/designs/" + QByteArray(i % 40, 'x') + "/\xC3\xA9t\xC3\xA9 " + QByteArray::number(i);
        body += "\t\t{file\n\t\t\tpath=\"" + path + "\\\"q\" size=" + QByteArray::number(i) + "\n\t\t}\n";
        expected += QStringLiteral("{file|path='%1\"q' size='%2'}").arg(QString::fromUtf8(path)).arg(i);
        if (i < 299)
            expected += u' ';
    }
    body += "\t]\n}\n";
    expected += QStringLiteral("]}");
    const int lastLine = int((Header + body).count('\n')) + 1;
    for (const int chunkSize : {7, 100, 4096, -7}) {
        // The window is smaller than most single entries at size 7, and 4096 bytes still hold only
        // part of the document.
        QCOMPARE(walk(body, chunkSize), expected);
        // A bad byte in the last line is found before any entry is read,
        // and a fault before it is not reported in its place.
        QCOMPARE(walk("{a = 1}" + body.sliced(1) + "\xFF", chunkSize),
                 failure("invalid UTF-8", QStringLiteral("/ %1:1").arg(lastLine)));
        // Cuts the last line feed, the closing brace and the line feed before it, and puts the
        // fault behind the list's closing bracket. That line is 904, two before the last, and the
        // value is missing at column 6 after tab, bracket, tab and "n=".
        QCOMPARE(walk(body.chopped(3) + "\tn=\n}", chunkSize),
                 failure("expected a value", QStringLiteral("/n %1:6").arg(lastLine - 2)));
    }
}

// A file rewritten in place after the check of the whole: what is read is
// checked again as it comes, so no malformed text reaches a reader.
void TestPropertyTextSourceBuffer::rewrittenAfterTheCheck_data()
{
    QTest::addColumn<int>("replaced"); // -1: the last three bytes cut off instead
    QTest::addColumn<QString>("expected");
    // Past the part read with the header; reported at the entry being read.
    QTest::newRow("bad byte in a quoted string") << Header.size() + 60 << failure("invalid UTF-8", "/a 2:61");
    QTest::newRow("bad byte in a name") << Header.size() + 115 << failure("invalid UTF-8", "/b 3:10");
    QTest::newRow("sequence cut by the new end") << -1 << failure("invalid UTF-8", "/ddd 3:13");
}

void TestPropertyTextSourceBuffer::rewrittenAfterTheCheck()
{
    QFETCH(int, replaced);
    QFETCH(QString, expected);
    const QByteArray text = Header + "{a=\"" + QByteArray(100, 'x') + "\"\n\tb=\"c\" ddd=\"\xC3\xA9\"}";
    Source held(text, 16);
    PropertyTextSourceBuffer &source = *held.source;
    QByteArrayView root, app;
    int format = 0, schema = 0;
    // The encoding of the whole text has been examined when this returns, so the change to the
    // bytes has to come after it.
    QVERIFY(source.readHeader(root, format, schema, app));
    if (replaced < 0)
        held.bytes.chop(3);
    else
        held.bytes[replaced] = '\xFF';
    try {
        QVERIFY(source.next());
        walkLevel(source);
        // Reached only when nothing was raised. QFAIL returns from the test and does not throw, so
        // the handler below does not catch it.
        QFAIL("a rewritten file read without an error");
    } catch (const Error &error) {
        QCOMPARE(error.text(), expected);
    }
}

// The document level takes one of 64 places: the root and 62 lists inside it
// are the deepest nesting that reads.
void TestPropertyTextSourceBuffer::nestingLimit()
{
    const QByteArray deepest = "{a=" + QByteArray(62, '[') + QByteArray(62, ']') + "}";
    QVERIFY(!walk(deepest).startsWith(QLatin1String("project file error")));
    const QByteArray tooDeep = "{a=" + QByteArray(63, '[') + QByteArray(63, ']') + "}";
    // An empty position gives a text ending in "(at )". Without the last character it is a
    // beginning that fits whatever position is reported.
    QVERIFY2(walk(tooDeep).startsWith(failure("maximum nesting depth exceeded", QString()).chopped(1)),
             qPrintable(walk(tooDeep)));
}

void TestPropertyTextSourceBuffer::skippedValuesAreNotCountedAgainstTheLimit()
{
    // A hundred objects inside one another, more than the limit lets a reader enter. Each holds a
    // quoted "}]", which would upset the count if brackets in strings were counted.
    QByteArray deep;
    for (int i = 0; i < 100; ++i)
        deep += "{s=\"}]\" x=";
    deep += "1";
    for (int i = 0; i < 100; ++i)
        deep += "}";
    PropertyTextSourceBuffer source(Header + "{deep=" + deep + " after=2}");
    QByteArrayView root, app;
    int format = 0, schema = 0;
    QVERIFY(source.readHeader(root, format, schema, app));
    QVERIFY(source.next());
    source.enterLevel();
    QVERIFY(source.next());
    QCOMPARE(source.name(), "deep");
    // Called in place of enterLevel() and leaveLevel(): the level stays that of the root, and the
    // next entry is the one after the whole value.
    source.skipValue();
    QVERIFY(source.next());
    QCOMPARE(source.name(), "after");
    QCOMPARE(source.value(), "2");
    QVERIFY(!source.next());
    source.leaveLevel();

    // One closing brace stands against two open brackets and the enclosing objects, so the skip
    // runs to the end of the text. The error is reported there, at column 16, under the name of
    // the value being skipped.
    PropertyTextSourceBuffer truncated(Header + "{deep={a=[1 2} ");
    QVERIFY(truncated.readHeader(root, format, schema, app));
    QVERIFY(truncated.next());
    truncated.enterLevel();
    QVERIFY(truncated.next());
    try {
        truncated.skipValue();
        QFAIL("skipping a truncated value succeeded");
    } catch (const Error &error) {
        QCOMPARE(error.text(), failure("unbalanced or truncated braces", "/deep 2:16"));
    }
}

// Errors of a reader stand at the start of the entry's value, with the path of
// names down to it; the error names no file and no line of its own.
void TestPropertyTextSourceBuffer::raiseErrorNamesTheEntry()
{
    // The text stops with every level open. That is no error as long as the reader does not get
    // that far, and this test stops at the first member.
    PropertyTextSourceBuffer source("\xEF\xBB\xBF" + Header + "{\n\tfiles=[\n\t\t{file\n\t\t\tfile_size=x12 next=1");
    QByteArrayView root, app;
    int format = 0, schema = 0;
    QVERIFY(source.readHeader(root, format, schema, app));
    QVERIFY(source.next());
    source.enterLevel();
    QVERIFY(source.next());
    source.enterLevel();
    QVERIFY(source.next());
    QCOMPARE(source.peekName(), "file");
    // Asking twice shows that peeking does not move the source on.
    QCOMPARE(source.peekName(), "file");
    source.enterLevel();
    // The first entry after entering is file_size, not the tag that was peeked.
    QVERIFY(source.next());
    QCOMPARE(source.value(), "x12");
    try {
        source.raiseError(QStringLiteral("malformed number 'x12'"));
        QFAIL("raiseError returned");
    } catch (const Error &error) {
        // Three tabs, nine characters of name and the equals sign put the value at column 14. The
        // list item has no name, so the path goes from files straight to file_size.
        QCOMPARE(error.text(), failure("malformed number 'x12'", "/files/file_size 5:14"));
        QVERIFY(error.fileName().isNull());
        QCOMPARE(error.line(), -1);
    }
}

QTEST_GUILESS_MAIN(TestPropertyTextSourceBuffer)
#include "tst_propertytextsourcebuffer.moc"
