/*
 * Lists the tags as rows of an item model and turns clicks and edits into signals. Each tag row
 * stores its name under TagNameRole beside the shown text, so an edit still knows the old name. A
 * selection change is first normalised and then announced, unless m_quiet is set. A new tag starts
 * as a pending row without a stored name. A receiver may call setTags during a signal, which
 * deletes the items, so item pointers must not be used after an emit.
 */
#include "ui/panels/taglistwidget.h"

#include "framework/gui/gsvgiconengine.h"
#include "tracking/gui/onboardingtracker.h"
#include "ui/panels/untaggedtagname.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QCoreApplication>
#include <QMenu>
#include <QScrollBar>
#include <QSet>
#include <QStandardItemModel>
#include <QStyle>

namespace {

// The text doubles as a marker: a pending row that still shows it counts as unnamed, so typing
// exactly this adds no tag.
QString newTagText()
{
    return QCoreApplication::translate("QObject", "<enter tag name>");
}

// Menu texts take "&" as a mnemonic marker; a tag name shows it as typed.
QString menuEscaped(QString text)
{
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

} // namespace

TagListWidget::TagListWidget(QWidget *parent)
    : QListView(parent)
    , m_model(new QStandardItemModel(this))
    , m_tagIcon(createSvgIcon(QStringLiteral(":/icons/small_tag.svg")))
    , m_showAllIcon(createSvgIcon(QStringLiteral(":/icons/small_all.svg")))
    , m_untaggedIcon(createSvgIcon(QStringLiteral(":/icons/small_tag_off.svg")))
{
    m_fadeTimer.setInterval(50);
    setModel(m_model);
    setFrameShape(QFrame::NoFrame);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setIconSize(QSize(16, 16));
    setContextMenuPolicy(Qt::CustomContextMenu);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // setModel installs a new selection model, so this connection has to follow it.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection &selected) { onSelectionChanged(selected); });
    connect(m_model, &QStandardItemModel::itemChanged, this, [this](QStandardItem *item) { onItemChanged(item); });
    connect(itemDelegate(), &QAbstractItemDelegate::closeEditor, this, [this] { onEditorClosed(); });
    connect(this, &QWidget::customContextMenuRequested, this, &TagListWidget::onCustomContextMenuRequested);
    connect(&m_fadeTimer, &QTimer::timeout, this, [this] { fadeHighlights(); });
}

TagListWidget::~TagListWidget() = default;

void TagListWidget::setTags(const QStringList &tags)
{
    const QStringList before = selectedTags();
    m_quiet = true;
    m_pendingItem = nullptr;
    // The clear below deletes the items, so no pointer to them may stay in the list that the fade
    // timer walks.
    m_highlighted.clear();
    m_model->clear();
    m_showAllItem = new QStandardItem(m_showAllIcon, QCoreApplication::translate("QObject", "- show all files -"));
    m_showAllItem->setEditable(false);
    m_untaggedItem = new QStandardItem(m_untaggedIcon, tr("- untagged files -"));
    m_untaggedItem->setEditable(false);
    m_untaggedItem->setData(untaggedTagName, TagNameRole);
    m_model->appendRow(m_showAllItem);
    m_model->appendRow(m_untaggedItem);
    for (const QString &tag : tags) {
        auto *item = new QStandardItem(m_tagIcon, tag);
        item->setData(tag, TagNameRole);
        m_model->appendRow(item);
    }
    // Names that are gone are skipped, and with none left the show-all row is selected. The signal
    // waits until the comparison below: if b was selected and is gone, the empty list is announced
    // once.
    setSelectedTags(before);
    m_quiet = false;
    const QStringList after = selectedTags();
    if (after != before)
        emit selectedTagsChanged(after);
}

QStringList TagListWidget::selectedTags() const
{
    QModelIndexList rows = selectionModel()->selectedRows();
    // selectedRows promises no order; sorting makes the result follow the display, which the
    // comparison in setTags relies on.
    std::sort(rows.begin(), rows.end(), [](const QModelIndex &a, const QModelIndex &b) { return a.row() < b.row(); });
    QStringList tags;
    for (const QModelIndex &index : std::as_const(rows)) {
        const QVariant name = index.data(TagNameRole);
        if (name.isValid())
            tags.append(name.toString());
    }
    return tags;
}

QStringList TagListWidget::selectedTagsWithoutUntagged() const
{
    QStringList tags = selectedTags();
    tags.removeAll(untaggedTagName);
    return tags;
}

void TagListWidget::setSelectedTags(const QStringList &tags)
{
    if (!m_showAllItem)
        return;
    // With no selection the current names are empty too, so an empty request would return here
    // without selecting the show-all row. Compared as sets, {b, a} equals {a, b}, and a filter
    // that comes back unchanged ends here.
    if (selectionModel()->hasSelection()) {
        const QStringList current = selectedTags();
        if (QSet<QString>(tags.begin(), tags.end()) == QSet<QString>(current.begin(), current.end()))
            return;
    }
    QItemSelection selection;
    QModelIndex first;
    for (const QString &name : tags) {
        QStandardItem *item = name == untaggedTagName ? m_untaggedItem : findTagItem(name);
        if (!item)
            continue;
        selection.select(item->index(), item->index());
        if (!first.isValid())
            first = item->index();
    }
    if (selection.isEmpty()) {
        first = m_showAllItem->index();
        selection.select(first, first);
    }
    selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    selectionModel()->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
    scrollTo(first);
}

void TagListWidget::startAddingTag()
{
    if (!m_showAllItem)
        return;
    // Row 1 lies just under the show-all row; with one tag selected in row 4 the new row goes in
    // at 5.
    int row = 1;
    const QStringList selected = selectedTagsWithoutUntagged();
    if (selected.size() == 1) {
        if (QStandardItem *item = findTagItem(selected.first())) {
            bringIntoView(item);
            row = item->row() + 1;
        }
    }
    // It gets no TagNameRole, which keeps it out of selectedTags() and findTagItem().
    m_pendingItem = new QStandardItem(m_tagIcon, newTagText());
    m_quiet = true;
    m_model->insertRow(row, m_pendingItem);
    m_quiet = false;
    QListView::edit(m_pendingItem->index());
}

void TagListWidget::renameSelectedTag()
{
    const QStringList selected = selectedTagsWithoutUntagged();
    if (selected.size() != 1)
        return;
    QStandardItem *item = findTagItem(selected.first());
    if (!item)
        return;
    bringIntoView(item);
    QListView::edit(item->index());
}

int TagListWidget::preferredWidth() const
{
    // Only the fixed rows are measured, so a long tag name does not widen the panel. Widths of 120
    // and 130 with a scroll bar of 16 give 146.
    int widest = 0;
    for (QStandardItem *item : {m_showAllItem, m_untaggedItem}) {
        if (item)
            widest = qMax(widest, sizeHintForIndex(item->index()).width());
    }
    return widest + style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2 * frameWidth();
}

bool TagListWidget::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event)
{
    // Only a double click and the edit key are checked, so neither opens an editor while several
    // tags are selected. The edits started by this class come with another trigger and pass.
    if (trigger == QAbstractItemView::DoubleClicked || trigger == QAbstractItemView::EditKeyPressed) {
        const QStringList selected = selectedTagsWithoutUntagged();
        if (selected.size() != 1)
            return false;
        QStandardItem *item = findTagItem(selected.first());
        if (!item || item->index() != index)
            return false;
    }
    return QListView::edit(index, trigger, event);
}

