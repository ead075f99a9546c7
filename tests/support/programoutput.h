#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTest>

// What a program run as a child process wrote to standard error, kept on
// its QProcess so that a failed check on the process can show it: its log
// lines, or a sanitizer report, name the cause that an exit code alone does
// not. Qt hands each byte out only once, so all that is read through these
// helpers (and readErrorUntil) stays recorded.

// Reads what the process wrote to standard error and the test has not taken
// yet, and records it. With merged channels standard error comes on
// standard output, which it reads instead.
QByteArray readStandardError(QProcess &process);

// How the process ended, or that it runs, and all of its standard error
// (the last 64 KiB of it). Reads and records what is unread but leaves it
// to readStandardError: QVERIFY2 builds its message even when the check
// holds.
QString stateAndStandardError(QProcess &process);

bool endedNormallyWith(const QProcess &process, int exitCode);

// Whether the process has ended, waiting up to `timeoutMs` for it. Unlike
// QProcess::waitForFinished, also true when the end was noticed before (in
// an event loop, or a wait for its output), as a process that ends early
// on a fast machine is.
bool hasFinished(QProcess &process, int timeoutMs);

// Checks on a program's process whose failure message is its state and
// standard error; the failure names the test's line.
#define HLM_VERIFY_FINISHED(process, timeoutMs) \
    QVERIFY2(hasFinished((process), (timeoutMs)), qPrintable(stateAndStandardError(process)))
#define HLM_VERIFY_EXIT_CODE(process, code) \
    QVERIFY2(endedNormallyWith((process), (code)), \
             qPrintable(QStringLiteral("expected exit code %1; ").arg(code) + stateAndStandardError(process)))
#define HLM_VERIFY_RUNNING(process) \
    QVERIFY2((process).state() == QProcess::Running, qPrintable(stateAndStandardError(process)))
