#include "previews/designfile.h"

#include "framework/core/regularfile.h"

std::optional<QByteArray> readDesignFileWithinLimit(const QString &path, QString *reason)
{
    std::optional<RegularFile> file = RegularFile::readWhole(path, maxDesignFileBytes, reason);
    if (!file)
        return std::nullopt;
    return std::move(file->bytes);
}
