/*
 * Draws design tiles and handles clicks on their two corner buttons. The sizes derive from the
 * scale given to setScale, and painting, size hint and hit tests share the same helpers, so a
 * button is clickable where it is drawn. For the image, paint asks the process-wide preview cache
 * and passes the grid model along as listener; the model's previewAvailable later causes the
 * repaint that shows an image which was not ready.
 */
#include "ui/browser/embroiderygriddelegate.h"

#include "framework/gui/gsvgiconengine.h"
#include "previews/previewcache.h"
#include "ui/browser/embroiderygridmodel.h"

#include <QFont>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include <algorithm>

namespace {

// Built once per process: the tiles are painted thousands of times.
const QFontMetrics &tileFontMetrics()
{
    static const QFontMetrics metrics{QFont()};
    return metrics;
}

const QPixmap &overlayPixmap(int which)
{
    // Pixmaps need a running GUI application, so they are made on the first call and not at
    // program start. The three accessors below depend on the order of this array.
    static const QPixmap pixmaps[] = {
        bestIconPixmap(createSvgIcon(QStringLiteral(":/icons/small_favorite_overlay_on-colored.svg"))),
        bestIconPixmap(createSvgIcon(QStringLiteral(":/icons/small_favorite_overlay_off-colored.svg"))),
        bestIconPixmap(createSvgIcon(QStringLiteral(":/icons/small_menu_overlay-colored.svg"))),
    };
    return pixmaps[which];
}

const QPixmap &favoriteOnPixmap() { return overlayPixmap(0); }
const QPixmap &favoriteOffPixmap() { return overlayPixmap(1); }
const QPixmap &menuPixmap() { return overlayPixmap(2); }

QSize logicalSize(const QPixmap &pixmap)
{
    // Size in layout units: a pixmap 48 pixels wide with a device pixel ratio of 2 takes up 24.
    return (QSizeF(pixmap.size()) / pixmap.devicePixelRatio()).toSize();
}

const QColor textAreaColor(245, 248, 253);
const QColor selectedTextAreaColor(190, 208, 247);
constexpr int maxPreviewSize = 400;

} // namespace

EmbroideryGridDelegate::EmbroideryGridDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

EmbroideryGridDelegate::~EmbroideryGridDelegate() = default;

void EmbroideryGridDelegate::setScale(double scale)
{
    // Scales up to and including 0.5 get one text line and the narrow margin, larger ones two
    // lines. This sets numbers only: tile sizes change with it, so the view has to be laid out
    // again afterwards.
    m_scale = scale;
    const bool small = scale <= 0.5;
    m_textLines = small ? 1 : 2;
    m_textMargin = small ? 5 : 10;
}

void EmbroideryGridDelegate::setMenuIndex(const QModelIndex &index)
{
    // Held as a persistent index: it follows its row when rows move and turns invalid when the
    // model is reset.
    m_menuIndex = index;
}

int EmbroideryGridDelegate::imageSide() const
{
    // Fractions are cut off here and in the margin: at scale 0.75 the side is 150, the margin 7
    // (from 7.5) and the tile 150 + 2 * 7 = 164 wide.
    return int(200 * m_scale);
}

int EmbroideryGridDelegate::imageMargin() const
{
    return int(10 * m_scale);
}

int EmbroideryGridDelegate::tileWidth() const
{
    return imageSide() + 2 * imageMargin();
}

int EmbroideryGridDelegate::textHeight() const
{
    return m_textLines * tileFontMetrics().lineSpacing() + 2 * m_textMargin;
}

int EmbroideryGridDelegate::tileHeight() const
{
    // The image part is square, so the tile's width is also the height above the text.
    return tileWidth() + textHeight();
}

int EmbroideryGridDelegate::overlayInset() const
{
    return int(5 * m_scale);
}

int EmbroideryGridDelegate::previewSize(double devicePixelRatio) const
{
    // In device pixels: at scale 1 a ratio of 1.5 asks for 300, while a ratio of 3 would need 600
    // and is held at 400. paint then stretches the image to the tile.
    return std::min(int(imageSide() * devicePixelRatio), maxPreviewSize);
}

QRect EmbroideryGridDelegate::favoriteRect(const QStyleOptionViewItem &option) const
{
    const int inset = overlayInset();
    // The filled heart gives the size for both states, so the clickable area stays the same when
    // the flag changes.
    return QRect(option.rect.topLeft() + QPoint(inset, inset), logicalSize(favoriteOnPixmap()));
}

QRect EmbroideryGridDelegate::menuRect(const QStyleOptionViewItem &option) const
{
    const int inset = overlayInset();
    const QSize size = logicalSize(menuPixmap());
    // Measured from the tile's own width, as in paint, not from the right edge of option.rect,
    // which may be wider.
    return QRect(option.rect.topLeft() + QPoint(tileWidth() - inset - size.width(), inset), size);
}

