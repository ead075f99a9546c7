#pragma once

#include "embroidery/embreader.h"

namespace Embroidery {

// Reader of Brother PEC files: an 8-byte magic followed by one PEC section,
// the stitch part that every PES file carries too.
class PecReader : public EmbReader
{
public:
    // "pec" for PEC files; the PES reader passes "pes".
    explicit PecReader(const QString &suffix);
    ~PecReader() override;

    // Bit-per-character text of a PEC graphic block, lowest bit first, one
    // line per row of bytesPerRow bytes.
    static QString graphicToText(const QByteArray &block, int bytesPerRow, QChar set = QLatin1Char('#'),
                                 QChar clear = QLatin1Char(' '));

protected:
    void parse() override;

    // One PEC section from the current read position: label, colour list and
    // stitch stream.
    void readPecSection();
    // Threads for the colour list of count Brother chart indices.
    void readPecColors(const QByteArray &indices, int count);
    void readPecStitches();

    // A fixed-size text field: UTF-8 up to its first NUL, the rest padding.
    static QString utf8UpToNul(QByteArray bytes);

    // Appends the Brother chart entry of every index byte to the threads.
    void addChartThreads(const QByteArray &indices);
    // Stores each whole graphic block from the read position as the metadata
    // value "pec_graphic_<index>"; stops at the first block not held whole.
    void readPecGraphics(int count, int blockSize, int bytesPerRow);
};

} // namespace Embroidery
