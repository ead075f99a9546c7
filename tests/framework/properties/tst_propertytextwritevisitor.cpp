/*
 * Pins the exact text that PropertyTextWriteVisitor produces and checks that
 * PropertyTextReadVisitor turns such text back into equal values. Most tests build a small
 * property tree, send it through writeTree and compare the bytes, either whole or with the header
 * line cut off by body. The round-trip tests then pass the document to readTree, which fills a
 * tree again and compares values. Omission of default values also depends on the environment
 * variable VLM_TEXT_NO_OMIT, which the whole process shares, so a test that sets it must unset it
 * again before other tests write.
 */
#include "framework/core/error.h"
#include "framework/properties/propertystructdynamic.h"
#include "framework/properties/propertytextreadvisitor.h"
#include "framework/properties/propertytextsourcebuffer.h"
#include "framework/properties/propertytextwritevisitor.h"
#include "framework/properties/ptflinewriter.h"
#include "tests/support/childprocess.h"
#include "tests/support/errortext.h"
#include "tests/support/recordinglogsink.h"
#include "tests/support/sampleproperties.h"

#include <QtTest>

namespace {

// Writing and reading must use the same base, because file names are stored relative to it:
// "/base/a/b.pes" becomes a/b.pes.
const QString Base = QStringLiteral("/base");

// Each call makes a new writer, so nothing a writer holds carries over between calls. Without a
// serializer argument a plain one is used that lives only for the call; pass one in when the test
// needs what was stored in it.
QByteArray writeTree(PropertyStruct *root, bool noOmit = false, PropertySerializer *serializer = nullptr)
{
    PropertySerializer base;
    PropertyTextWriteVisitor writer(Base, serializer ? serializer : &base, noOmit);
    return writer.write(root, QStringLiteral("sample"), 1, QString());
}

// The body of a written document, without its header line.
QByteArray body(const QByteArray &document)
{
    // "!ptf-1 sample schema=1\n{}\n" gives "{}\n". Without a newline indexOf returns -1, so mid
    // starts at 0 and the whole text comes back.
    return document.mid(document.indexOf('\n') + 1);
}

// The header has to be consumed first, as the reader is handed the source from where readHeader
// left it. QVERIFY returns from this helper only: after a bad header the failure is recorded, but
// the calling test carries on with a tree that was not filled.
void readTree(const QByteArray &document, GProject *project, Property *root, PropertyFactory *factory)
{
    PropertyTextSourceBuffer source(document);
    QByteArrayView name, app;
    int format = 0, schema = 0;
    QVERIFY(source.readHeader(name, format, schema, app));
    PropertyTextReadVisitor reader(project, factory);
    reader.read(&source, root, Base);
}

} // namespace

// A record class with a schema of its own that shares its base's prototype.
class DerivedRecord : public SampleRecord
{
public:
    const PropertyStructSchema &schema() const override
    {
        // Built on the first call and shared by all instances. The second argument chains to the
        // base schema, so the inherited members are described along with the added one.
        static const PropertyStructSchema schema({field(&DerivedRecord::extra, QStringLiteral("extra"))},
                                                 &SampleRecord::sampleSchema());
        return schema;
    }
    // Left at 0 by the test, so that extra=0 in the output shows a default being written.
    PropertyInt extra{nullptr, 0};
};

// Qt Test runs the private slots in the order of declaration, and a slot ending in _data supplies
// the rows for the slot of the same name.
class TestPropertyTextWriteVisitor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void exampleDocument();
    void headerLine();
    void membersEqualToThePrototypeAreLeftOut();
    void noOmitFlagWritesEverything();
    void environmentSwitchesOmissionOffWithOneNotice();
    void schemaMismatchWritesEverythingWithOneWarning();
    void strings_data();
    void strings();
    void values_data();
    void values();
    void nonFiniteNumbersAreRefused_data();
    void nonFiniteNumbersAreRefused();
    void byteArrayGetsANameOfItsOwn();
    void everyKindReadsBackEqual_data();
    void everyKindReadsBackEqual();
};

