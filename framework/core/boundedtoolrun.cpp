#include "framework/core/boundedtoolrun.h"

#include "framework/core/glogstream.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QTimer>

namespace BoundedToolRun {

namespace {

// The second more that a killed run is given to go.
constexpr int KilledRunWaitMs = 1000;

class Run;

// The runs under way by their command line.
QHash<QString, Run *> &runs()
{
    static QHash<QString, Run *> underWay;
    return underWay;
}

class Run : public QObject
{
public:
    Run(const QString &key, const QString &program, const QStringList &arguments, int limitMs)
        : QObject(QCoreApplication::instance())
        , m_key(key)
        , m_name(QFileInfo(program).fileName())
        , m_limitMs(limitMs)
    {
        m_process.setProgram(program);
        m_process.setArguments(arguments);
        m_process.setProcessChannelMode(QProcess::ForwardedChannels);
        m_limitTimer.setSingleShot(true);
        connect(&m_limitTimer, &QTimer::timeout, this, [this] { end(); });
        connect(&m_process, &QProcess::finished, this, [this] { ended(); });
        connect(&m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
            if (error != QProcess::FailedToStart)
                return;
            gWarning("BoundedToolRun") << "cannot start" << m_name << m_process.errorString();
            ended();
        });
        // Each run listens, so that also an application object made after
        // an earlier one waits for its runs at its quit.
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, &finishAll);
        runs().insert(m_key, this);
        launch();
    }

    ~Run() override
    {
        if (runs().value(m_key) == this)
            runs().remove(m_key);
        // An application object that goes without a quit takes its runs
        // along: the process's own end kills the tool, and its last signals
        // must not reach this run, whose timer is gone by then.
        m_process.disconnect(this);
    }

    void followAgain() { m_again = true; }

    // Waits for the run within what is left of its limit and ends it past
    // that; afterwards it is no longer under way (one that follows it may be).
    void finish()
    {
        if (m_process.waitForFinished(int(qMax<qint64>(0, m_deadline.remainingTime()))))
            return;
        end();
        // Also a process that even a kill did not end is left to itself.
        forget();
    }

private:
    void launch()
    {
        m_deadline = QDeadlineTimer(m_limitMs);
        m_limitTimer.start(m_limitMs);
        m_process.start();
    }

    void end()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        gWarning("BoundedToolRun") << m_name << "did not finish within" << m_limitMs << "ms and was ended";
        // The files that stopped it would stop a run after it the same way.
        m_again = false;
        m_process.kill();
        m_process.waitForFinished(KilledRunWaitMs);
    }

    void ended()
    {
        m_limitTimer.stop();
        if (m_again) {
            m_again = false;
            launch();
            return;
        }
        forget();
    }

    void forget()
    {
        m_limitTimer.stop();
        if (runs().value(m_key) == this)
            runs().remove(m_key);
        deleteLater();
    }

    const QString m_key;
    const QString m_name;
    const int m_limitMs;
    QProcess m_process;
    QTimer m_limitTimer;
    QDeadlineTimer m_deadline;
    bool m_again = false;
};

} // namespace

void start(const QString &program, const QStringList &arguments, int limitMs)
{
    const QString key = QStringList(QStringList{program} + arguments).join(QChar(0));
    if (Run *running = runs().value(key)) {
        running->followAgain();
        return;
    }
    new Run(key, program, arguments, limitMs);
}

int pendingCount()
{
    return int(runs().size());
}

void finishAll()
{
    // A run that follows another starts as that one ends, so the list is
    // walked until it is empty.
    while (!runs().isEmpty())
        (*runs().cbegin())->finish();
}

} // namespace BoundedToolRun
