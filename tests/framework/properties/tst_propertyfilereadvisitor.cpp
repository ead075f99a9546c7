/*
 * Reads small XML documents into sample property trees and compares the result with a dump, a
 * single value or an error text. Most tests run the same input through both the streaming source
 * and the DOM source, because the reader must give the same tree and the same messages for either.
 * The helper readXml hides the difference: it builds the source, runs the visitor and turns a
 * thrown Error into its text. Truncated input, root elements and blank strings are tested on the
 * stream alone. Each pass over a source kind starts with fresh objects, so one kind cannot leave
 * values behind for the other.
 */
#include "framework/core/error.h"
#include "framework/properties/propertyfilereadvisitor.h"
#include "framework/properties/propertyfilesourcexmldom.h"
#include "framework/properties/propertyfilesourcexmlstream.h"
#include "tests/support/sampleproperties.h"

#include <QBuffer>
#include <QDomDocument>
#include <QtTest>

namespace {

// Relative file names in the XML are resolved against this directory: designs/rose1.pes becomes
// /base/designs/rose1.pes. The fill of the expected tree gets the same base, so that both sides
// hold the same paths.
const QString Base = QStringLiteral("/base");

enum class Source { Stream, Dom };

// Reads the document into the root through one kind of source; the error
// text, or empty on success.
QString readXml(Source kind, const QByteArray &xml, GProject *project, Property *root, PropertyFactory *factory)
{
    try {
        // The visitor is built inside the try block, and both sources are local to it too, so an
        // Error thrown halfway through a read still destroys them before its text is returned.
        PropertyFileReadVisitor reader(project, factory);
        if (kind == Source::Stream) {
            PropertyFileSourceXmlStream source(xml);
            QString rootName;
            QVersionNumber version;
            // The stream has to be moved onto its root element before the visitor can read
            // members. The name and version are required outputs of that call and are not used
            // here.
            if (!source.readRootElement(rootName, version))
                return QStringLiteral("no root");
            reader.read(&source, root, Base);
            // A stream finds malformed XML while it is being read, and reports it through this
            // flag instead of an exception. It therefore has to be asked after the read, whereas
            // the DOM branch rejects bad XML before the visitor starts.
            return source.hasError() ? QStringLiteral("XML error") : QString();
        }
        QDomDocument document;
        if (!document.setContent(xml))
            return QStringLiteral("XML error");
        PropertyFileSourceXmlDom source(document.documentElement());
        reader.read(&source, root, Base);
        return QString();
    } catch (const Error &error) {
        return error.text();
    }
}

// The members of a record filled by SampleRecord::fill, as XML.
QByteArray recordXml(int seed)
{
    // Each call to arg replaces the lowest numbered marker that is left, in all its places, so the
    // order of the calls must follow the markers. Seed 1 gives count -8, ratio 3.5, the name "rose
    // #1", the path designs/rose1.pes, the ids 0, 1 and 2147483647, and the colour #12ab01, whose
    // last two digits are the seed in hexadecimal padded with a zero. The values must stay in step
    // with SampleRecord::fill.
    return QStringLiteral("<flag>true</flag><count>%1</count><size>4000000000</size>"
                          "<big>18000000000000000000</big><ratio>%2</ratio>"
                          "<name>rose #%3 &quot;bold&quot;&#9;x\\y&#10;next</name>"
                          "<path>designs/rose%3.pes</path><colour>#12ab%4</colour>"
                          "<tags><string>red</string><string>two words</string><string>42</string><string/></tags>"
                          "<ids><int>0</int><int>%3</int><int>2147483647</int></ids>"
                          "<origin y=\"-3.25\" x=\"0.1\"/><extent h=\"20.5\" w=\"10\"/>"
                          "<frame x=\"1.5\" y=\"2\" width=\"1e-7\" height=\"3e20\"/>"
                          "<ring radius=\"0.3\" x=\"-1\" y=\"1\"/><normal x=\"0.5\" y=\"-1.25\" z=\"0.001\"/>"
                          "<outline><point x=\"0\" y=\"0\"/><point x=\"1\" y=\"0\"/>"
                          "<point x=\"0.5\" y=\"0.33333333333333331\"/></outline>")
        .arg(-seed - 7)
        .arg(2.5 + seed)
        .arg(seed)
        .arg(seed, 2, 16, QLatin1Char('0'))
        .toUtf8();
}

// A hand-written document holding what SampleDocument::fill puts in a tree.
QByteArray sampleXml()
{
    // The preset "warm" stands before the favourite that names it, so a reader working in document
    // order finds the collection filled when it meets the reference. The bytes element holds just
    // a blob name; the content has to come from the factory.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<sample version=\"1.1\">\n"
           "  <preset_collections><look_list><preset><name>warm</name>"
           "<data><shade>amber</shade><width>1</width></data></preset></look_list></preset_collections>\n"
           "  <record>" + recordXml(1) + "</record>\n"
           "  <records><record/><record>" + recordXml(2) + "</record></records>\n"
           "  <bytes datafile=\"stitches-blob\"/>\n"
           "  <choice>second</choice>\n"
           "  <look type=\"look\"><shade>dusk</shade><width>0.75</width></look>\n"
           "  <favourite type=\"look\" name=\"warm\"/>\n"
           "</sample>\n";
}


} // namespace

