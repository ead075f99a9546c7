#pragma once

#include <QPageSize>
#include <QString>

namespace Platform {

// The machine's printers as far as the catalog needs them: the default
// printer's paper and the hand-over of a finished print job. No print server
// is assumed to be running.
class Printers
{
public:
    virtual ~Printers() = default;
    // The default paper of the default printer; an invalid size when there is
    // no default printer or it does not say.
    virtual QPageSize defaultPrinterPaper() = 0;
    // Hands a finished PDF to the print system for the named printer (the
    // default one when empty). False with the reason in `error` when the job
    // was not accepted.
    virtual bool submitJob(const QString &printerName, const QString &pdfPath, const QString &title, int copies,
                           QString *error) = 0;
};

// The process-wide printers: this machine's unless a test installed others.
Printers &printers();
void setPrinters(Printers *replacement);

} // namespace Platform
