// libFuzzer target: every design format through the library's front door.
// The only allowed outcomes are a pattern or a logged failure (null).

#include "embroidery/embroideryio.h"
#include "framework/core/glogserver.h"
#include "fuzz/fuzzinput.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // Every rejected input logs a warning; writing them would only slow the run.
    GLogServer::setLevelMask(GLogServer::Fatal);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    // A folder that does not exist, so no colour side file is ever found.
    const QString path = QStringLiteral("/nonexistent-hemloom-fuzz/design.") + FuzzInput::suffixFor(data[0]);
    const QByteArray bytes(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    const QSharedPointer<Embroidery::EmbPattern> pattern = Embroidery::EmbroideryIO::readByteArray(path, bytes);
    if (pattern) {
        // What the previews take from every design.
        pattern->boundingRect();
        pattern->stitchRuns();
    }
    return 0;
}
