#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGui/qrgb.h>

#include <optional>

// Design files built byte by byte from their layouts, for the reader tests,
// the fuzz seed corpus and the reading benchmark.
namespace DesignSamples {

// ---- builders of single formats ---------------------------------------------

// One colour block of a VP3 file.
struct Vp3Block
{
    qint32 x = 0; // block start relative to the centre, 0.001 mm
    qint32 y = 0;
    QList<QRgb> colors = {0x112233}; // the thread record's colour entries
    QString catalogNumber = QStringLiteral("1801");
    QString description = QStringLiteral("Navy");
    QString brand = QStringLiteral("Robison-Anton");
    QByteArray stitches;
    int lengthAdjust = 0; // added to the stored block length
};
QByteArray vp3(qint32 centerX, qint32 centerY, const QList<Vp3Block> &blocks);

// An EMD file: the 48-byte header, then the records.
QByteArray emd(const QByteArray &records);

// The parts of a HUS or VIP file. Sections are given expanded and are
// compressed when the file is built; counts and offsets not given are the
// ones the parts imply.
struct HusParts
{
    QByteArray commands;
    QByteArray xs;
    QByteArray ys;
    QList<int> colors; // HUS: chart indices; VIP: 0xRRGGBB values
    std::optional<qint32> stitchCount;
    std::optional<qint32> colorCount;
    std::optional<qint32> commandOffset;
    std::optional<qint32> xOffset;
    std::optional<qint32> yOffset;
    // Compressed sections used as they are instead of compressing the above.
    QByteArray rawCommands;
    QByteArray rawXs;
    QByteArray rawYs;
};
QByteArray hus(const HusParts &parts);
QByteArray vip(const HusParts &parts);
// The VIP colour scrambling of 0xRRGGBB values, four bytes per entry.
QByteArray scrambleVipColors(const QList<int> &colors);

// ---- one design of every format ---------------------------------------------

struct Sample
{
    QString suffix;
    QByteArray bytes;
};

// A small valid design of each of the thirteen formats: a few colour blocks
// with stitches, jumps and trims. stitchCount scales the stitches per design.
QList<Sample> allFormats(int stitchCount = 60);

// One move of a design, relative to the one before: in 0.1 mm, y downwards,
// small enough for the byte-per-axis formats.
struct Move
{
    enum Kind { Stitch, Jump, Trim, ColorChange } kind;
    int dx = 0;
    int dy = 0;
};

// The given moves in each of the thirteen formats (the PES twice, versions 1
// and 6), with the colours of allFormats().
QList<Sample> formatsOf(const QList<Move> &moves);

// The design of allFormats(stitchCount) with this suffix ("pes", "dst", ...);
// a suffix without one is a fault of the test and ends it.
QByteArray sampleOf(const QString &suffix, int stitchCount = 60);

} // namespace DesignSamples
