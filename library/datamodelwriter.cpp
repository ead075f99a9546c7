#include "library/datamodelwriter.h"

#include "framework/core/filetools.h"
#include "framework/properties/propertytextwritevisitor.h"
#include "framework/properties/propertyxmlstreamwriter.h"
#include "library/datamodelreader.h"
#include "library/librarykeys.h"
#include "library/project.h"

#include <QCoreApplication>
#include <QXmlStreamAttributes>

namespace {

constexpr int TextFormat = 1;
// Line breaks only: the XML form is not meant for reading by people.
constexpr int XmlIndentation = 2;

} // namespace

namespace DataModelWriter {

void save(PropertySerializer &serializer, Project *project, const QString &path)
{
    write(serializer, project, path, TextFormat);
}

void write(PropertySerializer &serializer, Project *project, const QString &path, int format)
{
    // Paths, tags and notes are the user's own: no other local user reads
    // the library, in whichever folder it is.
    constexpr FileTools::Access Private = FileTools::Access::OwnerOnly;
    if (format != TextFormat) {
        FileTools::writeFile(path, serialize(serializer, project, format), Private);
        return;
    }
    // The text goes to the file as it is made: a library of 100,000 designs
    // would otherwise be held whole in memory once more, and fresh memory of
    // that size costs more than the writing.
    FileTools::writeFile(
        path,
        [&](const FileTools::PieceWriter &writePiece) {
            PropertyTextWriteVisitor writer(LibraryKeys::BaseDirectory, &serializer, false);
            writer.write(project, LibraryKeys::RootName, LibraryKeys::TextSchema,
                         QCoreApplication::applicationVersion(), writePiece);
        },
        Private);
}

QByteArray serialize(PropertySerializer &serializer, Project *project, int format)
{
    return format == TextFormat ? serializeProjectText(serializer, project) : serializeXml(serializer, project);
}

QByteArray serializeXml(PropertySerializer &serializer, Project *project)
{
    QXmlStreamAttributes attributes;
    attributes.append(QStringLiteral("version"), projectFormatVersion.toString());
    PropertyXMLStreamWriter writer(LibraryKeys::BaseDirectory, &serializer);
    return writer.writeToByteArray(static_cast<GProject *>(project), LibraryKeys::RootName, attributes,
                                   XmlIndentation);
}

} // namespace DataModelWriter

QByteArray serializeProjectText(PropertySerializer &serializer, Project *project)
{
    PropertyTextWriteVisitor writer(LibraryKeys::BaseDirectory, &serializer, false);
    return writer.write(project, LibraryKeys::RootName, LibraryKeys::TextSchema,
                        QCoreApplication::applicationVersion());
}
