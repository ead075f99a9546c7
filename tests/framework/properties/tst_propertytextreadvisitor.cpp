/*
 * Feeds short text documents to PropertyTextReadVisitor and compares the resulting sample
 * properties, or the error text, with what is expected. Bodies go through readBody, which puts a
 * header line in front, reads that header from a PropertyTextSourceBuffer and then lets the
 * visitor fill the given root. Errors become strings there, so success and failure are both
 * compared as text. The record tests take their rows from _data functions, while the document
 * tests build a SampleDocument and a factory bound to it.
 */
#include "framework/core/error.h"
#include "framework/properties/propertytextreadvisitor.h"
#include "framework/properties/propertytextsourcebuffer.h"
#include "tests/support/sampleproperties.h"

#include <QtTest>

namespace {

// Relative file names are resolved against this directory: path=./ gives /base, and
// path=sub/../a.pes gives /base/a.pes.
const QString Base = QStringLiteral("/base");

// Reads the body (after a sound header) into the root; the error text, or
// empty on success.
QString readBody(Property *root, GProject *project, PropertyFactory *factory, const QByteArray &body,
                 bool refusesUnknownContent = false)
{
    try {
        PropertyTextSourceBuffer source("!ptf-1 sample schema=1\n" + body);
        QByteArrayView name, app;
        int format = 0, schema = 0;
        // A declined header returns a text that no test here expects, so it cannot pass for
        // success.
        if (!source.readHeader(name, format, schema, app))
            return QStringLiteral("not ptf");
        PropertyTextReadVisitor reader(project, factory);
        reader.setRefusesUnknownContent(refusesUnknownContent);
        reader.read(&source, root, Base);
        return QString();
    } catch (const Error &error) {
        return error.text();
    }
}

// Stops right after "(at ", without the position, so callers either compare with startsWith or
// append the position themselves, as listItems does.
QString failure(const QString &message)
{
    return QStringLiteral("project file error: %1 (at ").arg(message);
}


} // namespace

// QtTest runs the private slots in the order declared; one whose name ends in _data only supplies
// rows for the test it is named after.
class TestPropertyTextReadVisitor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void recordValues_data();
    void recordValues();
    void refusingUnknownContent_data();
    void refusingUnknownContent();
    void errorPositionNamesTheMember();
    void listItems_data();
    void listItems();
    void unknownItemTagFailsWithTheFactorysError();
    void stringsAreShared();
    void byteArrays();
    void references();
};

