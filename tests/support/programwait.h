#pragma once

#include "tests/support/programwaitms.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QString>
#include <QTest>

#include <functional>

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
