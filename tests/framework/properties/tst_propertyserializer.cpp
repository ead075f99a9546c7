/*
 * Pins down what the base serializer does when it is handed a binary blob, and that writing a tree
 * without byte arrays as text or XML gets by without that call. The first case runs in a child
 * process, the second in the test process itself.
 */
#include "framework/properties/propertyserializer.h"
#include "framework/properties/propertytextwritevisitor.h"
#include "framework/properties/propertyxmlstreamwriter.h"
#include "tests/support/childprocess.h"
#include "tests/support/sampleproperties.h"

#include <QtTest>

class TestPropertySerializer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void baseEndsTheProcessWithAFatalRecord();
    void treesWithoutBytesNeverReachIt();
};

// A blob handed to the base would be lost without a trace.
void TestPropertySerializer::baseEndsTheProcessWithAFatalRecord()
{
    // A fatal message ends the process, so the call must not be made in the test runner.
    const ChildResult child = runInChild([] {
        PropertySerializer serializer;
        serializer.saveBinaryLargeObject(QStringLiteral("b-1"), QByteArray("data"));
    });
    // Either a crash or a nonzero exit code will do.
    QVERIFY(!(child.exitedNormally && child.exitCode == 0));
    QVERIFY2(child.standardError.contains("FATAL"), child.standardError.constData());
    QVERIFY(child.standardError.contains(
        "PropertySerializer::saveBinaryLargeObject called on the base (no-op) serializer for blob 'b-1' — a "
        "PropertyByteArray was serialized without a real serializer."));
}

void TestPropertySerializer::treesWithoutBytesNeverReachIt()
{
    SampleRecord record;
    record.fill(3, QStringLiteral("/base"));
    // Were a writer to call saveBinaryLargeObject here, the whole test program would end.
    PropertySerializer serializer;
    PropertyTextWriteVisitor text(QStringLiteral("/base"), &serializer, true);
    QVERIFY(!text.write(&record, QStringLiteral("r"), 1, QString()).isEmpty());
    PropertyXMLStreamWriter xml(QStringLiteral("/base"), &serializer);
    QVERIFY(!xml.writeToByteArray(&record, QStringLiteral("r"), {}, 2).isEmpty());
}

QTEST_GUILESS_MAIN(TestPropertySerializer)
#include "tst_propertyserializer.moc"
