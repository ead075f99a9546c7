#pragma once

#include <QElapsedTimer>
#include <QList>

#include <algorithm>
#include <functional>

// Best and median wall time of repeated runs of one step, in milliseconds.
struct RunTimes
{
    double bestMs = 0;
    double medianMs = 0;
};

// Times `runs` runs of `work`; `prepare` runs untimed before each.
inline RunTimes timeRuns(int runs, const std::function<void()> &prepare, const std::function<void()> &work)
{
    QList<double> times;
    for (int run = 0; run < runs; ++run) {
        prepare();
        QElapsedTimer timer;
        timer.start();
        work();
        times.append(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return {times.first(), times.at(runs / 2)};
}

inline RunTimes timeRuns(int runs, const std::function<void()> &work)
{
    return timeRuns(runs, [] {}, work);
}
