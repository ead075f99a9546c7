// libFuzzer target: every design format through the library's front door.
// The only allowed outcomes are a pattern or a logged failure (null). The
// HUS/VIP section decoder is also checked against the plain reference
// decoder: on the whole input taken as one compressed stream, and on the
// sections a HUS or VIP header points at. Both must give the same bytes, or
// fail with the same message after the same output.

#include "embroidery/embroideryio.h"
#include "embroidery/husdecompressor.h"
#include "embroidery/ioexception.h"
#include "framework/core/glogserver.h"
#include "fuzz/fuzzinput.h"
#include "tests/support/referencehusdecompressor.h"

#include <QtEndian>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // Every rejected input logs a warning; writing them would only slow the run.
    GLogServer::setLevelMask(GLogServer::Fatal);
    return 0;
}

namespace {

struct Outcome
{
    QByteArray output;
    QString error;
};

template<typename Decompressor>
Outcome decode(const QByteArray &stream, int expectedLength)
{
    Outcome outcome;
    try {
        Decompressor decompressor(stream, &outcome.output, int(stream.size()), 10, expectedLength);
        decompressor.decompress();
    } catch (const Embroidery::IOException &e) {
        outcome.error = e.message();
    }
    return outcome;
}

void compareDecoders(const QByteArray &stream, int expectedLength)
{
    const Outcome fast = decode<HusDecompressor>(stream, expectedLength);
    const Outcome reference = decode<ReferenceHusDecompressor>(stream, expectedLength);
    if (fast.output != reference.output || fast.error != reference.error) {
        std::fprintf(stderr, "decoders differ: %lld bytes \"%s\" against %lld bytes \"%s\"\n",
                     qlonglong(fast.output.size()), qPrintable(fast.error), qlonglong(reference.output.size()),
                     qPrintable(reference.error));
        std::abort();
    }
}

qint32 int32At(const QByteArray &bytes, qsizetype offset)
{
    return qFromLittleEndian<qint32>(bytes.constData() + offset);
}

// The three sections of a HUS or VIP file, as the readers cut them, each
// with the limit the readers give it.
void compareOnSections(const QByteArray &bytes)
{
    if (bytes.size() < 0x20)
        return;
    const qint32 stitchCount = int32At(bytes, 4);
    const qint32 commands = int32At(bytes, 0x14);
    const qint32 xs = int32At(bytes, 0x18);
    const qint32 ys = int32At(bytes, 0x1C);
    if (stitchCount < 0 || stitchCount > (1 << 16) || commands < 0 || xs < commands || ys < xs || ys > bytes.size())
        return;
    const int limit = qMax(1, stitchCount + 1);
    compareDecoders(bytes.mid(commands, xs - commands), limit);
    compareDecoders(bytes.mid(xs, ys - xs), limit);
    compareDecoders(bytes.mid(ys), limit);
}

} // namespace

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

    const QString suffix = FuzzInput::suffixFor(data[0]);
    if (suffix == QLatin1String("hus") || suffix == QLatin1String("vip"))
        compareOnSections(bytes);
    // The output is bounded so that tables of one constant symbol, which
    // take no bits, cannot make megabytes for every input.
    compareDecoders(bytes, (data[0] & 0x80) ? int(bytes.size()) * 4 + 1 : 1 << 16);
    return 0;
}