bool EmbroideryGridDelegate::isOverlayHit(const QStyleOptionViewItem &option, const QPoint &position) const
{
    return favoriteRect(option).contains(position) || menuRect(option).contains(position);
}

void EmbroideryGridDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                   const QModelIndex &index) const
{
    painter->save();
    // From here on coordinates count from the tile's top-left corner; the restore at the end
    // undoes this for the next tile.
    painter->translate(option.rect.topLeft());
    const int width = tileWidth();
    const int side = imageSide();
    const int margin = imageMargin();
    painter->fillRect(0, 0, width, width + textHeight(), Qt::white);

    const auto *model = qobject_cast<const EmbroideryGridModel *>(index.model());
    // An index of another model class, such as a proxy, gives no file: the tile then keeps its
    // white square but still gets its texts.
    if (QSharedPointer<IFile> file = model ? model->fileAt(index.row()) : QSharedPointer<IFile>()) {
        const double ratio = option.widget ? option.widget->devicePixelRatioF() : 1.0;
        const QImage image = PreviewCache::instance().preview(
            file, previewSize(ratio), const_cast<EmbroideryGridModel *>(model));
        // An empty image leaves the square white; the test also keeps the division below away from
        // zero.
        if (image.width() >= 1 && image.height() >= 1) {
            painter->setRenderHint(QPainter::SmoothPixmapTransform);
            // Fits the longer side and centres the shorter one: with a side of 200, an image of
            // 400 x 300 gets factor 0.5, becomes 200 x 150 and starts 25 below the margin. Smaller
            // images are enlarged.
            const double factor = double(side) / std::max(image.width(), image.height());
            const int w = int(image.width() * factor);
            const int h = int(image.height() * factor);
            painter->drawImage(QRect(margin + (side - w) / 2, margin + (side - h) / 2, w, h), image);
        }
    }

    const bool selected = option.state.testFlag(QStyle::State_Selected);
    painter->fillRect(0, width, width, textHeight(), selected ? selectedTextAreaColor : textAreaColor);
    painter->setPen(Qt::black);
    // The same default font that tileFontMetrics measures, so that the shortened name fits its
    // line.
    painter->setFont(QFont());
    const int lineHeight = tileFontMetrics().lineSpacing();
    const QRect nameLine(m_textMargin, width + m_textMargin, width - 2 * m_textMargin, lineHeight);
    const QString name = index.data(EmbroideryGridModel::NameRole).toString();
    painter->drawText(nameLine, Qt::AlignLeft | Qt::AlignTop,
                      tileFontMetrics().elidedText(name, Qt::ElideRight, nameLine.width()));
    if (m_textLines == 2)
        painter->drawText(nameLine.translated(0, lineHeight), Qt::AlignLeft | Qt::AlignTop,
                          index.data(EmbroideryGridModel::SizeTextRole).toString());

    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    const bool hovered = option.state.testFlag(QStyle::State_MouseOver);
    const int inset = overlayInset();
    // A favourite shows its heart all the time, other designs show an empty one only under the
    // mouse.
    if (index.data(EmbroideryGridModel::FavoriteRole).toBool())
        painter->drawPixmap(inset, inset, favoriteOnPixmap());
    else if (hovered)
        painter->drawPixmap(inset, inset, favoriteOffPixmap());
    // While the actions menu is open the mouse has usually left the tile, so the stored index
    // keeps the button drawn.
    if (hovered || (m_menuIndex.isValid() && m_menuIndex == index))
        painter->drawPixmap(width - inset - logicalSize(menuPixmap()).width(), inset, menuPixmap());
    painter->restore();
}

QSize EmbroideryGridDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    return QSize(tileWidth(), tileHeight());
}

bool EmbroideryGridDelegate::editorEvent(QEvent *event, QAbstractItemModel *model,
                                         const QStyleOptionViewItem &option, const QModelIndex &index)
{
    const bool press = event->type() == QEvent::MouseButtonPress;
    const bool release = event->type() == QEvent::MouseButtonRelease;
    if (!press && !release)
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    auto *mouse = static_cast<QMouseEvent *>(event);
    if (mouse->button() != Qt::LeftButton)
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    const QPoint position = mouse->position().toPoint();
    // The heart acts on release, the menu button already on press. Either way both events are
    // consumed here, so the base class does not see half a click.
    if (favoriteRect(option).contains(position)) {
        if (release)
            model->setData(index, !index.data(EmbroideryGridModel::FavoriteRole).toBool(),
                           EmbroideryGridModel::FavoriteRole);
        return true;
    }
    const QRect menu = menuRect(option);
    if (menu.contains(position)) {
        // QRect::bottom() is the last row inside the rectangle, so one more gives the first row
        // below the button.
        if (press)
            emit menuButtonPressed(index, QPoint(menu.left(), menu.bottom() + 1));
        return true;
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}
