#pragma once

#include <QByteArray>
#include <QString>

class Project;
class PropertySerializer;

// Writing the library file. Only the text form is saved; the XML form, the
// older one that is still read, can be produced for tests and tools.
namespace DataModelWriter {

// The text form, written atomically: the file on disk changes only once the
// whole new content has been committed. Raises Error.
void save(PropertySerializer &serializer, Project *project, const QString &path);
// Format 1: the text form; any other value: the XML form. Raises Error.
void write(PropertySerializer &serializer, Project *project, const QString &path, int format);
QByteArray serialize(PropertySerializer &serializer, Project *project, int format);
QByteArray serializeXml(PropertySerializer &serializer, Project *project);

} // namespace DataModelWriter

// The complete text form, as saved and as put into backups.
QByteArray serializeProjectText(PropertySerializer &serializer, Project *project);