// Compares a complete document, header included, so a change in indentation, nesting or line
// breaks shows up here. A false member is spelled out as hidden=false, while a true one shrinks to
// its bare name, visible.
void TestPropertyTextWriteVisitor::exampleDocument()
{
    PropertyStructDynamic root(nullptr);
    root.addMember(QStringLiteral("count"), new PropertyInt(nullptr, 3));
    root.addMember(QStringLiteral("hidden"), new PropertyBool(nullptr, false));
    // The last argument is the tag written after the opening brace of each entry, here {item.
    auto *items = root.addMember(QStringLiteral("items"), new PropertyList(nullptr, false, QStringLiteral("item")));
    auto *item = new PropertyStructDynamic(nullptr);
    // Sizes and string lists stay on one line, while the struct around them opens a block one tab
    // deeper.
    item->addMember(QStringLiteral("size"), new PropertySizeF(nullptr, QSizeF(10, 20.5)));
    item->addMember(QStringLiteral("tags"), new PropertyStringList(nullptr, {QStringLiteral("red"), QStringLiteral("blue")}));
    items->append(item);
    root.addMember(QStringLiteral("title"), new PropertyString(nullptr, QStringLiteral("Rose")));
    root.addMember(QStringLiteral("visible"), new PropertyBool(nullptr, true));

    PropertySerializer serializer;
    PropertyTextWriteVisitor writer(QStringLiteral("/"), &serializer, false);
    const QByteArray expected = "!ptf-1 example schema=1 app=1.0\n"
                                "{\n"
                                "\tcount=3\n"
                                "\thidden=false\n"
                                "\titems=[\n"
                                "\t\t{item\n"
                                "\t\t\tsize={w=10 h=20.5}\n"
                                "\t\t\ttags=[red blue]\n"
                                "\t\t}\n"
                                "\t]\n"
                                "\ttitle=Rose\n"
                                "\tvisible\n"
                                "}\n";
    QCOMPARE(writer.write(&root, QStringLiteral("example"), 1, QStringLiteral("1.0")), expected);
}

// An empty application version drops the app field altogether, where exampleDocument gets app=1.0.
// A struct without members closes on the same line as {}.
void TestPropertyTextWriteVisitor::headerLine()
{
    PropertyStructDynamic empty(nullptr);
    PropertySerializer serializer;
    PropertyTextWriteVisitor writer(Base, &serializer, false);
    QCOMPARE(writer.write(&empty, QStringLiteral("hemloom_zidididaz"), 12, QString()),
             QByteArray("!ptf-1 hemloom_zidididaz schema=12\n{}\n"));
}

// A record is compared member by member with its prototype, and only the differences are written.
// An untouched record shrinks to its tag, {file}, but still takes its place in the list, so the
// number of entries survives.
void TestPropertyTextWriteVisitor::membersEqualToThePrototypeAreLeftOut()
{
    PropertyStructDynamic root(nullptr);
    auto *records = root.addMember(QStringLiteral("records"), new PropertyListT<SampleRecord>(nullptr, false, QStringLiteral("file")));
    records->append(new SampleRecord);
    auto *favourite = new SampleRecord;
    favourite->flag.assignValue(true);
    records->append(favourite);
    auto *named = new SampleRecord;
    // The name is set before the count, yet count is expected first: the order of assignment has
    // no influence on the output.
    named->name.assignValue(QStringLiteral("rose"));
    named->count.assignValue(2);
    records->append(named);
    QCOMPARE(body(writeTree(&root)), QByteArray("{\n"
                                                "\trecords=[\n"
                                                "\t\t{file}\n"
                                                "\t\t{file\n"
                                                "\t\t\tflag\n"
                                                "\t\t}\n"
                                                "\t\t{file\n"
                                                "\t\t\tcount=2\n"
                                                "\t\t\tname=rose\n"
                                                "\t\t}\n"
                                                "\t]\n"
                                                "}\n"));
}

// When the caller asks for full output, the environment variable makes no difference: the text is
// the same with and without it, and no notice is logged.
void TestPropertyTextWriteVisitor::noOmitFlagWritesEverything()
{
    // Must exist before the first write, or a notice logged there would escape the final check.
    RecordingLogSink sink;
    qputenv("VLM_TEXT_NO_OMIT", "");
    SampleRecord record;
    const QByteArray written = writeTree(&record, true);
    qunsetenv("VLM_TEXT_NO_OMIT");
    QCOMPARE(written, writeTree(&record, true));
    QVERIFY(written.contains("\tflag=false\n"));
    QVERIFY(written.contains("\tcount=0\n"));
    QVERIFY(written.contains("\tcolour=\"\"\n"));
    QVERIFY(written.contains("\toutline=[]\n"));
    // Three newlines belong to the header, the opening brace and the closing brace; the rest is
    // one per schema entry. The sum holds only while each default value fits on one line, as
    // outline=[] does.
    QCOMPARE(written.count('\n'), 3 + SampleRecord::sampleSchema().entries().size());
    QVERIFY(sink.records().isEmpty());
}

