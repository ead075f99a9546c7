/*
 * Counts the records whose going would lose notes, tags or the favourite flag. One pass splits the
 * annotated records into those that go and those that stay, the latter filed by digest. Each going
 * record is then held against the staying ones with its digest, and counts as a loss unless one of
 * them covers it.
 */
#include "library/userannotations.h"

#include "library/ifile.h"

#include <QByteArray>
#include <QMultiHash>
#include <QStringList>

#include <algorithm>

namespace {

// Whether `keeper` holds everything `going` would take along: its notes, each
// of its tags and, when set, the favourite flag.
bool keepsAnnotationsOf(const IFile &keeper, const IFile &going)
{
    const QStringList keptTags = keeper.tags();
    const QStringList goingTags = going.tags();
    // The keeper may hold more: tags a, b cover a going a. Notes that are not empty must match
    // exactly.
    return (going.notes().isEmpty() || keeper.notes() == going.notes()) && (!going.isFavorite() || keeper.isFavorite())
        && std::all_of(goingTags.cbegin(), goingTags.cend(),
                       [&keptTags](const QString &tag) { return keptTags.contains(tag); });
}

} // namespace

bool carriesUserAnnotations(const IFile &file)
{
    return file.isFavorite() || !file.tags().isEmpty() || !file.notes().isEmpty();
}

int designsLosingAnnotations(const QList<QSharedPointer<IFile>> &files,
                             const std::function<bool(const QString &)> &goes)
{
    QList<const IFile *> going;
    QMultiHash<QByteArray, const IFile *> keptByDigest;
    for (const QSharedPointer<IFile> &file : files) {
        // A record without annotations has nothing to lose and cannot keep another's, so it joins
        // neither side.
        if (!carriesUserAnnotations(*file))
            continue;
        // Going records are never filed as keepers, so two annotated copies that both go count as
        // two.
        if (goes(file->path()))
            going.append(file.data());
        else if (const QByteArray digest = file->contentHash(); !digest.isEmpty())
            keptByDigest.insert(digest, file.data());
    }
    return int(std::count_if(going.cbegin(), going.cend(), [&keptByDigest](const IFile *file) {
        const QByteArray digest = file->contentHash();
        if (digest.isEmpty())
            return true;
        // Entries with equal keys are adjacent in a QMultiHash, so the walk ends at the first
        // other key. A single record must cover everything; notes on one copy and tags on another
        // do not add up.
        for (auto kept = keptByDigest.constFind(digest); kept != keptByDigest.cend() && kept.key() == digest; ++kept) {
            if (keepsAnnotationsOf(**kept, *file))
                return false;
        }
        return true;
    }));
}
