#pragma once

#include <QByteArray>
#include <QPixmap>
#include <QString>

// The illustrations of the browser's empty-state hints, in the light or the
// dark variant of the current colour scheme. The first-start picture's
// words come from the translations, so it speaks the interface language.
namespace FolderHintImage {

// The first-start picture's SVG with its words filled in; empty when the
// template cannot be read.
QString folderHintSvg();
// Null pixmaps when the picture cannot be read or drawn.
QPixmap folderHintPixmap(int width, double devicePixelRatio);
QPixmap missingFolderPixmap(int width, double devicePixelRatio);
// Draws the SVG width device-independent pixels wide, its height following
// the view box.
QPixmap renderSvg(const QByteArray &svg, int width, double devicePixelRatio);

} // namespace FolderHintImage
