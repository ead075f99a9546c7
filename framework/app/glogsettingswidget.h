#pragma once

#include <QWidget>

class QStandardItem;
class QStandardItemModel;
class QTreeView;

// Switches log levels per category at run time: a tree of every category the
// log server has seen, split into its path segments, with one box for each
// of DEBG, WARN and FUNC that changes the category's level mask at once.
class GLogSettingsWidget : public QWidget
{
    Q_OBJECT

public:
    // Data roles of the level boxes.
    enum Role { PathRole = Qt::UserRole + 1, LevelRole = Qt::UserRole + 2 };

    GLogSettingsWidget();
    ~GLogSettingsWidget() override;

    QStandardItemModel *model() const { return m_model; }
    QTreeView *view() const { return m_view; }

private Q_SLOTS:
    void onItemChanged(QStandardItem *item);

private:
    void addCategory(const QString &category);

    QStandardItemModel *m_model;
    QStandardItem *m_root;
    QTreeView *m_view;
};
