/*
 * Tests the byte array property: undoable edits, unconditional announcement on assignment, packed
 * deltas and the name of its data file. Only the undo test needs a project; the others create the
 * property with a null one and avoid setValue.
 */
#include "framework/properties/gproject.h"
#include "framework/properties/gundostack.h"
#include "framework/properties/propertybytearray.h"
#include "tests/support/changecounter.h"

#include <QtTest>

class TestPropertyByteArray : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void editsAreUndoableAndNeverMerge();
    void assignAlwaysAnnounces();
    void delta_data();
    void delta();
    void dataFileName();
};

void TestPropertyByteArray::editsAreUndoableAndNeverMerge()
{
    GProject project;
    auto *bytes = project.addMember(QStringLiteral("blob"), new PropertyByteArray(&project));
    bytes->setValue("one", QStringLiteral("edit"));
    bytes->setValue("two", QStringLiteral("edit"));
    bytes->setValue("two", QStringLiteral("edit")); // equal: nothing
    // The edits share a property and a text, yet stay separate steps. Undo therefore passes
    // through "one" before it reaches the empty start value.
    QCOMPARE(project.undoStack()->count(), 2);
    project.undoStack()->undo();
    QCOMPARE(bytes->value(), QByteArray("one"));
    project.undoStack()->undo();
    QVERIFY(bytes->value().isEmpty());
}

void TestPropertyByteArray::assignAlwaysAnnounces()
{
    PropertyByteArray bytes(nullptr);
    ChangeCounter counter({&bytes});
    bytes.assignValue("x");
    // The value is the same as before but is announced again, whereas setValue drops an equal
    // value.
    bytes.assignValue("x");
    QCOMPARE(counter.changes(&bytes), 2);
}

void TestPropertyByteArray::delta_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    QTest::newRow("shorter") << QByteArray("abc") << QByteArray("ab");
    QTest::newRow("longer") << QByteArray("a") << QByteArray("abc");
    // The bytes change by +254 and -254, more than a signed byte can hold.
    QTest::newRow("wrapping bytes") << QByteArray("\x01\xff", 2) << QByteArray("\xff\x01", 2);
    QTest::newRow("to empty") << QByteArray("abc") << QByteArray();
}

void TestPropertyByteArray::delta()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    const QByteArray packed = PropertyByteArray::delta(before, after);
    // The packed form is readable by qUncompress and unpacks to the length of the new value, not
    // the old. That is how shrinking and growing survive the round trip.
    QCOMPARE(qUncompress(packed).size(), after.size());

    PropertyByteArray bytes(nullptr);
    bytes.assignValue(before);
    ChangeCounter counter({&bytes});
    bytes.applyDelta(packed);
    QCOMPARE(bytes.value(), after);
    QCOMPARE(counter.changes(&bytes), 1);
}

void TestPropertyByteArray::dataFileName()
{
    PropertyByteArray bytes(nullptr);
    ChangeCounter counter({&bytes});
    QVERIFY(bytes.dataFileName().isEmpty());
    bytes.setDataFileName(QStringLiteral("blob-1"));
    QCOMPARE(bytes.dataFileName(), QStringLiteral("blob-1"));
    // The file name is not part of the value, so setting it announces nothing.
    QCOMPARE(counter.total(), 0);
}

QTEST_GUILESS_MAIN(TestPropertyByteArray)
#include "tst_propertybytearray.moc"
