/*
 * Lays designs out as pages of captioned tiles. The constructor begins painting and derives the
 * lengths from the drawing area and the fonts; draw() then groups the files, walks the groups with
 * a running y and ends the painter, which is why a writer serves one document. Positions are
 * relative to the corner of the content rectangle, to which drawPages and newPage move the
 * painter. The drawing helpers save and restore the painter's state, so none of them affects the
 * next.
 */
#include "export/catalogpdfwriter.h"

#include "framework/core/iprogressabortlistener.h"
#include "library/ifile.h"
#include "library/pathhelpers.h"
#include "previews/previewcache.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QPagedPaintDevice>

#include <cmath>

namespace {

QFont catalogFont(int pointSize, int weight)
{
    QFont font(QStringLiteral("Helvetica"));
    font.setPointSize(pointSize);
    font.setWeight(QFont::Weight(weight));
    font.setItalic(false);
    return font;
}

// The first top-level folder that holds the path, cleaned; empty when none does.
QString holdingTopFolder(const QString &cleanedPath, const QStringList &topFolders)
{
    // When top folders are nested, the order of the list decides which one counts.
    for (const QString &folder : topFolders) {
        const QString cleanedFolder = QDir::cleanPath(folder);
        if (isInsideFolder(cleanedPath, cleanedFolder))
            return cleanedFolder;
    }
    return QString();
}

QString relativeToTopFolder(const QString &path, const QStringList &topFolders)
{
    const QString clean = QDir::cleanPath(path);
    const QString folder = holdingTopFolder(clean, topFolders);
    if (folder.isEmpty())
        return path;
    // Both the path and the folder are cleaned by now, so the length of the prefix fits the text
    // it is cut from.
    return clean.mid(joinPath(folder, QString()).size());
}

QString topFolderShortName(const QString &path, const QStringList &topFolders)
{
    const QString folder = holdingTopFolder(QDir::cleanPath(path), topFolders);
    return folder.isEmpty() ? QString() : folderShortName(folder);
}

// With one top folder, a design at "Animals/cat.pes" below it gets the heading "Animals", and one
// directly in the top folder gets none. With several, the top folder's short name comes first, so
// that equal subfolders of different tops stay apart.
QString headingOf(const QString &path, const QStringList &topFolders)
{
    const QString relative = relativeToTopFolder(path, topFolders);
    const qsizetype slash = relative.lastIndexOf(QLatin1Char('/'));
    const QString folderPart = slash < 0 ? QString() : QDir::cleanPath(relative.left(slash));
    const bool severalTops = topFolders.size() >= 2;
    if (folderPart.isEmpty() || folderPart == QLatin1String("."))
        return severalTops ? topFolderShortName(path, topFolders) : QString();
    return severalTops ? topFolderShortName(path, topFolders) + QLatin1Char('/') + folderPart : folderPart;
}

} // namespace

// The predicate is tested before the call because calling an empty std::function throws; without
// one, having stitches is enough.
QList<QSharedPointer<IFile>> printableFiles(const QList<QSharedPointer<IFile>> &files,
                                            const std::function<bool(const QSharedPointer<IFile> &)> &unreadable)
{
    QList<QSharedPointer<IFile>> printable;
    for (const QSharedPointer<IFile> &file : files) {
        // A record read before may still hold stitches of a design now known
        // to have nothing to draw.
        if (file->hasStitches() && !(unreadable && unreadable(file)))
            printable.append(file);
    }
    return printable;
}

QList<CatalogGroup> groupByFolder(const QList<QSharedPointer<IFile>> &files, const QStringList &topFolders)
{
    // QMap orders QString keys by UTF-16 code units, case-sensitively.
    QMap<QString, QList<QSharedPointer<IFile>>> byHeading;
    // The first design of a folder creates its group, and appending keeps the incoming order
    // within it.
    for (const QSharedPointer<IFile> &file : files)
        byHeading[headingOf(file->path(), topFolders)].append(file);
    QList<CatalogGroup> groups;
    for (auto it = byHeading.cbegin(); it != byHeading.cend(); ++it)
        groups.append({it.key(), it.value()});
    return groups;
}

