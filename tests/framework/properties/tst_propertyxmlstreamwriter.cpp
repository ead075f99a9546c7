/*
 * Checks the XML text that PropertyXMLStreamWriter makes of a property tree, and that this text
 * can be read back. The tests build a small tree, write it through writeXml and compare bytes;
 * where layout is not the point, content first strips the declaration and the line breaks. Where
 * byte arrays are written, a MemorySerializer keeps the blobs that the document merely names. The
 * round trip hands those blobs to a factory, reads the document into a second tree and compares
 * dumps of the two.
 */
#include "framework/properties/propertyfilereadvisitor.h"
#include "framework/properties/propertyfilesourcexmlstream.h"
#include "framework/properties/propertystructdynamic.h"
#include "framework/properties/propertyxmlstreamwriter.h"
#include "tests/support/sampleproperties.h"

#include <QBuffer>
#include <QtTest>

namespace {

// File names are written relative to this folder: "/base" itself becomes "./", and "/x/y.pes"
// becomes "../x/y.pes".
const QString Base = QStringLiteral("/base");

// Differs from PropertyInt only in refusing to be stored, so a missing element in the output can
// have no other cause than isPersistent().
class HiddenInt : public PropertyInt
{
public:
    using PropertyInt::PropertyInt;
    bool isPersistent() const override { return false; }
};

// The default indentation 2 puts line breaks but no leading blanks between elements, which is what
// lets content() restore a single line by removing '\n' alone. Callers pass roots that live on
// their stack.
QByteArray writeXml(Property *root, int indentation = 2, const QXmlStreamAttributes &attributes = {},
                    PropertySerializer *serializer = nullptr)
{
    // Stands in when the caller gives no serializer. It is declared before the writer that holds
    // its address, so it outlives that writer.
    PropertySerializer base;
    PropertyXMLStreamWriter writer(Base, serializer ? serializer : &base);
    return writer.writeToByteArray(root, QStringLiteral("root"), attributes, indentation);
}

// The document without its declaration line and line breaks.
QByteArray content(const QByteArray &document)
{
    // Without a "?>" indexOf gives -1 and this becomes mid(1), so an empty document stays empty,
    // while other text would lose its first character.
    QByteArray body = document.mid(document.indexOf("?>") + 2);
    // Takes out line breaks inside values too, so a test about a text with '\n' in it has to
    // compare the raw document instead.
    body.replace('\n', "");
    return body;
}


} // namespace

class TestPropertyXMLStreamWriter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls a slot ending in _data once to fill a table, then runs the slot of the same
    // name without the suffix once for each row.
    void indentation_data();
    void indentation();
    void values_data();
    void values();
    void rootAttributesReplaceTheRootsOwn();
    void nonPersistentPropertiesAreLeftOut();
    void byteArrayNamesAreMadeUpEachTime();
    void writtenTreeReadsBack();
    void writesToADevice();
};

void TestPropertyXMLStreamWriter::indentation_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QByteArray>("document");

    const QByteArray declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    // Concatenation binds tighter than the stream operator, so declaration and body go into the
    // row as one value. Nesting adds one tab per level: "b" sits two levels below the root and
    // gets two.
    QTest::newRow("tabs") << 1 << declaration + "<root>\n\t<a>1</a>\n\t<s>\n\t\t<b>x</b>\n\t</s>\n</root>\n";
    QTest::newRow("line breaks only") << 2 << declaration + "<root>\n<a>1</a>\n<s>\n<b>x</b>\n</s>\n</root>\n";
    QTest::newRow("four spaces") << 0 << declaration + "<root>\n    <a>1</a>\n    <s>\n        <b>x</b>\n    </s>\n</root>\n";
    // Mode 7 has no meaning of its own and must give the same bytes as mode 0.
    QTest::newRow("four spaces for any other mode")
        << 7 << declaration + "<root>\n    <a>1</a>\n    <s>\n        <b>x</b>\n    </s>\n</root>\n";
}

void TestPropertyXMLStreamWriter::indentation()
{
    QFETCH(int, mode);
    QFETCH(QByteArray, document);
    PropertyStructDynamic root(nullptr);
    root.addMember(QStringLiteral("a"), new PropertyInt(nullptr, 1));
    // addMember returns the member just added, with its own type, so the inner structure can be
    // filled after it was put into the tree.
    auto *inner = root.addMember(QStringLiteral("s"), new PropertyStructDynamic(nullptr));
    inner->addMember(QStringLiteral("b"), new PropertyString(nullptr, QStringLiteral("x")));
    QCOMPARE(writeXml(&root, mode), document);
}

