#pragma once

#include <QSet>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

class Project;

// Library-wide tag edits that touch both the list of known tags and the
// designs' own tags. Each edit of designs is one bulk undo step, so observers
// hear of it once; the known tags are stored without undo, so an Undo leaves
// them as the edit left them. Tags compare case-sensitively.
class TagOperations
{
public:
    explicit TagOperations(const QSharedPointer<Project> &project);

    // Known from now on, as one undo step; a known tag changes nothing.
    void addTag(const QString &tag);
    void removeTag(const QString &tag);
    // All of them as one undo step.
    void removeTags(const QStringList &tags);
    // A design that already carries the new name keeps it once.
    void renameTag(const QString &oldName, const QString &newName);
    QSet<QString> usedTags() const;
    // Known tags no design carries, in natural order.
    QStringList unusedTags() const;
    // Forgets the known tags that no design carries; cannot be undone.
    void removeUnusedTags();
    // Designs carrying at least one of the tags.
    int countFilesWithAnyTag(const QStringList &tags) const;

private:
    QSharedPointer<Project> m_project;
};