class TestPropertyFileReadVisitor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void streamAndDocumentReadTheSameTree();
    void recordValues_data();
    void recordValues();
    void failingListItemKeepsTheEarlierItems();
    void refusedItemsAreSkipped();
    void truncatedStreamStopsWithAnError();
    void streamKeepsBlankStrings();
    void rootElement_data();
    void rootElement();
    void byteArrays();
    void references();
};

void TestPropertyFileReadVisitor::streamAndDocumentReadTheSameTree()
{
    SampleDocument expected;
    expected.fill(Base);
    // The whole dump is compared as one string, so a missing, extra or reordered line fails the
    // test just as a wrong value does.
    const QString expectedDump = PropertyDump::of(&expected).join(u'\n');
    for (const Source kind : {Source::Stream, Source::Dom}) {
        SampleDocument document;
        SampleFactory factory(&document);
        // Blobs are handed over compressed and the reader unpacks them. Storing the plain bytes
        // here would leave the property with something other than the expected value.
        factory.blobs.insert(QStringLiteral("stitches-blob"), qCompress(expected.bytes->value()));
        QCOMPARE(readXml(kind, sampleXml(), &document, &document, &factory), QString());
        QCOMPARE(PropertyDump::of(&document).join(u'\n'), expectedDump);
    }
}

