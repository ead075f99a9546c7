#include "tests/support/privateprogramrun.h"

#include "tests/support/programoutput.h"
#include "tests/support/temporarytree.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QtGlobal>

QProcessEnvironment privateProgramEnvironment(TemporaryTree &tree)
{
    tree.folder("run").folder("config").folder("data").folder("cache").folder("tmp");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), tree.path("run"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), tree.path("config"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), tree.path("data"));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), tree.path("cache"));
    environment.insert(QStringLiteral("TMPDIR"), tree.path("tmp"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.remove(QStringLiteral("VLM_TEST_SETTINGS_INI"));
    // The instance drops silent frames after its own ten seconds unless a
    // test asks for longer.
    environment.remove(QStringLiteral("VLM_TEST_FRAME_SILENCE_MS"));
    // A later start waits for the instance's answers as long as the program
    // lets it (ten seconds, one otherwise): busy cores may hold it up.
    environment.insert(QStringLiteral("VLM_TEST_INSTANCE_ANSWER_MS"), QString::number(ProgramWaitMs));
    return environment;
}

QByteArray readErrorUntil(QProcess &process, const QByteArray &text, int timeoutMs)
{
    QByteArray error;
    QDeadlineTimer deadline(timeoutMs);
    while (!error.contains(text) && !deadline.hasExpired()) {
        process.waitForReadyRead(50);
        error += readStandardError(process);
        if (process.state() == QProcess::NotRunning) {
            error += readStandardError(process);
            break;
        }
    }
    if (!error.contains(text))
        qWarning("waited in vain for \"%s\" in:\n%s", text.constData(), error.constData());
    return error;
}