// The notice is once per process: the child starts without it.
void TestPropertyTextWriteVisitor::environmentSwitchesOmissionOffWithOneNotice()
{
    // The child reports through its exit code and its standard error, which the parent checks
    // afterwards.
    const ChildResult child = runInChild([] {
        // The value "0" still switches omission off, since only the presence of the variable
        // counts.
        qputenv("VLM_TEXT_NO_OMIT", "0");
        SampleRecord record;
        // Writes twice while the variable is set, so that a notice repeated on each write would be
        // counted below.
        const bool allWritten = writeTree(&record).contains("\tflag=false\n") && writeTree(&record).contains("\tcount=0\n");
        qunsetenv("VLM_TEXT_NO_OMIT");
        // After the variable is gone the same process omits again, so its state must not be cached
        // from an earlier write. All members are at their defaults, which leaves {}.
        const bool omittedAgain = body(writeTree(&record)) == "{}\n";
        // Ends the child at once, without exit handlers or static destructors, and turns both
        // results into exit code 0 or 1.
        std::_Exit(allWritten && omittedAgain ? 0 : 1);
    });
    QCOMPARE(child.exitCode, 0);
    const QByteArray notice = "PropertyTextWriteVisitor: VLM_TEXT_NO_OMIT is set (presence counts, any value — unset to "
                              "re-enable omission); writing every field explicitly";
    QCOMPARE(child.standardError.count(notice), 1);
    QVERIFY(child.standardError.contains("INFO"));
}

// DerivedRecord has a member its prototype lacks, so comparing the two is no basis for leaving
// anything out, and each such record is written in full. Two records of the type must still give a
// single warning.
void TestPropertyTextWriteVisitor::schemaMismatchWritesEverythingWithOneWarning()
{
    RecordingLogSink sink;
    PropertyStructDynamic root(nullptr);
    auto *records = root.addMember(QStringLiteral("records"), new PropertyList(nullptr, false, QStringLiteral("r")));
    records->append(new DerivedRecord);
    records->append(new DerivedRecord);
    const QByteArray written = writeTree(&root);
    // Three tabs: one each for the root, the list and the record.
    QCOMPARE(written.count("\t\t\tflag=false\n"), 2);
    QCOMPARE(written.count("\t\t\textra=0\n"), 2);
    const QString warning = QStringLiteral("PropertyTextWriteVisitor: schema/prototype mismatch (DerivedRecord) — omission "
                                           "disabled for this struct (register a prototype for the derived type)");
    QCOMPARE(sink.recordsContaining(warning).size(), 1);
    QVERIFY(sink.recordsContaining(warning).constFirst().contains(QLatin1String("WARN")));
}

// Text stays bare unless it could be taken for something else. Quotes are expected for empty text,
// for words that read as a boolean or a number, for certain leading characters, and for blanks,
// equals signs and closing brackets anywhere.
void TestPropertyTextWriteVisitor::strings_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("written");

    QTest::newRow("path bare") << "C:/Designs/rose.pes" << QByteArray("C:/Designs/rose.pes");
    QTest::newRow("hash bare") << "rose#2" << QByteArray("rose#2");
    QTest::newRow("backslash bare") << "C:\\x" << QByteArray("C:\\x");
    // A quote matters only in first place; compare the leading quote row, where it is both quoted
    // and escaped.
    QTest::newRow("quote inside bare") << "a\"b" << QByteArray("a\"b");
    QTest::newRow("non-ASCII bare") << QString::fromUtf8("Stickmuster–ä") << QString::fromUtf8("Stickmuster–ä").toUtf8();
    QTest::newRow("empty") << "" << QByteArray("\"\"");
    QTest::newRow("true") << "true" << QByteArray("\"true\"");
    QTest::newRow("false") << "false" << QByteArray("\"false\"");
    QTest::newRow("integer") << "42" << QByteArray("\"42\"");
    QTest::newRow("decimal") << "-1.5" << QByteArray("\"-1.5\"");
    QTest::newRow("nan reads as a number") << "nan" << QByteArray("\"nan\"");
    QTest::newRow("leading exclamation mark") << "!x" << QByteArray("\"!x\"");
    QTest::newRow("leading quote") << "\"x" << QByteArray(R"("\"x")");
    QTest::newRow("leading bracket") << "[x" << QByteArray("\"[x\"");
    QTest::newRow("leading brace") << "{x" << QByteArray("\"{x\"");
    QTest::newRow("equals sign") << "a=b" << QByteArray("\"a=b\"");
    QTest::newRow("blank") << "x y" << QByteArray("\"x y\"");
    // A no-break space counts as a blank too. It is written as its two UTF-8 bytes, not as an
    // escape.
    QTest::newRow("no-break space") << QString::fromUtf8("x\u00a0y") << QByteArray("\"x\xc2\xa0y\"");
    QTest::newRow("closing brace") << "a}" << QByteArray("\"a}\"");
    QTest::newRow("closing bracket") << "abc[1]" << QByteArray("\"abc[1]\"");
    // The raw literal holds the backslashes as they appear in the document: quote, backslash,
    // newline, carriage return and tab each become two characters.
    QTest::newRow("five escapes") << "q\"b\\l\nc\rt\t" << QByteArray(R"("q\"b\\l\nc\rt\t")");
    // The length of 4 covers quote, zero byte, x and quote. Without it the QByteArray would end at
    // the zero byte and hold just the first quote.
    QTest::newRow("leading zero character") << QString(QChar(0)) + u'x' << QByteArray("\"\0x\"", 4);
}

