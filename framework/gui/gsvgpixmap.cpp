#include "framework/gui/gsvgpixmap.h"

#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>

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
    QSvgRenderer renderer(fileName);
    const QSize size = requested ? *requested : renderer.defaultSize();
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    QPixmap pixmap(deviceLength(size.width(), ratio), deviceLength(size.height(), ratio));
    if (!pixmap.isNull()) {
        pixmap.fill(Qt::transparent);
        renderer.setAspectRatioMode(Qt::KeepAspectRatio);
        QPainter painter(&pixmap);
        renderer.render(&painter);
    }
    pixmap.setDevicePixelRatio(ratio);
    QPixmap::operator=(pixmap);
}
