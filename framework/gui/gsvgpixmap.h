#pragma once

#include <QPixmap>

// A pixmap rendered from an SVG file at the application's device pixel ratio,
// drawn for the colour scheme of the moment as the icon engine draws the
// file. A pixmap does not change afterwards: its owner draws it again when
// the scheme switches.
class GSvgPixmap : public QPixmap
{
public:
    // At the document's own size; a file that does not load gives a null pixmap.
    explicit GSvgPixmap(const QString &fileName);
    // At size device-independent pixels; a file that does not load gives a
    // transparent pixmap.
    GSvgPixmap(const QString &fileName, const QSize &size);

private:
    void render(const QString &fileName, const QSize *size);
};
