/*
 * Reads a design file whole, up to maxDesignFileBytes, and turns a refusal into a DesignFailure.
 * The installed watch is told first, so it also learns of reads that then fail.
 */
#include "previews/designfile.h"

#include "framework/core/regularfile.h"
#include "platform/replaceable.h"

namespace {

class UnwatchedReads : public DesignReadWatch
{
public:
    void beforeRead(const QString &) override {}
};

Platform::Replaceable<DesignReadWatch, UnwatchedReads> installedReadWatch;

} // namespace

void setDesignReadWatch(DesignReadWatch *watch)
{
    installedReadWatch.replace(watch);
}

std::optional<QByteArray> readDesignFileWithinLimit(const QString &path, DesignFailure *failure)
{
    installedReadWatch.get().beforeRead(path);
    QString reason;
    bool tooLarge = false;
    std::optional<RegularFile> file = RegularFile::readWhole(path, maxDesignFileBytes, &reason, &tooLarge);
    if (!file) {
        // Written only on refusal: after a successful read the caller's failure keeps its earlier
        // value.
        if (failure)
            *failure = {tooLarge ? DesignFailure::TooLarge : DesignFailure::NotOpened, reason};
        return std::nullopt;
    }
    return std::move(file->bytes);
}
