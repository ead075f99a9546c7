/*
 * Edits tags in two places that are kept separately, the project's list of known tags and each
 * design's own list, so a tag can be in one without the other. Removing and renaming work on a
 * copy of each list and write it back only when it changed. The queries collect the used tags from
 * the designs anew on each call, so nothing here can go stale.
 */
#include "library/tagoperations.h"

#include "framework/properties/gundomacro.h"
#include "framework/properties/gundostack.h"
#include "library/ifile.h"
#include "library/naturalorder.h"
#include "library/project.h"

TagOperations::TagOperations(const QSharedPointer<Project> &project)
    : m_project(project)
{
}

void TagOperations::addTag(const QString &tag)
{
    m_project->addTag(tag);
}

void TagOperations::removeTag(const QString &tag)
{
    // The macro stays open until the function returns, so each setTags below falls into it.
    GUndoMacro macro(m_project->undoStack(), QStringLiteral("remove tag"), true);
    QStringList known = m_project->allTags();
    // A tag that is not known is still taken off the designs below.
    if (known.removeOne(tag))
        m_project->setAllTags(known);
    for (const QSharedPointer<IFile> &file : m_project->files()) {
        QStringList tags = file->tags();
        if (tags.removeOne(tag))
            file->setTags(tags);
    }
}

void TagOperations::removeTags(const QStringList &tags)
{
    // Each removeTag opens its own macro inside this one; the outer macro is what joins them into
    // a single step.
    GUndoMacro macro(m_project->undoStack(), QStringLiteral("remove tags"), true);
    for (const QString &tag : tags)
        removeTag(tag);
}

namespace {

// The first `oldName` becomes `newName` in its place; where `newName` is
// there already, `oldName` just goes, so no list holds a name twice.
bool renameIn(QStringList &tags, const QString &oldName, const QString &newName)
{
    const qsizetype index = tags.indexOf(oldName);
    // False lets the caller skip the write, so designs without the tag are not touched.
    if (index < 0)
        return false;
    // With tags a, b, c, renaming a to b leaves b, c, while renaming a to d gives d, b, c.
    if (tags.contains(newName))
        tags.removeAt(index);
    else
        tags[index] = newName;
    return true;
}

} // namespace

void TagOperations::renameTag(const QString &oldName, const QString &newName)
{
    GUndoMacro macro(m_project->undoStack(), QStringLiteral("rename tag"), true);
    QStringList known = m_project->allTags();
    if (renameIn(known, oldName, newName))
        m_project->setAllTags(known);
    for (const QSharedPointer<IFile> &file : m_project->files()) {
        QStringList tags = file->tags();
        if (renameIn(tags, oldName, newName))
            file->setTags(tags);
    }
}

QSet<QString> TagOperations::usedTags() const
{
    QSet<QString> used;
    for (const QSharedPointer<IFile> &file : m_project->files()) {
        for (const QString &tag : file->tags())
            used.insert(tag);
    }
    return used;
}

QStringList TagOperations::unusedTags() const
{
    const QStringList known = m_project->allTags();
    QSet<QString> unused(known.cbegin(), known.cend());
    unused.subtract(usedTags());
    QStringList list(unused.cbegin(), unused.cend());
    // The set has lost the order of the known tags, so the list has to be sorted afresh.
    naturalSort(list);
    return list;
}

void TagOperations::removeUnusedTags()
{
    const QStringList known = m_project->allTags();
    QSet<QString> kept(known.cbegin(), known.cend());
    // Intersecting, rather than storing the used tags as they are, keeps a tag that designs carry
    // without its being known from becoming known here.
    kept.intersect(usedTags());
    m_project->setAllTags(QStringList(kept.cbegin(), kept.cend()));
}

int TagOperations::countFilesWithAnyTag(const QStringList &tags) const
{
    int count = 0;
    for (const QSharedPointer<IFile> &file : m_project->files()) {
        const QStringList own = file->tags();
        for (const QString &tag : tags) {
            if (own.contains(tag)) {
                ++count;
                // One match settles a design: carrying two of the tags still counts once.
                break;
            }
        }
    }
    return count;
}
