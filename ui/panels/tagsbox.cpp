/*
 * Joins the tag list to the project and the filter model. A selection in the list becomes the tag
 * filter, and a filter set elsewhere is selected in the list. Added and renamed tags pass
 * checkTagName, removals may ask first, and then m_tagOperations does the work. The list itself is
 * refilled from the project's tags, when their property reports a change or when a typed name is
 * refused. While m_updatingTagList is set, recordTagFilter records nothing.
 */
#include "ui/panels/tagsbox.h"

#include "framework/gui/gsvgiconengine.h"
#include "framework/gui/messagebox.h"
#include "framework/gui/theme.h"
#include "framework/properties/gundomacro.h"
#include "framework/properties/gundostack.h"
#include "library/displayhelpers.h"
#include "library/globalsettings.h"
#include "library/ifiltermodel.h"
#include "library/naturalorder.h"
#include "library/project.h"
#include "tracking/gui/onboardingtracker.h"
#include "ui/panels/taglistwidget.h"
#include "ui/panels/untaggedtagname.h"
#include "ui/stylesheets/appstylesheets.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString TagsContext = QStringLiteral("Tags");

void record(const QString &action, const QMap<QString, QString> &details = {})
{
    OnboardingTracker::record(TagsContext, action, details);
}

// At most ten names: longer lists show the first nine and "...".
QString nameListText(const QStringList &tags)
{
    QStringList names = tags;
    if (names.size() > 10) {
        names = names.mid(0, 9);
        names.append(QStringLiteral("..."));
    }
    return names.join(QLatin1Char('\n'));
}

// Yes unless the user answered No (or closed the box).
bool confirm(const QString &text, const QString &informativeText)
{
    std::unique_ptr<QMessageBox> box = createMessageBox(MessageBoxKind::Question);
    setMessageBoxTexts(*box, text, informativeText);
    return execMessageBox(*box) != QMessageBox::No;
}

} // namespace

TagsBox::TagsBox(QWidget *parent, const QSharedPointer<Project> &project, IFilterModel *filterModel)
    : GSideBarBox(tr("Tags"), parent, 1)
    , m_project(project)
    , m_filterModel(filterModel)
    , m_tagOperations(project)
{
    setCollapsible(false);
    createTagList();
    createButtons();

    connect(m_filterModel, &IFilterModel::tagFilterChanged, this, [this](const QStringList &tags) {
        // Marks the selection change below as made by code, which recordTagFilter checks.
        m_updatingTagList = true;
        m_tagList->setSelectedTags(tags);
        m_updatingTagList = false;
    });
    connect(m_filterModel, &IFilterModel::clearAllFilters, this, &TagsBox::clearTagFilter);
    // The filter model may answer with tagFilterChanged; if the names are the same,
    // setSelectedTags returns early, which ends the round trip.
    connect(m_tagList, &TagListWidget::selectedTagsChanged, m_filterModel, &IFilterModel::setTags);
    connect(m_tagList, &TagListWidget::selectedTagsChanged, this, &TagsBox::onSelectedTagsChanged);
    connect(m_tagList, &TagListWidget::removeTags, this, &TagsBox::removeTags);
    m_project->allTagsProperty()->addObserver(this);
    connect(m_tagList, &TagListWidget::selectedTagsChanged, this, &TagsBox::recordTagFilter);

    // The list was filled before these connections existed, so the rename action gets its first
    // state here.
    onSelectedTagsChanged(m_tagList->selectedTags());
}

TagsBox::~TagsBox() = default;

int TagsBox::preferredWidth() const
{
    return m_tagList->preferredWidth();
}

// Tells the user and records the reason itself, so callers only have to undo the edit. The
// comparison is exact: Rose is accepted beside rose.
bool TagsBox::checkTagName(const QString &name)
{
    QString reason;
    QString message;
    if (name.isEmpty()) {
        reason = QStringLiteral("empty");
        message = tr("Empty tag name not allowed!");
    } else if (name == untaggedTagName) {
        // The name stands for the untagged row in the filter, so a real tag called the same could
        // not be told from it.
        reason = QStringLiteral("reserved");
        message = tr("Tag name not allowed!");
    } else if (m_project->allTags().contains(name)) {
        reason = QStringLiteral("duplicate");
        message = tr("Tag with this name already exists!");
    } else {
        return true;
    }
    record(QStringLiteral("tag name rejected"), {{QStringLiteral("reason"), reason}});
    messageBoxCritical(tr("Error"), message);
    return false;
}

void TagsBox::observableChanged(Observable *)
{
    refreshTagList();
}

void TagsBox::onTagAdded(const QString &name)
{
    if (!checkTagName(name)) {
        // The refused text still stands in its row; the project's tags replace it. For a
        // duplicate, the list then finds and highlights the tag that already exists.
        refreshTagList();
        return;
    }
    record(QStringLiteral("tag added"));
    m_tagOperations.addTag(name);
}

