/*
 * Checks a single Thread as an object made of properties: its defaults, the names and order of its
 * members, its setters and its change notices. The data model is set up once before the first
 * Thread is made. The setters store at once and leave the project's undo stack alone, and storing
 * an equal value notifies nobody.
 */
#include "framework/properties/gundostack.h"
#include "library/datamodelbootstrap.h"
#include "library/project.h"
#include "library/thread.h"
#include "tests/support/changecounter.h"

#include <QtTest>

class TestThread : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void newThreadHasDefaults();
    void membersInSchemaOrder();
    void settersStoreWithoutUndo();
    void equalValueNotifiesNobody();
    void threadWithoutProject();
};

void TestThread::initTestCase()
{
    // Qt Test runs initTestCase() once, ahead of the other test functions.
    bootstrapDataModel();
}

void TestThread::newThreadHasDefaults()
{
    Project project;
    Thread thread(&project);
    QVERIFY(!thread.color().isValid());
    QCOMPARE(thread.colorName(), QString());
    QCOMPARE(thread.chart(), QString());
    // The default id lies below 0, the first id a pool gives out, so it can't be mistaken for a
    // pooled one.
    QCOMPARE(thread.id(), -1);
    QVERIFY(thread.prototype());
    QCOMPARE(thread.prototype(), threadPrototype());
    QVERIFY(thread.valueEquals(*thread.prototype()));
}

void TestThread::membersInSchemaOrder()
{
    Thread thread(nullptr);
    // The order is compared along with the names, so moving a member fails here too.
    QCOMPARE(thread.memberNames(), (QStringList{"color", "color_name", "chart", "id"}));
    QCOMPARE(thread.member("color"), thread.colorProperty());
    QCOMPARE(thread.member("color_name"), thread.colorNameProperty());
    QCOMPARE(thread.member("chart"), thread.chartProperty());
    QCOMPARE(thread.colorProperty()->parent(), static_cast<Property *>(&thread));
    // Member names are case-sensitive, and a name that isn't found gives null.
    QCOMPARE(thread.member("Color"), nullptr);
}

void TestThread::settersStoreWithoutUndo()
{
    Project project;
    Thread thread(&project);
    thread.setColor(QColor(10, 20, 30));
    thread.setColorName("Rose");
    thread.setChart("Madeira");
    thread.setId(4);
    QCOMPARE(thread.color(), QColor(10, 20, 30));
    QCOMPARE(thread.colorName(), QString("Rose"));
    QCOMPARE(thread.chart(), QString("Madeira"));
    QCOMPARE(thread.id(), 4);
    QCOMPARE(project.undoStack()->count(), 0);
    QVERIFY(!thread.valueEquals(*thread.prototype()));
}

void TestThread::equalValueNotifiesNobody()
{
    Project project;
    Thread thread(&project);
    thread.setColor(Qt::red);
    // The counter is made after the first setColor(), so that change is not counted.
    ChangeCounter counter({thread.colorProperty(), thread.colorNameProperty()});
    thread.setColor(Qt::red);
    // The name is still the empty default, so this stores an equal value.
    thread.setColorName(QString());
    QCOMPARE(counter.total(), 0);
    // A real change must count, which shows that the zero above doesn't come from a deaf counter.
    thread.setColor(Qt::blue);
    QCOMPARE(counter.changes(thread.colorProperty()), 1);
}

void TestThread::threadWithoutProject()
{
    Thread thread(nullptr);
    thread.setColorName("Sky");
    QCOMPARE(thread.colorName(), QString("Sky"));
    QCOMPARE(thread.project(), nullptr);
}

QTEST_GUILESS_MAIN(TestThread)
#include "tst_thread.moc"
