/*
 * Implements the key, the shared block and the socket frames through which instances find and
 * address each other. Functions that change the block write their fields first and the checksum
 * last, so that a reader can compare the two with isBlockConsistent. Frames are an 8-byte length
 * followed by a body, and both sides fix the same QDataStream version to read alike. Nothing here
 * locks the block or opens a socket; callers do both.
 */
#include "app/instanceprotocol.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QFile>
#include <QIODevice>

#include <cstring>

namespace InstanceProtocol {

namespace {

// The fields lie at multiples of their own size: flag at 0, count at 4 to 7, process id at 8 to
// 15, name at 16 to 143 and checksum at 144 to 145. Programs sharing a block must agree on these
// numbers.
constexpr int RunningOffset = 0;
constexpr int SecondaryCountOffset = 4;
constexpr int ProcessIdOffset = 8;
constexpr int UserNameOffset = 16;
constexpr int ChecksumOffset = 144;

unsigned char *bytes(void *block)
{
    return static_cast<unsigned char *>(block);
}

const unsigned char *bytes(const void *block)
{
    return static_cast<const unsigned char *>(block);
}

// Has to be the last step of every change, since the checksum covers all bytes before it.
void storeChecksum(void *block)
{
    const quint16 checksum = blockChecksum(block);
    std::memcpy(bytes(block) + ChecksumOffset, &checksum, sizeof checksum);
}

} // namespace

// The parts are hashed one after another without separators, so their order and the options are
// part of the agreement: a start that differs in either computes another key and does not find the
// running instance.
QString instanceKey(const KeyParts &parts)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(QByteArrayView("SingleApplication"));
    hash.addData(parts.applicationName.toUtf8());
    hash.addData(parts.organizationName.toUtf8());
    hash.addData(parts.organizationDomain.toUtf8());
    if (!parts.userData.isEmpty())
        hash.addData(parts.userData.join(QString()).toUtf8());
    if (!(parts.options & IgnoreVersion))
        hash.addData(parts.applicationVersion.toUtf8());
    // Lower-cased, so that two spellings of the path that differ only in case give one key.
    if (!(parts.options & IgnorePath))
        hash.addData(parts.applicationFilePath.toLower().toUtf8());
    if (parts.options & PerUser)
        hash.addData(parts.userName.toUtf8());
    // The slash is the one Base64 character that would split a file or socket name into folders.
    return QString::fromLatin1(hash.result().toBase64()).replace(QLatin1Char('/'), QLatin1Char('_'));
}

// Copies the fields out without judging them; isBlockConsistent does that. memcpy asks nothing of
// the block's alignment, and strnlen stops after 128 bytes if the name has no NUL.
BlockFields readBlock(const void *block)
{
    BlockFields fields;
    fields.primaryRunning = bytes(block)[RunningOffset] != 0;
    std::memcpy(&fields.secondaryCount, bytes(block) + SecondaryCountOffset, sizeof fields.secondaryCount);
    std::memcpy(&fields.primaryProcessId, bytes(block) + ProcessIdOffset, sizeof fields.primaryProcessId);
    const char *name = reinterpret_cast<const char *>(bytes(block) + UserNameOffset);
    fields.primaryUserName = QByteArray(name, qsizetype(strnlen(name, BlockUserNameSize)));
    std::memcpy(&fields.checksum, bytes(block) + ChecksumOffset, sizeof fields.checksum);
    return fields;
}

quint16 blockChecksum(const void *block)
{
    return qChecksum(QByteArrayView(bytes(block), ChecksumOffset), Qt::ChecksumIso3309);
}

bool isBlockConsistent(const void *block)
{
    return readBlock(block).checksum == blockChecksum(block);
}

void clearPrimary(void *block)
{
    bytes(block)[RunningOffset] = 0;
    const qint64 noProcess = -1;
    std::memcpy(bytes(block) + ProcessIdOffset, &noProcess, sizeof noProcess);
    // One NUL at the front makes the name empty for readBlock. Bytes of the former name stay
    // behind it and still count in the checksum.
    bytes(block)[UserNameOffset] = 0;
    storeChecksum(block);
}

void resetBlock(void *block)
{
    const quint32 count = 0;
    std::memcpy(bytes(block) + SecondaryCountOffset, &count, sizeof count);
    // Called after the count is set, because it ends by storing the checksum.
    clearPrimary(block);
}

