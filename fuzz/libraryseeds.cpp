// Writes the seed corpus of the library-file fuzzer: the tests' sample
// library in the text form and the XML form, and an old 1.0 XML library.

#include "framework/properties/propertyserializer.h"
#include "library/datamodelbootstrap.h"
#include "library/datamodelwriter.h"
#include "tests/support/samplelibrary.h"

#include <QDir>
#include <QFile>

#include <cstdio>

namespace {

// A short write counts as a failure too, since the returned count must equal the full size. An
// existing file is replaced, because WriteOnly alone truncates.
bool writeSeed(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// Varies what a 1.0 file may hold: colours as #rrggbb and by name, a thread with an empty chart,
// and the same red Madeira thread in two files under two spellings.
const char OldLibrary[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<hemloom_zidididaz version=\"1.0\">"
    "<smart_folders><string>/designs</string></smart_folders><files>"
    "<file><absolute_file_path>/designs/a.pes</absolute_file_path><threads>"
    "<thread><color>#ff0000</color><color_name>Red</color_name><chart>Madeira</chart></thread>"
    "<thread><color>#00ff00</color><color_name>Green</color_name><chart></chart></thread>"
    "</threads></file>"
    "<file><absolute_file_path>/designs/b.dst</absolute_file_path><threads>"
    "<thread><color>red</color><color_name>Red</color_name><chart>Madeira</chart></thread>"
    "</threads></file></files>"
    "<all_tags><string>flowers</string></all_tags></hemloom_zidididaz>\n";

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    // Comes before the sample library is built and serialised.
    bootstrapDataModel();
    const QSharedPointer<Project> project = makeSampleLibrary();
    PropertySerializer serializer;
    // All three seeds end in .hlml, the XML ones included; the fuzzer copies each input to one
    // fixed path, so only the content tells the forms apart. The chain stops at the first seed
    // that fails.
    const bool written = writeSeed(folder + "/sample-text.hlml", DataModelWriter::serialize(serializer, project.data(), 1))
                         && writeSeed(folder + "/sample-xml.hlml", DataModelWriter::serializeXml(serializer, project.data()))
                         && writeSeed(folder + "/old-1.0.hlml", QByteArray(OldLibrary));
    if (!written)
        return 1;
    std::printf("3 seeds written to %s\n", argv[1]);
    return 0;
}
