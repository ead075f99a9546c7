#pragma once

#include "embroidery/pecreader.h"

#include <QList>
#include <QRgb>
#include <QSharedPointer>
#include <QString>

namespace Embroidery {

class EmbThread;

// Where a header of versions 4 to 10 keeps its hoop name, image file name and
// threads: the bytes to pass over before each.
struct PesHeaderGaps
{
    int beforeHoop; // -1: no hoop name
    int beforeImage;
    bool keepsImage; // false: the image file name is passed over unread
    int beforeThreads; // -1: nothing follows the description block
};

// What a version 11 PES header yields; empty when the header carries no
// threads.
struct PesVersion11Header
{
    QString name;
    QString category;
    QString author;
    QString keywords;
    QString comments;
    QString hoopName;
    QString imageFile;
    QList<QSharedPointer<EmbThread>> threads;
};

// Reader of Brother PES files: a versioned header with design metadata and,
// from version 5 on, the real thread colours, followed by a PEC section that
// holds the stitches.
class PesReader : public PecReader
{
public:
    PesReader();
    ~PesReader() override;

protected:
    void parse() override;

    // Reads the magic and the header its version lays out, and leaves the
    // read position at the PEC section.
    void readPesHeader();
    // Reads and checks a version 11 header from offset 12; throws
    // IOException when it does not fit.
    PesVersion11Header readPesVersion11Header(int pecOffset);
    // Colours of the table that closes a version 11 file, one per thread;
    // empty when there is none that matches the threads.
    QList<QRgb> readPesTrailerColors(const QList<QSharedPointer<EmbThread>> &threads);

private:
    // Versions 4 to 10: the description block and, from 5 on, the threads.
    void readDescribedHeader(const PesHeaderGaps &gaps);
    void readVersion11(int pecOffset);
    void applyVersion11Header(const PesVersion11Header &header);
    // Name, category, author, keywords and comments of versions 4 to 10.
    void readDescriptionBlock();
    // The header threads of versions 5 to 10.
    void readThreadBlock();
    // Whether the three 16-bit pattern counts that precede the threads are 0.
    bool readZeroPatternCounts();
    bool readObjectMarker();
    // A length byte and that many bytes of UTF-8, cut at the first NUL.
    QString readPesString();
    // A length byte and UTF-8, or 0xFF, FE FF, a count and UTF-16 units.
    QString readVersion11String();
    QSharedPointer<EmbThread> readVersion11Thread();
    void setMetadataIfAny(const QString &key, const QString &value);
};

} // namespace Embroidery
