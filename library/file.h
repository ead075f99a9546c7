#pragma once

#include "framework/properties/propertybool.h"
#include "framework/properties/propertyint.h"
#include "framework/properties/propertyintlist.h"
#include "framework/properties/propertysizef.h"
#include "framework/properties/propertystring.h"
#include "framework/properties/propertystringlist.h"
#include "framework/properties/propertystructstatic.h"
#include "framework/properties/propertyunsignedlonglong.h"
#include "library/ifile.h"

class Project;

// The library's record of one design file. Always made for a project, whose
// thread pool resolves the record's thread ids; the project must outlive it
// for threads() and setThreads().
class File : public IFile, public PropertyStructStatic
{
public:
    explicit File(Project *project);
    ~File() override;

    QString path() const override;
    void setPath(const QString &path) override;
    Property *pathProperty() override;
    quint64 fileSize() const override;
    void setFileSize(quint64 size) override;
    Property *fileSizeProperty() override;
    quint64 modificationDate() const override;
    void setModificationDate(quint64 seconds) override;
    Property *modificationDateProperty() override;
    QByteArray contentHash() const override;
    void setContentHash(const QByteArray &digest) override;
    Property *contentHashProperty() override;
    QString name() const override;
    void setName(const QString &name) override;
    Property *nameProperty() override;
    QSizeF designSize() const override;
    void setDesignSize(const QSizeF &size) override;
    Property *designSizeProperty() override;
    int stitchCount() const override;
    void setStitchCount(int count) override;
    Property *stitchCountProperty() override;
    QList<QSharedPointer<IThread>> threads() const override;
    void setThreads(const QList<QSharedPointer<IThread>> &threads) override;
    void setThreadIds(const QList<int> &ids) override;
    Property *threadsProperty() override;
    QString notes() const override;
    void setNotes(const QString &notes) override;
    Property *notesProperty() override;
    QStringList tags() const override;
    void setTags(const QStringList &tags) override;
    void addTag(const QString &tag) override;
    void removeTag(const QString &tag) override;
    Property *tagsProperty() override;
    bool isFavorite() const override;
    void setFavorite(bool favorite) override;
    Property *favoriteProperty() override;
    bool hasStitches() const override;

    // Takes the notes, tags and favourite flag of another record, without
    // undo: a scan carries them over to a record it makes.
    void copyUserAnnotations(const IFile &source);
    // Takes what a read of the design told another record (name, size,
    // stitch count, threads), without undo: a record of the same bytes.
    void copyDesignDetails(const IFile &source);

    // The ids as stored, without resolving them; valid until they change.
    const QList<int> &threadIds() const;

    // The absolute path, in natural order.
    QString sortKey() const override;
    bool sortsBefore(const QString &key) const override;
    const PropertyStructSchema &schema() const override;
    const PropertyStructStatic *prototype() const override;

private:
    // The project the record was made for.
    Project *owningProject() const;

    PropertyString m_path;
    PropertyUnsignedLongLong m_fileSize;
    PropertyUnsignedLongLong m_modificationDate;
    PropertyString m_contentHash;
    PropertyString m_name;
    PropertySizeF m_designSize;
    PropertyInt m_stitchCount;
    PropertyIntList m_threads;
    PropertyString m_notes;
    PropertyStringList m_tags;
    PropertyBool m_favorite;
};
