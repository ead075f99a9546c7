#pragma once

#include <QByteArray>
#include <QString>

// Ed25519 key pairs and signatures (RFC 8032), every key and signature
// exchanged as Base64 text. Private keys are in expanded form: the SHA-512
// digest of the seed with its scalar half clamped. Failures throw Error.
class Ed25519Keys
{
public:
    // Makes a key pair from a fresh random seed. The outputs change only on success.
    static void createKeyPair(QString &publicKey, QString &privateKey);
    // Signs the message. The public key must be the private key's own:
    // signing under another one would give the private key away.
    static QString sign(const QByteArray &message, const QString &publicKey, const QString &privateKey);
};
