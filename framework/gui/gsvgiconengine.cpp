/*
 * Renders icons from SVG bytes held in memory, through a renderer that is loaded again when the
 * colours change. The constructor reads the files and settles the colour mode; reload() then picks
 * or builds the text for the current scheme. Engines enter a shared list on construction and leave
 * it on destruction. A new accent colour reaches them through that list, a scheme change through a
 * signal.
 */
#include "framework/gui/gsvgiconengine.h"

#include "framework/gui/colorschemesource.h"
#include "framework/gui/widgethelpers.h"

#include <QFile>
#include <QPainter>

#include <array>

namespace {

// Source and target pair by index, so the tables must keep the same order and length: "#58595b" at
// index 16 becomes "#bcbec0" in the dark scheme. Tokens are compared byte for byte, so an
// upper-case spelling does not match.
constexpr std::array<const char *, 28> sourceColors = {
    "#301466", "#154628", "#217142", "#3b9544", "#6da961", "#a2d076", "#b62b2f", "#e44142", "#07395b", "#3e6989",
    "#c1e8f5", "#806848", "#f3d77d", "#f9f67d", "#0f0f0f", "#444",    "#58595b", "#797979", "#bcbec0", "#f7f7f7",
    "#fff",    "#8b8bf7", "#cd9686", "#e6cbc3", "#38237d", "#5333b5", "#5333b6", "#a798d9"};
constexpr std::array<const char *, 28> darkColors = {
    "#e0e0e0", "#154628", "#217142", "#3b9544", "#6da961", "#a2d076", "#b62b2f", "#e44142", "#07395b", "#e0e0e0",
    "#65b7d7", "#e0e0e0", "#cc9813", "#f9f67d", "#f7f7f7", "#58595b", "#bcbec0", "#797979", "#58595b", "#0f0f0f",
    "#494949", "#8b8bf7", "#cd9686", "#e6cbc3", "#4c4c4c", "#beb2df", "#7762b8", "#beb2df"};
// The light targets equal the sources.
const auto &lightColors = sourceColors;
constexpr char accentSourceColor[] = "#301466";

// A function-local static is made on first use, so it is ready even for an icon built during
// static initialisation.
QByteArray &accent()
{
    static QByteArray color = accentSourceColor;
    return color;
}

QList<GSvgIconEngine *> &engines()
{
    static QList<GSvgIconEngine *> list;
    return list;
}

// A file that cannot be opened gives empty bytes and no error.
QByteArray readAll(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool isHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

} // namespace

GSvgIconEngine::GSvgIconEngine(const QString &fileName)
{
    m_svgBytes = readAll(fileName);
    QString darkName = fileName;
    darkName.replace(QStringLiteral(".svg"), QStringLiteral("-dark.svg"));
    // Tested first, so a "-colored" file keeps its look even when a dark sibling exists. It is
    // loaded here because reload() skips Fixed engines.
    if (fileName.contains(QStringLiteral("-colored"))) {
        m_colorMode = Fixed;
        load(m_svgBytes);
    } else if (QFile::exists(darkName)) {
        m_darkSvgBytes = readAll(darkName);
        m_colorMode = DarkFile;
    }
    reload();
    join();
}

// The renderer cannot be copied, so the copy shares the bytes and loads its own. The QObject base
// starts fresh without connections, which is why join() runs here too.
GSvgIconEngine::GSvgIconEngine(const GSvgIconEngine &other)
    : QIconEngine(other)
    , QObject()
    , m_colorMode(other.m_colorMode)
    , m_svgBytes(other.m_svgBytes)
    , m_darkSvgBytes(other.m_darkSvgBytes)
{
    if (m_colorMode == Fixed)
        load(m_svgBytes);
    reload();
    join();
}

GSvgIconEngine::~GSvgIconEngine()
{
    // The list holds plain pointers; without this, setAccentColor would call a deleted engine.
    engines().removeOne(this);
}

void GSvgIconEngine::join()
{
    engines().append(this);
    connect(&ColorSchemeSource::instance(), &ColorSchemeSource::colorSchemeChanged, this, &GSvgIconEngine::reload);
}

void GSvgIconEngine::load(const QByteArray &bytes)
{
    m_renderer.load(bytes);
    // The aspect ratio mode belongs to the loaded document, so it is set after each load.
    m_renderer.setAspectRatioMode(Qt::KeepAspectRatio);
}

void GSvgIconEngine::reload()
{
    switch (m_colorMode) {
    case DarkFile:
        load(isDarkColorScheme() ? m_darkSvgBytes : m_svgBytes);
        break;
    case Recolor:
        load(recolored(m_svgBytes, isDarkColorScheme(), accent()));
        break;
    case Fixed:
        break;
    }
}

QByteArray GSvgIconEngine::recolored(const QByteArray &svg, bool dark, const QByteArray &accentColor)
{
    // One pass over the text: every source colour goes to its target at once,
    // so a target that equals another source ("#0f0f0f" and "#f7f7f7" swap in
    // the dark scheme) is never replaced twice. A colour matches only as a
    // whole token, so "#fff" leaves "#ffffff" alone.
    const auto &targets = dark ? darkColors : lightColors;
    QByteArray result;
    // A target can be longer than its source, as when "#444" becomes "#58595b"; the extra eighth
    // makes regrowth less likely.
    result.reserve(svg.size() + svg.size() / 8);
    // Text before this position is already in result. Unmatched text waits and is copied in one
    // piece at the next match or at the end.
    qsizetype copiedUpTo = 0;
    qsizetype hash = svg.indexOf('#');
    while (hash >= 0) {
        qsizetype end = hash + 1;
        // Takes in the hex digits after the '#'. In "url(#a1)" the token is "#a1", which equals no
        // table entry and stays as it is.
        while (end < svg.size() && isHexDigit(svg.at(end)))
            ++end;
        const QByteArrayView token(svg.constData() + hash, end - hash);
        QByteArrayView replacement;
        // The light table maps this colour to itself, so the accent must be tried first. In the
        // dark scheme the accent has no effect and the table gives "#e0e0e0".
        if (!dark && token == QByteArrayView(accentSourceColor)) {
            replacement = accentColor;
        } else {
            for (size_t i = 0; i < sourceColors.size(); ++i) {
                if (token == QByteArrayView(sourceColors[i])) {
                    replacement = QByteArrayView(targets[i]);
                    break;
                }
            }
        }
        // A null view means no match.
        if (!replacement.isNull()) {
            result.append(svg.constData() + copiedUpTo, hash - copiedUpTo);
            result.append(replacement);
            copiedUpTo = end;
        }
        hash = svg.indexOf('#', end);
    }
    result.append(svg.constData() + copiedUpTo, svg.size() - copiedUpTo);
    return result;
}

void GSvgIconEngine::paint(QPainter *painter, const QRect &rect, QIcon::Mode, QIcon::State)
{
    // Mode and state have no effect here; the disabled look is made in pixmap().
    m_renderer.render(painter, QRectF(rect));
}

QPixmap GSvgIconEngine::pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    QPixmap pixmap(size);
    // An empty size gives a null pixmap, which a painter cannot draw on.
    if (pixmap.isNull())
        return pixmap;
    pixmap.fill(Qt::transparent);
    {
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
    }
    if (mode != QIcon::Disabled)
        return pixmap;
    // Fading the finished picture, not its single shapes, keeps overlapping shapes from showing
    // through one another.
    QPixmap faded(size);
    faded.fill(Qt::transparent);
    QPainter painter(&faded);
    painter.setOpacity(0.5);
    painter.drawPixmap(0, 0, pixmap);
    return faded;
}

