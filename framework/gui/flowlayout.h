#pragma once

#include <QLayout>
#include <QList>
#include <QStyle>

// Places its items left to right in the order added and starts a new row
// when the next item would not fit, like words in a paragraph; its height
// follows its width.
class FlowLayout : public QLayout
{
public:
    // A negative spacing asks the style.
    FlowLayout(QWidget *parent, int margin, int horizontalSpacing, int verticalSpacing);
    ~FlowLayout() override;

    void addItem(QLayoutItem *item) override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    int count() const override;
    // The largest minimum size of an item plus margins; the real height
    // comes from heightForWidth.
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    Qt::Orientations expandingDirections() const override;
    void setGeometry(const QRect &rect) override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

    // Qt::AlignRight ends each row at the right edge; rows start at the left
    // one otherwise.
    void setRowAlignment(Qt::Alignment alignment) { m_rowAlignment = alignment; }

    int horizontalItemSpacing() const;
    int verticalItemSpacing() const;

private:
    int defaultSpacing(QStyle::PixelMetric metric) const;
    // Returns the height the rows take; moves the items unless measureOnly.
    int arrangeItems(const QRect &rect, bool measureOnly) const;

    QList<QLayoutItem *> m_items;
    int m_horizontalSpacing;
    int m_verticalSpacing;
    Qt::Alignment m_rowAlignment = Qt::AlignLeft;
};
