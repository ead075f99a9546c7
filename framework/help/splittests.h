#pragma once

#include <QString>
#include <QStringList>

// Split tests of the notices feed: each installation sees one variant
// ("treatment") of a test. The choice is remembered for the process, kept in
// the settings group "test" once its notice passed the targeting, and then
// reported once as the usage property "split test <id>". GUI thread only.

// Remembers a treatment for the test unless one is remembered already: the
// stored one when it is still offered, else a random one of the offered
// names. An empty offer remembers an empty treatment without drawing.
void chooseSplitTestTreatment(const QString &testId, const QStringList &offered);
// The remembered treatment (empty when none). Unless quiet, also stores and
// reports it the first time for this settings store.
QString splitTestTreatment(const QString &testId, bool quiet);
bool hasSplitTestTreatment(const QString &testId);
