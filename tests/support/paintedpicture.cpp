/*
 * Takes pictures of a running program until one shows what the caller wants and stays still.
 * waitForPaintedPicture calls take, for which grabScreen can serve, and compares each picture with
 * the one before; an empty result string means success, any other text is the reason for failure.
 */
#include "tests/support/paintedpicture.h"

#include "tests/support/programwaitms.h"

#include <QDeadlineTimer>
#include <QTest>

QImage grabScreen(const QString &grabber, const QProcessEnvironment &environment, const QString &file,
                  const QString &id)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(grabber, id.isEmpty() ? QStringList{file} : QStringList{file, id});
    if (!process.waitForFinished(ProgramWaitMs) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0)
        return QImage();
    // One fixed format makes pictures comparable; a file that does not load gives a null picture.
    return QImage(file).convertToFormat(QImage::Format_RGB32);
}

QString waitForPaintedPicture(const QProcess &program, const std::function<QImage()> &take,
                              const std::function<bool(const QImage &)> &shows, QImage &picture)
{
    const QDeadlineTimer deadline(ProgramWaitMs);
    QImage previous;
    for (;;) {
        picture = take();
        const bool showing = !picture.isNull() && shows(picture);
        // previous starts null, so success needs at least two takes, the last two equal.
        if (showing && picture == previous)
            return QString();
        if (program.state() != QProcess::Running) {
            return program.exitStatus() == QProcess::CrashExit
                ? QStringLiteral("the program crashed")
                : QStringLiteral("the program ended with exit code %1").arg(program.exitCode());
        }
        if (deadline.hasExpired()) {
            // The reason describes the last picture only, not the earlier ones.
            const QString reason = picture.isNull() ? QStringLiteral("no picture was taken within %1 s")
                : showing                           ? QStringLiteral("the picture still changed after %1 s")
                                                    : QStringLiteral("no picture showed it within %1 s");
            return reason.arg(ProgramWaitMs / 1000);
        }
        previous = picture;
        QTest::qWait(50);
    }
}
