#include "library/naturalorder.h"

#include "library/ifile.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>

namespace {

char16_t caseFolded(QChar c)
{
    const char16_t code = c.unicode();
    if (code < 0x80)
        return code >= u'A' && code <= u'Z' ? char16_t(code + 0x20) : code;
    return c.toCaseFolded().unicode();
}

// Natural comparison of our own, for collators that ignore numeric mode (the
// C locale does): case-folded characters, and runs of ASCII digits compared
// by value, leading zeros aside.
int fallbackCompare(const QString &a, const QString &b)
{
    const auto isDigit = [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); };
    // Paths share long beginnings: the equal part is passed over at once,
    // back to the start of a digit run it ends in, which counts as a whole.
    const qsizetype shorter = std::min(a.size(), b.size());
    qsizetype i = 0;
    while (i < shorter && a.at(i) == b.at(i))
        ++i;
    while (i > 0 && isDigit(a.at(i - 1)))
        --i;
    qsizetype j = i;
    while (i < a.size() && j < b.size()) {
        if (isDigit(a.at(i)) && isDigit(b.at(j))) {
            qsizetype endA = i;
            qsizetype endB = j;
            while (endA < a.size() && isDigit(a.at(endA)))
                ++endA;
            while (endB < b.size() && isDigit(b.at(endB)))
                ++endB;
            while (i < endA - 1 && a.at(i) == QLatin1Char('0'))
                ++i;
            while (j < endB - 1 && b.at(j) == QLatin1Char('0'))
                ++j;
            const qsizetype lengthA = endA - i;
            const qsizetype lengthB = endB - j;
            if (lengthA != lengthB)
                return lengthA < lengthB ? -1 : 1;
            const int digits = QStringView(a).mid(i, lengthA).compare(QStringView(b).mid(j, lengthB));
            if (digits != 0)
                return digits;
            i = endA;
            j = endB;
            continue;
        }
        const char16_t ca = caseFolded(a.at(i));
        const char16_t cb = caseFolded(b.at(j));
        if (ca != cb)
            return ca < cb ? -1 : 1;
        ++i;
        ++j;
    }
    if (i < a.size())
        return 1;
    if (j < b.size())
        return -1;
    return 0;
}

struct NaturalCollator
{
    NaturalCollator()
        : collator(QLocale::system())
    {
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        collator.setNumericMode(true);
        // Some collators (the C locale's) accept numeric mode and ignore it.
        numeric = collator.compare(QStringLiteral("2"), QStringLiteral("10")) < 0;
    }

    int compare(const QString &a, const QString &b) const
    {
        return numeric ? collator.compare(a, b) : fallbackCompare(a, b);
    }

    QCollator collator;
    bool numeric = false;
};

const NaturalCollator &makeNaturalCollator()
{
    static const NaturalCollator collator;
    return collator;
}

} // namespace

int naturalCompare(const QString &a, const QString &b)
{
    const int result = makeNaturalCollator().compare(a, b);
    if (result != 0)
        return result;
    return QString::compare(a, b, Qt::CaseSensitive);
}

void naturalSort(QStringList &list)
{
    std::sort(list.begin(), list.end(), [](const QString &a, const QString &b) { return naturalCompare(a, b) < 0; });
}

bool fileLessByPath(const QSharedPointer<IFile> &a, const QSharedPointer<IFile> &b)
{
    return naturalCompare(a->path(), b->path()) < 0;
}
