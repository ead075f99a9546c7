/*
 * Loads a library into a project, choosing one of three ways to read it. Content that starts with
 * '!' goes to the text reader; XML of the current version is read straight from the stream, and
 * older XML is first built into a document, where version 1.0 is upgraded. All three ways meet in
 * readBody, which clears the project, runs the reading and then rebuilds the thread index and
 * checks the references. The visitors are given this object as their factory, so the items are
 * made here, and the counters kept here stop a load that passes its limits.
 */
#include "library/datamodelreader.h"

#include "framework/core/error.h"
#include "framework/properties/changebracket.h"
#include "framework/core/errordoesnotexist.h"
#include "framework/properties/gundostack.h"
#include "framework/properties/propertyfilereadvisitor.h"
#include "framework/properties/propertyfilesourcexmldom.h"
#include "framework/properties/propertyfilesourcexmlstream.h"
#include "framework/properties/propertytextreadvisitor.h"
#include "framework/properties/propertytextsourcebuffer.h"
#include "library/librarykeys.h"
#include "library/project.h"
#include "library/threadpool.h"
#include "platform/regularfileopen.h"

#include <QDomDocument>
#include <QFile>
#include <QHash>
#include <QObject>
#include <QScopeGuard>
#include <QXmlStreamReader>

const QVersionNumber projectFormatVersion(1, 1);

namespace {

// Only this version is upgraded. Another older one, such as 0.9, also goes through the document
// but is read as it stands.
const QVersionNumber UpgradedVersion(1, 0);

QString notValidMessage(const QString &path)
{
    return QObject::tr("'%1' is not a valid hemloomZidididaz project file").arg(path);
}

// Far deeper than any library file (a record's thread colour is five
// levels down); a deeper file is refused before a document is built, whose
// building and upgrading recurse once per level.
constexpr int MaximumXmlDepth = 64;

enum class XmlShape { Sound, TooDeep, TooLarge };

// Whether the elements nest deeper than the limit or are more than a
// document should be built of. Malformed XML is left to the document parser,
// which reports it with its line.
XmlShape xmlShape(QIODevice &device, qint64 maximumNodes)
{
    QXmlStreamReader reader(&device);
    int depth = 0;
    qint64 nodes = 0;
    // The loop also ends at a syntax error, because atEnd is then true; that is how malformed XML
    // comes out as Sound.
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        // The root is level one, so 64 nested elements pass and the 65th is refused.
        if (token == QXmlStreamReader::StartElement && ++depth > MaximumXmlDepth)
            return XmlShape::TooDeep;
        if (token == QXmlStreamReader::EndElement)
            --depth;
        // The document keeps no text of blanks alone.
        const bool node = token == QXmlStreamReader::StartElement
                          || (token == QXmlStreamReader::Characters && !reader.isWhitespace());
        // Exactly the maximum still passes. Attributes are not counted.
        if (node && ++nodes > maximumNodes)
            return XmlShape::TooLarge;
    }
    return XmlShape::Sound;
}

// The element returned belongs to the document but has no parent yet; the caller must put it into
// the tree.
QDomElement textElement(QDomDocument &document, const QString &name, const QString &text)
{
    QDomElement element = document.createElement(name);
    element.appendChild(document.createTextNode(text));
    return element;
}

} // namespace

DataModelReader::DataModelReader(const LibraryLimits &limits)
    : m_limits(limits)
{
}

DataModelReader::~DataModelReader() = default;

void DataModelReader::load(Project *project, const QString &path)
{
    // A FIFO in the library's place would hold the start for ever.
    QFile file;
    if (!Platform::openRegularFile(file, path))
        throw ErrorDoesNotExist(QObject::tr("Failed to open file '%1'").arg(path));
    load(project, file, path);
}

