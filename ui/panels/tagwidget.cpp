/*
 * Shows the tags found in a set of tag lists as chips and edits all those lists together. An add
 * or a remove writes the lists between beginTagMacro and endTagMacro, so the whole edit belongs to
 * one undo macro. While m_macroOpen is set, observableChanged ignores notifications, and
 * endTagMacro then rebuilds the combo box and the chips once. Changes from elsewhere arrive
 * through observableChanged and rebuild only the affected half.
 */
#include "ui/panels/tagwidget.h"

#include "framework/gui/flowlayout.h"
#include "framework/gui/messagebox.h"
#include "framework/properties/gundomacro.h"
#include "framework/properties/gundostack.h"
#include "library/naturalorder.h"
#include "library/project.h"
#include "tracking/gui/onboardingtracker.h"
#include "ui/panels/untaggedtagname.h"
#include "ui/panels/taglabel.h"

#include <QComboBox>
#include <QCompleter>
#include <QHBoxLayout>
#include <QHash>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TagWidget::TagWidget(const QSharedPointer<Project> &project, QWidget *parent)
    : QFrame(parent)
    , m_flowLayout(new FlowLayout(nullptr, 0, 4, 4))
    , m_comboBox(new QComboBox(this))
    , m_addButton(new QPushButton(tr("Add"), this))
    , m_project(project)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addLayout(m_flowLayout, 0);
    auto *inputRow = new QHBoxLayout;
    inputRow->setContentsMargins(0, 0, 0, 0);
    inputRow->setSpacing(6);
    column->addLayout(inputRow);
    inputRow->addWidget(m_comboBox, 100);
    m_comboBox->setEditable(true);
    m_comboBox->clearEditText();
    // A case-insensitive completer could turn a newly typed "Bird" into an existing "bird"; tags
    // that differ in case are distinct here.
    m_comboBox->completer()->setCaseSensitivity(Qt::CaseSensitive);
    // Ignored keeps long tag names from widening the panel.
    m_comboBox->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    m_comboBox->setToolTip(tr("<p>Select an existing tag from the drop down list or enter a new tag. "
                              "The tag is added to all selected files.</p>"));
    // Emitted for user choices only, so refilling the box from code never adds a tag.
    connect(m_comboBox, &QComboBox::textActivated, this, &TagWidget::addTag);
    connect(m_comboBox, &QComboBox::editTextChanged, this, &TagWidget::updateAddButtonState);
    m_addButton->setToolTip(tr("<p>Add tag to all selected files.</p>"));
    m_addButton->setEnabled(false);
    inputRow->addWidget(m_addButton, 0);
    connect(m_addButton, &QPushButton::pressed, this, &TagWidget::addPressed);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    updateTagLabels();
}

TagWidget::~TagWidget()
{
    // Released while m_project, whose undo stack the macro was made for, is still held.
    m_macro.reset();
}

// Null is allowed and leaves the combo box empty. The previous list is still dereferenced here, so
// it must be alive until it has been replaced.
void TagWidget::setAllTagsProperty(PropertyStringList *allTags)
{
    if (m_allTags)
        m_allTags->removeObserver(this);
    m_allTags = allTags;
    if (m_allTags)
        m_allTags->addObserver(this);
    fillTagComboBox();
}

// The old lists must still be alive, as the observer is removed from each. An empty list removes
// the chips and disables the combo box.
void TagWidget::setTagProperties(const QList<PropertyStringList *> &tagProperties)
{
    for (PropertyStringList *property : std::as_const(m_tagProperties))
        property->removeObserver(this);
    m_tagProperties = tagProperties;
    for (PropertyStringList *property : std::as_const(m_tagProperties))
        property->addObserver(this);
    updateTagLabels();
}

void TagWidget::observableChanged(Observable *observable)
{
    if (m_macroOpen)
        return;
    // The null check keeps a null observable from matching an unset m_allTags; it refreshes the
    // chips instead.
    if (observable && observable == m_allTags)
        fillTagComboBox();
    else
        updateTagLabels();
}