void markPrimary(void *block, qint64 processId, const QByteArray &userName)
{
    bytes(block)[RunningOffset] = 1;
    std::memcpy(bytes(block) + ProcessIdOffset, &processId, sizeof processId);
    // One byte is kept for the NUL: a name of 130 bytes is stored as its first 127. The field is
    // zeroed first so that no rest of a longer name follows.
    const QByteArray name = userName.left(BlockUserNameSize - 1);
    std::memset(bytes(block) + UserNameOffset, 0, BlockUserNameSize);
    std::memcpy(bytes(block) + UserNameOffset, name.constData(), size_t(name.size()));
    storeChecksum(block);
}

// Reads, adds and writes back in separate steps, so the caller must hold the block's lock, or two
// starts could get the same number.
quint32 addSecondary(void *block)
{
    quint32 count = readBlock(block).secondaryCount + 1;
    std::memcpy(bytes(block) + SecondaryCountOffset, &count, sizeof count);
    storeChecksum(block);
    return count;
}

QByteArray headerFrame(qint64 bodyLength)
{
    QByteArray frame;
    QDataStream stream(&frame, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_5_6);
    stream << bodyLength;
    return frame;
}

// Checks the frame's size but not the length in it; the limits in the header are for the caller to
// apply.
std::optional<qint64> readHeader(const QByteArray &frame)
{
    if (frame.size() != 8)
        return std::nullopt;
    QDataStream stream(frame);
    stream.setVersion(QDataStream::Qt_5_6);
    qint64 length = 0;
    stream >> length;
    return length;
}

QByteArray helloBody(const QString &key, ConnectionKind kind, quint32 instanceNumber)
{
    QByteArray body;
    QDataStream stream(&body, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_5_6);
    stream << key.toLatin1() << qint8(kind) << instanceNumber;
    // The first three fields are in the body by now, so the checksum covers exactly them. A key of
    // 44 characters gives 4 + 44 + 1 + 4 + 2 = 55 bytes.
    stream << qChecksum(QByteArrayView(body), Qt::ChecksumIso3309);
    return body;
}

std::optional<Hello> parseHello(const QByteArray &body, const QString &key)
{
    // The checksum's two bytes must be there for the subtraction further down.
    if (body.size() < 2)
        return std::nullopt;
    QDataStream stream(body);
    stream.setVersion(QDataStream::Qt_5_6);
    QByteArray sentKey;
    Hello hello;
    quint16 checksum = 0;
    stream >> sentKey >> hello.kind >> hello.instanceNumber >> checksum;
    // The status catches a body that is too short, atEnd one with bytes left over.
    if (stream.status() != QDataStream::Ok || !stream.atEnd())
        return std::nullopt;
    if (QString::fromLatin1(sentKey) != key)
        return std::nullopt;
    if (checksum != qChecksum(QByteArrayView(body).first(body.size() - 2), Qt::ChecksumIso3309))
        return std::nullopt;
    return hello;
}

QByteArray encodeFileList(const QStringList &paths)
{
    QByteArray message;
    for (const QString &path : paths) {
        const QByteArray name = QFile::encodeName(path);
        // An empty name or one with a NUL inside would blur the separators. The list "a", "", "b"
        // becomes four bytes: a, NUL, b, NUL.
        if (name.isEmpty() || name.contains('\0'))
            continue;
        message += name;
        message += '\0';
    }
    return message;
}

QStringList decodeFileList(const QByteArray &message)
{
    // Walks from separator to separator rather than splitting: a message of
    // the longest size made of separators would become millions of empty
    // pieces, many times its own size, all built on the GUI thread.
    QStringList paths;
    qsizetype start = 0;
    while (start < message.size()) {
        qsizetype end = message.indexOf('\0', start);
        // A last piece without its NUL still counts as a path. In a, NUL, NUL, b the pieces end at
        // 1, 2 and 4; the empty one at 2 is skipped, leaving a and b.
        if (end < 0)
            end = message.size();
        if (end > start)
            paths.append(QFile::decodeName(message.sliced(start, end - start)));
        start = end + 1;
    }
    return paths;
}

} // namespace InstanceProtocol