// The metrics are built from the fonts, so the class must keep declaring each font before its
// metrics. The date is taken once, so the footers agree even when drawing runs past midnight.
CatalogPdfWriter::CatalogPdfWriter(QPagedPaintDevice *device)
    : m_device(device)
    , m_painter(device)
    , m_dateText(QDate::currentDate().toString(Qt::ISODate))
    , m_bodyFont(catalogFont(10, QFont::Normal))
    , m_bodyMetrics(m_bodyFont, device)
    , m_headingFont(catalogFont(14, 700))
    , m_headingMetrics(m_headingFont, device)
{
    m_xHeight = m_bodyMetrics.xHeight();
    m_lineHeight = 1.25 * m_bodyMetrics.lineSpacing();
    // The top and bottom insets are a fraction of the width too, so that all
    // four margins are the same on any paper.
    const QRectF viewport = m_painter.viewport();
    const qreal inset = 0.05 * viewport.width();
    m_content = viewport.adjusted(inset, inset, -inset, -inset);
    // Four cells and five gaps of a tenth of a cell fill the width: a content width of 900 gives
    // cells of 200 and gaps of 20, and 4 * 200 + 5 * 20 = 900.
    m_cellWidth = m_content.width() / 4.5;
    m_gap = 0.1 * m_cellWidth;
    // Room for two lines of text with one x-height of padding above and below.
    m_captionHeight = m_bodyMetrics.height() + m_lineHeight + 2 * m_xHeight;
    // The preview area is a square as wide as the cell, with the caption under it.
    m_cellHeight = m_cellWidth + m_captionHeight;
    m_headingBlock = 1.25 * m_headingMetrics.height() + m_gap;
}

CatalogPdfWriter::~CatalogPdfWriter()
{
    // Still active when draw() was never called.
    if (m_painter.isActive())
        m_painter.end();
}

void CatalogPdfWriter::draw(const QList<QSharedPointer<IFile>> &files, const QStringList &topFolders,
                            IProgressAbortListener *listener)
{
    m_listener = listener;
    m_aborted = false;
    if (m_listener)
        m_listener->start(int(files.size()));
    if (!files.isEmpty())
        drawPages(groupByFolder(files, topFolders), int(files.size()));
    // Reached after a cancel too, so the device is finished either way and the caller has to ask
    // aborted().
    m_painter.end();
}

void CatalogPdfWriter::drawPages(const QList<CatalogGroup> &groups, int total)
{
    const qreal pageHeight = m_content.height();
    m_painter.save();
    m_painter.translate(m_content.topLeft());
    drawFooter();
    qreal y = 0;
    int count = 0;
    for (const CatalogGroup &group : groups) {
        if (!group.heading.isEmpty()) {
            // A heading always keeps room for itself and one row below it.
            if (y + 3 * m_gap + m_headingBlock + m_cellHeight > pageHeight) {
                newPage();
                y = 0;
            } else if (y != 0) {
                // y already includes one gap below the last row, so groups end up three gaps
                // apart; at the top of a page nothing is added.
                y += 2 * m_gap;
            }
            drawHeading(group.heading, y);
            y += m_headingBlock;
        }
        int column = 0;
        for (const QSharedPointer<IFile> &file : group.files) {
            if (m_listener && m_listener->abortState() != 0) {
                m_aborted = true;
                // Balances the save at the start, as the normal exit does.
                m_painter.restore();
                return;
            }
            // Tested just at the start of a row, so a row is never split. With cells 250 high,
            // gaps of 20 and a page of 1060, the fourth row starts at 810 and fits exactly; the
            // fifth would start at 1080 and moves to a new page.
            if (column == 0 && y + m_cellHeight > pageHeight) {
                newPage();
                y = 0;
            }
            drawCell(file, m_gap + column * (m_cellWidth + m_gap), y, m_cellWidth, m_cellHeight);
            ++count;
            if (m_listener) {
                m_listener->step(QCoreApplication::translate("QObject", "Exporting embroidery pattern %1/%2...")
                                     .arg(count)
                                     .arg(total));
            }
            if (++column == 4) {
                column = 0;
                y += m_cellHeight + m_gap;
            }
        }
        // A partly filled last row still takes its full height; a full one has already moved y on.
        if (column > 0)
            y += m_cellHeight + m_gap;
    }
    m_painter.restore();
}

