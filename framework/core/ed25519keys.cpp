/*
 * Creates Ed25519 key pairs and signs with them, using libsodium's scalar and point functions
 * because the private key is kept as a hashed seed, not as the seed that the library's own signing
 * starts from. createKeyPair() produces those 64 bytes; sign() splits them into the secret scalar
 * and the prefix for the nonce, checks the public key against the scalar and only then signs.
 */
#include "framework/core/ed25519keys.h"

#include "framework/core/error.h"
#include "platform/randomsource.h"

#include <sodium.h>

#include <array>

namespace {

constexpr int seedSize = 32;
constexpr int publicKeySize = 32;
// Two halves: the clamped scalar in the first 32 bytes, the nonce prefix in the last 32.
constexpr int privateKeySize = 64;
constexpr int scalarSize = 32;

using Scalar = std::array<unsigned char, scalarSize>;
using Digest = std::array<unsigned char, crypto_hash_sha512_BYTES>;

void prepareSodium()
{
    // Only picks the fastest code for this processor; every primitive used
    // here also works without it, so a failure changes nothing.
    static const int ready = sodium_init();
    Q_UNUSED(ready);
}

// SHA-512 over the parts, one after the other.
Digest sha512(std::initializer_list<QByteArrayView> parts)
{
    crypto_hash_sha512_state state;
    crypto_hash_sha512_init(&state);
    for (QByteArrayView part : parts)
        crypto_hash_sha512_update(&state, reinterpret_cast<const unsigned char *>(part.data()), quint64(part.size()));
    Digest digest;
    crypto_hash_sha512_final(&state, digest.data());
    sodium_memzero(&state, sizeof state);
    return digest;
}

// A number of up to 64 bytes (little-endian) modulo the group order.
Scalar reduced(const unsigned char *number, int size)
{
    // The reduction reads 64 bytes. In little-endian order the zeros after a 32-byte number are
    // its high digits, so its value is unchanged.
    std::array<unsigned char, 64> wide{};
    std::copy(number, number + size, wide.begin());
    Scalar scalar;
    crypto_core_ed25519_scalar_reduce(scalar.data(), wide.data());
    sodium_memzero(wide.data(), wide.size());
    return scalar;
}

// Refers to the scalar's own bytes, so it must not outlive the scalar.
QByteArrayView view(const Scalar &bytes)
{
    return QByteArrayView(reinterpret_cast<const char *>(bytes.data()), qsizetype(bytes.size()));
}

} // namespace

void Ed25519Keys::createKeyPair(QString &publicKey, QString &privateKey)
{
    prepareSodium();
    std::array<unsigned char, seedSize> seed;
    if (!Platform::randomSource().fill(seed.data(), seed.size()))
        throw Error(QStringLiteral("Failed to create ED25529 seed."));

    std::array<unsigned char, publicKeySize> publicBytes;
    std::array<unsigned char, crypto_sign_SECRETKEYBYTES> secret;
    // Only the public key is taken from here; the secret is in the library's own form and is wiped
    // at once.
    crypto_sign_seed_keypair(publicBytes.data(), secret.data(), seed.data());
    sodium_memzero(secret.data(), secret.size());

    Digest expanded;
    crypto_hash_sha512(expanded.data(), seed.data(), seed.size());
    sodium_memzero(seed.data(), seed.size());
    // Clamping: 248 clears the lowest three bits, making the scalar a multiple of 8; then the top
    // bit is cleared and the next one set, so a last byte of 0xFF becomes 0x7F and 0x00 becomes
    // 0x40. The library clamps the same way for the public key, so a change here would make sign()
    // reject the pair.
    expanded[0] &= 248;
    expanded[31] &= 127;
    expanded[31] |= 64;

    publicKey = QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(publicBytes.data()), publicKeySize).toBase64());
    privateKey = QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(expanded.data()), privateKeySize).toBase64());
    sodium_memzero(expanded.data(), expanded.size());
}

QString Ed25519Keys::sign(const QByteArray &message, const QString &publicKey, const QString &privateKey)
{
    prepareSodium();
    const QByteArray publicBytes = QByteArray::fromBase64(publicKey.toLatin1());
    if (publicBytes.size() != publicKeySize)
        throw Error(QStringLiteral("Public key has invalid length"));
    QByteArray privateBytes = QByteArray::fromBase64(privateKey.toLatin1());
    if (privateBytes.size() != privateKeySize)
        throw Error(QStringLiteral("Private key has invalid length"));
    const auto *expanded = reinterpret_cast<const unsigned char *>(privateBytes.constData());

    // The secret scalar a and the public key A = aB that belongs to it.
    Scalar a = reduced(expanded, scalarSize);
    Scalar derivedPublic;
    // Reduction may have altered the clamped bits, and clamping again would yield another point. B
    // has the group order, so the reduced scalar still gives the same A.
    const bool valid = crypto_scalarmult_ed25519_base_noclamp(derivedPublic.data(), a.data()) == 0;
    if (!valid || view(derivedPublic) != QByteArrayView(publicBytes)) {
        sodium_memzero(a.data(), a.size());
        sodium_memzero(privateBytes.data(), privateBytes.size());
        throw Error(QStringLiteral("Public key does not belong to the private key"));
    }

    // r = H(prefix || M), R = rB, k = H(R || A || M), S = r + ka.
    Digest nonceDigest = sha512({QByteArrayView(privateBytes).sliced(scalarSize), message});
    // Depends on nothing but the prefix and the message, so the same message always gets the same
    // signature.
    Scalar r = reduced(nonceDigest.data(), int(nonceDigest.size()));
    Scalar commitment;
    // A zero r only makes R the neutral point, which is still its right value.
    crypto_scalarmult_ed25519_base_noclamp(commitment.data(), r.data());
    const Digest challengeDigest = sha512({view(commitment), publicBytes, message});
    const Scalar k = reduced(challengeDigest.data(), int(challengeDigest.size()));
    Scalar ka;
    crypto_core_ed25519_scalar_mul(ka.data(), k.data(), a.data());
    Scalar s;
    crypto_core_ed25519_scalar_add(s.data(), r.data(), ka.data());

    // R and S, 32 bytes each, make 64 bytes or 88 Base64 characters.
    const QByteArray signature = QByteArray(reinterpret_cast<const char *>(commitment.data()), scalarSize)
                                 + QByteArray(reinterpret_cast<const char *>(s.data()), scalarSize);
    // r or ka, together with the published S, would reveal a. k is left out because it follows
    // from the signature, public key and message.
    for (auto *secret : {&a, &r, &ka})
        sodium_memzero(secret->data(), secret->size());
    sodium_memzero(nonceDigest.data(), nonceDigest.size());
    sodium_memzero(privateBytes.data(), privateBytes.size());
    return QString::fromLatin1(signature.toBase64());
}
