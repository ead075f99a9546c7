/*
 * Swaps itself in as the start-up steps on construction and puts the previous ones back on
 * destruction, so instances must nest.
 */
#include "tests/app/quietstartup.h"

QuietStartup::QuietStartup()
{
    m_previous = StartupSteps::replace(this);
}

QuietStartup::~QuietStartup()
{
    StartupSteps::replace(m_previous);
}

VerificationOutcome QuietStartup::runVerification(const QStringList &,
                                                  const std::function<void(const QStringList &)> &)
{
    VerificationOutcome outcome;
    outcome.reason = QStringLiteral("cancelled");
    return outcome;
}