// The caller must set its y back to 0. The transform is reset first, as the translation would
// otherwise add up from page to page.
void CatalogPdfWriter::newPage()
{
    m_device->newPage();
    m_painter.resetTransform();
    m_painter.translate(m_content.topLeft());
    ++m_pageNumber;
    drawFooter();
}

void CatalogPdfWriter::drawFooter()
{
    m_painter.save();
    m_painter.setFont(m_bodyFont);
    m_painter.setPen(Qt::gray);
    // The footer lies below the content rectangle, in the bottom inset, so tiles may use the whole
    // content height.
    const qreal baseline = m_content.height() + m_bodyMetrics.ascent();
    m_painter.drawText(QPointF(0, baseline), QCoreApplication::translate("CatalogPdfWriter", "Page %1").arg(m_pageNumber));
    m_painter.drawText(QPointF(m_content.width() - m_bodyMetrics.horizontalAdvance(m_dateText), baseline),
                       m_dateText);
    m_painter.restore();
}

void CatalogPdfWriter::drawHeading(const QString &text, qreal y)
{
    m_painter.save();
    m_painter.setFont(m_headingFont);
    m_painter.setPen(Qt::black);
    m_painter.drawText(QPointF(0, y + m_headingMetrics.ascent()), text);
    const qreal ruleY = y + 1.25 * m_headingMetrics.height();
    m_painter.drawLine(QPointF(0, ruleY), QPointF(m_content.width(), ruleY));
    m_painter.restore();
}

void CatalogPdfWriter::drawCell(const QSharedPointer<IFile> &file, qreal x, qreal y, qreal w, qreal h)
{
    m_painter.save();
    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(QColor(224, 224, 224));
    m_painter.drawRect(QRect(int(x), int(y + w), int(w), int(h - w)));
    m_painter.setPen(Qt::black);
    // Without this the frame would be filled and cover the cell in grey.
    m_painter.setBrush(Qt::NoBrush);
    m_painter.drawRect(QRect(int(x), int(y), int(w), int(h)));

    const QImage image = PreviewCache::instance().preview(file, 0, nullptr);
    // Without a preview the square stays empty, and the caption is still drawn.
    if (!image.isNull()) {
        const QRectF box = QRectF(x, y, w, w).adjusted(0.05 * w, 0.05 * w, -0.05 * w, -0.05 * w);
        // In a cell 200 wide the box is 180 square, so an image of 400 x 200 is drawn at 180 x 90
        // and centred. Smaller images are enlarged.
        const QSizeF size = QSizeF(image.size()).scaled(QSizeF(box.size().toSize()), Qt::KeepAspectRatio);
        QRectF target(QPointF(), size);
        target.moveCenter(box.center());
        m_painter.drawImage(target, image);
    }

    m_painter.setFont(m_bodyFont);
    m_painter.setPen(Qt::black);
    const qreal textX = x + m_xHeight;
    const qreal firstBaseline = y + w + m_xHeight + m_bodyMetrics.ascent();
    const QString name = m_bodyMetrics.elidedText(QFileInfo(file->path()).fileName(), Qt::ElideRight,
                                                  int(std::round(w - 2 * m_xHeight)));
    m_painter.drawText(QPointF(textX, firstBaseline), name);
    const QSizeF designSize = file->designSize();
    m_painter.drawText(QPointF(textX, firstBaseline + m_lineHeight),
                       QStringLiteral("%1mm x %2mm")
                           .arg(designSize.width(), 0, 'f', 0)
                           .arg(designSize.height(), 0, 'f', 0));
    m_painter.restore();
}
