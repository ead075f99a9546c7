/*
 * Tests that a ChangeBracket holds back change notices until the outermost scope ends, and what
 * happens when that end and an exception meet. Each test registers a Watcher with an Observable,
 * notifies inside a bracket and looks at the outcome afterwards. The brackets act on shared
 * ChangeManager state, which init resets before each test.
 */
#include "framework/core/error.h"
#include "framework/properties/changebracket.h"
#include "framework/properties/observable.h"
#include "framework/properties/observer.h"
#include "tests/support/recordinglogsink.h"

#include <QtTest>

#include <stdexcept>

namespace {

// Counts its deliveries and, when asked, fails on them.
class Watcher : public Observer
{
public:
    void observableChanged(Observable *) override
    {
        // Counted before the throw, so a failed delivery is included in the total.
        ++deliveries;
        if (failWith)
            throw Error(QString::fromLatin1(failWith));
    }
    void observableDestroyed(Observable *) override {}

    int deliveries = 0;
    const char *failWith = nullptr;
};

} // namespace

class TestChangeBracket : public QObject
{
    Q_OBJECT

private slots:
    void init() { ChangeManager::reset(); }

    void changesAreDeliveredOnceWhenTheScopeEnds()
    {
        Observable observable;
        Watcher watcher;
        observable.addObserver(&watcher);
        {
            const ChangeBracket outer;
            {
                const ChangeBracket inner;
                observable.notifyChanged();
                // The second notice merges with the first: both end in a single delivery.
                observable.notifyChanged();
            }
            QCOMPARE(watcher.deliveries, 0);
        }
        QCOMPARE(watcher.deliveries, 1);
    }

    // Leaving by an exception still closes the bracket (later changes are
    // delivered at once again) and the exception travels on unchanged.
    void anExceptionClosesTheBracketAndTravelsOn()
    {
        Observable observable;
        Watcher watcher;
        observable.addObserver(&watcher);
        try {
            const ChangeBracket bracket;
            observable.notifyChanged();
            throw std::runtime_error("work failed");
        } catch (const std::runtime_error &error) {
            QCOMPARE(QByteArray(error.what()), QByteArray("work failed"));
        }
        // The change made before the throw is still delivered while the stack unwinds.
        QCOMPARE(watcher.deliveries, 1);
        observable.notifyChanged();
        QCOMPARE(watcher.deliveries, 2);
    }

    void anObserverErrorAtANormalCloseReachesTheCaller()
    {
        Observable observable;
        Watcher watcher;
        watcher.failWith = "observer failed";
        observable.addObserver(&watcher);
        // The lambda runs inside the macro's try block, so the bracket's destructor throws there.
        // That destructor has to permit exceptions, or the program would terminate.
        QVERIFY_THROWS_EXCEPTION(Error, [&] {
            const ChangeBracket bracket;
            observable.notifyChanged();
        }());
    }

    // An observer failing while an earlier exception unwinds is logged; the
    // first exception is the one the caller sees.
    void anObserverErrorWhileUnwindingIsLogged()
    {
        RecordingLogSink log;
        Observable observable;
        Watcher watcher;
        watcher.failWith = "observer failed";
        observable.addObserver(&watcher);
        try {
            // A second exception escaping a destructor during unwinding would end the program, so
            // the bracket has to catch the observer's error itself.
            const ChangeBracket bracket;
            observable.notifyChanged();
            throw std::runtime_error("work failed");
        } catch (const std::runtime_error &error) {
            QCOMPARE(QByteArray(error.what()), QByteArray("work failed"));
        }
        QVERIFY(log.contains(QStringLiteral("observer failed")));
        watcher.failWith = nullptr;
        observable.notifyChanged();
        // One failed delivery plus this immediate one.
        QCOMPARE(watcher.deliveries, 2);
    }
};

QTEST_GUILESS_MAIN(TestChangeBracket)
#include "tst_changebracket.moc"