void TestPropertyXMLStreamWriter::values_data()
{
    // The rows carry factories, not finished properties: the whole table is filled before the
    // first row runs, and a row's property is made only when values() calls its factory. Make is
    // needed because a row entry must have exactly the column's type, which a bare lambda has not.
    QTest::addColumn<std::function<Property *()>>("make");
    QTest::addColumn<QByteArray>("written");
    using Make = std::function<Property *()>;

    QTest::newRow("bool") << Make([] { return new PropertyBool(nullptr, false); }) << QByteArray("<m>false</m>");
    QTest::newRow("negative int") << Make([] { return new PropertyInt(nullptr, -5); }) << QByteArray("<m>-5</m>");
    // All 64 bits set is 2^64 - 1. A detour through a signed type would write -1 instead.
    QTest::newRow("unsigned long long") << Make([] { return new PropertyUnsignedLongLong(nullptr, ~0ull); })
                                        << QByteArray("<m>18446744073709551615</m>");
    // Element text keeps six significant digits, so the value is rounded: 1234567.89 reads back as
    // 1234570. Point and rectangle attributes below use seventeen digits.
    QTest::newRow("double text in six digits") << Make([] { return new PropertyDouble(nullptr, 1234567.89); })
                                               << QByteArray("<m>1.23457e+06</m>");
    // A string of nothing but blanks loses them, whereas blanks around other text are kept, as the
    // next row shows.
    QTest::newRow("blank string is an empty element") << Make([] { return new PropertyString(nullptr, "   "); })
                                                       << QByteArray("<m/>");
    QTest::newRow("string with blanks around") << Make([] { return new PropertyString(nullptr, " a<b "); })
                                               << QByteArray("<m> a&lt;b </m>");
    // The alpha value 128 is dropped; red 1, green 2 and blue 0xab give two hex digits each.
    QTest::newRow("colour without alpha") << Make([] { return new PropertyColor(nullptr, QColor(1, 2, 0xab, 128)); })
                                          << QByteArray("<m>#0102ab</m>");
    QTest::newRow("invalid colour is an empty element") << Make([] { return new PropertyColor(nullptr, QColor()); })
                                                        << QByteArray("<m/>");
    QTest::newRow("file name of the base") << Make([] { return new PropertyFilename(nullptr, "/base"); })
                                           << QByteArray("<m>./</m>");
    QTest::newRow("file name outside the base") << Make([] { return new PropertyFilename(nullptr, "/x/y.pes"); })
                                                << QByteArray("<m>../x/y.pes</m>");
    QTest::newRow("empty file name") << Make([] { return new PropertyFilename(nullptr, QString()); })
                                     << QByteArray("<m/>");
    QTest::newRow("int list") << Make([] { return new PropertyIntList(nullptr, {1, -2}); })
                              << QByteArray("<m><int>1</int><int>-2</int></m>");
    QTest::newRow("empty int list") << Make([] { return new PropertyIntList(nullptr, {}); }) << QByteArray("<m/>");
    // The blank rule holds inside lists as well, but the entry keeps its place as an empty
    // element, so the number of strings survives.
    QTest::newRow("string list with a blank string")
        << Make([] { return new PropertyStringList(nullptr, {QStringLiteral("a"), QStringLiteral(" ")}); })
        << QByteArray("<m><string>a</string><string/></m>");
    // 0.1 has no exact binary form, and seventeen digits are enough to restore any double bit for
    // bit. Trailing zeros are not written, hence "2".
    QTest::newRow("point attributes in seventeen digits")
        << Make([] { return new PropertyPointF(nullptr, QPointF(0.1, 2)); })
        << QByteArray("<m x=\"0.10000000000000001\" y=\"2\"/>");
    // Attributes come out sorted by name, not in the order of the constructor's arguments: h
    // before w although the width was given first.
    QTest::newRow("size attributes") << Make([] { return new PropertySizeF(nullptr, QSizeF(3, 4)); })
                                     << QByteArray("<m h=\"4\" w=\"3\"/>");
    QTest::newRow("rectangle attributes sorted") << Make([] { return new PropertyRectF(nullptr, QRectF(1, 2, 3, 4)); })
                                                 << QByteArray("<m height=\"4\" width=\"3\" x=\"1\" y=\"2\"/>");
    QTest::newRow("circle attributes sorted")
        << Make([] { return new PropertyCircle(nullptr, GCircle(QPointF(1, 2), 3)); })
        << QByteArray("<m radius=\"3\" x=\"1\" y=\"2\"/>");
    // The components are floats. 0.1f widened to double is 0.10000000149..., which eight digits
    // round to 0.1; a ninth digit would already show the error as 0.100000001.
    QTest::newRow("vector in eight digits")
        << Make([] { return new PropertyVector3D(nullptr, QVector3D(0.1f, 1, -2.5f)); })
        << QByteArray("<m x=\"0.1\" y=\"1\" z=\"-2.5\"/>");
    QTest::newRow("polygon") << Make([] {
        return new PropertyPolygonF(nullptr, GPolygonF(QPolygonF({QPointF(1, 2), QPointF(3, 4)})));
    }) << QByteArray("<m><point x=\"1\" y=\"2\"/><point x=\"3\" y=\"4\"/></m>");
    // An enumeration is stored by the name of its element, not by a number, so reordering the
    // elements does not change what a document means.
    QTest::newRow("enumeration") << Make([] {
        auto *choice = new PropertyEnum(nullptr, &SampleDescriptions::instance().choice);
        choice->assignValue(SampleDescriptions::instance().choice.element(QStringLiteral("second")));
        return choice;
    }) << QByteArray("<m>second</m>");
    // A reference to a preset without a name is written in full, members included, as there is no
    // name to find it by. A named one shrinks to name and type, as
    // rootAttributesReplaceTheRootsOwn() checks.
    QTest::newRow("anonymous preset") << Make([] {
        return new PropertyReference(nullptr, &SampleDescriptions::instance().lookReference);
    }) << QByteArray("<m type=\"look\"><shade/><width>1</width></m>");
    QTest::newRow("empty list") << Make([] { return new PropertyList(nullptr, false, QStringLiteral("i")); })
                                << QByteArray("<m/>");
}

