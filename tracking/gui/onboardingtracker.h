#pragma once

#include <QMap>
#include <QString>

// The one entry through which the user interface reports what the user does
// for the onboarding study. Forwards to the process-wide recorder while one
// exists; at start-up it also hooks the usage statistics and the named
// actions, so that they are recorded without code of their own.
class OnboardingTracker
{
public:
    OnboardingTracker() = delete;

    // GUI thread, once, after the statistics client exists.
    static void startup();
    // GUI thread, once, after the event loop and before the statistics
    // client goes; waits a bounded time for the last submission.
    static void shutdown();
    // Offers what was recorded for sending; never waits for the network.
    static void flush();
    // Any thread.
    static void record(const QString &context, const QString &action,
                       const QMap<QString, QString> &details = QMap<QString, QString>());
};
