#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// What the instances of the program agree on to find out which of them runs:
// the key that names the shared block and the local server, the block's
// layout, and the frames on the server's socket. All starts of one user
// compute the same key.
namespace InstanceProtocol {

enum Option {
    PerUser = 1, // the user name enters the key; the server admits only this user
    NotifySecondary = 4,
    IgnoreVersion = 8,
    IgnorePath = 16,
};

enum ConnectionKind : quint8 {
    KindNone = 0,
    KindSecondStart = 1,
    KindSecondaryRun = 2,
    KindMessage = 3,
};

struct KeyParts
{
    QString applicationName;
    QString organizationName;
    QString organizationDomain;
    QStringList userData;
    QString applicationVersion;
    QString applicationFilePath;
    QString userName;
    int options = 0;
};

// Base64 of the SHA-256 over the parts the options select, "/" made "_".
QString instanceKey(const KeyParts &parts);

// The shared block: 152 bytes, native byte order.
inline constexpr int BlockSize = 152;
inline constexpr int BlockUserNameSize = 128;

struct BlockFields
{
    bool primaryRunning = false;
    quint32 secondaryCount = 0;
    qint64 primaryProcessId = -1;
    QByteArray primaryUserName; // without the terminating NUL
    quint16 checksum = 0;
};

BlockFields readBlock(const void *block);
// CRC-16 (ISO 3309) over the 144 bytes before the checksum field.
quint16 blockChecksum(const void *block);
bool isBlockConsistent(const void *block);
// No primary, no secondaries, no process, empty user name; fresh checksum.
void resetBlock(void *block);
// No primary, no process, empty user name; the secondary count stays.
// Fresh checksum.
void clearPrimary(void *block);
// The name is cut to 127 bytes. Fresh checksum.
void markPrimary(void *block, qint64 processId, const QByteArray &userName);
// Returns the new count. Fresh checksum.
quint32 addSecondary(void *block);

// An 8-byte big-endian length announcing the body that follows.
inline constexpr qint64 HeaderLength = 8;
// The longest bodies the running instance takes: a hello holds the key and
// a few numbers; a message the files of a second start, whose command line
// is far shorter.
inline constexpr qint64 HelloLengthLimit = 1024;
inline constexpr qint64 MessageLengthLimit = 4 * 1024 * 1024;
// What the running instance grants its clients together, so that no client
// holds its memory or descriptors for long: the connections open at once
// (a newcomer past it takes the place of the connection quiet longest), the
// messages announced and not yet in, and how long a frame (the hello from
// the connection's start, a message from its first byte) may go without a
// byte and take in all. A connection waiting between messages is not timed.
inline constexpr int ConnectionLimit = 64;
inline constexpr qint64 HeldMessageBytesLimit = 4 * MessageLengthLimit;
inline constexpr int FrameSilenceLimitMs = 10000;
inline constexpr int FrameTimeLimitMs = 30000;
QByteArray headerFrame(qint64 bodyLength);
std::optional<qint64> readHeader(const QByteArray &frame);

QByteArray helloBody(const QString &key, ConnectionKind kind, quint32 instanceNumber);
struct Hello
{
    qint8 kind = KindNone;
    quint32 instanceNumber = 0;
};
// Accepts only a complete hello that names `key` exactly and whose CRC holds.
std::optional<Hello> parseHello(const QByteArray &body, const QString &key);

// The byte the primary answers each accepted frame with.
inline constexpr char Acknowledgement = '\n';

// The files a second start hands to the running instance, as the bytes of
// their local names, each ended by a NUL (a byte no path holds).
QByteArray encodeFileList(const QStringList &paths);
QStringList decodeFileList(const QByteArray &message);

} // namespace InstanceProtocol