void TestPropertyXMLStreamWriter::values()
{
    QFETCH(std::function<Property *()>, make);
    QFETCH(QByteArray, written);
    PropertyHolder holder;
    // The holder puts the property under its root as member "m", the element name that the rows
    // expect.
    holder.hold(make());
    QCOMPARE(content(writeXml(&holder.root)), "<root>" + written + "</root>");
}

void TestPropertyXMLStreamWriter::rootAttributesReplaceTheRootsOwn()
{
    // The rectangle has an x of its own, 1. The attribute passed in wins with 9, while version is
    // new; both are sorted in among the attributes that stay.
    PropertyRectF root(nullptr, QRectF(1, 2, 3, 4));
    QXmlStreamAttributes attributes;
    attributes.append(QStringLiteral("x"), QStringLiteral("9"));
    attributes.append(QStringLiteral("version"), QStringLiteral("1.1"));
    QCOMPARE(content(writeXml(&root, 2, attributes)),
             QByteArray("<root height=\"4\" version=\"1.1\" width=\"3\" x=\"9\" y=\"2\"/>"));

    SampleDocument document;
    document.fill(Base);
    MemorySerializer serializer;
    // A structure as root gets the same treatment: x was appended first, yet version comes out
    // before it.
    const QByteArray named = content(writeXml(&document, 2, attributes, &serializer));
    // QVERIFY2 prints the whole text on failure, as a failed startsWith alone would not show what
    // was written.
    QVERIFY2(named.startsWith("<root version=\"1.1\" x=\"9\"><preset_collections>"), named.constData());
    QVERIFY(named.contains("<favourite name=\"warm\" type=\"look\"/>"));
}

void TestPropertyXMLStreamWriter::nonPersistentPropertiesAreLeftOut()
{
    PropertyStructDynamic root(nullptr);
    root.addMember(QStringLiteral("a"), new PropertyInt(nullptr, 1));
    root.addMember(QStringLiteral("b"), new HiddenInt(nullptr, 2));
    root.addMember(QStringLiteral("c"), new PropertyInt(nullptr, 3));
    // The list's single entry is hidden but the list is not, so the list stays as an empty
    // element. Leaving out an entry does not leave out its container.
    auto *list = root.addMember(QStringLiteral("l"), new PropertyList(nullptr, false, QStringLiteral("i")));
    list->append(new HiddenInt(nullptr, 4));
    QCOMPARE(content(writeXml(&root)), QByteArray("<root><a>1</a><c>3</c><l/></root>"));

    // A root that is not persistent gives no element at all, not even an empty one.
    HiddenInt hiddenRoot(nullptr, 5);
    QCOMPARE(content(writeXml(&hiddenRoot)), QByteArray());
}

