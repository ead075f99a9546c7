/*
 * Settles which of the offered papers a catalog uses. A stored setting wins; without one the
 * default printer's paper decides, then the territory, and that answer is written back, so a later
 * change of printer or locale no longer alters it.
 */
#include "export/catalogpagesize.h"

#include "library/globalsettings.h"
#include "platform/printers.h"

namespace {

const QString PageSizeKey = QStringLiteral("catalogPageSize");

// Territories whose usual paper is US Letter; A4 everywhere else.
bool usesLetterPaper(QLocale::Territory territory)
{
    switch (territory) {
    case QLocale::Canada:
    case QLocale::Chile:
    case QLocale::Colombia:
    case QLocale::CostaRica:
    case QLocale::DominicanRepublic:
    case QLocale::ElSalvador:
    case QLocale::Guatemala:
    case QLocale::Mexico:
    case QLocale::Nicaragua:
    case QLocale::Panama:
    case QLocale::Philippines:
    case QLocale::PuertoRico:
    case QLocale::UnitedStates:
    case QLocale::Venezuela:
        return true;
    default:
        return false;
    }
}

} // namespace

QList<CatalogPaper> catalogPapers()
{
    // This list drives both the dialog's items and the check for supported sizes. The texts are
    // just marked for translation here; the dialog translates them when it fills its list.
    return {{QPageSize::A4, QT_TRANSLATE_NOOP("CatalogExportDialog", "A4")},
            {QPageSize::Letter, QT_TRANSLATE_NOOP("CatalogExportDialog", "US Letter")}};
}

bool isSupportedCatalogPageSize(int pageSizeId)
{
    for (const CatalogPaper &paper : catalogPapers()) {
        if (paper.pageSizeId == pageSizeId)
            return true;
    }
    return false;
}

int catalogPageSize()
{
    {
        GlobalSettings settings;
        if (settings.contains(PageSizeKey)) {
            bool ok = false;
            const int stored = settings.value(PageSizeKey).toInt(&ok);
            // A value that is no number or not offered yields A4 but stays in the settings as it
            // is.
            return ok && isSupportedCatalogPageSize(stored) ? stored : int(QPageSize::A4);
        }
    }
    const int chosen = defaultCatalogPageSize();
    GlobalSettings().setValue(PageSizeKey, chosen);
    return chosen;
}

void setCatalogPageSize(int pageSizeId)
{
    if (isSupportedCatalogPageSize(pageSizeId))
        GlobalSettings().setValue(PageSizeKey, pageSizeId);
}

int defaultCatalogPageSize()
{
    return catalogPageSizeFor(Platform::printers().defaultPrinterPaper(), QLocale::system().territory());
}

int catalogPageSizeFor(const QPageSize &printerPaper, QLocale::Territory territory)
{
    // A printer loaded with A3 does not decide, so the territory does: Letter for the United
    // States, A4 for Germany.
    if (printerPaper.isValid() && isSupportedCatalogPageSize(printerPaper.id()))
        return printerPaper.id();
    return usesLetterPaper(territory) ? int(QPageSize::Letter) : int(QPageSize::A4);
}
