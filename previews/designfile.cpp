#include "previews/designfile.h"

#include "framework/core/regularfile.h"

std::optional<QByteArray> readDesignFileWithinLimit(const QString &path, DesignFailure *failure)
{
    QString reason;
    bool tooLarge = false;
    std::optional<RegularFile> file = RegularFile::readWhole(path, maxDesignFileBytes, &reason, &tooLarge);
    if (!file) {
        if (failure)
            *failure = {tooLarge ? DesignFailure::TooLarge : DesignFailure::NotOpened, reason};
        return std::nullopt;
    }
    return std::move(file->bytes);
}