void TagsBox::onTagRenamed(const QString &oldName, const QString &newName)
{
    if (!checkTagName(newName)) {
        // Puts the old name back, since the project was not changed.
        refreshTagList();
        return;
    }
    record(QStringLiteral("tag renamed"));
    // Read before the rename: once the project's change refills the list, the selected old name is
    // gone, and that can drop it from the filter.
    QStringList filterTags = m_filterModel->tags();
    {
        // The block ends the macro right after the rename, so the filter change below stays
        // outside it.
        GUndoMacro macro(m_project->undoStack(), tr("rename tag"), true);
        m_tagOperations.renameTag(oldName, newName);
    }
    const qsizetype filtered = filterTags.indexOf(oldName);
    if (filtered >= 0) {
        // Keeps the place in the filter: {a, b} with a renamed to c becomes {c, b}.
        filterTags[filtered] = newName;
        m_filterModel->setTags(filterTags);
    }
}

void TagsBox::removeTags(const QStringList &tags)
{
    // The remove command also gets here with no tag selected.
    if (tags.isEmpty())
        return;
    const int files = m_tagOperations.countFilesWithAnyTag(tags);
    QMap<QString, QString> details{{QStringLiteral("files"), QString::number(files)}};
    if (tags.size() >= 2)
        details.insert(QStringLiteral("tags"), QString::number(tags.size()));
    // One tag that no file carries goes without a question; one tag in use, or two and more tags,
    // must be confirmed first.
    bool confirmed = true;
    if (tags.size() == 1) {
        if (files > 0)
            confirmed = confirm(tr("This tag is attached to %n files", nullptr, files),
                                tr("Deleting the tag will also remove it from these files. Continue?", nullptr, files));
    } else {
        QString text = nameListText(tags);
        if (files > 0)
            text += QStringLiteral("\n\n")
                    + tr("The selected tags are attached to %n files and will also be removed from them.", nullptr,
                         files);
        confirmed = confirm(tr("Delete %n tags?", nullptr, int(tags.size())), text);
    }
    const bool several = tags.size() >= 2;
    if (!confirmed) {
        record(several ? QStringLiteral("tags removal cancelled") : QStringLiteral("tag removal cancelled"), details);
        return;
    }
    // Read before the removal, which may refill the list and so change the filter.
    const QStringList filterTags = m_filterModel->tags();
    bool filtered = false;
    for (const QString &tag : tags)
        filtered = filtered || filterTags.contains(tag);
    record(several ? QStringLiteral("tags removed") : QStringLiteral("tag removed"), details);
    m_tagOperations.removeTags(tags);
    // One removed tag in the filter clears all of it: with {a, b} and a removed, the filter ends
    // empty instead of keeping b.
    if (filtered)
        clearTagFilter();
}

void TagsBox::removeUnusedTags()
{
    const QStringList unused = m_tagOperations.unusedTags();
    if (unused.isEmpty()) {
        record(QStringLiteral("no unused tags to remove"));
        return;
    }
    const QMap<QString, QString> details{{QStringLiteral("tags"), QString::number(unused.size())}};
    if (!confirm(tr("Delete %n unused tags?", nullptr, int(unused.size())), nameListText(unused))) {
        record(QStringLiteral("unused tag removal cancelled"), details);
        return;
    }
    record(QStringLiteral("unused tags removed"), details);
    m_tagOperations.removeUnusedTags();
    // Unlike removeTags, this clears the filter without looking whether a removed tag was in it.
    clearTagFilter();
}

void TagsBox::clearTagFilter()
{
    // An empty list stands for show-all; the list widget follows through tagFilterChanged.
    m_filterModel->setTags(QStringList());
}

void TagsBox::createTagList()
{
    m_tagList = new TagListWidget(this);
    connect(m_tagList, &TagListWidget::tagAdded, this, &TagsBox::onTagAdded);
    connect(m_tagList, &TagListWidget::tagRenamed, this, &TagsBox::onTagRenamed);
    // This first fill runs before the hint exists, where updateCombineHint returns at once; hence
    // the second call after createCombineHint.
    refreshTagList();
    auto *container = new QWidget(this);
    auto *layout = new QVBoxLayout(container);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_tagList);
    createCombineHint(container);
    updateCombineHint();
    layout->addWidget(m_combineHint);
    setContentWidget(container);
    setFocusProxy(m_tagList);
}

void TagsBox::createButtons()
{
    addCommand(tr("Add tag"), QStringLiteral(":/icons/small_tag.svg"), QStringLiteral("add-tag"), false);
    // addCommand appends to m_commands, so last() is the command just added; the connection must
    // come before the next addCommand.
    connect(m_commands.last(), &QAction::triggered, m_tagList, &TagListWidget::startAddingTag);
    m_removeAction =
        addCommand(tr("Remove tag"), QStringLiteral(":/icons/small_trash.svg"), QStringLiteral("remove-tag"), true);
    connect(m_removeAction, &QAction::triggered, this,
            [this] { removeTags(m_tagList->selectedTagsWithoutUntagged()); });
    m_renameAction =
        addCommand(tr("Rename tag"), QStringLiteral(":/icons/small_rename.svg"), QStringLiteral("rename-tag"), true);
    connect(m_renameAction, &QAction::triggered, m_tagList, &TagListWidget::renameSelectedTag);
    addCommand(tr("Remove all unused tags"), QStringLiteral(":/icons/small_clear_alt.svg"),
               QStringLiteral("remove-unused-tags"), false);
    connect(m_commands.last(), &QAction::triggered, this, &TagsBox::removeUnusedTags);
    addCommand(tr("Show all"), QStringLiteral(":/icons/small_all.svg"), QStringLiteral("show-all-tags"), false);
    connect(m_commands.last(), &QAction::triggered, this, &TagsBox::clearTagFilter);
}

