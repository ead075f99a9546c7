#pragma once

#include <QString>

// The usage-statistics consent text as the user reads it: the page in the
// interface language ("de"; the untranslated one where the program has none)
// with its privacy-policy link at the address of the settings. The first-start
// question and the Preferences privacy page both show it, so both list the
// same data. Lets the Error of a missing page pass.
QString statisticsConsentPage(const QString &language);
