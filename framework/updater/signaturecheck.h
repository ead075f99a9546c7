#pragma once

#include <QByteArray>
#include <QString>

// True when the Base64 signature is a valid Ed25519 signature (RFC 8032,
// plain, no context) of the whole data under the Base64 public key. Throws
// Error when the key does not decode to 32 bytes or the signature to 64.
bool verifyEd25519Signature(const QByteArray &data, const QString &publicKey, const QString &signature);
