/*
 * Judges typed text as a number in two stages: a pattern decides the form, then valueOf gives the
 * number that is held against the range. The patterns depend on m_bottom and m_percent, so a new
 * range rebuilds them.
 */
#include "framework/gui/gintvalidator.h"

#include <limits>

namespace {

int nearestPowerOfTwo(int a)
{
    if (a <= 0)
        return a == 0 ? 0 : 1;
    // Wider than int so that doubling cannot overflow. For 5 the neighbours are 4 and 8, and 4 is
    // nearer; 6 is a tie and becomes 8.
    long long lower = 1;
    while (lower * 2 <= a)
        lower *= 2;
    const long long upper = lower == a ? lower : lower * 2;
    // A tie goes to the larger one; beyond the int range stays the lower.
    const long long nearest = a - lower < upper - a ? lower : upper;
    return nearest > std::numeric_limits<int>::max() ? int(lower) : int(nearest);
}

} // namespace

GIntValidator::GIntValidator(bool percent, bool powerOfTwo)
    : m_percent(percent)
    , m_powerOfTwo(powerOfTwo)
{
    updatePatterns();
}

void GIntValidator::setRange(int bottom, int top)
{
    m_bottom = bottom;
    m_top = top;
    updatePatterns();
}

int GIntValidator::valueOf(const QString &text) const
{
    if (m_percent) {
        QString digits = text;
        return digits.remove(QLatin1Char('%')).trimmed().toInt();
    }
    if (m_powerOfTwo)
        return nearestPowerOfTwo(text.toInt());
    return text.toInt();
}

QValidator::State GIntValidator::validate(QString &input, int &) const
{
    if (m_acceptablePattern.match(input).hasMatch()) {
        const int value = valueOf(input);
        // Out of range is Intermediate so that typing can go on. The rounded value counts: for
        // powers of two up to 1000, 800 stands for 1024 and is not accepted.
        return value < m_bottom || value > m_top ? Intermediate : Acceptable;
    }
    return m_intermediatePattern.match(input).hasMatch() ? Intermediate : Invalid;
}

void GIntValidator::updatePatterns()
{
    const QString prefix = m_bottom < 0 ? QStringLiteral("-?") : QString();
    const QString suffix = m_percent ? QStringLiteral(" ?%?") : QString();
    m_intermediatePattern = QRegularExpression(QStringLiteral("^%1[0-9]*%2$").arg(prefix, suffix));
    m_acceptablePattern = QRegularExpression(QStringLiteral("^%1[0-9]+%2$").arg(prefix, suffix));
}
