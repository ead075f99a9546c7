#pragma once

#include <QDeadlineTimer>
#include <QProcess>
#include <QString>
#include <QTest>

#include <functional>

// How long a test waits for the program to show its window or to log what
// follows, or for a later start to hand over and end. A start takes under
// a second on an idle machine, but ten to fifteen times that for a
// sanitized build on cores shared by twice as many tests: a wait as short
// as 10 s then runs out on a healthy start.
constexpr int ProgramWaitMs = 40000;

// Asks `condition` every 50 ms until it holds, the program ends, or
// `limitMs` have passed on the clock. (QTRY_ counts its steps instead, and a
// condition that runs an outside tool takes far longer than a step on
// loaded cores.) Empty when the condition held; otherwise why not, for the
// test's failure message.
inline QString waitWhileRunning(const QProcess &program, int limitMs, const std::function<bool()> &condition)
{
    const QDeadlineTimer deadline(limitMs);
    while (!condition()) {
        if (program.state() != QProcess::Running) {
            return program.exitStatus() == QProcess::CrashExit
                ? QStringLiteral("the program crashed")
                : QStringLiteral("the program ended with exit code %1").arg(program.exitCode());
        }
        if (deadline.hasExpired())
            return QStringLiteral("not within %1 s").arg(limitMs / 1000);
        QTest::qWait(50);
    }
    return QString();
}
