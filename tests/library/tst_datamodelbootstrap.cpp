/*
 * Checks that `bootstrapDataModel()` makes the file and thread prototypes, which share one
 * project, and that a second call keeps the same objects.
 */
#include "library/datamodelbootstrap.h"
#include "library/file.h"
#include "library/thread.h"

#include <QtTest>

class TestDataModelBootstrap : public QObject
{
    Q_OBJECT

private slots:
    void prototypesAreMadeOnce();
};

void TestDataModelBootstrap::prototypesAreMadeOnce()
{
    QCOMPARE(filePrototype(), nullptr);
    QCOMPARE(threadPrototype(), nullptr);
    // Made before the bootstrap and asked again after it: the prototype must not be fixed at
    // construction.
    File before(nullptr);
    QCOMPARE(before.prototype(), nullptr);

    bootstrapDataModel();
    const File *file = filePrototype();
    const Thread *thread = threadPrototype();
    QVERIFY(file);
    QVERIFY(thread);
    QCOMPARE(before.prototype(), file);
    QVERIFY(file->project());
    QCOMPARE(file->project(), thread->project());

    bootstrapDataModel();
    QCOMPARE(filePrototype(), file);
    QCOMPARE(threadPrototype(), thread);
}

QTEST_GUILESS_MAIN(TestDataModelBootstrap)
#include "tst_datamodelbootstrap.moc"
