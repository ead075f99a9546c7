/*
 * Pins down the exact bytes SimpleXmlWriter puts into a QByteArray and checks that QDomDocument
 * can read them back. Most tests keep the writer in an inner block, so its destructor has finished
 * the document before the comparison. The value test is table driven: the _data slot fills rows,
 * and the slot of the same name runs once per row. Expected texts spell out tabs and line feeds,
 * so a change of indentation fails here just like a change of content.
 */
#include "framework/feedback/simplexmlwriter.h"
#include "tests/support/recordinglogsink.h"

#include <QDomDocument>
#include <QtTest>

namespace {

const QByteArray declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

} // namespace

class TestSimpleXmlWriter : public QObject
{
    Q_OBJECT

private slots:
    void writesTheRootAloneInItsEmptyForm();
    void closesOnce();
    void endsElementsLeftOpen();
    void writesValuesByType_data();
    void writesValuesByType();
    void unknownTypeIsLoggedOnce();
    void escapesMarkupThatReadsBack();
    void writesTextsAndAttributes();
};

void TestSimpleXmlWriter::writesTheRootAloneInItsEmptyForm()
{
    QByteArray document;
    {
        // With no child written, the root must collapse to "/>" when the writer is destroyed at
        // the end of the block.
        SimpleXmlWriter writer(&document, QStringLiteral("feedback"), {{QStringLiteral("version"), QStringLiteral("1.0")}});
    }
    QCOMPARE(document, declaration + "<feedback version=\"1.0\"/>\n");
}

void TestSimpleXmlWriter::closesOnce()
{
    QByteArray document;
    {
        SimpleXmlWriter writer(&document, QStringLiteral("root"));
        writer.textElement(QStringLiteral("a"), QStringLiteral("1"));
        writer.close();
        // A QByteArray copy detaches once document is modified, so anything a second close()
        // appended would show as a difference.
        const QByteArray closed = document;
        writer.close();
        QCOMPARE(document, closed);
    }
    // By now the destructor has run after two explicit closes, and it must not have added a second
    // end tag either.
    QCOMPARE(document, declaration + "<root>\n\t<a>1</a>\n</root>\n");
}

void TestSimpleXmlWriter::endsElementsLeftOpen()
{
    QByteArray document;
    {
        SimpleXmlWriter writer(&document, QStringLiteral("root"));
        // No endElement() or close() follows, so destruction alone has to end both "open" and the
        // root; setContent() fails on unbalanced tags.
        writer.startElement(QStringLiteral("open"));
        writer.textElement(QStringLiteral("inner"), "ü");
    }
    QDomDocument parsed;
    QVERIFY(parsed.setContent(document));
    QCOMPARE(parsed.documentElement().firstChildElement("open").firstChildElement("inner").text(), QStringLiteral("ü"));
}

void TestSimpleXmlWriter::writesValuesByType_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QByteArray>("element");
    QTest::newRow("no value") << QVariant() << QByteArray("\t<k>\n\t\t<!--invalid data-->\n\t</k>\n");
    QTest::newRow("true") << QVariant(true) << QByteArray("\t<k>true</k>\n");
    QTest::newRow("false") << QVariant(false) << QByteArray("\t<k>false</k>\n");
    QTest::newRow("int") << QVariant(-42) << QByteArray("\t<k>-42</k>\n");
    QTest::newRow("string") << QVariant(QStringLiteral("a & b")) << QByteArray("\t<k>a &amp; b</k>\n");
    // A null QString inside a valid QVariant is not "no value": it gives a start and an end tag,
    // while the empty map below gives the short form.
    QTest::newRow("empty string") << QVariant(QString()) << QByteArray("\t<k></k>\n");
    QTest::newRow("empty map") << QVariant(QVariantMap()) << QByteArray("\t<k/>\n");
    // QVariantMap sorts by key, so "a" comes out before "b" although "b" is listed first, and the
    // nested map sits one tab deeper.
    QTest::newRow("map in key order, nested")
        << QVariant(QVariantMap{{"b", 2}, {"a", QVariantMap{{"x", true}}}})
        << QByteArray("\t<k>\n\t\t<a>\n\t\t\t<x>true</x>\n\t\t</a>\n\t\t<b>2</b>\n\t</k>\n");
    QTest::newRow("double") << QVariant(2.5) << QByteArray("\t<k>\n\t\t<!--unknown value type-->\n\t\t<!--2.5-->\n\t</k>\n");
    // QVariant has no string conversion for a list of numbers, so the second comment stays empty.
    QTest::newRow("list without text")
        << QVariant(QVariantList{1, 2}) << QByteArray("\t<k>\n\t\t<!--unknown value type-->\n\t\t<!---->\n\t</k>\n");
    // XML allows neither "--" inside a comment nor a "-" right before its end. A space therefore
    // splits the pair and another follows the last hyphen: "a--b-" becomes "a- -b- ".
    QTest::newRow("comment_breaking_text_stays_well_formed")
        << QVariant(QByteArray("a--b-")) << QByteArray("\t<k>\n\t\t<!--unknown value type-->\n\t\t<!--a- -b- -->\n\t</k>\n");
}