void DataModelReader::load(Project *project, QIODevice &file, const QString &path)
{
    // Kept for raiseTooLarge, which is reached from factory calls that are given no path.
    m_path = path;
    // Only the first byte decides, after an optional byte order mark.
    const QByteArray start = file.peek(4);
    // Peeking leaves the device at its start, so the reader chosen below sees the whole content.
    // With a mark present the byte at index 3 decides, hence four bytes are peeked. Empty content
    // fails the size test and takes the XML way.
    const int offset = start.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    if (start.size() > offset && start.at(offset) == '!') {
        // Read a chunk at a time: the whole text need not sit in memory
        // beside the records made from it.
        PropertyTextSourceBuffer source(&file);
        QByteArrayView rootName;
        QByteArrayView appText;
        int format = 0;
        int schema = 0;
        if (!source.readHeader(rootName, format, schema, appText))
            throw Error(notValidMessage(path));
        const QString root = QString::fromUtf8(rootName);
        if (root != LibraryKeys::RootName)
            throw Error(QObject::tr("'%1' is a '%2' file, not a hemloomZidididaz project").arg(path, root));
        if (schema > LibraryKeys::TextSchema)
            throw Error(QObject::tr("'%1' uses text schema %2; this build reads up to schema %3.")
                            .arg(path, QString::number(schema), QString::number(LibraryKeys::TextSchema)));
        // The source has already taken the header and buffered text from the device, so reading
        // must go on with this same object.
        readText(project, source);
        return;
    }

    PropertyFileSourceXmlStream source(&file);
    QString rootName;
    QVersionNumber version;
    if (!source.readRootElement(rootName, version))
        throw Error(notValidMessage(path));
    if (rootName != LibraryKeys::RootName)
        throw Error(QObject::tr("'%1' is not a hemloomZidididaz project file").arg(path));
    if (version.isNull())
        throw Error(QObject::tr("'%1' has no valid format version").arg(path));
    if (QVersionNumber::compare(version, projectFormatVersion) > 0)
        throw Error(QObject::tr("'%1' uses project format %2; this build reads up to format %3.")
                        .arg(path, version.toString(), projectFormatVersion.toString()));
    // Newer versions are gone by now, and that includes 1.1.0, which QVersionNumber orders after
    // 1.1. What does not match here is therefore older and needs the document.
    if (version.segmentCount() == projectFormatVersion.segmentCount() && version == projectFormatVersion)
        readXmlStream(project, source);
    else
        readXmlDocument(project, file, path);
}

void DataModelReader::readText(Project *project, PropertyTextSourceBuffer &source)
{
    readBody(project, [&] {
        // Every member of a library is known: one that is not, or a value
        // where the writer puts none, is damage, and reading past it would
        // drop it at the next save.
        PropertyTextReadVisitor reader(project, this);
        reader.setRefusesUnknownContent(true);
        reader.read(&source, project, LibraryKeys::BaseDirectory);
    });
}

void DataModelReader::readXmlStream(Project *project, PropertyFileSourceXmlStream &source)
{
    readBody(project, [&] {
        PropertyFileReadVisitor(project, this).read(&source, project, LibraryKeys::BaseDirectory);
        // A stream parser meets bad XML only as it gets there, when items may already exist.
        // Throwing inside the callback lets readBody clear them away.
        if (source.hasError())
            throw Error(QObject::tr("XML parser error: %1").arg(source.errorString()));
    });
}

void DataModelReader::readXmlDocument(Project *project, QIODevice &file, const QString &path)
{
    // The stream source has already read the root element from this device, so it must go back to
    // the start. This needs a device that can seek.
    file.seek(0);
    // A separate pass that builds no tree, so that an oversized file is refused before the
    // document takes its memory.
    const XmlShape shape = xmlShape(file, m_limits.xmlNodes);
    if (shape == XmlShape::TooDeep)
        throw Error(QObject::tr("'%1' nests its elements more than %2 levels deep; it is no hemloomZidididaz project file")
                        .arg(path, QString::number(MaximumXmlDepth)));
    if (shape == XmlShape::TooLarge)
        raiseTooLarge();
    // The pass above has moved the device forward again.
    file.seek(0);
    QDomDocument document;
    QString message;
    int line = 0;
    int column = 0;
    if (!document.setContent(&file, false, &message, &line, &column))
        throw Error(QObject::tr("XML parser error: %1 (line %2)").arg(message, QString::number(line)));
    // Must come before the reading, which expects thread ids and a pool. The document is passed by
    // value, but QDomDocument copies share one tree, so the changes show here.
    const bool upgraded = checkDocumentVersion(document);
    readBody(project, [&] {
        PropertyFileSourceXmlDom source(document.documentElement());
        PropertyFileReadVisitor(project, this).read(&source, project, LibraryKeys::BaseDirectory);
    });
    // An upgraded library counts as modified, so the next save writes it in
    // the current form.
    if (upgraded)
        project->undoStack()->resetClean();
}

void DataModelReader::readBody(Project *project, const std::function<void()> &read)
{
    // The factory methods build every item with this pointer, so it must be set before read runs.
    // The counters start again with each body.
    m_project = project;
    m_records = 0;
    m_valueBytes = 0;
    // Runs on an exception as well, so the pointer never outlasts the reading.
    const auto forgetProject = qScopeGuard([this] { m_project = nullptr; });
    project->clear();
    const ChangeBracket bracket;
    try {
        read();
        // Both steps need the complete body. They stay inside the try, so an exception from either
        // also empties the project.
        project->threadPool()->rebuildIndex();
        project->checkThreadReferences();
    } catch (...) {
        // A body that fails part-way leaves an empty library, never half of one.
        project->clear();
        // Passes on the same exception, so the caller still sees its original type and message.
        throw;
    }
}

// Called before an item is made, so the one over the limit is never allocated. With a limit of
// 500000, that is item 500001.
void DataModelReader::countRecord()
{
    if (++m_records > m_limits.records)
        raiseTooLarge();
}

