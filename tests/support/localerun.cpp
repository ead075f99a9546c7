/*
 * Starts the running test executable again with an altered copy of the environment and gathers its
 * exit code and output. The parent's own environment stays as it was.
 */
#include "tests/support/localerun.h"
#include "tests/support/programwaitms.h"

#include <QCoreApplication>
#include <QProcess>

LocaleRun rerunInLocale(const QString &locale, const QStringList &testFunctions)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), locale);
    environment.insert(QStringLiteral("LANG"), locale);
    environment.insert(QStringLiteral("LANGUAGE"), locale);
    environment.insert(QStringLiteral("HLM_TEST_LOCALE"), locale);
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), testFunctions);
    LocaleRun run;
    // On a timeout exitCode keeps its initial -1; the second wait lets the killed child end before
    // its QProcess is destroyed.
    if (!child.waitForFinished(ProgramWaitMs)) {
        child.kill();
        child.waitForFinished();
        run.output = "child did not finish";
        return run;
    }
    run.output = child.readAll();
    // A crash gives -1 too, as exitCode() means nothing then.
    run.exitCode = child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
    return run;
}

QString requestedTestLocale()
{
    return qEnvironmentVariable("HLM_TEST_LOCALE");
}