// Checks the line writer on its own first, then the same text through the full writer and reader.
void TestPropertyTextWriteVisitor::strings()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, written);
    QByteArray output;
    PtfLineWriter writer(&output);
    writer.writeString(text);
    // Flush before comparing, so that nothing the line writer may still hold is missed.
    writer.flush();
    QCOMPARE(output, written);

    // Each form reads back as the same text, alone and as a list item.
    PropertyStructDynamic root(nullptr);
    auto *single = root.addMember(QStringLiteral("s"), new PropertyString(nullptr, text));
    // Two equal neighbours show that the reader splits list items in the right place, even when
    // the text itself contains blanks or brackets.
    auto *list = root.addMember(QStringLiteral("l"), new PropertyStringList(nullptr, {text, text}));
    const QByteArray document = writeTree(&root);
    // The tree is reused for reading, so its values are overwritten first; otherwise a reader that
    // did nothing would pass.
    single->assignValue(QStringLiteral("other"));
    list->assignValue({});
    SampleFactory factory(nullptr);
    readTree(document, nullptr, &root, &factory);
    QCOMPARE(single->value(), text);
    QCOMPARE(list->value(), QList<QString>({text, text}));
}

// The column holds functions instead of properties, so a property is created only when its row
// runs. Expected texts start at the member name m and carry the tabs of their place one level
// below the root.
void TestPropertyTextWriteVisitor::values_data()
{
    QTest::addColumn<std::function<Property *()>>("make");
    QTest::addColumn<QByteArray>("written");
    using Make = std::function<Property *()>;

    // A plain double keeps six significant digits, so 1234567 is rounded and does not read back
    // exactly.
    QTest::newRow("double in six digits") << Make([] { return new PropertyDouble(nullptr, 1234567); })
                                          << QByteArray("m=1.23457e+06");
    QTest::newRow("small double") << Make([] { return new PropertyDouble(nullptr, -0.000125); })
                                  << QByteArray("m=-0.000125");
    // Seventeen digits restore any double exactly, at the price of showing 0.1 as
    // 0.10000000000000001.
    QTest::newRow("size in seventeen digits") << Make([] { return new PropertySizeF(nullptr, QSizeF(0.1, 2)); })
                                              << QByteArray("m={w=0.10000000000000001 h=2}");
    // Vector components are floats. At eight digits 0.1f still prints as 0.1; a ninth would show
    // 0.100000001.
    QTest::newRow("vector in eight digits")
        << Make([] { return new PropertyVector3D(nullptr, QVector3D(0.1f, 1, -2.5f)); })
        << QByteArray("m={x=0.1 y=1 z=-2.5}");
    QTest::newRow("rectangle") << Make([] { return new PropertyRectF(nullptr, QRectF(1, 2, 3, 4)); })
                               << QByteArray("m={x=1 y=2 width=3 height=4}");
    QTest::newRow("circle") << Make([] { return new PropertyCircle(nullptr, GCircle(QPointF(1, 2), 3)); })
                            << QByteArray("m={x=1 y=2 radius=3}");
    // Points go on lines of their own, unlike the numbers of an int list, which share one line.
    QTest::newRow("polygon in a block") << Make([] {
        return new PropertyPolygonF(nullptr, GPolygonF(QPolygonF({QPointF(1, 2), QPointF(3, 4)})));
    }) << QByteArray("m=[\n\t\t{x=1 y=2}\n\t\t{x=3 y=4}\n\t]");
    // The largest 64-bit value, which would come out negative if it passed through a signed type.
    QTest::newRow("unsigned long long") << Make([] { return new PropertyUnsignedLongLong(nullptr, ~0ull); })
                                        << QByteArray("m=18446744073709551615");
    QTest::newRow("negative int") << Make([] { return new PropertyInt(nullptr, -5); }) << QByteArray("m=-5");
    QTest::newRow("int list") << Make([] { return new PropertyIntList(nullptr, {1, 20, 300}); })
                              << QByteArray("m=[1 20 300]");
    QTest::newRow("empty string list") << Make([] { return new PropertyStringList(nullptr, {}); })
                                       << QByteArray("m=[]");
    QTest::newRow("empty list of items") << Make([] { return new PropertyList(nullptr, false, QStringLiteral("i")); })
                                         << QByteArray("m=[]");
    QTest::newRow("empty struct") << Make([] { return new PropertyStructDynamic(nullptr); }) << QByteArray("m={}");
    QTest::newRow("colour") << Make([] { return new PropertyColor(nullptr, QColor(0x12, 0xab, 0xef)); })
                            << QByteArray("m=#12abef");
    // Only red, green and blue are written, so an alpha of 128 cannot be recovered by reading.
    QTest::newRow("colour loses its alpha")
        << Make([] { return new PropertyColor(nullptr, QColor(1, 2, 3, 128)); }) << QByteArray("m=#010203");
    QTest::newRow("invalid colour") << Make([] { return new PropertyColor(nullptr, QColor()); })
                                    << QByteArray("m=\"\"");
    QTest::newRow("file name relative") << Make([] { return new PropertyFilename(nullptr, "/base/a/b.pes"); })
                                        << QByteArray("m=a/b.pes");
    // The base itself becomes ./ and so stays distinct from an empty file name, which is written
    // as "".
    QTest::newRow("file name of the base") << Make([] { return new PropertyFilename(nullptr, "/base"); })
                                           << QByteArray("m=./");
    // A path outside the base climbs out with .. and follows the same quoting rule as other text:
    // the blank forces the quotes.
    QTest::newRow("file name outside the base") << Make([] { return new PropertyFilename(nullptr, "/other/x y.pes"); })
                                                << QByteArray("m=\"../other/x y.pes\"");
    QTest::newRow("empty file name") << Make([] { return new PropertyFilename(nullptr, QString()); })
                                     << QByteArray("m=\"\"");
    QTest::newRow("enumeration") << Make([] {
        auto *choice = new PropertyEnum(nullptr, &SampleDescriptions::instance().choice);
        choice->assignValue(SampleDescriptions::instance().choice.element(QStringLiteral("second")));
        return choice;
    }) << QByteArray("m=second");
    // The reference is left as constructed. Its preset is written where the reference stands, as a
    // block tagged look, with both members shown.
    QTest::newRow("anonymous preset in place") << Make([] {
        return new PropertyReference(nullptr, &SampleDescriptions::instance().lookReference);
    }) << QByteArray("m={look\n\t\tshade=\"\"\n\t\twidth=1\n\t}");
}