// The expected column has two uses: the dump lines of the members that changed, or the text of the
// error if the read fails. An empty string means that the record still equals a new one.
void TestPropertyFileReadVisitor::recordValues_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("expected");

    QTest::newRow("true with blanks") << QByteArray("<flag> true\n</flag>") << "/flag=true";
    QTest::newRow("upper case is false") << QByteArray("<flag>true</flag><flag>TRUE</flag>") << "/flag=true";
    // Nothing but the word true switches a flag on. Here the flag ends up false, which is also its
    // starting value, so no changed line is expected.
    QTest::newRow("one is false") << QByteArray("<flag>1</flag>") << "";
    QTest::newRow("yes is false") << QByteArray("<flag>yes</flag>") << "";
    QTest::newRow("integer with blanks") << QByteArray("<count> 42 </count>") << "/count=42";
    // Blanks around a number are trimmed before it is parsed, and the message quotes the trimmed
    // text.
    QTest::newRow("malformed integer") << QByteArray("<count> 4x2 </count>") << "Invalid integer '4x2'";
    QTest::newRow("negative unsigned") << QByteArray("<size>-1</size>") << "Invalid unsigned integer '-1'";
    QTest::newRow("malformed unsigned long long") << QByteArray("<big>1e3</big>") << "Invalid unsigned integer '1e3'";
    QTest::newRow("malformed number") << QByteArray("<ratio>abc</ratio>") << "Invalid number 'abc'";
    QTest::newRow("number in C locale") << QByteArray("<ratio>-1.5e-3</ratio>") << "/ratio=-0.0015";
    // Child elements with another tag are passed over without an error, and each number is trimmed
    // on its own, so " 5" counts as 5.
    QTest::newRow("int list") << QByteArray("<ids><int>3</int><other>9</other><int> 5</int></ids>") << "/ids=3,5";
    QTest::newRow("int list with text") << QByteArray("<ids><int>3</int><int>x</int></ids>")
                                        << "Invalid integer 'x' in int list";
    // Ids must not be negative, unlike the count member, which takes the -8 and -9 of the sample
    // records.
    QTest::newRow("int list with a negative id") << QByteArray("<ids><int>-2</int></ids>")
                                                 << "Invalid integer '-2' in int list";
    // Strings in a list keep their blanks, and an empty element adds an empty string. The dump
    // puts a bar between items, so " a " followed by nothing shows as [ a |].
    QTest::newRow("string list") << QByteArray("<tags><string> a </string><x>b</x><string/></tags>") << "/tags=[ a |]";
    QTest::newRow("string kept untrimmed") << QByteArray("<name> a  </name>") << "/name=\" a  \"";
    QTest::newRow("first of two members counts") << QByteArray("<count>1</count><count>2</count>") << "/count=1";
    QTest::newRow("unknown elements skipped") << QByteArray("<zz><count>7</count></zz><count>3</count>") << "/count=3";
    // Coordinates come from attributes alone. The child element y is ignored, and the missing
    // attribute counts as 0.
    QTest::newRow("point without y") << QByteArray("<origin x=\"2.5\"><y>9</y></origin>") << "/origin=2.5 0";
    // The size reads w and h, while the rectangle below reads width and height. With the wrong
    // names both parts become 0, and the line shows up because that differs from the extent of a
    // new record.
    QTest::newRow("size needs w and h") << QByteArray("<extent width=\"3\" height=\"4\"/>") << "/extent=0 0";
    QTest::newRow("rectangle") << QByteArray("<frame x=\"1\" y=\"2\" width=\"3\" height=\"4\"/>") << "/frame=1 2 3 4";
    // The element inside the first point and the dot beside it are skipped. The second point has
    // no x, so the polygon becomes (1, 2) and (0, 4).
    QTest::newRow("polygon skips other children")
        << QByteArray("<outline><point x=\"1\" y=\"2\"><q/></point><dot x=\"5\"/><point y=\"4\"/></outline>")
        << "/outline=1 2 0 4";
    // The name is joined to the base and then cleaned: /base/sub/../a.pes shortens to /base/a.pes.
    QTest::newRow("file name with dot-dot") << QByteArray("<path>sub/../a.pes</path>") << "/path=/base/a.pes";
    QTest::newRow("file name of the base") << QByteArray("<path>./</path>") << "/path=/base";
    // An empty name stays empty. Joined to the base like other relative names it would turn into
    // /base, and a record without a file would seem to have one.
    QTest::newRow("empty file name") << QByteArray("<path/>") << "";
    QTest::newRow("absolute file name") << QByteArray("<path>/x/y.pes</path>") << "/path=/x/y.pes";
    // The dump writes colours with their alpha part, and a colour given as six digits is opaque,
    // hence the leading ff.
    QTest::newRow("colour") << QByteArray("<colour>#12ab03</colour>") << "/colour=#ff12ab03";
    // An unknown colour name raises no error: the colour stays as in a new record and reading goes
    // on, which the count after it proves.
    QTest::newRow("unknown colour is invalid") << QByteArray("<colour>nonsense</colour><count>1</count>") << "/count=1";
}

void TestPropertyFileReadVisitor::recordValues()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, expected);
    for (const Source kind : {Source::Stream, Source::Dom}) {
        SampleRecord record;
        SampleFactory factory(nullptr);
        // The fragment needs a single root element to be well-formed XML, since many rows hold
        // several elements or none that encloses the rest. The record itself takes the place of
        // the root.
        const QString error = readXml(kind, "<r>" + content + "</r>", nullptr, &record, &factory);
        // A failed read is compared with the expected column as an error text. A row that expects
        // an error but reads without one still fails, because the changed lines below cannot match
        // the message.
        if (!error.isEmpty()) {
            QCOMPARE(error, expected);
            continue;
        }
        QCOMPARE(changedRecordLines(record).join(u'\n'), expected);
    }
}

void TestPropertyFileReadVisitor::failingListItemKeepsTheEarlierItems()
{
    // The third child has a tag the factory does not know, so the read stops there. The two
    // records before it stay in the list, and the record after it is not reached.
    const QByteArray xml = "<s><records><record><count>1</count></record><record/>"
                           "<thread><count>3</count></thread><record/></records></s>";
    // Here the tag is fine but the content of the second record is not. The error comes from deep
    // inside the item and is wrapped in the message of the list.
    const QByteArray nested = "<s><records><record/><record><ids><int>x</int></ids></record></records></s>";
    for (const Source kind : {Source::Stream, Source::Dom}) {
        SampleDocument document;
        SampleFactory factory(&document);
        QCOMPARE(readXml(kind, xml, &document, &document, &factory),
                 QStringLiteral("Failed to read list 'record' from XML!\n(Unknown list element 'thread')"));
        QCOMPARE(document.records->count(), 2);
        QCOMPARE(document.records->at(0)->count.value(), 1);

        SampleDocument second;
        SampleFactory secondFactory(&second);
        QCOMPARE(readXml(kind, nested, &second, &second, &secondFactory),
                 QStringLiteral("Failed to read list 'record' from XML!\n(Invalid integer 'x' in int list)"));
        // The record that failed is not kept, so one item is left. A record cut off by the end of
        // a stream is treated differently, see truncatedStreamStopsWithAnError.
        QCOMPARE(second.records->count(), 1);
    }
}

