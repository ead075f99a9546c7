/*
 * Checks that a class id's text is braced, upper-case and zero-padded, so 0x00f0 becomes 00F0, and
 * that the thumbnail and preview handler ids differ.
 */
#include "interop/classids.h"

#include <QtTest>

class TestClassIds : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void textFormKeepsLeadingZeros();
};

void TestClassIds::textFormKeepsLeadingZeros()
{
    const Interop::ClassId id = {0x0000abcd, 0x0001, 0x00f0, {0x00, 0x01, 0x0a, 0xb0, 0xff, 0x00, 0x10, 0x02}};
    QCOMPARE(Interop::classIdText(id), std::string("{0000ABCD-0001-00F0-0001-0AB0FF001002}"));
    QVERIFY(!(Interop::thumbnailProviderClassId == Interop::previewHandlerClassId));
}

QTEST_APPLESS_MAIN(TestClassIds)
#include "tst_classids.moc"
