#include "framework/gui/gsvgpixmap.h"

#include "framework/gui/gsvgiconengine.h"

#include <QGuiApplication>
#include <QPainter>

#include <climits>
#include <cmath>

namespace {

int deviceLength(int length, qreal ratio)
{
    const double scaled = std::round(double(length) * ratio);
    return int(std::clamp(scaled, double(INT_MIN), double(INT_MAX)));
}

} // namespace

GSvgPixmap::GSvgPixmap(const QString &fileName)
{
    render(fileName, nullptr);
}

GSvgPixmap::GSvgPixmap(const QString &fileName, const QSize &size)
{
    render(fileName, &size);
}

void GSvgPixmap::render(const QString &fileName, const QSize *requested)
{
    // Drawn by the icon engine, so the file is shown the way every icon is in
    // the current colour scheme: as stored, swapped for its dark variant, or
    // recoloured.
    GSvgIconEngine engine(fileName);
    const QSize size = requested ? *requested : engine.availableSizes().value(0);
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    QPixmap pixmap(deviceLength(size.width(), ratio), deviceLength(size.height(), ratio));
    if (!pixmap.isNull()) {
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        engine.paint(&painter, pixmap.rect(), QIcon::Normal, QIcon::Off);
    }
    pixmap.setDevicePixelRatio(ratio);
    QPixmap::operator=(pixmap);
}