QItemSelectionModel::SelectionFlags TagListWidget::selectionCommand(const QModelIndex &index,
                                                                    const QEvent *event) const
{
    // A click on the empty area below the rows would otherwise clear the selection, and with it
    // the tag filter.
    if (!index.isValid())
        return QItemSelectionModel::NoUpdate;
    return QListView::selectionCommand(index, event);
}

void TagListWidget::onCustomContextMenuRequested(const QPoint &pos)
{
    QStandardItem *item = m_model->itemFromIndex(indexAt(pos));
    if (!item || item == m_showAllItem || item == m_untaggedItem || item == m_pendingItem)
        return;
    OnboardingTracker::record(QStringLiteral("Tags"), QStringLiteral("tag right-clicked"));
    const QString clicked = item->data(TagNameRole).toString();
    QStringList targets = selectedTagsWithoutUntagged();
    // A click outside the selection acts on the clicked tag alone: with a and b selected, c offers
    // only c.
    if (!targets.contains(clicked))
        targets = QStringList{clicked};
    QMenu menu(this);
    if (targets.size() == 1) {
        const QString name = menuEscaped(item->text());
        menu.addAction(tr("Remove '%1'").arg(name), this, [this, targets] { emit removeTags(targets); });
        // The list may be refilled while the menu is open; the persistent index then turns
        // invalid, where an item pointer would dangle.
        const QPersistentModelIndex index(item->index());
        menu.addAction(tr("Rename '%1'").arg(name), this, [this, index] {
            if (index.isValid())
                QListView::edit(index);
        });
    } else {
        menu.addAction(tr("Remove %n tags", nullptr, int(targets.size())), this,
                       [this, targets] { emit removeTags(targets); });
    }
    menu.exec(viewport()->mapToGlobal(pos));
}

