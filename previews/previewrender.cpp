/*
 * Turns the bytes of one design into a 400-pixel picture and a status. The digest is taken first
 * and looked up in the quarantine list, so a listed design never reaches a reader. Reader and
 * renderer then run in one try block that turns whatever they throw into a failure, and the image
 * decides the final status.
 */
#include "previews/previewrender.h"

#include "embroidery/embpattern.h"
#include "embroidery/embroideryio.h"
#include "embroidery/ioexception.h"
#include "previews/previewrenderer.h"
#include "previews/quarantinelist.h"
#include "previews/rendersupport.h"

#include <QCryptographicHash>

namespace PreviewRender {

Result render(const QString &fileName, const QByteArray &bytes)
{
    Result result;
    result.contentHash = QCryptographicHash::hash(bytes, QCryptographicHash::Md5);
    if (QuarantineList::instance().containsHash(result.contentHash)) {
        result.status = Quarantined;
        return result;
    }

    // A bare name: the reader finds no folder to look for colour side files
    // in, rather than the helper's working folder.
    const QString name = lastPathComponent(fileName);
    const QSharedPointer<Embroidery::IReader> reader = Embroidery::EmbroideryIO::createReader(name);
    if (!reader) {
        result.status = Unsupported;
        return result;
    }

    try {
        const QSharedPointer<Embroidery::EmbPattern> pattern = Embroidery::EmbPattern::create();
        reader->read(pattern, bytes, name);
        // Decided before normalising adds placeholder threads.
        result.hasOwnColors = !pattern->threads().isEmpty() && !pattern->missingColors();
        pattern->normaliseThreads();
        result.image = PreviewRenderer().render(pattern, 400.0);
        if (result.image.isNull() && !PreviewRenderer::hasSomethingToDraw(*pattern))
            result.failure = {DesignFailure::NothingToDraw, {}};
    } catch (const Embroidery::IOException &error) {
        result.failure = {DesignFailure::Unreadable, error.message()};
    } catch (...) {
        result.failure = {DesignFailure::Unreadable, {}};
    }
    // Without an image the status keeps its default, Failed; hasOwnColors is cleared because it
    // may have been set before the renderer threw or gave nothing.
    if (!result.image.isNull())
        result.status = Ok;
    else
        result.hasOwnColors = false;
    return result;
}

} // namespace PreviewRender
