#pragma once

#include "tests/support/programwaitms.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QString>

// A private X server for tests that start the whole program in a window:
// started with -displayfd, which writes the display number once the server
// accepts clients, and ended with the object. Without -noreset the server
// resets whenever its last client leaves, and drops a client that connects
// meanwhile: the program, starting while a test's xwininfo ends, then could
// not connect to the display at all.
class VirtualDisplay
{
public:
    VirtualDisplay() = default;
    VirtualDisplay(const VirtualDisplay &) = delete;
    VirtualDisplay &operator=(const VirtualDisplay &) = delete;

    ~VirtualDisplay()
    {
        if (m_server.state() != QProcess::NotRunning) {
            m_server.terminate();
            m_server.waitForFinished(5000);
        }
    }

    // `server` is the X server's program (Xvfb). False when it does not
    // start or names no display within ProgramWaitMs.
    bool start(const QString &server)
    {
        m_server.start(server, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                QStringLiteral("0"), QStringLiteral("1280x800x24"), QStringLiteral("-nolisten"),
                                QStringLiteral("tcp"), QStringLiteral("-noreset")});
        if (!m_server.waitForStarted(ProgramWaitMs))
            return false;
        QElapsedTimer clock;
        clock.start();
        while (!m_server.canReadLine() && clock.elapsed() < ProgramWaitMs && m_server.state() == QProcess::Running)
            m_server.waitForReadyRead(200);
        bool ok = false;
        const int number = m_server.readLine().trimmed().toInt(&ok);
        m_display = ok ? QStringLiteral(":%1").arg(number) : QString();
        return ok;
    }

    // ":N", for DISPLAY.
    QString display() const { return m_display; }

private:
    QProcess m_server;
    QString m_display;
};