QIconEngine *GSvgIconEngine::clone() const
{
    return new GSvgIconEngine(*this);
}

QList<QSize> GSvgIconEngine::availableSizes(QIcon::Mode, QIcon::State)
{
    // This is the size of the document loaded now, so a dark variant of another size changes the
    // answer with the scheme.
    return {m_renderer.defaultSize()};
}

void GSvgIconEngine::setAccentColor(const char *color)
{
    accent() = QByteArray(color);
    // The const view keeps the loop from detaching the list; reload() does not add or remove
    // engines.
    for (GSvgIconEngine *engine : std::as_const(engines()))
        engine->reload();
}

QByteArray GSvgIconEngine::accentColor()
{
    return accent();
}

const QList<GSvgIconEngine *> &GSvgIconEngine::liveEngines()
{
    return engines();
}

QIcon createSvgIcon(const QString &fileName)
{
    // The QIcon takes ownership of the engine.
    return QIcon(new GSvgIconEngine(fileName));
}

QPixmap bestIconPixmap(const QIcon &icon)
{
    const QList<QSize> sizes = icon.availableSizes(QIcon::Normal, QIcon::Off);
    if (sizes.isEmpty())
        return QPixmap();
    return icon.pixmap(sizes.first(), QIcon::Normal, QIcon::Off);
}
