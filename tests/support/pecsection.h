#pragma once

#include <QByteArray>
#include <QList>

// Builds the PEC section of a PEC or PES design: the label, the colour list
// of Brother chart indices and the stitch stream, with the fixed fields in
// between filled as machines write them.
struct PecSection
{
    QByteArray label = "DESIGN";
    QList<int> colours = {1};
    QByteArray stitches = end();

    QByteArray bytes() const;
    // A whole PEC file: the magic, then the section.
    QByteArray pecFile() const;

    // A move in the short form when it fits and has no marks, else the long
    // form with the jump (0x10) or trim (0x20) marks on the x lead byte.
    static QByteArray move(int x, int y, int marks = 0);
    static QByteArray longMove(int x, int y, int marks = 0);
    static QByteArray colourChange() { return QByteArray::fromHex("FEB002"); }
    static QByteArray end() { return QByteArray::fromHex("FF"); }
};