QStandardItem *TagListWidget::findTagItem(const QString &name) const
{
    for (int row = 2; row < m_model->rowCount(); ++row) {
        QStandardItem *item = m_model->item(row);
        const QVariant tag = item->data(TagNameRole);
        if (tag.isValid() && tag.toString() == name)
            return item;
    }
    return nullptr;
}

void TagListWidget::onSelectionChanged(const QItemSelection &selected)
{
    // normalizeSelection changes the selection itself and so re-enters here; the flag keeps it to
    // one signal per change.
    if (m_normalizing)
        return;
    m_normalizing = true;
    normalizeSelection(selected);
    m_normalizing = false;
    if (!m_quiet)
        emit selectedTagsChanged(selectedTags());
}

void TagListWidget::normalizeSelection(const QItemSelection &selected)
{
    if (!m_showAllItem || !m_untaggedItem)
        return;
    QItemSelectionModel *selection = selectionModel();
    const QModelIndexList newlySelected = selected.indexes();
    // A fixed row picked on its own replaces the rest. Otherwise real tags push out both fixed
    // rows, and of those two show-all wins. Ctrl+click on a while show-all is selected leaves a;
    // Ctrl+click on show-all after that leaves show-all.
    if (newlySelected.size() == 1 && isFixedRow(newlySelected.first().row())) {
        selection->select(newlySelected.first(), QItemSelectionModel::ClearAndSelect);
    } else if (!selectedTagsWithoutUntagged().isEmpty()) {
        selection->select(m_showAllItem->index(), QItemSelectionModel::Deselect);
        selection->select(m_untaggedItem->index(), QItemSelectionModel::Deselect);
    } else if (selection->isSelected(m_showAllItem->index())) {
        selection->select(m_untaggedItem->index(), QItemSelectionModel::Deselect);
    }
    if (!selection->hasSelection())
        selection->select(m_showAllItem->index(), QItemSelectionModel::Select);
}

void TagListWidget::onItemChanged(QStandardItem *item)
{
    const QString newName = item->text().trimmed();
    const QString oldName = item->data(TagNameRole).toString();
    if (item == m_pendingItem) {
        if (item->text() == newTagText())
            return; // unchanged: the closing editor removes the row
        // Cleared before the signal, since the receiver may refill the list and delete the item;
        // the new row is then looked up by name.
        m_pendingItem = nullptr;
        emit tagAdded(newName);
        if (QStandardItem *added = findTagItem(newName)) {
            bringIntoView(added);
            highlight(added);
        }
        return;
    }
    if (!item->data(TagNameRole).isValid() || isFixedRow(item->row()))
        return;
    // Background changes from highlight and the fade arrive here too; their names match, so
    // nothing is announced.
    if (oldName != newName)
        emit tagRenamed(oldName, newName);
}

void TagListWidget::onEditorClosed()
{
    // A committed name has already cleared m_pendingItem in onItemChanged, so this catches a row
    // left unnamed, as after Escape.
    if (m_pendingItem && m_pendingItem->text() == newTagText()) {
        m_quiet = true;
        m_model->removeRow(m_pendingItem->row());
        m_quiet = false;
        m_pendingItem = nullptr;
    }
    setFocus();
}

void TagListWidget::fadeHighlights()
{
    // Runs backwards because removeAt shifts the later entries. An opaque colour loses 0.05 alpha
    // every 50 ms and is gone after about a second.
    for (qsizetype i = m_highlighted.size() - 1; i >= 0; --i) {
        QStandardItem *item = m_highlighted.at(i);
        QColor color = item->background().color();
        if (color.alphaF() > 0.05) {
            color.setAlphaF(color.alphaF() - 0.05);
        } else {
            color = palette().color(QPalette::Base);
            m_highlighted.removeAt(i);
        }
        item->setBackground(color);
    }
    if (m_highlighted.isEmpty())
        m_fadeTimer.stop();
}

void TagListWidget::highlight(QStandardItem *item)
{
    item->setBackground(QApplication::palette().color(QPalette::Highlight));
    m_highlighted.append(item);
    m_fadeTimer.start();
}

void TagListWidget::bringIntoView(QStandardItem *item)
{
    if (!item)
        return;
    const QRect rect = visualRect(item->index());
    if (!viewport()->rect().contains(rect))
        scrollTo(item->index(), QAbstractItemView::PositionAtCenter);
}

bool TagListWidget::isFixedRow(int row) const
{
    // Holds for the order setTags builds. A pending row at 1 pushes the untagged row to 2, so
    // onItemChanged has to test for the pending row first.
    return row == 0 || row == 1;
}
