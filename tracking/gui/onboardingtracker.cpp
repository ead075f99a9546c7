/*
 * Static front end to the process-wide OnboardingRecorder. At start-up it creates the recorder and
 * installs two hooks, one for accepted statistics events and one for triggered actions; both turn
 * their input into text and come back in through record. Shutdown removes the hooks before it
 * finishes and destroys the recorder, and without a recorder record and flush do nothing.
 */
#include "tracking/gui/onboardingtracker.h"

#include "framework/app/gapplication.h"
#include "framework/gui/gaction.h"
#include "tracking/metrics.h"
#include "tracking/onboardingrecorder.h"

#include <QJsonObject>

namespace {

// The contexts of the tracker's own hooks.
const QString MetricsContext = QStringLiteral("Metrics");
const QString ActionContext = QStringLiteral("Action");

// A JSON value as text the way a variant gives it: objects, arrays and null
// become empty.
QString jsonValueText(const QJsonValue &value)
{
    if (value.isObject() || value.isArray() || value.isNull() || value.isUndefined())
        return QString();
    return value.toVariant().toString();
}

void recordMetricsEvent(const QString &event, const QJsonObject &properties)
{
    // A property record has no event name to show, so each property becomes an action of its own:
    // a=1 and b=2 give two actions, property 'a' and property 'b', each with its value in the
    // details.
    if (event.isEmpty()) {
        for (auto it = properties.constBegin(); it != properties.constEnd(); ++it)
            OnboardingTracker::record(MetricsContext, QStringLiteral("property '%1'").arg(it.key()),
                                      {{QStringLiteral("value"), jsonValueText(it.value())}});
        return;
    }
    QMap<QString, QString> details;
    for (auto it = properties.constBegin(); it != properties.constEnd(); ++it)
        details.insert(it.key(), jsonValueText(it.value()));
    OnboardingTracker::record(MetricsContext, event, details);
}

void recordTriggeredAction(GAction *action)
{
    // The object name is all that identifies an action in the record, so unnamed ones are left
    // out.
    if (!action || action->objectName().isEmpty())
        return;
    OnboardingTracker::record(ActionContext, QStringLiteral("clicked '%1'").arg(action->objectName()));
}

} // namespace

void OnboardingTracker::startup()
{
    // Without an application object the run counts as not being the first start.
    const GApplication *application = GApplication::instance();
    OnboardingRecorder::createInstance(Metrics::instance(), application && application->isFirstStart());
    Metrics::setEventObserver(&recordMetricsEvent);
    GAction::setTriggerHook(&recordTriggeredAction);
}

void OnboardingTracker::shutdown()
{
    OnboardingRecorder *recorder = OnboardingRecorder::instance();
    if (!recorder)
        return;
    // The hooks go first, so that no statistics event or click reaches the recorder through them
    // while it finishes.
    Metrics::setEventObserver({});
    GAction::setTriggerHook({});
    recorder->finish();
    OnboardingRecorder::destroyInstance();
}

void OnboardingTracker::flush()
{
    if (OnboardingRecorder *recorder = OnboardingRecorder::instance())
        recorder->submit();
}

void OnboardingTracker::record(const QString &context, const QString &action, const QMap<QString, QString> &details)
{
    if (OnboardingRecorder *recorder = OnboardingRecorder::instance())
        recorder->record(context, action, details);
}
