// Property persistence speed: a tree of 100,000 records of ten members each,
// written and read in the property text form and in the XML form, against
// QJsonDocument writing and parsing an equivalent document in the same run.

#include "bench/runtimes.h"
#include "framework/properties/propertybool.h"
#include "framework/properties/propertyfactory.h"
#include "framework/properties/propertyfilename.h"
#include "framework/properties/propertyfilereadvisitor.h"
#include "framework/properties/propertyfilesourcexmlstream.h"
#include "framework/properties/propertyint.h"
#include "framework/properties/propertyintlist.h"
#include "framework/properties/propertylistt.h"
#include "framework/properties/propertyserializer.h"
#include "framework/properties/propertysizef.h"
#include "framework/properties/propertystring.h"
#include "framework/properties/propertystringlist.h"
#include "framework/properties/propertystructdynamic.h"
#include "framework/properties/propertystructstatic.h"
#include "framework/properties/propertytextreadvisitor.h"
#include "framework/properties/propertytextsourcebuffer.h"
#include "framework/properties/propertytextwritevisitor.h"
#include "framework/properties/propertyunsignedlonglong.h"
#include "framework/properties/propertyxmlstreamwriter.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>
#include <functional>
#include <memory>

namespace {

// Builds one tree of generated records and times writing and reading it as property text, as XML
// and as JSON, then prints time and size per step. Each write leaves its bytes in a variable of
// main that the matching read consumes, so a write must run before its read. Reads that fill a
// tree create their own, which leaves the source tree untouched. The two property forms are handed
// the tree's root, with a factory to create records on reading, while JSON goes through
// conversions written out by hand.
constexpr int Records = 100000;
// With three runs the median drops one outlier: 90, 95 and 300 ms give 95.
constexpr int Runs = 3;
// The folder that stored paths are relative to. Writing and reading must use the same one:
// "/library/designs/folder 0/design-3.pes" is stored in JSON as "designs/folder 0/design-3.pes"
// and joined again on reading.
const QString Base = QStringLiteral("/library");

// Shaped like a design record of the library.
class BenchRecord : public PropertyStructStatic
{
public:
    BenchRecord()
        : PropertyStructStatic(nullptr)
    {
    }

    const PropertyStructSchema &schema() const override
    {
        // Built on the first call and shared by all records, which works because the fields are
        // pointers to members and not tied to one object. The names must match the keys in toJson
        // and fromJson, or the documents are no longer equivalent.
        static const PropertyStructSchema schema({
            field(&BenchRecord::path, QStringLiteral("absolute_file_path")),
            field(&BenchRecord::size, QStringLiteral("file_size")),
            field(&BenchRecord::modified, QStringLiteral("modification_date")),
            field(&BenchRecord::hash, QStringLiteral("content_hash")),
            field(&BenchRecord::name, QStringLiteral("name")),
            field(&BenchRecord::designSize, QStringLiteral("design_size")),
            field(&BenchRecord::stitches, QStringLiteral("stitch_count")),
            field(&BenchRecord::threads, QStringLiteral("threads")),
            field(&BenchRecord::tags, QStringLiteral("tags")),
            field(&BenchRecord::favourite, QStringLiteral("is_favorite")),
        });
        return schema;
    }
    const PropertyStructStatic *prototype() const override
    {
        // One shared record that is never assigned to, so it keeps the values of the member
        // initialisers below. Changing an initialiser changes the defaults too.
        static const BenchRecord defaults;
        return &defaults;
    }