void TestPropertyTextReadVisitor::recordValues_data()
{
    QTest::addColumn<QByteArray>("body");
    // The changed dump lines, or the beginning of the error text.
    QTest::addColumn<QString>("expected");

    // Bodies are wrapped in QByteArray because QtTest stores a plain literal as a QString, which
    // would not match the type of the body column.
    QTest::newRow("bare name is true") << QByteArray("{flag}") << "/flag=true";
    QTest::newRow("true") << QByteArray("{flag=true}") << "/flag=true";
    // Only changed values are dumped, so a value equal to the default gives no line at all.
    QTest::newRow("false keeps the default") << QByteArray("{flag=false}") << "";
    QTest::newRow("malformed boolean") << QByteArray("{flag=yes}") << failure("malformed boolean 'yes'");
    QTest::newRow("quoted number") << QByteArray("{count=\"42\"}") << "/count=42";
    QTest::newRow("malformed number") << QByteArray("{count=4x2}") << failure("malformed number '4x2'");
    // One more than the largest 32-bit int; it must be refused, not wrapped to a negative number.
    QTest::newRow("int out of range") << QByteArray("{count=2147483648}") << failure("malformed number '2147483648'");
    QTest::newRow("negative unsigned") << QByteArray("{size=-1}") << failure("malformed number '-1'");
    // This is 2^64 - 1, which neither a signed 64-bit integer nor a double can hold exactly.
    QTest::newRow("largest unsigned long long")
        << QByteArray("{big=18446744073709551615}") << "/big=18446744073709551615";
    QTest::newRow("double") << QByteArray("{ratio=-1.5e-3}") << "/ratio=-0.0015";
    QTest::newRow("infinite double") << QByteArray("{ratio=1e400}") << failure("malformed number '1e400'");
    QTest::newRow("not a number") << QByteArray("{ratio=nan}") << failure("malformed number 'nan'");
    // 1e50 fits a double but not a float, whose largest value is about 3.4e38, so the range
    // depends on the member's own type.
    QTest::newRow("float overflow") << QByteArray("{normal={x=1e50}}") << failure("malformed number '1e50'");
    QTest::newRow("negative id") << QByteArray("{ids=[3 -1]}") << failure("negative id '-1' in int list");
    // Nested values are stepped over whole: the 5 inside the inner list does not become an id.
    QTest::newRow("objects in an int list skipped") << QByteArray("{ids=[1 {a=2} [5] 3]}") << "/ids=1,3";
    // The quoted empty string counts as an item, hence the bar with nothing after it in the dump.
    QTest::newRow("strings of a string list") << QByteArray("{tags=[a \"b c\" {x=1} [y] \"\"]}") << "/tags=[a|b c|]";
    QTest::newRow("duplicate member") << QByteArray("{name=a name=b}") << failure("duplicate key 'name'");
    // Repetition is an error for known names only; zz may come twice, even with different kinds of
    // value.
    QTest::newRow("repeated unknown names skipped") << QByteArray("{zz=1 zz={q=[1]} count=5}") << "/count=5";
    QTest::newRow("missing point member is 0") << QByteArray("{origin={y=2}}") << "/origin=0 2";
    QTest::newRow("duplicate size member") << QByteArray("{extent={w=1 w=2}}") << failure("duplicate key 'w'");
    QTest::newRow("rectangle") << QByteArray("{frame={height=4 width=3 y=2 x=1 extra=[1]}}") << "/frame=1 2 3 4";
    QTest::newRow("circle") << QByteArray("{ring={x=1 y=2 radius=3}}") << "/ring=1 2 3";
    QTest::newRow("polygon") << QByteArray("{outline=[{x=1 y=2} {y=4}]}") << "/outline=1 2 0 4";
    QTest::newRow("empty file name") << QByteArray("{path=\"\"}") << "";
    QTest::newRow("dot slash is the base directory") << QByteArray("{path=./}") << "/path=/base";
    QTest::newRow("relative file name cleaned") << QByteArray("{path=sub/../a.pes}") << "/path=/base/a.pes";
    QTest::newRow("absolute file name kept") << QByteArray("{path=/x/./y.pes}") << "/path=/x/y.pes";
    QTest::newRow("colour") << QByteArray("{colour=#12ab03}") << "/colour=#ff12ab03";
    QTest::newRow("unknown colour is invalid") << QByteArray("{colour=nonsense}") << "";
    // In this row and the next four a sound member follows the faulty one, and the read must still
    // fail.
    QTest::newRow("value where an object is due") << QByteArray("{origin=5 flag}") << failure("expected an object");
    QTest::newRow("bare name where an object is due") << QByteArray("{origin flag}") << failure("expected an object");
    QTest::newRow("value where a list is due") << QByteArray("{tags=red flag}") << failure("expected a list");
    QTest::newRow("object where a value is due") << QByteArray("{count={a=1} flag}") << failure("expected a value");
    QTest::newRow("list where a value is due") << QByteArray("{name=[a] flag}") << failure("expected a value");
    QTest::newRow("value where a polygon point is due") << QByteArray("{outline=[1 2]}") << failure("expected an object");

    // Each turn opens an object and a list, 200 levels in all and more than the source lets a
    // reader enter, so the value has to be skipped without entering it. The quoted "}]" must not
    // count as closing brackets.
    QByteArray deep;
    for (int i = 0; i < 100; ++i)
        deep += "{s=\"}]\" x=[";
    for (int i = 0; i < 100; ++i)
        deep += "]}";
    QTest::newRow("unknown member nested deep skipped") << QByteArray("{deep=" + deep + " count=5}") << "/count=5";
    QTest::newRow("blanks after the root") << QByteArray("{count=1}\n\n") << "/count=1";
    QTest::newRow("text after the root") << QByteArray("{count=1} ]]] {")
                                         << failure("unexpected text after the root object");
    QTest::newRow("second root object") << QByteArray("{count=1}\n{count=2}")
                                        << failure("unexpected text after the root object");
}

void TestPropertyTextReadVisitor::recordValues()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, expected);
    SampleRecord record;
    SampleFactory factory(nullptr);
    const QString error = readBody(&record, nullptr, &factory, body);
    // The expected error has no position, so only its beginning is compared. After a failed read
    // the record is not looked at.
    if (expected.startsWith(QLatin1String("project file error:"))) {
        QVERIFY2(error.startsWith(expected), qPrintable(error));
        return;
    }
    QCOMPARE(error, QString());
    QCOMPARE(changedRecordLines(record).join(u'\n'), expected);
}

