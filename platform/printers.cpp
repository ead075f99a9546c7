#include "platform/printers.h"

#include "platform/replaceable.h"

#include <QPrinterInfo>
#include <QProcess>

namespace Platform {

namespace {

// The print system of this desktop: Qt's view of the CUPS printers for the
// paper, and the lp command for the jobs. The job is handed over only once it
// is complete, so a cancelled catalog never reaches a printer.
class SystemPrinters : public Printers
{
public:
    QPageSize defaultPrinterPaper() override
    {
        const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
        return printer.isNull() ? QPageSize() : printer.defaultPageSize();
    }

    bool submitJob(const QString &printerName, const QString &pdfPath, const QString &title, int copies,
                   QString *error) override
    {
        // Arguments are passed as they are, never through a shell; "--" keeps
        // a path that starts with "-" from being read as an option.
        QStringList arguments;
        if (!printerName.isEmpty())
            arguments << QStringLiteral("-d") << printerName;
        arguments << QStringLiteral("-t") << title << QStringLiteral("-n") << QString::number(qMax(1, copies))
                  << QStringLiteral("--") << pdfPath;
        QProcess lp;
        lp.start(QStringLiteral("lp"), arguments);
        if (!lp.waitForStarted(5000)) {
            if (error)
                *error = lp.errorString();
            return false;
        }
        lp.closeWriteChannel();
        const bool finished = lp.waitForFinished(60000);
        if (finished && lp.exitStatus() == QProcess::NormalExit && lp.exitCode() == 0)
            return true;
        if (error) {
            const QString output = QString::fromLocal8Bit(lp.readAllStandardError()).trimmed();
            *error = output.isEmpty() ? lp.errorString() : output;
        }
        return false;
    }
};

Replaceable<Printers, SystemPrinters> installedPrinters;

} // namespace

Printers &printers()
{
    return installedPrinters.get();
}

void setPrinters(Printers *replacement)
{
    installedPrinters.replace(replacement);
}

} // namespace Platform
