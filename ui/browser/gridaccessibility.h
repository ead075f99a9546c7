#pragma once

#include <QAccessibleInterface>
#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>

class QAbstractItemView;

// What screen readers see of the design grid: a list with one item per
// design. Item interfaces are made on first request, one per row, and
// registered with Qt's accessibility registry; the grid's interface owns
// those registrations.
class GridListViewAccessible : public QAccessibleWidget
{
public:
    explicit GridListViewAccessible(QWidget *widget);
    ~GridListViewAccessible() override;

    QAccessibleInterface *child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    // Found through the view's own hit test rather than by asking every row.
    QAccessibleInterface *childAt(int x, int y) const override;

private:
    QAbstractItemView *view() const;

    mutable QHash<int, QAccessible::Id> m_itemIds;
};

// One tile: the design's name, its place on screen, selection and focus.
// Stands for whatever design the view shows at its row.
class GridItemAccessible : public QAccessibleInterface
{
public:
    GridItemAccessible(QAbstractItemView *view, int row);
    ~GridItemAccessible() override;

    bool isValid() const override;
    QObject *object() const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString &text) override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;

private:
    QPointer<QAbstractItemView> m_view;
    int m_row;
};

// Makes the grid's interface for widgets of class "GridListView".
QAccessibleInterface *gridListViewAccessibleFactory(const QString &className, QObject *object);
