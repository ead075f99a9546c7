/*
 * Checks a detached Ed25519 signature with libsodium after decoding key and signature from Base64.
 * A wrong decoded length throws Error, while a signature that does not match returns false, so
 * callers must handle both.
 */
#include "framework/updater/signaturecheck.h"

#include "framework/core/error.h"

#include <sodium.h>

namespace {

// Standard alphabet; characters outside it are skipped, padding optional.
QByteArray decodeLenient(const QString &text)
{
    QByteArray kept;
    // Line breaks, spaces and "=" drop out here: "QU I=" is decoded as "QUI".
    for (const char c : text.toLatin1()) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/')
            kept += c;
    }
    return QByteArray::fromBase64(kept);
}

} // namespace

bool verifyEd25519Signature(const QByteArray &data, const QString &publicKey, const QString &signature)
{
    // The static initialiser runs sodium_init once, on the first call, before any other libsodium
    // function.
    static const int ready = sodium_init();
    Q_UNUSED(ready);
    const QByteArray key = decodeLenient(publicKey);
    const QByteArray signatureBytes = decodeLenient(signature);
    // libsodium reads fixed sizes through bare pointers, 32 bytes for the key and 64 for the
    // signature, so shorter input must be stopped first.
    if (key.size() != crypto_sign_PUBLICKEYBYTES)
        throw Error(QStringLiteral("Public key has invalid length"));
    if (signatureBytes.size() != crypto_sign_BYTES)
        throw Error(QStringLiteral("Signature has invalid length"));
    return crypto_sign_verify_detached(reinterpret_cast<const unsigned char *>(signatureBytes.constData()),
                                       reinterpret_cast<const unsigned char *>(data.constData()),
                                       quint64(data.size()),
                                       reinterpret_cast<const unsigned char *>(key.constData()))
        == 0;
}
