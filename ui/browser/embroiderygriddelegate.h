#pragma once

#include <QPersistentModelIndex>
#include <QStyledItemDelegate>

// Paints one design tile: the preview fitted into a white square, the file
// name (and, from 75 % up, the size) below it, a heart and a menu button in
// the top corners. Handles the clicks on those two buttons. Geometry is in
// whole pixels and follows the grid scale.
class EmbroideryGridDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit EmbroideryGridDelegate(QObject *parent = nullptr);
    ~EmbroideryGridDelegate() override;

    void setScale(double scale);
    double scale() const { return m_scale; }
    // The tile whose actions menu is open keeps its menu button; invalid
    // clears it.
    void setMenuIndex(const QModelIndex &index);

    int imageSide() const;
    int imageMargin() const;
    int tileWidth() const;
    int textHeight() const;
    int tileHeight() const;
    int textLines() const { return m_textLines; }
    // The preview size asked for at a device pixel ratio.
    int previewSize(double devicePixelRatio) const;

    // In the coordinates of the option's rect.
    QRect favoriteRect(const QStyleOptionViewItem &option) const;
    QRect menuRect(const QStyleOptionViewItem &option) const;
    bool isOverlayHit(const QStyleOptionViewItem &option, const QPoint &position) const;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

signals:
    // position: just below the menu button's bottom-left corner.
    void menuButtonPressed(const QModelIndex &index, const QPoint &position);

private:
    int overlayInset() const;

    QPersistentModelIndex m_menuIndex;
    double m_scale = 1.0;
    int m_textLines = 2;
    int m_textMargin = 10;
};
