#pragma once

#include <QFont>
#include <QIcon>
#include <QRect>
#include <QTreeView>

class QTextLayout;

// A tree view that, while its model is empty, paints a centred icon and a
// larger hint text in its viewport. The text wraps to the viewport's width:
// a translation longer than the panel is narrow breaks into lines rather than
// losing both ends.
class GTreeView : public QTreeView
{
public:
    explicit GTreeView(QWidget *parent = nullptr);

    void setEmptyIcon(const QIcon &icon);
    void setEmptyText(const QString &text);
    QString emptyText() const { return m_emptyText; }
    // Where the empty text's ink goes in the viewport at its current size.
    QRect emptyTextRect() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Lays the text out in lines no wider than the viewport allows; returns
    // the block's size.
    QSizeF layOutEmptyText(QTextLayout &layout) const;
    // Top of the icon and text block, centred in the viewport.
    double emptyBlockTop(double textHeight) const;
    QSize emptyIconSize() const;

    QFont m_emptyFont;
    QIcon m_emptyIcon;
    QString m_emptyText;
};
