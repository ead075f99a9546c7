// Time of a second start of the program that hands over to a running
// instance, beside the bare start and exit of the same executable with
// "--flushsettings" (process start, Qt start-up, settings, exit).

#include "bench/runtimes.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <csignal>
#include <cstdio>

namespace {

// Every process of the bench, the long-lived instance as well as the short starts, gets this one
// environment, so a second start looks for the instance in the same folders. The folders lie
// inside the caller's temporary directory, which must therefore outlive each process started with
// the result.
QProcessEnvironment environmentIn(const QTemporaryDir &dir)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"run", "config", "data", "tmp"}) {
        QDir(dir.path()).mkpath(QString::fromLatin1(name));
    }
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.path() + QStringLiteral("/run"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.path() + QStringLiteral("/config"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), dir.path() + QStringLiteral("/data"));
    environment.insert(QStringLiteral("TMPDIR"), dir.path() + QStringLiteral("/tmp"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return environment;
}

// Blocks until the program has ended. waitForFinished gives false for a program that could not be
// started as well as for one still running after 30 s, and either ends the whole bench.
int runToEnd(const QProcessEnvironment &environment, const QStringList &arguments)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(QStringLiteral(HLM_PROGRAM_PATH), arguments);
    if (!process.waitForFinished(30000))
        qFatal("the program did not end");
    return process.exitCode();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const int runs = argc > 1 ? QByteArray(argv[1]).toInt() : 20;
    QTemporaryDir dir;
    const QProcessEnvironment environment = environmentIn(dir);
    QTextStream out(stdout);

    // Timed before the instance below is started, so these runs have no running program beside
    // them.
    const RunTimes bare = timeRuns(runs, [&] { runToEnd(environment, {QStringLiteral("--flushsettings")}); });

    QProcess instance;
    instance.setProcessEnvironment(environment);
    // waitForReadyRead watches only the current read channel, which is standard output by default;
    // without this the loop below would not wake for the log text.
    instance.setReadChannel(QProcess::StandardError);
    instance.start(QStringLiteral(HLM_PROGRAM_PATH), {});
    // Collected over several reads, since the awaited message may arrive in pieces. The 10 s limit
    // holds for each wait, not for the whole start.
    QByteArray error;
    while (!error.contains("main window shown") && instance.waitForReadyRead(10000))
        error += instance.readAllStandardError();
    if (!error.contains("main window shown"))
        qFatal("the instance did not start");
    // The instance logs every hand-over; keep its pipe drained.
    QObject::connect(&instance, &QProcess::readyReadStandardError, [&instance] { instance.readAllStandardError(); });

    int failures = 0;
    const RunTimes handOver = timeRuns(runs, [&] {
        if (runToEnd(environment, {QStringLiteral("/designs/rose.pes")}) != 0)
            ++failures;
        instance.readAllStandardError();
    });
    ::kill(pid_t(instance.processId()), SIGTERM);
    // SIGTERM only asks the instance to end, so it gets up to 10 s. Being declared after dir, it
    // is destroyed first, and the folders go once it is gone.
    instance.waitForFinished(10000);

    out << "runs: " << runs << '\n'
        << "bare start and exit (--flushsettings): best " << bare.bestMs << " ms, median " << bare.medianMs << " ms\n"
        << "second start handing over one file:    best " << handOver.bestMs << " ms, median " << handOver.medianMs
        << " ms" << (failures ? QStringLiteral(" (%1 failed)").arg(failures) : QString()) << '\n';
    return failures ? 1 : 0;
}