void TestSimpleXmlWriter::writesValuesByType()
{
    QFETCH(QVariant, value);
    QFETCH(QByteArray, element);
    RecordingLogSink log;
    QByteArray document;
    {
        SimpleXmlWriter writer(&document, QStringLiteral("root"));
        writer.addElement(QStringLiteral("k"), value);
    }
    QCOMPARE(document, declaration + "<root>\n" + element + "</root>\n");
    // Parsing checks the output independently of the table, so a row that expects malformed XML
    // fails too.
    QDomDocument parsed;
    QVERIFY(parsed.setContent(document));
}

void TestSimpleXmlWriter::unknownTypeIsLoggedOnce()
{
    RecordingLogSink log;
    QByteArray document;
    SimpleXmlWriter writer(&document, QStringLiteral("root"));
    writer.addElement(QStringLiteral("ratio"), 2.5);
    writer.addElement(QStringLiteral("fine"), 3);
    // The writer is still open here, so the warning has to come from addElement() itself; the int
    // 3 must add none.
    const QStringList warnings = log.messages(QStringLiteral("SimpleXmlWriter"));
    QCOMPARE(warnings.size(), 1);
    QVERIFY2(warnings.first().startsWith(QStringLiteral("can't serialize value for key \"ratio\" = ")),
             qPrintable(warnings.first()));
    QVERIFY(warnings.first().contains(QLatin1String("2.5")));
}

void TestSimpleXmlWriter::escapesMarkupThatReadsBack()
{
    // The same text goes into an attribute and an element, because quotes matter in the first and
    // "]]>" is not allowed in the second.
    const QString text = QStringLiteral("if a < b && c > d then \"quote\" 'single' ]]> ünïcode");
    QByteArray document;
    {
        SimpleXmlWriter writer(&document, QStringLiteral("root"), {{QStringLiteral("note"), text}});
        writer.textElement(QStringLiteral("t"), text);
    }
    QVERIFY(document.contains("a &lt; b &amp;&amp; c"));
    QVERIFY(!document.contains("a < b"));
    QDomDocument parsed;
    QVERIFY(parsed.setContent(document));
    QCOMPARE(parsed.documentElement().firstChildElement("t").text(), text);
    QCOMPARE(parsed.documentElement().attribute("note"), text);
}

void TestSimpleXmlWriter::writesTextsAndAttributes()
{
    QByteArray document;
    {
        SimpleXmlWriter writer(&document, QStringLiteral("root"));
        writer.startElement(QStringLiteral("e"), {{QStringLiteral("z"), QStringLiteral("1")}});
        // The start tag must still be open after startElement(), and attributes keep call order:
        // z, then a.
        writer.writeAttributes({{QStringLiteral("a"), QStringLiteral("2")}});
        writer.textElement(QStringLiteral("t"), QStringLiteral("x"), {{QStringLiteral("id"), QStringLiteral("7")}});
        writer.endElement();
        // The hash has a single entry because QHash iteration order is unspecified; the map below
        // can hold two, as it is sorted.
        writer.addElements(QHash<QString, QString>{{QStringLiteral("only"), QStringLiteral("one")}});
        writer.addElements(QVariantMap{{"n2", 2}, {"n1", 1}});
    }
    QCOMPARE(document, declaration
                 + "<root>\n\t<e z=\"1\" a=\"2\">\n\t\t<t id=\"7\">x</t>\n\t</e>\n\t<only>one</only>\n"
                   "\t<n1>1</n1>\n\t<n2>2</n2>\n</root>\n");
}

QTEST_GUILESS_MAIN(TestSimpleXmlWriter)
#include "tst_simplexmlwriter.moc"
