#pragma once

#include "previews/verificationscanstate.h"

#include <QHash>
#include <QString>
#include <QVariant>

// What start-up does after a verification scan.
struct VerificationOutcome
{
    bool clearCrashMarker = false;
    bool resumePreviews = false;
    bool countUnexplainedCrash = false;
    bool resetCrashCount = false;
    bool showCulprits = false;
    // Why previews stay paused; empty when they resume.
    QString reason;
};

VerificationOutcome verificationOutcome(const VerificationScanState::Snapshot &snapshot);

// Properties of the usage events sent around crash recovery.
QHash<QString, QVariant> reasonEventProperties(const QString &reason);
QHash<QString, QVariant> suspectCountEventProperties(int count);
QHash<QString, QVariant> fileCountEventProperties(int count);
// "file type" is the design's suffix with a dot, in lower case; "md5" only
// when a digest is known.
QHash<QString, QVariant> fileTypeEventProperties(const QString &path, const QString &hexDigest);
