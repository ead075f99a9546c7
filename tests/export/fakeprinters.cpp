/*
 * Registers itself as the platform's printers on construction and unregisters on destruction, so
 * only one should live at a time.
 */
#include "tests/export/fakeprinters.h"

#include <QFile>

FakePrinters::FakePrinters(const QPageSize &paper)
    : paper(paper)
{
    Platform::setPrinters(this);
}

FakePrinters::~FakePrinters()
{
    Platform::setPrinters(nullptr);
}

bool FakePrinters::submitJob(const QString &printerName, const QString &pdfPath, const QString &title, int copies,
                             QString *error)
{
    if (!refusal.isEmpty()) {
        *error = refusal;
        return false;
    }
    QFile file(pdfPath);
    // A file that cannot be opened still counts as an accepted job, with empty bytes.
    jobs.append({printerName, title, copies, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray()});
    return true;
}
