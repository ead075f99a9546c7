#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Runs test functions of the running test program again in a child process
// whose locale variables (LC_ALL, LANG, LANGUAGE) name the given locale. The
// locale of a process is fixed once Qt has read it, so a test that needs
// another locale than the run's own goes through here. The child sees the
// locale name in HLM_TEST_LOCALE.
struct LocaleRun
{
    int exitCode = -1;
    QByteArray output;
};

LocaleRun rerunInLocale(const QString &locale, const QStringList &testFunctions);
// The locale a child run was started for, empty in the parent run.
QString requestedTestLocale();