// What the reader skips by default is refused where it stands when asked to.
void TestPropertyTextReadVisitor::refusingUnknownContent_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("expected"); // the beginning of the error text, empty: read

    // Each body is read in both modes. By default the whole run of 100000 nested lists must be
    // skipped; when refusing, the error must come at the outermost value that does not belong.
    const int depth = 100000;
    const QByteArray deep = QByteArray(depth, '[') + QByteArray(depth, ']');
    QTest::newRow("every member known") << QByteArray("{count=5 tags=[a b] ids=[1] frame={x=1 y=2}}") << "";
    QTest::newRow("unknown member") << QByteArray("{count=5 zz=[1 2 3]}") << failure("unknown key 'zz'");
    QTest::newRow("unknown member nested deep") << "{deep=" + deep + " count=5}" << failure("unknown key 'deep'");
    QTest::newRow("list in a string list") << QByteArray("{tags=[a [b]]}") << failure("expected a value");
    QTest::newRow("lists nested deep in a string list") << "{tags=" + deep + "}" << failure("expected a value");
    QTest::newRow("object in an int list") << QByteArray("{ids=[1 {a=2}]}") << failure("expected a value");
    QTest::newRow("unknown member of a rectangle")
        << QByteArray("{frame={x=1 extra=[1]}}") << failure("unknown key 'extra'");
    QTest::newRow("unknown member of a point in a polygon")
        << QByteArray("{outline=[{x=1 y=2 z=3}]}") << failure("unknown key 'z'");
}

void TestPropertyTextReadVisitor::refusingUnknownContent()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, expected);
    SampleRecord record;
    SampleFactory factory(nullptr);
    // The body must read without error by default, which shows that a later failure comes from the
    // refusing mode and not from the text.
    QCOMPARE(readBody(&record, nullptr, &factory, body), QString());
    // A fresh record keeps values of the first read out of the second.
    SampleRecord refusing;
    const QString error = readBody(&refusing, nullptr, &factory, body, true);
    if (expected.isEmpty())
        QCOMPARE(error, QString());
    else
        QVERIFY2(error.startsWith(expected), qPrintable(error));
}

void TestPropertyTextReadVisitor::errorPositionNamesTheMember()
{
    SampleDocument document;
    SampleFactory factory(&document);
    const QString error = readBody(&document, &document, &factory,
                                   "{\n\trecords=[\n\t\t{record\n\t\t\tcount=x12\n\t\t}\n\t]\n}");
    QCOMPARE(error, QStringLiteral("project file error: malformed number 'x12' (at /records/count 5:10)"));
    // The item whose member failed must not be left in the list.
    QCOMPARE(document.records->count(), 0);
}

// Items come from the factory either way: made alone, or made shared with
// their reference count.
void TestPropertyTextReadVisitor::listItems_data()
{
    QTest::addColumn<bool>("shared");
    QTest::newRow("made alone") << false;
    QTest::newRow("made shared") << true;
}

void TestPropertyTextReadVisitor::listItems()
{
    QFETCH(bool, shared);
    SampleDocument document;
    // An item that is already there shows that reading appends: it stays at index 0 and the three
    // items read take 1 to 3.
    document.records->append(new SampleRecord(&document));
    SampleFactory factory(&document);
    factory.sharedRecords = shared;
    // The second item has no tag and still becomes a record; the third has nothing but a tag and
    // keeps the default count of 0.
    QCOMPARE(readBody(&document, &document, &factory, "{records=[{record count=1} {count=2} {record}]}"), QString());
    QCOMPARE(document.records->count(), 4);
    QCOMPARE(document.records->at(0)->count.value(), 0);
    QCOMPARE(document.records->at(1)->count.value(), 1);
    QCOMPARE(document.records->at(2)->count.value(), 2);
    QCOMPARE(document.records->at(3)->count.value(), 0);
    QCOMPARE(document.records->at(1)->parent(), document.records);
    // A refused item is freed once, by its shared pointer.
    QCOMPARE(readBody(&document, &document, &factory, "{records=[{record count=x}]}"),
             failure("malformed number 'x'") + "/records/count 2:25)");
}

void TestPropertyTextReadVisitor::unknownItemTagFailsWithTheFactorysError()
{
    SampleDocument document;
    SampleFactory factory(&document);
    // The factory's error arrives unchanged, without the "project file error" frame or a position.
    // The record read before the unknown tag stays in the list.
    QCOMPARE(readBody(&document, &document, &factory, "{records=[{record count=1} {thread id=3}]}"),
             QStringLiteral("Unknown list element 'thread'"));
    QCOMPARE(document.records->count(), 1);
}

