// libFuzzer target: library files, text and XML forms, through the loader the
// program uses. The only allowed outcomes are a loaded library or an Error;
// a loaded library must also serialise again, as the next save would.

#include "framework/core/error.h"
#include "framework/core/glogserver.h"
#include "framework/properties/propertyserializer.h"
#include "library/datamodelbootstrap.h"
#include "library/datamodelwriter.h"
#include "library/project.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

QString libraryPath;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    GLogServer::setLevelMask(GLogServer::Fatal);
    bootstrapDataModel();
    // The loader reads from a path: one scratch file per fuzzing process.
    static QTemporaryDir folder;
    if (!folder.isValid())
        std::abort();
    libraryPath = folder.filePath(QStringLiteral("library.hlml"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    {
        QFile file(libraryPath);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
            || file.write(reinterpret_cast<const char *>(data), qint64(size)) != qint64(size))
            std::abort();
    }
    Project project;
    try {
        project.load(libraryPath);
        PropertySerializer serializer;
        DataModelWriter::serialize(serializer, &project, 1);
        DataModelWriter::serializeXml(serializer, &project);
    } catch (const Error &) {
    }
    return 0;
}
