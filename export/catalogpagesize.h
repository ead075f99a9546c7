#pragma once

#include <QList>
#include <QLocale>
#include <QPageSize>
#include <QString>

// The catalog's paper sizes and the "catalogPageSize" setting. The sizes are
// stored as the integers of QPageSize::PageSizeId.

struct CatalogPaper
{
    int pageSizeId;
    const char *text; // untranslated, context "CatalogExportDialog"
};

// The offered sizes, in the order the dialog lists them.
QList<CatalogPaper> catalogPapers();
bool isSupportedCatalogPageSize(int pageSizeId);

// The size to preselect: the stored one, A4 for a stored value that is not
// supported; without a stored value the default, which is stored then.
int catalogPageSize();
// Stores a supported size; others are ignored.
void setCatalogPageSize(int pageSizeId);
// The default printer's paper when it is one of the offered sizes, else the
// custom of the system locale's territory.
int defaultCatalogPageSize();
// The rule behind defaultCatalogPageSize, with its inputs given.
int catalogPageSizeFor(const QPageSize &printerPaper, QLocale::Territory territory);
