#pragma once

#include "framework/properties/propertyfactory.h"

#include <QString>
#include <QVersionNumber>

#include <functional>

class Project;
class QDomDocument;
class QIODevice;
class PropertyTextSourceBuffer;
class PropertyFileSourceXmlStream;

// The highest XML library format read ("1.1"), and the one the XML form is
// written in.
extern const QVersionNumber projectFormatVersion;

// What loading one library may build at most: far past any real library
// (the README names the figures), low enough that a few kilobytes of text
// describing a million empty records are refused before they cost gigabytes.
struct LibraryLimits
{
    // Designs and thread colours together: five times the largest library
    // the benchmarks load.
    qint64 records = 500000;
    // The texts and list entries of all records, as held in memory (some
    // 220 bytes a design in the benchmarks' library).
    qint64 valueBytes = qint64(512) << 20;
    // Elements and texts of an older XML file, which is read into a
    // document before it is upgraded: some 290 bytes a node, 2.3 GB at the
    // limit, which a 1.0 library of 130,000 designs with six thread colours
    // each reaches.
    qint64 xmlNodes = 8000000;
};

// Loads the library file into a project, from the text form or the older XML
// form, and creates its records and thread colours while reading. A file
// refused before its body is read leaves the project as it was; a failure
// while reading the body leaves it empty. Made for one load.
// What the reading builds is counted as it is built, so a file past the
// limits fails early, before the rest of it is read.
class DataModelReader : public PropertyFactory
{
public:
    explicit DataModelReader(const LibraryLimits &limits = LibraryLimits());
    ~DataModelReader() override;

    // Raises ErrorDoesNotExist when the file cannot be opened, Error for
    // every other failure.
    void load(Project *project, const QString &path);
    // The same over a library held elsewhere (bytes already read, a backup's
    // entry); `path` only names it in messages.
    void load(Project *project, QIODevice &device, const QString &path);

    // "file" and "thread" items; any other tag raises Error.
    Property *createItem(const QString &itemTag, PropertyList *list) override;
    // Records come with their reference count in one allocation: a library
    // holds a hundred thousand of them.
    QSharedPointer<Property> createSharedItem(const QString &itemTag, PropertyList *list) override;
    // The library has no enumerations.
    PropertyEnumElement enumElement(PropertyDescriptionEnum *description, const QString &text) override;
    // Raises Error once the values read pass the limit.
    void valueRead(qsizetype bytes) override;

    // Upgrades a 1.0 document in place; true when it did.
    static bool checkDocumentVersion(QDomDocument document);
    // Turns a 1.0 document into a 1.1 one: the records' complete threads move
    // into one pool, numbered in order of first use, and the records keep
    // only the ids.
    static void upgradeDocument(QDomDocument document);

private:
    void readText(Project *project, PropertyTextSourceBuffer &source);
    void readXmlStream(Project *project, PropertyFileSourceXmlStream &source);
    void readXmlDocument(Project *project, QIODevice &device, const QString &path);
    // Empties the project and reads the body into it inside one update
    // bracket; empties it again when anything fails.
    void readBody(Project *project, const std::function<void()> &read);
    // Raises Error once the records made pass the limit.
    void countRecord();
    [[noreturn]] void raiseTooLarge() const;

    const LibraryLimits m_limits;
    Project *m_project = nullptr;
    QString m_path;
    qint64 m_records = 0;
    qint64 m_valueBytes = 0;
};