QAction *TagsBox::addCommand(const QString &text, const QString &icon, const QString &trackingName,
                             bool needsSelection)
{
    auto *action = new QAction(createSvgIcon(icon), text, this);
    // Connected before the command, so the click is recorded before it runs.
    connect(action, &QAction::triggered, this, [this, trackingName, needsSelection] {
        // Remove and rename do nothing without a selected tag, so such a click is not recorded.
        if (!needsSelection || !m_tagList->selectedTagsWithoutUntagged().isEmpty())
            record(QStringLiteral("clicked '%1'").arg(trackingName));
    });
    addTitleAction(action);
    m_commands.append(action);
    return action;
}

void TagsBox::createCombineHint(QWidget *container)
{
    m_combineHint = new QWidget(container);
    m_combineHint->setObjectName(QStringLiteral("combineHint"));
    m_combineHint->setAttribute(Qt::WA_StyledBackground);
    // The object name keeps the background and border to this widget; without it the label and the
    // button would get them too.
    m_combineHint->setStyleSheet(
        QStringLiteral("#combineHint { background: palette(window); border-top: 1px solid palette(mid); }"));
    m_combineHintLabel = new QLabel(tr("Ctrl+click to combine tags"), m_combineHint);
    m_combineHintLabel->setWordWrap(true);
    setThemedStyleSheet(m_combineHintLabel, hintLabelStyleSheet, true);
    m_combineHintButton = new QToolButton(m_combineHint);
    m_combineHintButton->setIcon(createSvgIcon(QStringLiteral(":/icons/small_clear.svg")));
    m_combineHintButton->setIconSize(QSize(12, 12));
    m_combineHintButton->setToolTip(tr("Hide this tip"));
    setThemedStyleSheet(m_combineHintButton, &toolButtonStyleSheet);
    connect(m_combineHintButton, &QToolButton::clicked, this, [this] {
        // Stored first, because updateCombineHint reads the setting back to hide the tip.
        GlobalSettings().dismissTagCombineHint();
        updateCombineHint();
    });
    auto *layout = new QHBoxLayout(m_combineHint);
    layout->setContentsMargins(8, 4, 4, 4);
    layout->setSpacing(4);
    layout->addWidget(m_combineHintLabel, 1);
    layout->addWidget(m_combineHintButton, 0, Qt::AlignTop);
}

void TagsBox::onSelectedTagsChanged(const QStringList &tags)
{
    QStringList real = tags;
    // The untagged row is not a tag and cannot be renamed, so it does not count.
    real.removeAll(untaggedTagName);
    if (m_renameAction)
        m_renameAction->setEnabled(real.size() == 1);
    updateCombineHint();
}

void TagsBox::updateCombineHint()
{
    if (!m_combineHint)
        return;
    // Needs a selected tag and a second one to combine it with: a project with one tag shows no
    // tip.
    const bool show = !m_tagList->selectedTagsWithoutUntagged().isEmpty() && m_project->allTags().size() >= 2
                      && !GlobalSettings().isTagCombineHintDismissed();
    m_combineHint->setVisible(show);
}

void TagsBox::refreshTagList()
{
    QStringList tags = m_project->allTags();
    // Natural order puts tag2 before tag10.
    naturalSort(tags);
    m_updatingTagList = true;
    m_tagList->setTags(tags);
    m_updatingTagList = false;
    updateCombineHint();
    const int count = int(m_project->allTags().size());
    // A rename refills the list without changing the count and so is not reported here.
    if (count != m_reportedTagCount) {
        m_reportedTagCount = count;
        record(QStringLiteral("tag list updated"), {{QStringLiteral("tags"), QString::number(count)}});
    }
}

void TagsBox::recordTagFilter(const QStringList &tags)
{
    if (m_updatingTagList)
        return;
    QString description;
    // The names follow row order and the untagged row is not mixed with tags, so looking at the
    // first entry is enough. A single name goes through maskLettersAndDigits, and several are
    // given as a count, so three become "3 tags".
    if (tags.isEmpty())
        description = QStringLiteral("show all");
    else if (tags.first() == untaggedTagName)
        description = QStringLiteral("untagged");
    else if (tags.size() == 1)
        description = QStringLiteral("'") + maskLettersAndDigits(tags.first()) + QStringLiteral("'");
    else
        description = QStringLiteral("%1 tags").arg(tags.size());
    record(QStringLiteral("tag filter: ") + description);
}
