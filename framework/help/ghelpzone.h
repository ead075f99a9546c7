#pragma once

#include "framework/help/ghelpitem.h"

#include <QHash>
#include <QList>
#include <QWidget>

class GHelpBox;
class GHelpItemProvider;
class IProjectIgnoreList;
class QVBoxLayout;

// Gathers the help items of its providers by category and stacks one help
// box per item that is not ignored. Every announcement of a provider rebuilds
// all boxes; listeners learn which ids appeared and disappeared.
class GHelpZone : public QWidget
{
    Q_OBJECT

public:
    // The project ignore list may be null and is not owned.
    GHelpZone(QWidget *parent, IProjectIgnoreList *projectIgnoreList = nullptr);
    ~GHelpZone() override;

    // The zone owns the provider from now on.
    void addProvider(GHelpItemProvider *provider);
    // Boxes dismissed since the last rebuild still count.
    bool isEmpty() const { return m_boxes.isEmpty(); }
    QList<GHelpBox *> boxes() const { return m_boxes; }

Q_SIGNALS:
    void helpItemShown(const QString &id, int type);
    void helpItemHidden(const QString &id);
    void helpItemSolutionTriggered(const QString &id, int index);
    void helpItemDismissed(const QString &id, const QString &how);
    void helpItemUrlClicked(const QString &id, const QString &url);

private Q_SLOTS:
    void onHelpItemsUpdated(const QString &category, const QList<GHelpItem> &items);

private:
    void rebuild();
    bool showItem(const GHelpItem &item);
    void updateShownItems(const QHash<QString, int> &shown);

    IProjectIgnoreList *m_projectIgnoreList;
    QVBoxLayout *m_layout;
    QList<GHelpBox *> m_boxes;
    QList<GHelpItemProvider *> m_providers;
    QHash<QString, QList<GHelpItem>> m_itemsByCategory;
    QHash<QString, int> m_shownItems;
};
