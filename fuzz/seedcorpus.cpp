// Writes the fuzz seed corpus: the sample design of every format, small and
// larger, each behind the byte that selects its format, and a few bare HUS
// compressed streams (the fuzzer also decodes every input as one).

#include "fuzz/fuzzinput.h"
#include "tests/support/designsamples.h"
#include "tests/support/husencoder.h"

#include <QDir>
#include <QFile>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    int written = 0;
    for (int stitches : {6, 60}) {
        for (const DesignSamples::Sample &sample : DesignSamples::allFormats(stitches)) {
            QFile file(QStringLiteral("%1/seed-%2-%3.%4").arg(folder).arg(stitches).arg(written).arg(sample.suffix));
            if (!file.open(QIODevice::WriteOnly)) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
                return 1;
            }
            file.write(QByteArray(1, FuzzInput::selectorFor(sample.suffix)) + sample.bytes);
            ++written;
        }
    }
    for (int length : {40, 3000}) {
        QByteArray data;
        for (int i = 0; i < length; ++i)
            data.append(char((i * 7) % 13 + (i / 100)));
        QFile file(QStringLiteral("%1/seed-stream-%2").arg(folder).arg(length));
        if (!file.open(QIODevice::WriteOnly)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
            return 1;
        }
        // Behind the selector of a format whose reader rejects it at once.
        file.write(QByteArray(1, FuzzInput::selectorFor(QStringLiteral("pes"))) + HusEncoder::compress(data, 500));
        ++written;
    }
    std::printf("%d seeds written to %s\n", written, argv[1]);
    return 0;
}
