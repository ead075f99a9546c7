#pragma once

#include <QImage>
#include <QMap>
#include <QString>
#include <QStringList>

// Reads PDF files back with the poppler command-line tools (pdfinfo,
// pdftotext, pdftoppm), as a person's viewer would see them.
namespace PdfTools {

// The "Key: value" lines of pdfinfo; empty when the file is no PDF.
QMap<QString, QString> info(const QString &pdfPath);
int pageCount(const QString &pdfPath);
// Page size in points, from pdfinfo's "Page size" line.
QSizeF pageSizePoints(const QString &pdfPath);
// The text of one page (from 1), or of every page for 0, in reading order.
QString text(const QString &pdfPath, int page = 0);
// The text of each page.
QStringList pageTexts(const QString &pdfPath);
// One page rendered at the resolution.
QImage pageImage(const QString &pdfPath, int page, int dpi);

} // namespace PdfTools