void TestPropertyFileReadVisitor::refusedItemsAreSkipped()
{
    // The refused element has a record inside it. The reader must skip the whole element, or that
    // inner record would be taken for a list item and the count would be 3.
    const QByteArray xml = "<s><records><record><count>1</count></record><old><record/></old>"
                           "<record><count>2</count></record></records><choice>second</choice></s>";
    for (const Source kind : {Source::Stream, Source::Dom}) {
        SampleDocument document;
        SampleFactory factory(&document);
        // A refused tag is one the factory declines in advance. It is passed over in silence,
        // while an unknown tag that was not refused ends the read with an error.
        factory.refusedTags.insert(QStringLiteral("old"));
        QCOMPARE(readXml(kind, xml, &document, &document, &factory), QString());
        QCOMPARE(document.records->count(), 2);
        QCOMPARE(document.records->at(1)->count.value(), 2);
        // The choice follows the list, so reading it correctly shows that skipping left the source
        // at the right place.
        QCOMPARE(document.choice->value().name(), QStringLiteral("second"));
    }
}

void TestPropertyFileReadVisitor::truncatedStreamStopsWithAnError()
{
    SampleDocument document;
    SampleFactory factory(&document);
    PropertyFileSourceXmlStream source(QByteArray("<s><records><record><count>4</count></record><record><cou"));
    QString rootName;
    QVersionNumber version;
    // This must come first: it leaves the source at the root, from where the visitor reads the
    // members.
    QVERIFY(source.readRootElement(rootName, version));
    PropertyFileReadVisitor reader(&document, &factory);
    // No exception is expected from a document that ends too early. The visitor simply returns,
    // and the source remembers the error.
    reader.read(&source, &document, Base);
    QVERIFY(source.hasError());
    QVERIFY(!source.errorString().isEmpty());
    // The first record is complete and the second was opened before the input ended. Both are in
    // the list, as the end of the stream does not throw and so does not drop the item being read.
    QCOMPARE(document.records->count(), 2);
    QCOMPARE(document.records->at(0)->count.value(), 4);
}

void TestPropertyFileReadVisitor::rootElement_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("version");

    QTest::newRow("name and version") << QByteArray("<?xml version=\"1.0\"?><hemloom_zidididaz version=\"1.1\"/>") << true
                                      << "hemloom_zidididaz" << "1.1";
    // The comment before the root is passed over, and other attributes do not count as a version.
    QTest::newRow("no version") << QByteArray("<!-- c --><lib a=\"1\"></lib>") << true << "lib" << "";
    // A version that cannot be parsed is treated like a missing one; the root is still found.
    QTest::newRow("unreadable version") << QByteArray("<lib version=\"x\"/>") << true << "lib" << "";
    QTest::newRow("empty document") << QByteArray() << false << "" << "";
    // A declaration without an element is no document. As with empty input, the call returns false
    // and leaves both outputs empty.
    QTest::newRow("no element") << QByteArray("<?xml version=\"1.0\"?>") << false << "" << "";
}

void TestPropertyFileReadVisitor::rootElement()
{
    QFETCH(QByteArray, xml);
    QFETCH(bool, found);
    QFETCH(QString, name);
    QFETCH(QString, version);
    // The buffer works on the fetched array without copying it, so the array must outlive the
    // source. This test also covers the constructor that takes a device; the other stream tests
    // pass the bytes directly.
    QBuffer device(&xml);
    QVERIFY(device.open(QIODevice::ReadOnly));
    PropertyFileSourceXmlStream source(&device);
    QString rootName;
    QVersionNumber rootVersion;
    QCOMPARE(source.readRootElement(rootName, rootVersion), found);
    QCOMPARE(rootName, name);
    QCOMPARE(rootVersion.toString(), version);
    // An empty text alone does not tell whether the version object is null, so this is checked
    // separately.
    QCOMPARE(rootVersion.isNull(), version.isEmpty());
}

