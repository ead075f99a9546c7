#pragma once

#include <QByteArray>
#include <QIcon>
#include <QIconEngine>
#include <QList>
#include <QObject>
#include <QSvgRenderer>

// An icon drawn from an SVG file that follows the colour scheme. A file whose
// name contains "-colored" is shown as stored; a file with a "-dark.svg"
// sibling is swapped for it in the dark scheme; every other file is recoloured
// from a fixed colour table, its artwork colour "#301466" standing for the
// accent colour in the light scheme. No pixmap cache: every paint renders.
// GUI thread only.
class GSvgIconEngine : public QIconEngine, public QObject
{
public:
    enum ColorMode { Fixed = 0, DarkFile = 1, Recolor = 2 };

    explicit GSvgIconEngine(const QString &fileName);
    GSvgIconEngine(const GSvgIconEngine &other);
    ~GSvgIconEngine() override;

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QIconEngine *clone() const override;
    QList<QSize> availableSizes(QIcon::Mode mode = QIcon::Normal, QIcon::State state = QIcon::Off) override;

    // Loads the renderer again for the current scheme and accent colour.
    void reload();
    ColorMode colorMode() const { return m_colorMode; }

    // Sets the colour that "#301466" becomes in the light scheme and reloads
    // every engine, also when the colour did not change.
    static void setAccentColor(const char *color);
    static QByteArray accentColor();
    // Every engine that exists, in order of construction.
    static const QList<GSvgIconEngine *> &liveEngines();

    // The SVG text with the scheme's colours (whole colour tokens only).
    static QByteArray recolored(const QByteArray &svg, bool dark, const QByteArray &accent);

private:
    void join();
    void load(const QByteArray &bytes);

    ColorMode m_colorMode = Recolor;
    QByteArray m_svgBytes;
    QByteArray m_darkSvgBytes;
    QSvgRenderer m_renderer;
};

// The icon of every button, action and menu: an SVG engine over the file.
QIcon createSvgIcon(const QString &fileName);
// The icon at the first size it lists (an SVG icon's natural size); null
// when it lists none.
QPixmap bestIconPixmap(const QIcon &icon);
