// The program, run by the helper's tests with a renderer that never returns
// for designs named "hang..." and a short render limit, so that the watchdog's
// way out of a real process can be tested in a second instead of fifteen.
#include "app/program.h"
#include "previews/renderserver.h"

#include <QThread>

int main(int argc, char **argv)
{
    return runProgram(argc, argv, [](RenderServer &server) {
        server.renderLimitMs = 300;
        server.renderer = [real = server.renderer](const QString &name, const QByteArray &data) {
            while (name.startsWith(QLatin1String("hang")))
                QThread::sleep(1);
            return real(name, data);
        };
    });
}