// A document parser drops text of blanks only; the stream keeps it.
void TestPropertyFileReadVisitor::streamKeepsBlankStrings()
{
    SampleRecord record;
    SampleFactory factory(nullptr);
    QCOMPARE(readXml(Source::Stream, "<r><name>   </name></r>", nullptr, &record, &factory), QString());
    QCOMPARE(record.name.value(), QStringLiteral("   "));
}

// The four reads of each pass share one document, and their order matters: later checks rely on
// the value and the data file name left by earlier reads.
void TestPropertyFileReadVisitor::byteArrays()
{
    const QByteArray bytes("stitch data");
    for (const Source kind : {Source::Stream, Source::Dom}) {
        SampleDocument document;
        SampleFactory factory(&document);
        factory.blobs.insert(QStringLiteral("b1"), qCompress(bytes));
        // The child of the bytes element and the unknown member after it must be skipped without
        // disturbing the blob that was loaded by name.
        QCOMPARE(readXml(kind, "<s><bytes datafile=\"b1\"><x/></bytes><count/></s>", &document, &document, &factory),
                 QString());
        QCOMPARE(document.bytes->value(), bytes);
        QCOMPARE(document.bytes->dataFileName(), QStringLiteral("b1"));

        // A marker value makes it visible that an empty blob name leaves the property untouched
        // instead of clearing it.
        document.bytes->assignValue("kept");
        QCOMPARE(readXml(kind, "<s><bytes datafile=\"\"/></s>", &document, &document, &factory), QString());
        QCOMPARE(document.bytes->value(), QByteArray("kept"));

        // Without a datafile attribute the text itself is the content: compressed bytes in base64.
        // The data file name from the first read stays as it was.
        QCOMPARE(readXml(kind, "<s><bytes>" + qCompress(bytes).toBase64() + "</bytes></s>", &document, &document,
                         &factory),
                 QString());
        QCOMPARE(document.bytes->value(), bytes);
        QCOMPARE(document.bytes->dataFileName(), QStringLiteral("b1"));

        // Text that does not decode to compressed data gives an empty value and no error, so the
        // bytes of the step before are lost.
        QCOMPARE(readXml(kind, "<s><bytes>not compressed</bytes></s>", &document, &document, &factory), QString());
        QCOMPARE(document.bytes->value(), QByteArray());
    }
}

void TestPropertyFileReadVisitor::references()
{
    for (const Source kind : {Source::Stream, Source::Dom}) {
        SampleDocument document;
        document.fill(Base);
        SampleFactory factory(&document);
        // An element with a name is a reference. The property gets the very preset that the
        // favourite points to, and the shade inside the element is ignored.
        QCOMPARE(readXml(kind, "<s><look type=\"look\" name=\"warm\"><shade>x</shade></look></s>", &document, &document,
                         &factory),
                 QString());
        QCOMPARE(document.look->value(), document.favourite->value());
        QCOMPARE(readXml(kind, "<s><look type=\"look\" name=\"cold\"/></s>", &document, &document, &factory),
                 QStringLiteral("property preset 'cold' not found in 'look'"));
        // With a name the type is looked up among the preset collections of the project, so an
        // unknown type fails there. Without a name, as in the next read, a new preset has to be
        // created, and the unknown type is reported with another message.
        QCOMPARE(readXml(kind, "<s><look type=\"spot\" name=\"cold\"/></s>", &document, &document, &factory),
                 QStringLiteral("preset collection of type 'spot' does not exist"));
        QCOMPARE(readXml(kind, "<s><look type=\"spot\"/></s>", &document, &document, &factory),
                 QStringLiteral("Unknown preset type 'spot'"));
        // No name means a preset of its own, built from the child elements. It replaces the shared
        // one in this property, and the choice after it shows that the reader left the element
        // properly.
        QCOMPARE(readXml(kind, "<s><look type=\"look\"><width>2</width></look><choice>first</choice></s>", &document,
                         &document, &factory),
                 QString());
        QVERIFY(!document.look->value()->hasName());
        QCOMPARE(document.look->value()->dataStruct()->typedMember<PropertyDouble>(QStringLiteral("width"))->value(), 2.0);
        QCOMPARE(document.choice->value().name(), QStringLiteral("first"));
    }
}

QTEST_GUILESS_MAIN(TestPropertyFileReadVisitor)
#include "tst_propertyfilereadvisitor.moc"
