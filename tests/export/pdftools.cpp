/*
 * Runs the poppler tools on a PDF and turns their output into fields, text or an image. A failed
 * run is only logged and yields empty output, so callers see an empty result, or -1 for the page
 * count, rather than an error.
 */
#include "tests/export/pdftools.h"
#include "tests/support/programwaitms.h"

#include <QProcess>
#include <QRegularExpression>
#include <QSizeF>
#include <QTemporaryDir>

namespace PdfTools {

namespace {

QByteArray run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    // This is also false when the program could not be started at all, for example when it is not
    // installed.
    if (!process.waitForFinished(ProgramWaitMs) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        qWarning("%s failed: %s", qPrintable(program), process.readAllStandardError().constData());
        return QByteArray();
    }
    return process.readAllStandardOutput();
}

} // namespace

QMap<QString, QString> info(const QString &pdfPath)
{
    QMap<QString, QString> fields;
    const QString output = QString::fromUtf8(run(QStringLiteral("pdfinfo"), {pdfPath}));
    for (const QString &line : output.split(QLatin1Char('\n'))) {
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        // Only the first colon separates, so a value such as a time keeps its own colons.
        if (colon > 0)
            fields.insert(line.left(colon), line.mid(colon + 1).trimmed());
    }
    return fields;
}

int pageCount(const QString &pdfPath)
{
    return info(pdfPath).value(QStringLiteral("Pages"), QStringLiteral("-1")).toInt();
}

QSizeF pageSizePoints(const QString &pdfPath)
{
    // Only the start is anchored, so text after the unit is ignored: "595 x 842 pts (A4)" gives
    // 595 by 842.
    static const QRegularExpression size(QStringLiteral("^([\\d.]+) x ([\\d.]+) pts"));
    const QRegularExpressionMatch match = size.match(info(pdfPath).value(QStringLiteral("Page size")));
    return match.hasMatch() ? QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble()) : QSizeF();
}

QString text(const QString &pdfPath, int page)
{
    QStringList arguments;
    if (page > 0)
        arguments << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l") << QString::number(page);
    // The final "-" sends the text to standard output, where run() collects it.
    arguments << QStringLiteral("-enc") << QStringLiteral("UTF-8") << pdfPath << QStringLiteral("-");
    return QString::fromUtf8(run(QStringLiteral("pdftotext"), arguments));
}

QStringList pageTexts(const QString &pdfPath)
{
    // pdftotext ends every page with a form feed.
    QStringList pages = text(pdfPath).split(QLatin1Char('\f'));
    // "a\fb\f" splits into three pieces, the last one empty. Only that one goes, so a blank last
    // page is still counted.
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

QImage pageImage(const QString &pdfPath, int page, int dpi)
{
    // The folder is deleted on return, after the image has been loaded into memory.
    QTemporaryDir folder;
    const QString prefix = folder.filePath(QStringLiteral("page"));
    // With -singlefile the tool adds no page number to the name, so the result is exactly the
    // prefix plus ".png".
    run(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi),
                                     QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                     QString::number(page), QStringLiteral("-singlefile"), pdfPath, prefix});
    return QImage(prefix + QStringLiteral(".png"));
}

} // namespace PdfTools
