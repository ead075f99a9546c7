/*
 * Checks when and in which order GDeleter destroys the objects handed to it. The tests hand over
 * heap objects that write their name into a local list when destroyed, then let the event loop
 * turn until the list reads as expected. The deleter is one shared instance, so a test has to wait
 * for its objects before its list goes out of scope.
 */
#include "framework/core/gdeletelater.h"
#include "framework/core/gdeleter.h"

#include <QtTest>

#include <functional>

namespace {

// Records its deletion; may do more in its destructor.
class Tracked : public GDeleteLater
{
public:
    Tracked(QStringList *log, const QString &name)
        : m_log(log)
        , m_name(name)
    {
    }
    ~Tracked() override
    {
        // The name goes in before the callback runs, so an object deleted by the callback is
        // listed after its deleter: first, then second.
        m_log->append(m_name);
        if (onDestroy)
            onDestroy();
    }

    std::function<void()> onDestroy;

private:
    QStringList *m_log;
    QString m_name;
};

// Gives a repeated deletion the chance to show up, since QTRY_COMPARE stops waiting at the first
// match.
void runEventLoopOnce()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

} // namespace

class TestGDeleter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void oneRunDeletesAllInHandOverOrder();
    void handedOverTwiceDeletedOnce();
    void deletedBeforeTheRunIsNotTouched();
    void destructorDeletingAnotherQueuedObject();
    void handedOverDuringTheRunGoesToTheNextRun();
    void nullIsSkipped();
};

void TestGDeleter::oneRunDeletesAllInHandOverOrder()
{
    QStringList log;
    GDeleter *deleter = GDeleter::instance();
    deleter->scheduleDeletion(new Tracked(&log, QStringLiteral("a")));
    deleter->scheduleDeletion(new Tracked(&log, QStringLiteral("b")));
    deleter->scheduleDeletion(new Tracked(&log, QStringLiteral("c")));
    // Handing over must not delete at once.
    QVERIFY(log.isEmpty());
    QTRY_COMPARE(log, (QStringList{"a", "b", "c"}));
}

void TestGDeleter::handedOverTwiceDeletedOnce()
{
    QStringList log;
    auto *object = new Tracked(&log, QStringLiteral("twice"));
    GDeleter::instance()->scheduleDeletion(object);
    GDeleter::instance()->scheduleDeletion(new Tracked(&log, QStringLiteral("between")));
    GDeleter::instance()->scheduleDeletion(object);
    // The first hand-over fixes the place: twice comes before between, and the repeat adds
    // nothing.
    QTRY_COMPARE(log, (QStringList{"twice", "between"}));
    runEventLoopOnce();
    QCOMPARE(log.size(), 2);
}

void TestGDeleter::deletedBeforeTheRunIsNotTouched()
{
    QStringList log;
    auto *early = new Tracked(&log, QStringLiteral("early"));
    GDeleter::instance()->scheduleDeletion(early);
    GDeleter::instance()->scheduleDeletion(new Tracked(&log, QStringLiteral("late")));
    // Destroyed while still queued; the later run must pass over it and still reach the next
    // object.
    delete early;
    QCOMPARE(log, QStringList{"early"});
    QTRY_COMPARE(log, (QStringList{"early", "late"}));
}

void TestGDeleter::destructorDeletingAnotherQueuedObject()
{
    QStringList log;
    auto *first = new Tracked(&log, QStringLiteral("first"));
    auto *second = new Tracked(&log, QStringLiteral("second"));
    // second is still queued when this destructor deletes it, so the run must drop an entry it has
    // not reached yet.
    first->onDestroy = [second] { delete second; };
    GDeleter::instance()->scheduleDeletion(first);
    GDeleter::instance()->scheduleDeletion(second);
    QTRY_COMPARE(log, (QStringList{"first", "second"}));
    runEventLoopOnce();
    QCOMPARE(log.size(), 2);
}

void TestGDeleter::handedOverDuringTheRunGoesToTheNextRun()
{
    QStringList log;
    auto *outer = new Tracked(&log, QStringLiteral("outer"));
    outer->onDestroy = [&log] {
        GDeleter::instance()->scheduleDeletion(new Tracked(&log, QStringLiteral("inner")));
    };
    GDeleter::instance()->scheduleDeletion(outer);
    // Runs the queue directly, without the event loop, so the list can be checked between the two
    // runs.
    GDeleter::instance()->runDeletion();
    // The inner one waits for the run its hand-over scheduled.
    QCOMPARE(log, QStringList{"outer"});
    QTRY_COMPARE(log, (QStringList{"outer", "inner"}));
}

void TestGDeleter::nullIsSkipped()
{
    QStringList log;
    GDeleter::instance()->scheduleDeletion(nullptr);
    GDeleter::instance()->scheduleDeletion(new Tracked(&log, QStringLiteral("after null")));
    QTRY_COMPARE(log, QStringList{"after null"});
}

QTEST_GUILESS_MAIN(TestGDeleter)
#include "tst_gdeleter.moc"
