/*
 * Turns the bundled SVG pictures into pixmaps sized for the screen. The first-start picture passes
 * through folderHintSvg(), which fills translated words and the application font into a template,
 * while the missing-folder picture is used as read; both then meet in renderSvg(). Failure travels
 * as an empty value: an unreadable resource gives an empty string or byte array, which becomes a
 * null pixmap. Nothing is kept between calls, so a caller must ask again after the colour scheme
 * or language changes.
 */
#include "ui/browser/folderhintimage.h"

#include "framework/gui/widgethelpers.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

#include <cmath>

namespace FolderHintImage {

namespace {

QByteArray readResource(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

} // namespace

QString folderHintSvg()
{
    const QString path = isDarkColorScheme() ? QStringLiteral(":/first-start-folder-hint-dark.svg")
                                             : QStringLiteral(":/first-start-folder-hint.svg");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const QString svg = QString::fromUtf8(file.readAll());
    const QString parent = QCoreApplication::translate("FolderHintImage", "Documents",
                                                       "example parent folder in the first-start illustration");
    const QString chosen = QCoreApplication::translate(
        "FolderHintImage", "My Embroidery Files", "the folder the user should select, in the first-start illustration");
    const QString first = QCoreApplication::translate("FolderHintImage", "Flowers",
                                                      "example sub-folder in the first-start illustration");
    const QString second = QCoreApplication::translate("FolderHintImage", "Animals",
                                                       "example sub-folder in the first-start illustration");
    // The multi-argument arg() fills place markers by number, lowest first, so the order of the
    // words in the call must match the template. They are escaped because the result is parsed as
    // XML, where a bare "&" or "<" in a translation would spoil the picture.
    const QString callout = QCoreApplication::translate("FolderHintImage", "Select this folder",
                                                        "callout in the first-start illustration");
    // One pass: a translation that itself holds "%1" is not substituted again.
    return svg.arg(parent.toHtmlEscaped(), chosen.toHtmlEscaped(), first.toHtmlEscaped(), second.toHtmlEscaped(),
                   callout.toHtmlEscaped(),
                   QApplication::font().family().toHtmlEscaped());
}

QPixmap folderHintPixmap(int width, double devicePixelRatio)
{
    const QString svg = folderHintSvg();
    if (svg.isEmpty())
        return QPixmap();
    return renderSvg(svg.toUtf8(), width, devicePixelRatio);
}

QPixmap missingFolderPixmap(int width, double devicePixelRatio)
{
    const QByteArray svg = readResource(isDarkColorScheme() ? QStringLiteral(":/missing-folder-dark.svg")
                                                            : QStringLiteral(":/missing-folder.svg"));
    if (svg.isEmpty())
        return QPixmap();
    return renderSvg(svg, width, devicePixelRatio);
}

QPixmap renderSvg(const QByteArray &svg, int width, double devicePixelRatio)
{
    QSvgRenderer renderer(svg);
    const QRectF box = renderer.viewBoxF();
    // An empty box must stop here, since its width is the divisor below.
    if (!renderer.isValid() || box.isEmpty())
        return QPixmap();
    // A 400 by 300 view box drawn 200 wide becomes 300 * 200 / 400 = 150 high.
    const int height = int(std::lround(box.height() * width / box.width()));
    // The pixmap is allocated in device pixels: 200 by 150 at a ratio of 1.5 needs 300 by 225.
    QPixmap pixmap(int(std::lround(width * devicePixelRatio)), int(std::lround(height * devicePixelRatio)));
    // Set before the painter starts, so that render() can work in device-independent units.
    pixmap.setDevicePixelRatio(devicePixelRatio);
    // A new pixmap holds undefined pixels until it is filled.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(0, 0, width, height));
    return pixmap;
}

} // namespace FolderHintImage