// Adds up over the whole body, not per record; a total equal to the limit still passes.
void DataModelReader::valueRead(qsizetype bytes)
{
    m_valueBytes += bytes;
    if (m_valueBytes > m_limits.valueBytes)
        raiseTooLarge();
}

void DataModelReader::raiseTooLarge() const
{
    // The shift turns bytes back into MiB: 512 << 20 prints as 512. A limit that is no whole
    // number of MiB is rounded down.
    throw Error(QObject::tr("'%1' holds more than any hemloomZidididaz library: over %2 designs and thread colours, "
                            "or over %3 MiB of texts and lists")
                    .arg(m_path, QString::number(m_limits.records), QString::number(m_limits.valueBytes >> 20)));
}

Property *DataModelReader::createItem(const QString &itemTag, PropertyList *list)
{
    Q_UNUSED(list);
    countRecord();
    if (itemTag == LibraryKeys::FileItem)
        return new File(m_project);
    if (itemTag == LibraryKeys::ThreadItem)
        return new Thread(m_project);
    throw Error(QObject::tr("Unknown list element '%1'").arg(itemTag));
}

QSharedPointer<Property> DataModelReader::createSharedItem(const QString &itemTag, PropertyList *list)
{
    Q_UNUSED(list);
    // Other tags return null before the count, so an item then requested through createItem is
    // counted once, not twice.
    if (itemTag != LibraryKeys::FileItem)
        return nullptr;
    countRecord();
    return QSharedPointer<File>::create(m_project);
}

PropertyEnumElement DataModelReader::enumElement(PropertyDescriptionEnum *description, const QString &text)
{
    Q_UNUSED(description);
    Q_UNUSED(text);
    return PropertyEnumElement();
}

bool DataModelReader::checkDocumentVersion(QDomDocument document)
{
    const QVersionNumber version =
        QVersionNumber::fromString(document.documentElement().attribute(QStringLiteral("version")));
    // Without a version attribute the number is null and has no segments, so the document is left
    // alone.
    if (version.segmentCount() != UpgradedVersion.segmentCount() || version != UpgradedVersion)
        return false;
    upgradeDocument(document);
    return true;
}

// Works through the records in file order. If the first record has threads A and B and the second
// has B and C, the pool gets A as 0, B as 1 and C as 2; the records keep 0, 1 and 1, 2.
void DataModelReader::upgradeDocument(QDomDocument document)
{
    QDomElement root = document.documentElement();
    QDomElement pool = document.createElement(LibraryKeys::ThreadPool);
    QHash<QString, int> idByKey;
    // Equals the number of pooled threads at each turn, so the ids run from 0 without gaps.
    int nextId = 0;

    const QDomElement files = root.firstChildElement(LibraryKeys::Files);
    for (QDomElement file = files.firstChildElement(LibraryKeys::FileItem); !file.isNull();
         file = file.nextSiblingElement(LibraryKeys::FileItem)) {
        const QDomElement threads = file.firstChildElement(LibraryKeys::Threads);
        // A record without a threads element stays without one, while an empty element becomes an
        // empty id list.
        if (threads.isNull())
            continue;
        QDomElement ids = document.createElement(LibraryKeys::Threads);
        for (QDomElement thread = threads.firstChildElement(LibraryKeys::ThreadItem); !thread.isNull();
             thread = thread.nextSiblingElement(LibraryKeys::ThreadItem)) {
            QString colorText = thread.firstChildElement(LibraryKeys::Color).text();
            const QColor color(colorText);
            // Different spellings of one colour must give one key: "red" and "#F00" both become
            // "#ff0000". Text that is no colour is used as it is. The pooled copy keeps the
            // spelling of its first use.
            if (color.isValid())
                colorText = color.name();
            const QString key = ThreadPool::threadKey(colorText, thread.firstChildElement(LibraryKeys::ColorName).text(),
                                                      thread.firstChildElement(LibraryKeys::Chart).text());
            auto known = idByKey.constFind(key);
            if (known == idByKey.cend()) {
                known = idByKey.insert(key, nextId);
                // A deep copy, because appending the element itself would move it out of the
                // record, and the loop could no longer reach its next sibling.
                QDomElement pooled = thread.cloneNode(true).toElement();
                pooled.appendChild(textElement(document, LibraryKeys::Id, QString::number(nextId)));
                pool.appendChild(pooled);
                ++nextId;
            }
            // Written for known and new threads alike, so the record keeps its order and its
            // repeats.
            ids.appendChild(textElement(document, QStringLiteral("int"), QString::number(*known)));
        }
        // Done only after the inner loop, which still walks the old element.
        file.replaceChild(ids, threads);
    }
    // Without a files element the loop above did nothing, and an empty pool is added at the end of
    // the root.
    if (files.isNull())
        root.appendChild(pool);
    else
        root.insertAfter(pool, files);
    // Marks the tree as converted, so checkDocumentVersion would not upgrade it a second time.
    root.setAttribute(QStringLiteral("version"), projectFormatVersion.toString());
}
