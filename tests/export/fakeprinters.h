#pragma once

#include "platform/printers.h"

#include <QList>
#include <QPageSize>
#include <QString>

// Stands in for the machine's printers while it lives: a given default
// paper, and jobs recorded (with the bytes of their file) instead of printed.
class FakePrinters : public Platform::Printers
{
public:
    struct Job
    {
        QString printerName;
        QString title;
        int copies = 0;
        QByteArray pdf;
    };

    explicit FakePrinters(const QPageSize &paper = QPageSize());
    ~FakePrinters() override;

    QPageSize defaultPrinterPaper() override { return paper; }
    bool submitJob(const QString &printerName, const QString &pdfPath, const QString &title, int copies,
                   QString *error) override;

    QPageSize paper;
    QString refusal; // non-empty: every job is refused with this reason
    QList<Job> jobs;
};
