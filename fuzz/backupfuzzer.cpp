// libFuzzer target: backup archives, read as a restore reads them. Each input
// is a whole archive; the entry the program writes is looked up, then the one
// older versions wrote, and the first with data is checked and parsed into a
// scratch library. The only allowed outcomes are a library or a refusal.

#include "framework/core/error.h"
#include "framework/core/glogserver.h"
#include "library/backuparchivereader.h"
#include "library/datamodelbootstrap.h"
#include "library/datamodelreader.h"
#include "library/project.h"
#include "library/projectcontroller.h"

#include <QBuffer>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    GLogServer::setLevelMask(GLogServer::Fatal);
    bootstrapDataModel();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    QBuffer archive(&bytes);
    archive.open(QIODevice::ReadOnly);
    BackupArchiveReader reader(archive);
    QByteArray payload;
    for (const char *entry : {"hemloom-zidididaz.hlml", "hemloom-zidididaz.xml"}) {
        if (reader.read(QString::fromLatin1(entry)) == BackupArchiveReader::Status::Invalid)
            return 0;
        payload = reader.data();
        if (!payload.isEmpty())
            break;
    }
    if (payload.isEmpty() || !ProjectController::validateBackupData(payload).isEmpty())
        return 0;
    QBuffer library(&payload);
    library.open(QIODevice::ReadOnly);
    Project project;
    try {
        DataModelReader().load(&project, library, QStringLiteral("backup"));
    } catch (const Error &) {
    }
    return 0;
}