void TestPropertyTextReadVisitor::stringsAreShared()
{
    SampleDocument document;
    SampleFactory factory(&document);
    QCOMPARE(readBody(&document, &document, &factory,
                      "{records=[{name=\"rose garden\" tags=[\"rose garden\"]} {name=\"rose garden\"}]}"),
             QString());
    const QString first = document.records->at(0)->name.value();
    QCOMPARE(first, QStringLiteral("rose garden"));
    // constData() gives the address of the characters, so equal pointers prove one shared buffer
    // where equal text would not. Unlike data(), it does not detach the string.
    QCOMPARE(document.records->at(1)->name.value().constData(), first.constData());
    QCOMPARE(document.records->at(0)->tags.value().constFirst().constData(), first.constData());
}

void TestPropertyTextReadVisitor::byteArrays()
{
    const QByteArray bytes("embroidery bytes");
    {
        // The data file is looked up by name in the factory, which holds it compressed; the
        // property receives the uncompressed bytes and remembers the name. The unknown member
        // before it is skipped.
        SampleDocument document;
        SampleFactory factory(&document);
        factory.blobs.insert(QStringLiteral("blob-1"), qCompress(bytes));
        QCOMPARE(readBody(&document, &document, &factory, "{bytes={other=[1] datafile=blob-1}}"), QString());
        QCOMPARE(document.bytes->value(), bytes);
        QCOMPARE(document.bytes->dataFileName(), QStringLiteral("blob-1"));
    }
    {
        SampleDocument document;
        // An empty data file name must leave the earlier value alone, not clear it.
        document.bytes->assignValue("kept");
        SampleFactory factory(&document);
        QCOMPARE(readBody(&document, &document, &factory, "{bytes={datafile=\"\"}}"), QString());
        QCOMPARE(document.bytes->value(), QByteArray("kept"));
        QVERIFY(readBody(&document, &document, &factory, "{bytes={datafile=a datafile=b}}")
                    .startsWith(failure("duplicate key 'datafile'")));
    }
    {
        SampleDocument document;
        SampleFactory factory(&document);
        // Without an object the bytes stand in the text itself, compressed and then in Base64.
        // That alphabet has no blanks, quotes or brackets, so the value can go unquoted.
        QCOMPARE(readBody(&document, &document, &factory, "{bytes=" + qCompress(bytes).toBase64() + "}"), QString());
        QCOMPARE(document.bytes->value(), bytes);
        QCOMPARE(document.bytes->dataFileName(), QString());
    }
}

void TestPropertyTextReadVisitor::references()
{
    SampleDocument document;
    document.fill(Base);
    SampleFactory factory(&document);

    // The tag makes this a preset written in place, with members of its own and no name.
    QCOMPARE(readBody(&document, &document, &factory, "{look={look shade=noon width=2}}"), QString());
    QVERIFY(!document.look->value()->hasName());
    QCOMPARE(document.look->value()->dataStruct()->typedMember<PropertyString>(QStringLiteral("shade"))->value(),
             QStringLiteral("noon"));

    // Without a tag, type and name refer to an existing preset. The property must then hold the
    // very object that favourite holds, not a copy.
    QCOMPARE(readBody(&document, &document, &factory, "{look={type=look name=warm}}"), QString());
    QCOMPARE(document.look->value(), document.favourite->value());

    // A failed lookup has its own text without a position, and tells a missing preset from a
    // missing collection. An unknown tag or a repeated key, further down, is reported with a
    // position.
    QCOMPARE(readBody(&document, &document, &factory, "{look={type=look name=cold}}"),
             QStringLiteral("property preset 'cold' not found in 'look'"));
    QCOMPARE(readBody(&document, &document, &factory, "{look={type=spot name=cold}}"),
             QStringLiteral("preset collection of type 'spot' does not exist"));
    QVERIFY(readBody(&document, &document, &factory, "{look={spot shade=x}}")
                .startsWith(failure("unknown preset type 'spot'")));
    QVERIFY(readBody(&document, &document, &factory, "{look={name=a name=b}}").startsWith(failure("duplicate key 'name'")));
}

// No GUI is needed, so a QCoreApplication is enough. The moc output is included here because the
// Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestPropertyTextReadVisitor)
#include "tst_propertytextreadvisitor.moc"
