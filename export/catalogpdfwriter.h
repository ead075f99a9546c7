#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QList>
#include <QPainter>
#include <QRectF>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

#include <functional>

class IFile;
class IProgressAbortListener;
class QPagedPaintDevice;

// One folder heading of a catalog (empty for the designs that need none)
// with its designs in the order they were handed in.
struct CatalogGroup
{
    QString heading;
    QList<QSharedPointer<IFile>> files;
};

// The designs that hold at least one stitch and are not known to be
// unreadable (`unreadable`, when given, tells), in order: the others are
// left out of a catalog.
QList<QSharedPointer<IFile>> printableFiles(const QList<QSharedPointer<IFile>> &files,
                                            const std::function<bool(const QSharedPointer<IFile> &)> &unreadable = {});
// The designs grouped under their folder headings, the groups sorted by
// heading (case-sensitive, so "" first and "Zoo" before "apple").
QList<CatalogGroup> groupByFolder(const QList<QSharedPointer<IFile>> &files, const QStringList &topFolders);

// Draws a catalog on a PDF writer or a printer: tiles in rows of four with
// the preview, the file name and the size, grouped under folder headings,
// and the page number and date in every page's footer. Every length is a
// fraction of the page's drawing width and every font is measured on the
// device, so the layout follows the paper and the resolution. One writer
// draws one document.
class CatalogPdfWriter
{
public:
    // Begins painting on the device (not owned).
    explicit CatalogPdfWriter(QPagedPaintDevice *device);
    ~CatalogPdfWriter();
    CatalogPdfWriter(const CatalogPdfWriter &) = delete;
    CatalogPdfWriter &operator=(const CatalogPdfWriter &) = delete;

    // Draws the whole document and ends painting. The listener (may be null)
    // gets one step per tile and is asked before every tile whether to stop.
    void draw(const QList<QSharedPointer<IFile>> &files, const QStringList &topFolders,
              IProgressAbortListener *listener);
    // True when draw stopped because of Cancel.
    bool aborted() const { return m_aborted; }
    // The page being drawn, counted from 1.
    int pageNumber() const { return m_pageNumber; }

private:
    void drawPages(const QList<CatalogGroup> &groups, int total);
    void newPage();
    void drawFooter();
    void drawHeading(const QString &text, qreal y);
    void drawCell(const QSharedPointer<IFile> &file, qreal x, qreal y, qreal w, qreal h);

    QPagedPaintDevice *m_device;
    QPainter m_painter;
    int m_pageNumber = 1;
    QString m_dateText;
    QFont m_bodyFont;
    QFontMetrics m_bodyMetrics;
    qreal m_xHeight = 0;
    qreal m_lineHeight = 0;
    QFont m_headingFont;
    QFontMetrics m_headingMetrics;
    qreal m_cellWidth = 0;
    qreal m_cellHeight = 0;
    qreal m_headingBlock = 0;
    qreal m_captionHeight = 0;
    qreal m_gap = 0;
    QRectF m_content;
    IProgressAbortListener *m_listener = nullptr;
    bool m_aborted = false;
};