// The holder's root has the single member m, so the expected text only needs the outer braces
// added around it.
void TestPropertyTextWriteVisitor::values()
{
    QFETCH(std::function<Property *()>, make);
    QFETCH(QByteArray, written);
    PropertyHolder holder;
    holder.hold(make());
    QCOMPARE(body(writeTree(&holder.root)), "{\n\t" + written + "\n}\n");
}

// The error must name the number and the path down to the component that holds it.
void TestPropertyTextWriteVisitor::nonFiniteNumbersAreRefused_data()
{
    QTest::addColumn<std::function<Property *()>>("make");
    QTest::addColumn<QString>("error");
    using Make = std::function<Property *()>;
    // The row functions run after this slot has returned, so they have to capture these two by
    // value.
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();

    QTest::newRow("double nan") << Make([=] { return new PropertyDouble(nullptr, nan); })
                                << "cannot write the non-finite number nan (at /m)";
    // The finite x of 1 is accepted first; the path then points at y.
    QTest::newRow("point infinity") << Make([=] { return new PropertyPointF(nullptr, QPointF(1, -inf)); })
                                    << "cannot write the non-finite number -inf (at /m/y)";
    QTest::newRow("vector nan") << Make([=] { return new PropertyVector3D(nullptr, QVector3D(float(nan), 0, 0)); })
                                << "cannot write the non-finite number nan (at /m/x)";
    // The path leaves out the position of the point within the polygon: it reads /m/x, without an
    // index.
    QTest::newRow("polygon point") << Make([=] { return new PropertyPolygonF(nullptr, GPolygonF(QPolygonF({QPointF(inf, 0)}))); })
                                   << "cannot write the non-finite number inf (at /m/x)";
}