// Surrounding blanks are dropped first, so a blank name only clears the field and " <untagged> "
// is still refused.
void TagWidget::addTag(const QString &tag)
{
    const QString name = tag.trimmed();
    if (name == untaggedTagName) {
        messageBoxCritical(tr("Error"), tr("Tag name not allowed!"));
    } else if (!name.isEmpty()) {
        // Recorded before the name reaches the project; afterwards allTags() could already contain
        // it and newTag would be wrong.
        OnboardingTracker::record(
            QStringLiteral("Properties"), QStringLiteral("tag assigned"),
            {{QStringLiteral("files"), QString::number(m_tagProperties.size())},
             {QStringLiteral("newTag"),
              m_project->allTags().contains(name) ? QStringLiteral("false") : QStringLiteral("true")}});
        const QString undoText = tr("add tag '%1'").arg(name);
        beginTagMacro(undoText);
        for (PropertyStringList *property : std::as_const(m_tagProperties)) {
            QStringList tags = property->value();
            // Lists that already have the tag are left alone, which avoids duplicates and needless
            // writes.
            if (!tags.contains(name)) {
                tags.append(name);
                property->setValue(tags, undoText);
            }
        }
        m_project->addTag(name);
        endTagMacro();
    }
    m_comboBox->clearEditText();
    m_comboBox->setFocus();
    emit ensureVisible(m_comboBox);
}

void TagWidget::removeTag(TagLabel *tag)
{
    // Taken before the edit, because endTagMacro may give this chip another text or discard it.
    const QString name = tag->text();
    OnboardingTracker::record(QStringLiteral("Properties"), QStringLiteral("tag unassigned"),
                              {{QStringLiteral("files"), QString::number(m_tagProperties.size())}});
    const QString undoText = tr("remove tag '%1'").arg(name);
    beginTagMacro(undoText);
    for (PropertyStringList *property : std::as_const(m_tagProperties)) {
        QStringList tags = property->value();
        tags.removeAll(name);
        property->setValue(tags, undoText);
    }
    endTagMacro();
}

void TagWidget::addPressed()
{
    addTag(m_comboBox->currentText());
}

void TagWidget::updateAddButtonState(const QString &tag)
{
    m_addButton->setEnabled(!tag.trimmed().isEmpty());
}

// Also drops whatever was typed but not yet added.
void TagWidget::fillTagComboBox()
{
    m_comboBox->clear();
    if (m_allTags)
        m_comboBox->addItems(m_allTags->value());
    // Filling an empty box makes its first item current and shows its text, so the field is
    // cleared again.
    m_comboBox->clearEditText();
}

// Counts in how many lists each tag occurs and compares that with the number of lists. With the
// lists {a, b}, {a} and {a}, a counts 3 of 3 and is OnAllSelected, while b counts 1 and is
// OnSomeSelected. This relies on a list holding a tag no more than once.
void TagWidget::updateTagLabels()
{
    const int selected = int(m_tagProperties.size());
    m_comboBox->setEnabled(selected > 0);
    QHash<QString, int> counts;
    for (PropertyStringList *property : std::as_const(m_tagProperties)) {
        for (const QString &tag : property->value())
            ++counts[tag];
    }
    QStringList names = counts.keys();
    // Hash keys come in no fixed order; without sorting the chips could change places between
    // updates.
    naturalSort(names);
    const QList<TagLabel *> previous = m_labels;
    m_labels.clear();
    for (const QString &name : std::as_const(names)) {
        const TagLabel::MultiSelection state =
            counts.value(name) == selected ? TagLabel::OnAllSelected : TagLabel::OnSomeSelected;
        // m_labels.size() is the index of the next chip. Existing chips are reused in place and
        // keep their connection and layout position; with three old chips and two names, chips 0
        // and 1 get new texts and the loop below discards chip 2.
        if (m_labels.size() < previous.size()) {
            TagLabel *label = previous.at(m_labels.size());
            label->setText(name);
            label->setMultiSelect(state);
            m_labels.append(label);
        } else {
            auto *label = new TagLabel(name, state, this);
            m_labels.append(label);
            m_flowLayout->addWidget(label);
            connect(label, &TagLabel::removeTag, this, &TagWidget::removeTag);
        }
    }
    for (qsizetype i = m_labels.size(); i < previous.size(); ++i) {
        // Out of the layout now, so a rebuild before the deletion sees only live chips.
        m_flowLayout->removeWidget(previous.at(i));
        // Deletion waits for the event loop, and until then the chip would stay visible.
        previous.at(i)->hide();
        // The chip may be the sender of the removeTag signal being handled right now, so it can't
        // be deleted at once.
        previous.at(i)->deleteLater();
    }
}

// Must be paired with endTagMacro, or the widget stays deaf to notifications.
void TagWidget::beginTagMacro(const QString &text)
{
    m_macroOpen = true;
    m_macro = makeSharedUndoMacro(m_project->undoStack(), text, true);
}

// The macro is released while m_macroOpen is still set, so notifications raised by that are
// ignored too. The two refreshes then make up for everything skipped.
void TagWidget::endTagMacro()
{
    m_macro.reset();
    m_macroOpen = false;
    fillTagComboBox();
    updateTagLabels();
}
