/*
 * Walks the file strictly forwards: header fields are skipped to reach the design's centre and the
 * block count, then each block adds its jump, thread and stitches to the pattern. Every read
 * starts where the last one stopped, so a skip of the wrong size would misplace all that follows.
 * Positions are turned into 0.1 mm units with y downwards, while the steps inside a block are
 * added as they are stored.
 */
#include "embroidery/vp3reader.h"

#include "embroidery/ioexception.h"

namespace Embroidery {

Vp3Reader::Vp3Reader()
    : EmbReader(QStringLiteral("vp3"))
{
}

Vp3Reader::~Vp3Reader() = default;

void Vp3Reader::parse()
{
    skip(6);
    skipVp3Field();
    skip(7);
    skipVp3Field();
    skip(32);
    // The centre is stored in 0.001 mm with y upwards.
    const float centerX = float(readInt32BE()) / 100.0f;
    // Dividing by 100 turns 0.001 mm into 0.1 mm, and the sign turns y downwards: a stored 2500
    // becomes -25.
    const float centerY = -(float(readInt32BE()) / 100.0f);
    skip(27);
    skipVp3Field();
    skip(24);
    skipVp3Field();
    const int blockCount = readInt16BE();
    for (int block = 0; block < blockCount; ++block) {
        readVp3Block(centerX, centerY);
        // Colour changes go between blocks only: three blocks give two changes.
        if (block < blockCount - 1)
            m_pattern->addColorChange();
    }
    m_pattern->addEnd();
}

void Vp3Reader::readVp3Block(float centerX, float centerY)
{
    skip(3);
    const qint64 length = readInt32BE();
    // The length counts from just after its own field, so the position must be taken after reading
    // it.
    const qint64 blockEnd = pos() + length;
    const float x = float(readInt32BE()) / 100.0f + centerX;
    const float y = centerY - float(readInt32BE()) / 100.0f;
    // A block that starts on an axis keeps the current position.
    if (x != 0.0f && y != 0.0f)
        m_pattern->addJumpAbsolute(x, y);
    m_pattern->addThread(readVp3Thread());
    skip(18);

    // What is left of the block once the start, the thread and the skipped bytes are consumed.
    // With a length of 100 and a thread record of 40 bytes, that is 100 - 8 - 40 - 18 = 34. It is
    // negative when the length ends before this point.
    const qint64 n = blockEnd - pos();
    if (n < 0 || n > size() - pos())
        throw IOException(QStringLiteral("VP3 stitch block length out of range."));
    const QByteArray bytes = readData(int(n));
    const auto at = [&bytes](qint64 i) { return int(uchar(bytes[i])); };

    // A trim is written once per cut: escapes that cut again add none until
    // a stitch has been sewn.
    bool cut = false;
    qint64 i = 0;
    // Codes are at least two bytes long, so a single byte left at the end is ignored.
    while (i < n - 1) {
        const int a = at(i);
        const int b = at(i + 1);
        if (a != 0x80) {
            m_pattern->addStitchRelative(toInt8(a), toInt8(b));
            cut = false;
            i += 2;
        } else if (b == 0x01) {
            // The escape needs six bytes, up to i + 5; one cut short by the block's end stops the
            // decoding without an error.
            if (i + 5 >= n)
                break;
            const int dx = int16FromBytes(at(i + 2), at(i + 3));
            const int dy = int16FromBytes(at(i + 4), at(i + 5));
            if (!cut)
                m_pattern->addTrim();
            cut = true;
            m_pattern->addJumpRelative(dx, dy);
            // Two bytes more than were read: the pair after the 16-bit steps is passed over
            // undecoded.
            i += 8;
        } else if (b == 0x03) {
            if (!cut)
                m_pattern->addTrim();
            cut = true;
            // The cut flag stays set, so a long move right after this trim adds its jump but no
            // second trim.
            i += 2;
        } else {
            i += 2;
        }
    }
}

QSharedPointer<EmbThread> Vp3Reader::readVp3Thread()
{
    const int entries = readInt8();
    skip(1);
    QRgb color = 0; // black when the record lists no colour
    for (int e = 0; e < entries; ++e) {
        // Each entry overwrites the one before, so a thread with several colours keeps the last.
        color = QRgb(readInt24BE());
        skip(3);
    }
    skip(2);
    // The strings must be read in file order, catalogue number first, although the thread takes
    // the description first.
    const QString catalogNumber = readVp3String();
    const QString description = readVp3String();
    const QString brand = readVp3String();
    return QSharedPointer<EmbThread>::create(color, description, catalogNumber, brand, QString());
}

QString Vp3Reader::readVp3String()
{
    const int length = readInt16BE();
    if (length == 0)
        return QString();
    QByteArray bytes(length, Qt::Uninitialized);
    // The buffer starts uninitialised, so a short read must fail here before its bytes become
    // text.
    if (readAvailable(bytes.data(), length) < length)
        throw IOException(QStringLiteral("Unexpected end of file."));
    return QString::fromUtf8(bytes);
}

void Vp3Reader::skipVp3Field()
{
    skip(readInt16BE());
}

} // namespace Embroidery
