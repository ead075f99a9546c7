#include "tracking/consentpage.h"

#include "framework/core/gsettings.h"
#include "tracking/metrics.h"

namespace {

// Where the pages name the privacy policy's address.
const QString PrivacyPolicyPlaceholder = QStringLiteral("{privacy-policy}");

} // namespace

QString statisticsConsentPage(const QString &language)
{
    QString page = Metrics::localizedConsentText(false, language);
    return page.replace(PrivacyPolicyPlaceholder, GSettings().privacyPolicyAddress().toHtmlEscaped());
}