void TestPropertyTextWriteVisitor::nonFiniteNumbersAreRefused()
{
    QFETCH(std::function<Property *()>, make);
    QFETCH(QString, error);
    PropertyHolder holder;
    holder.hold(make());
    QCOMPARE(errorText([&] { writeTree(&holder.root); }), error);
}

// The bytes go to the serializer, and the document only carries the name they are stored under.
// Each write picks a new name, even for unchanged bytes.
void TestPropertyTextWriteVisitor::byteArrayGetsANameOfItsOwn()
{
    PropertyHolder holder;
    auto *bytes = holder.hold(new PropertyByteArray(nullptr));
    bytes->assignValue("abc");
    // Shared by both writes and kept until the end, because the stored blob is looked up by the
    // name found in the first document.
    MemorySerializer serializer;
    const QByteArray first = body(writeTree(&holder.root, false, &serializer));
    const QByteArray second = body(writeTree(&holder.root, false, &serializer));
    // Anchored at both ends, so anything beyond the one member fails the match. The name is 36
    // characters of lower-case hex digits and dashes.
    const QRegularExpression form(QStringLiteral("^\\{\n\tm=\\{datafile=([0-9a-f-]{36})\\}\n\\}\n$"));
    const QRegularExpressionMatch firstMatch = form.match(QString::fromUtf8(first));
    const QRegularExpressionMatch secondMatch = form.match(QString::fromUtf8(second));
    QVERIFY2(firstMatch.hasMatch(), first.constData());
    QVERIFY(secondMatch.hasMatch());
    QVERIFY(firstMatch.captured(1) != secondMatch.captured(1));
    // Writing must not leave the chosen name behind in the property.
    QCOMPARE(bytes->dataFileName(), QString());
    // The blob is stored in qCompress format and has to be unpacked before comparing.
    QCOMPARE(qUncompress(serializer.blobs.value(firstMatch.captured(1))), QByteArray("abc"));
}

// With defaults left out, reading also has to end up with the right value for members the document
// doesn't mention; with all written, each value is read explicitly.
void TestPropertyTextWriteVisitor::everyKindReadsBackEqual_data()
{
    QTest::addColumn<bool>("noOmit");
    QTest::newRow("defaults left out") << false;
    QTest::newRow("every member written") << true;
}

// Writes a filled document, reads it into a new one and compares both through their dumps.
void TestPropertyTextWriteVisitor::everyKindReadsBackEqual()
{
    QFETCH(bool, noOmit);
    SampleDocument original;
    original.fill(Base);
    MemorySerializer serializer;
    const QByteArray document = writeTree(&original, noOmit, &serializer);

    SampleDocument copy;
    SampleFactory factory(&copy);
    // Has to happen before reading, since the document names the stored blobs but does not contain
    // them.
    factory.blobs = serializer.blobs;
    // Catches the reader's error here so that the failure message can show the document that
    // caused it.
    try {
        readTree(document, &copy, &copy, &factory);
    } catch (const Error &error) {
        QFAIL(qPrintable(error.text() + u'\n' + QString::fromUtf8(document)));
    }
    SampleDocument fresh;
    // Guards the next comparison: if the filled document were equal to a fresh one, a reader that
    // did nothing would pass.
    QVERIFY(PropertyDump::of(&copy) != PropertyDump::of(&fresh));
    QCOMPARE(PropertyDump::of(&copy).join(u'\n'), PropertyDump::of(&original).join(u'\n'));
    // Writing the copy must give the same bytes again, including any data file names in the
    // document.
    QCOMPARE(writeTree(&copy, noOmit, &serializer), document);
}

// Runs without a GUI application object. The moc include after it is needed because the Q_OBJECT
// class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestPropertyTextWriteVisitor)
#include "tst_propertytextwritevisitor.moc"
