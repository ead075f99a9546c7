/*
 * Turns the end state of a verification scan into start-up decisions, and builds the property maps
 * of the related events. The flags start out false, so an early return keeps previews paused and
 * the crash marker in place.
 */
#include "previews/verificationoutcome.h"

#include <QFileInfo>

VerificationOutcome verificationOutcome(const VerificationScanState::Snapshot &snapshot)
{
    VerificationOutcome outcome;
    if (snapshot.status == VerificationScanState::Cancelled) {
        outcome.reason = QStringLiteral("cancelled");
        return outcome;
    }
    if (snapshot.status == VerificationScanState::Aborted) {
        outcome.reason = snapshot.reason;
        return outcome;
    }
    if (snapshot.unguarded) {
        outcome.reason = QStringLiteral("unguarded");
        return outcome;
    }
    outcome.clearCrashMarker = true;
    outcome.resumePreviews = true;
    // Without a culprit the crash stays unexplained and is counted; a culprit accounts for it, so
    // the count starts over.
    if (snapshot.culprits.isEmpty()) {
        outcome.countUnexplainedCrash = true;
    } else {
        outcome.resetCrashCount = true;
        outcome.showCulprits = true;
    }
    return outcome;
}

QHash<QString, QVariant> reasonEventProperties(const QString &reason)
{
    return {{QStringLiteral("reason"), reason}};
}

QHash<QString, QVariant> suspectCountEventProperties(int count)
{
    return {{QStringLiteral("suspect count"), count}};
}

QHash<QString, QVariant> fileCountEventProperties(int count)
{
    return {{QStringLiteral("file count"), count}};
}

QHash<QString, QVariant> fileTypeEventProperties(const QString &path, const QString &hexDigest)
{
    // Only the part after the last dot counts: "Rose.v2.DST" gives ".dst", and a name without a
    // suffix gives just ".".
    QHash<QString, QVariant> properties{{QStringLiteral("file type"), QLatin1Char('.') + QFileInfo(path).suffix().toLower()}};
    if (!hexDigest.isEmpty())
        properties.insert(QStringLiteral("md5"), hexDigest);
    return properties;
}
