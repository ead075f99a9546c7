/*
 * Settles on one variant for a split test and holds it in a process-wide hash, so that later
 * lookups agree. Choosing only reads the settings; the first lookup that is not quiet writes and
 * reports the result. The choice has to come before such a lookup, because an unknown test reads
 * as an empty treatment.
 */
#include "framework/help/splittests.h"

#include "framework/core/gsettings.h"
#include "framework/help/helpusagesink.h"

#include <QHash>
#include <QJsonValue>
#include <QRandomGenerator64>

namespace {

QHash<QString, QString> &rememberedTreatments()
{
    static QHash<QString, QString> treatments;
    return treatments;
}

} // namespace

void chooseSplitTestTreatment(const QString &testId, const QStringList &offered)
{
    QHash<QString, QString> &remembered = rememberedTreatments();
    if (remembered.contains(testId))
        return;
    QString treatment = GSettings().splitTest(testId);
    if ((treatment.isEmpty() || !offered.contains(treatment)) && !offered.isEmpty())
        treatment = offered.at(QRandomGenerator64::global()->bounded(quint64(offered.size())));
    else if (offered.isEmpty())
        treatment.clear();
    remembered.insert(testId, treatment);
}

QString splitTestTreatment(const QString &testId, bool quiet)
{
    const QString treatment = rememberedTreatments().value(testId);
    if (!quiet) {
        GSettings settings;
        // The stored entry also marks the test as reported, so later calls skip both steps.
        if (!settings.hasSplitTest(testId)) {
            settings.setSplitTest(testId, treatment);
            HelpUsageSink::instance().submitProperty(QStringLiteral("split test ") + testId, QJsonValue(treatment));
        }
    }
    return treatment;
}

bool hasSplitTestTreatment(const QString &testId)
{
    return rememberedTreatments().contains(testId);
}
