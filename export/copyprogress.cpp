/*
 * Supplies the progress window of a copy run: the installed factory makes it when there is one,
 * otherwise a CopyProgressDialog is created.
 */
#include "export/copyprogress.h"

#include "export/copyprogressdialog.h"

namespace {

CopyProgressFactory &installedFactory()
{
    static CopyProgressFactory factory;
    return factory;
}

} // namespace

std::unique_ptr<CopyProgress> createCopyProgress(QWidget *parent)
{
    if (const CopyProgressFactory &factory = installedFactory())
        return factory(parent);
    return std::make_unique<CopyProgressDialog>(parent);
}

CopyProgressFactory setCopyProgressFactory(CopyProgressFactory factory)
{
    CopyProgressFactory previous = std::move(installedFactory());
    // Must follow the move above, which leaves the stored function unspecified.
    installedFactory() = std::move(factory);
    return previous;
}