    PropertyFilename path{nullptr, QString()};
    PropertyUnsignedLongLong size{nullptr, 0};
    PropertyInt modified{nullptr, 0};
    PropertyString hash{nullptr, QString()};
    PropertyString name{nullptr, QString()};
    PropertySizeF designSize{nullptr, QSizeF()};
    PropertyInt stitches{nullptr, 0};
    PropertyIntList threads{nullptr, {}};
    PropertyStringList tags{nullptr, {}};
    PropertyBool favourite{nullptr, false};
};

struct BenchTree
{
    // Members are initialised in the order of their declaration, so root must stay declared before
    // records: the initialiser of records already calls root.addMember.
    BenchTree()
        : records(root.addMember(QStringLiteral("files"),
                                 new PropertyListT<BenchRecord>(nullptr, false, QStringLiteral("file"))))
    {
    }
    PropertyStructDynamic root{nullptr};
    PropertyListT<BenchRecord> *records;
};

class BenchFactory : public PropertyFactory
{
public:
    // Ignores the name and the list, because the only list of structs in this tree holds
    // BenchRecord items.
    Property *createItem(const QString &, PropertyList *) override { return new BenchRecord; }
    // None of the record's members is an enum, so an empty element is enough.
    PropertyEnumElement enumElement(PropertyDescriptionEnum *, const QString &) override { return {}; }
};

// Every value is derived from the index alone, so each start of the program builds the same tree
// and the byte counts can be compared.
void fill(BenchTree &tree)
{
    const QStringList tagNames = {QStringLiteral("flowers"), QStringLiteral("christmas"), QStringLiteral("kids"),
                                  QStringLiteral("monogram"), QStringLiteral("applique")};
    for (int i = 0; i < Records; ++i) {
        auto *record = new BenchRecord;
        // Integer division puts 500 designs in each folder: record 1234 goes to "folder 2", and
        // the last record to "folder 199".
        record->path.assignValue(GFileName(QStringLiteral("%1/designs/folder %2/design-%3.pes").arg(Base).arg(i / 500).arg(i)));
        record->size.assignValue(10000 + i * 37ull);
        record->modified.assignValue(1600000000 + i);
        // The cast keeps the product in 64 bits; in 32 bits it would wrap from i = 2 on. The
        // result is padded to 32 hex digits, so record 1 gets 24 zeros followed by "9e3779b1".
        record->hash.assignValue(QStringLiteral("%1").arg(quint64(i) * 2654435761u, 32, 16, QLatin1Char('0')));
        record->name.assignValue(QStringLiteral("Design %1").arg(i));
        // Widths run from 50 to 149 and heights from 70.5 to 99.5, so every height has a fraction
        // to write and parse. Record 130 is 80 by 80.5.
        record->designSize.assignValue(QSizeF(50 + i % 100, 70.5 + i % 30));
        record->stitches.assignValue(5000 + i % 20000);
        // The offsets 0, 7 and 13 differ modulo 50, so the three ids are always distinct: record
        // 45 gets 45, 2 and 8.
        record->threads.assignValue({i % 50, (i + 7) % 50, (i + 13) % 50});
        record->tags.assignValue({tagNames.at(i % 5), tagNames.at((i + 2) % 5)});
        record->favourite.assignValue(i % 7 == 0);
        tree.records->append(record);
    }
}

QJsonDocument toJson(const BenchTree &tree)
{
    QJsonArray files;
    for (int i = 0; i < tree.records->count(); ++i) {
        const BenchRecord *r = tree.records->at(i);
        QJsonArray threads;
        for (int id : r->threads.value())
            threads.append(id);
        // Numbers in a JSON object built this way pass through double for the file size, which is
        // exact for whole numbers up to 2^53; the largest size here is 3,709,963.
        files.append(QJsonObject{
            {QStringLiteral("absolute_file_path"), QDir(Base).relativeFilePath(r->path.value().toString())},
            {QStringLiteral("file_size"), double(r->size.value())},
            {QStringLiteral("modification_date"), r->modified.value()},
            {QStringLiteral("content_hash"), r->hash.value()},
            {QStringLiteral("name"), r->name.value()},
            {QStringLiteral("design_size"), QJsonObject{{QStringLiteral("w"), r->designSize.value().width()},
                                                        {QStringLiteral("h"), r->designSize.value().height()}}},
            {QStringLiteral("stitch_count"), r->stitches.value()},
            {QStringLiteral("threads"), threads},
            {QStringLiteral("tags"), QJsonArray::fromStringList(r->tags.value())},
            {QStringLiteral("is_favorite"), r->favourite.value()},
        });
    }
    return QJsonDocument(QJsonObject{{QStringLiteral("files"), files}});
}

// Appends to the tree, so the caller passes an empty one. A missing key is no error: QJsonValue
// then yields an empty string, 0 or false, and a document without "files" adds no records.
void fromJson(const QJsonDocument &document, BenchTree &tree)
{
    const QJsonArray files = document.object().value(QStringLiteral("files")).toArray();
    // Created once, outside the loop, so that its cost is not repeated per record.
    const QDir base(Base);
    for (const QJsonValue &value : files) {
        const QJsonObject o = value.toObject();
        auto *r = new BenchRecord;
        r->path.assignValue(GFileName(QDir::cleanPath(base.absoluteFilePath(o.value(QStringLiteral("absolute_file_path")).toString()))));
        // The size was stored as a double, so it is read as one and cast back; toInt would limit
        // it to the range of int.
        r->size.assignValue((unsigned long long)o.value(QStringLiteral("file_size")).toDouble());
        r->modified.assignValue(o.value(QStringLiteral("modification_date")).toInt());
        r->hash.assignValue(o.value(QStringLiteral("content_hash")).toString());
        r->name.assignValue(o.value(QStringLiteral("name")).toString());
        const QJsonObject size = o.value(QStringLiteral("design_size")).toObject();
        r->designSize.assignValue(QSizeF(size.value(QStringLiteral("w")).toDouble(), size.value(QStringLiteral("h")).toDouble()));
        r->stitches.assignValue(o.value(QStringLiteral("stitch_count")).toInt());
        QList<int> threads;
        for (const QJsonValue &id : o.value(QStringLiteral("threads")).toArray())
            threads.append(id.toInt());
        r->threads.assignValue(threads);
        QList<QString> tags;
        for (const QJsonValue &tag : o.value(QStringLiteral("tags")).toArray())
            tags.append(tag.toString());
        r->tags.assignValue(tags);
        r->favourite.assignValue(o.value(QStringLiteral("is_favorite")).toBool());
        tree.records->append(r);
    }
}

// Median of the runs, in milliseconds.
double measure(const std::function<void()> &work)
{
    // There is no preparing callback here, so all that happens in the work is timed, including
    // building and destroying the objects local to it.
    return timeRuns(Runs, work).medianMs;
}

void row(const char *what, double ms, qsizetype bytes)
{
    // The cast makes the argument match %lld on platforms where qsizetype is another type.
    std::printf("%-34s %10.1f ms %12lld bytes\n", what, ms, static_cast<long long>(bytes));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    BenchTree tree;
    fill(tree);
    PropertySerializer serializer;
    BenchFactory factory;

    QByteArray text;
    // Each run replaces the bytes of the one before; the read step below uses those of the last
    // run.
    const double textWrite = measure([&] {
        PropertyTextWriteVisitor writer(Base, &serializer, false);
        text = writer.write(&tree.root, QStringLiteral("bench"), 1, QStringLiteral("1.0"));
    });
    const double textRead = measure([&] {
        // A new tree per run, so each read starts with an empty list. Its destruction falls into
        // the measured time as well.
        BenchTree copy;
        PropertyTextSourceBuffer source(text);
        QByteArrayView root, appText;
        int format = 0, schema = 0;
        // The header comes before the tree in the source, so it must be read before the reader
        // takes over.
        source.readHeader(root, format, schema, appText);
        PropertyTextReadVisitor reader(nullptr, &factory);
        reader.read(&source, &copy.root, Base);
        // Compares only the number of records, not their values. A mismatch prints a message, and
        // the timing is still reported.
        if (copy.records->count() != Records)
            std::printf("text read lost records\n");
    });

    QByteArray xml;
    const double xmlWrite = measure([&] {
        PropertyXMLStreamWriter writer(Base, &serializer);
        xml = writer.writeToByteArray(&tree.root, QStringLiteral("bench"), {}, 2);
    });
    const double xmlRead = measure([&] {
        BenchTree copy;
        PropertyFileSourceXmlStream source(xml);
        QString rootName;
        QVersionNumber version;
        // As with the text header, the root element has to be read before the reader is given the
        // source.
        source.readRootElement(rootName, version);
        PropertyFileReadVisitor reader(nullptr, &factory);
        reader.read(&source, &copy.root, Base);
        if (copy.records->count() != Records)
            std::printf("XML read lost records\n");
    });

    QByteArray json;
    // Covers both building the QJsonDocument from the tree and turning it into bytes. The indented
    // form adds line breaks and spaces, which count in the reported size.
    const double jsonWrite = measure([&] { json = toJson(tree).toJson(QJsonDocument::Indented); });
    QJsonDocument parsed;
    const double jsonParse = measure([&] { parsed = QJsonDocument::fromJson(json); });
    // Parses the bytes again instead of using the document from the step before, because the text
    // and XML reads also start from bytes. The difference from the parse-only row is roughly the
    // cost of filling the tree.
    const double jsonRead = measure([&] {
        BenchTree copy;
        fromJson(QJsonDocument::fromJson(json), copy);
    });

    std::printf("%d records of 10 members, median of %d runs\n", Records, Runs);
    row("text write", textWrite, text.size());
    // Read rows show the size of the bytes they consumed, hence the same figure as the matching
    // write row.
    row("text read (into a new tree)", textRead, text.size());
    row("XML write", xmlWrite, xml.size());
    row("XML read (stream, into a new tree)", xmlRead, xml.size());
    row("QJsonDocument build + toJson", jsonWrite, json.size());
    row("QJsonDocument fromJson only", jsonParse, json.size());
    row("QJsonDocument fromJson + fill tree", jsonRead, json.size());
    return 0;
}
