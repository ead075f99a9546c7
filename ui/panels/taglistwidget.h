#pragma once

#include <QIcon>
#include <QList>
#include <QListView>
#include <QStringList>
#include <QTimer>

class QStandardItem;
class QStandardItemModel;

// The tags panel's list: two fixed rows ("- show all files -" and
// "- untagged files -") above the library's tags. Its selection is the tag
// filter; new tags, renames and removals are only announced, the owner
// checks and performs them and refills the list with setTags.
class TagListWidget : public QListView
{
    Q_OBJECT

public:
    static constexpr int TagNameRole = Qt::UserRole + 1;

    explicit TagListWidget(QWidget *parent);
    ~TagListWidget() override;

    // The names in display order.
    void setTags(const QStringList &tags);
    // "<untagged>" for the untagged row; empty for the show-all row.
    QStringList selectedTags() const;
    QStringList selectedTagsWithoutUntagged() const;
    void setSelectedTags(const QStringList &tags);
    void startAddingTag();
    void renameSelectedTag();
    int preferredWidth() const;

signals:
    // Trimmed; may be empty or name an existing tag.
    void tagAdded(const QString &tagName);
    void tagRenamed(const QString &oldTagName, const QString &newTagName);
    void selectedTagsChanged(const QStringList &tags);
    void removeTags(const QStringList &tags);

protected:
    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &index,
                                                         const QEvent *event = nullptr) const override;

private slots:
    void onCustomContextMenuRequested(const QPoint &pos);

private:
    QStandardItem *findTagItem(const QString &name) const;
    void onSelectionChanged(const QItemSelection &selected);
    void normalizeSelection(const QItemSelection &selected);
    void onItemChanged(QStandardItem *item);
    void onEditorClosed();
    void fadeHighlights();
    void highlight(QStandardItem *item);
    void bringIntoView(QStandardItem *item);
    bool isFixedRow(int row) const;

    QStandardItemModel *m_model;
    QStandardItem *m_showAllItem = nullptr;
    QStandardItem *m_untaggedItem = nullptr;
    QStandardItem *m_pendingItem = nullptr;
    QIcon m_tagIcon;
    QIcon m_showAllIcon;
    QIcon m_untaggedIcon;
    QList<QStandardItem *> m_highlighted;
    QTimer m_fadeTimer;
    bool m_normalizing = false;
    bool m_quiet = false;
};
