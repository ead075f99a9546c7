#pragma once

#include "framework/core/gsettings.h"
#include "tracking/gui/onboardingtracker.h"
#include "tracking/metrics.h"
#include "tracking/onboardingrecorder.h"

#include <QList>
#include <QMap>
#include <QString>

// Records the user actions of a panel test in memory while it lives (the
// recorder writes to standard output instead of the web service). Create it
// inside a settings sandbox.
class RecordedActions
{
public:
    struct Action
    {
        QString context;
        QString action;
        QMap<QString, QString> details;
    };

    RecordedActions()
    {
        qputenv("HLM_ONBOARDING_LOG", "stdout");
        GSettings().setSendStatisticsEnabled(false);
        Metrics::createInstance(QStringLiteral("12345678"));
        OnboardingTracker::startup();
    }
    ~RecordedActions()
    {
        OnboardingTracker::shutdown();
        Metrics::destroyInstance();
        qunsetenv("HLM_ONBOARDING_LOG");
    }

    QList<Action> all() const
    {
        QList<Action> result;
        if (OnboardingRecorder *recorder = OnboardingRecorder::instance()) {
            for (const TrackedAction &action : recorder->actions())
                result.append({action.context, action.action, action.details});
        }
        return result;
    }
    // The action texts of one context, in order.
    QStringList actions(const QString &context) const
    {
        QStringList texts;
        for (const Action &action : all()) {
            if (action.context == context)
                texts.append(action.action);
        }
        return texts;
    }
    // The details of the last action with this text.
    QMap<QString, QString> detailsOf(const QString &action) const
    {
        const QList<Action> recorded = all();
        for (auto it = recorded.crbegin(); it != recorded.crend(); ++it) {
            if (it->action == action)
                return it->details;
        }
        return {};
    }
};
