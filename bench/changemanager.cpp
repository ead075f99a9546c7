// Cost of change notification through the change manager.
//
// Table 1: one announcement delivered at once to 1, 8 and 100 observers,
// against calling the same observers directly (the manager's overhead).
// Table 2: 100,000 changes to 10,000 observables inside one update bracket
// (queueing, then closing the bracket), against the same changes delivered
// at once without a bracket.

#include "framework/properties/changemanager.h"
#include "framework/properties/observable.h"
#include "framework/properties/observer.h"

#include <QElapsedTimer>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

// Does next to nothing per call, so the timings show the cost of delivery rather than of the
// observer's work. The count also shows how many deliveries took place.
class Counter : public Observer
{
public:
    void observableChanged(Observable *) override { ++calls; }
    long long calls = 0;
};

// Best of a few runs, in nanoseconds.
template<typename Work>
double bestOf(int runs, Work work)
{
    // Larger than any real timing, so the first run replaces it.
    double best = 1e300;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        // Work runs once per run, so whatever it counts adds up over all runs.
        work();
        best = std::min(best, double(timer.nsecsElapsed()));
    }
    return best;
}

void notificationTable()
{
    std::printf("%-10s %16s %16s %16s\n", "observers", "ns/notify", "direct ns/call", "manager ns/call");
    for (int observerCount : {1, 8, 100}) {
        Observable observable;
        // Held by pointer, so the addresses registered with the observable stay valid while the
        // vector grows.
        std::vector<std::unique_ptr<Counter>> observers;
        for (int i = 0; i < observerCount; ++i) {
            observers.push_back(std::make_unique<Counter>());
            observable.addObserver(observers.back().get());
        }
        // Keeps the observer calls per run at 2,000,000 for each row: 8 observers get 250,000
        // notifications, 100 get 20,000.
        const int notifications = 2000000 / observerCount;
        const double managed = bestOf(5, [&] {
            for (int i = 0; i < notifications; ++i)
                observable.notifyChanged();
        });
        // Base-class pointers keep the direct calls virtual, as a notifier's would be, without the
        // unique_ptr access in the timed loop.
        std::vector<Observer *> plain;
        for (const auto &observer : observers)
            plain.push_back(observer.get());
        const double direct = bestOf(5, [&] {
            for (int i = 0; i < notifications; ++i) {
                for (Observer *observer : plain)
                    observer->observableChanged(&observable);
            }
        });
        const double calls = double(notifications) * observerCount;
        std::printf("%-10d %16.1f %16.2f %16.2f\n", observerCount, managed / notifications, direct / calls,
                    managed / calls);
    }
}

void bracketTable()
{
    constexpr int observableCount = 10000;
    constexpr int changeCount = 100000;
    std::vector<std::unique_ptr<Observable>> observables;
    Counter counter;
    for (int i = 0; i < observableCount; ++i) {
        observables.push_back(std::make_unique<Observable>());
        observables.back()->addObserver(&counter);
    }
    ChangeManager *manager = ChangeManager::instance();

    double queueing = 1e300;
    double closing = 1e300;
    for (int run = 0; run < 5; ++run) {
        // Reset in each run, so the count read after the loop is that of the last bracket alone.
        counter.calls = 0;
        QElapsedTimer timer;
        timer.start();
        manager->beginUpdate();
        // 7919 shares no factor with 10,000, so the steps scatter over the observables and reach
        // each one exactly ten times; i = 2 gives 15838 and so index 5838. The product is an int,
        // which limits changeCount to about 271,000.
        for (int i = 0; i < changeCount; ++i)
            observables[size_t(i * 7919) % observableCount]->notifyChanged();
        // Queueing and closing keep separate minimums, so the printed total may combine two
        // different runs.
        queueing = std::min(queueing, double(timer.nsecsElapsed()));
        timer.restart();
        manager->endUpdate();
        closing = std::min(closing, double(timer.nsecsElapsed()));
    }
    const long long bracketedCalls = counter.calls;

    // Starts over for the unbracketed runs; the last row divides the sum by 5, which must match
    // the run count passed to bestOf().
    counter.calls = 0;
    const double unbracketed = bestOf(5, [&] {
        for (int i = 0; i < changeCount; ++i)
            observables[size_t(i * 7919) % observableCount]->notifyChanged();
    });

    std::printf("\n%-32s %12s %14s\n", "100,000 changes, 10,000 observables", "ms", "observer calls");
    // The zero is a literal, as calls are not counted separately for the queueing phase.
    std::printf("%-32s %12.2f %14lld\n", "bracket: queueing the changes", queueing / 1e6, 0LL);
    std::printf("%-32s %12.2f %14lld\n", "bracket: closing (delivery)", closing / 1e6, bracketedCalls);
    std::printf("%-32s %12.2f %14lld\n", "bracket: total", (queueing + closing) / 1e6, bracketedCalls);
    std::printf("%-32s %12.2f %14lld\n", "no bracket (delivered at once)", unbracketed / 1e6,
                counter.calls / 5);
}

} // namespace

int main()
{
    notificationTable();
    bracketTable();
    return 0;
}