void TestPropertyXMLStreamWriter::byteArrayNamesAreMadeUpEachTime()
{
    PropertyHolder holder;
    auto *bytes = holder.hold(new PropertyByteArray(nullptr));
    bytes->assignValue("abc");
    MemorySerializer serializer;
    // 36 characters of hex digits and hyphens is the form of a UUID without braces. The anchors
    // make sure that nothing else is in the document.
    const QRegularExpression form(QStringLiteral("^<root><m datafile=\"([0-9a-f-]{36})\"/></root>$"));
    const QRegularExpressionMatch first = form.match(QString::fromUtf8(content(writeXml(&holder.root, 2, {}, &serializer))));
    // Writing the unchanged property again must give a fresh name, because a name made up by the
    // writer is not stored back in the property. The checks below confirm it: dataFileName() is
    // still empty, and the serializer holds two blobs.
    const QRegularExpressionMatch second = form.match(QString::fromUtf8(content(writeXml(&holder.root, 2, {}, &serializer))));
    QVERIFY(first.hasMatch());
    QVERIFY(second.hasMatch());
    QVERIFY(first.captured(1) != second.captured(1));
    QCOMPARE(bytes->dataFileName(), QString());
    QCOMPARE(serializer.blobs.size(), 2);
    // The blob is stored in the form qCompress makes, so it has to be unpacked before it can be
    // compared.
    QCOMPARE(qUncompress(serializer.blobs.value(first.captured(1))), QByteArray("abc"));

    // A name that the property already has is taken over as it is, with none made up.
    bytes->setDataFileName(QStringLiteral("kept-name"));
    QCOMPARE(content(writeXml(&holder.root, 2, {}, &serializer)), QByteArray("<root><m datafile=\"kept-name\"/></root>"));
}

void TestPropertyXMLStreamWriter::writtenTreeReadsBack()
{
    SampleDocument original;
    original.fill(Base);
    MemorySerializer serializer;
    // Mode 1 puts tabs and line breaks between the elements, so the reader also has to cope with
    // white space that is no value.
    const QByteArray document = writeXml(&original, 1, {}, &serializer);

    SampleDocument copy;
    SampleFactory factory(&copy);
    // The document has only the names of the blobs. The factory needs the bytes themselves before
    // the reading starts, or the byte arrays could not be filled.
    factory.blobs = serializer.blobs;
    PropertyFileSourceXmlStream source(document);
    QString rootName;
    QVersionNumber version;
    // The root element has to be consumed first: read() below goes on from there and fills the
    // copy with what is inside it.
    QVERIFY(source.readRootElement(rootName, version));
    QCOMPARE(rootName, QStringLiteral("root"));
    PropertyFileReadVisitor reader(&copy, &factory);
    reader.read(&source, &copy, Base);
    QVERIFY(!source.hasError());
    const QStringList read = PropertyDump::of(&copy);
    const QStringList written = PropertyDump::of(&original);
    // The lines are compared before the counts, so a failure shows the first line that differs.
    // The shorter length bounds the loop, and the size check after it catches lines missing at the
    // end.
    for (int i = 0; i < qMin(read.size(), written.size()); ++i)
        QCOMPARE(read.at(i), written.at(i));
    QCOMPARE(read.size(), written.size());
}

void TestPropertyXMLStreamWriter::writesToADevice()
{
    PropertyStructDynamic root(nullptr);
    root.addMember(QStringLiteral("a"), new PropertyInt(nullptr, 1));
    QBuffer device;
    // The buffer has to be open for writing before it goes to the writer. Its bytes must equal
    // those of writeToByteArray(), which writeXml uses with the same mode 2.
    QVERIFY(device.open(QIODevice::WriteOnly));
    PropertySerializer serializer;
    PropertyXMLStreamWriter writer(Base, &serializer);
    writer.writeToDevice(&root, QStringLiteral("root"), {}, &device, 2);
    QCOMPARE(device.data(), writeXml(&root));
}

// No window system is needed, as QColor and the geometry types work without a GUI application. The
// moc include below is required because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestPropertyXMLStreamWriter)
#include "tst_propertyxmlstreamwriter.moc"
