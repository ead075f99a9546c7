/*
 * Checks Ed25519 key creation and signing against a known test vector, against libsodium as an
 * independent verifier, and against malformed keys. Keys and signatures travel as Base64 strings,
 * so small helpers turn raw bytes into that form and back. Tests that need a known or a failing
 * seed put a GivenRandom in scope before they create a key pair; the others run with the default
 * random source. Where a test takes rows, Qt Test runs its _data slot first.
 */
#include "framework/core/ed25519keys.h"
#include "framework/core/error.h"
#include "platform/randomsource.h"

#include <QCryptographicHash>
#include <QtTest>

#include <sodium.h>

namespace {

// RFC 8032, section 7.1, test 1: the seed, its public key and the signature of the empty message.
const QByteArray rfcSeed = QByteArray::fromHex("9d61b19deffd5a60ba844af492ec2cc44449c5697b326919703bac031cae7f60");
const QByteArray rfcPublic = QByteArray::fromHex("d75a980182b10ab7d54bfed3c964073a0ee172f3daa62325af021a68f707511a");
const QByteArray rfcSignature = QByteArray::fromHex(
    "e5564300c360ac729086e2cc806e828a84877f1eb8e5d974d873e065224901555fb8821590a33bacc61e39701cf9b46bd25bf5f0595bbe24655141438e7a100b");

// The expanded private key of a seed, computed the long way.
QByteArray expandedKey(const QByteArray &seed)
{
    // SHA-512 gives 64 bytes. The first 32 become the secret scalar once the two masks below are
    // applied; the last 32 stay as hashed.
    QByteArray digest = QCryptographicHash::hash(seed, QCryptographicHash::Sha512);
    // Clears the three lowest bits, so the scalar is a multiple of 8: 0xff becomes 0xf8.
    digest[0] = char(uchar(digest[0]) & 248);
    // Clears the top bit and sets the one below it: 0x80 becomes 0x40, 0xff becomes 0x7f.
    digest[31] = char((uchar(digest[31]) & 127) | 64);
    return digest;
}

QString text(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toBase64());
}

bool verifies(const QString &signature, const QByteArray &message, const QString &publicKey)
{
    const QByteArray sig = QByteArray::fromBase64(signature.toLatin1());
    const QByteArray key = QByteArray::fromBase64(publicKey.toLatin1());
    // libsodium takes no length for the signature or the key and reads 64 and 32 bytes, so the
    // sizes must be tested before the call. It returns 0 for a valid signature.
    return sig.size() == 64 && key.size() == 32
        && crypto_sign_verify_detached(reinterpret_cast<const unsigned char *>(sig.constData()),
                                       reinterpret_cast<const unsigned char *>(message.constData()), quint64(message.size()),
                                       reinterpret_cast<const unsigned char *>(key.constData())) == 0;
}

// Hands out given bytes, or fails, instead of the system's generator.
struct GivenRandom : Platform::RandomSource
{
    QByteArray bytes;
    bool fails = false;
    int requests = 0;

    // The object registers itself for as long as it lives. It must exist before the code under
    // test asks for bytes, and two at once would replace each other.
    GivenRandom() { Platform::setRandomSource(this); }
    ~GivenRandom() override { Platform::setRandomSource(nullptr); }
    bool fill(unsigned char *buffer, std::size_t size) override
    {
        ++requests;
        // A request for any size other than the prepared one fails too, so a test also notices
        // when the code asks for more or fewer than 32 seed bytes.
        if (fails || size != std::size_t(bytes.size()))
            return false;
        std::copy(bytes.cbegin(), bytes.cend(), buffer);
        return true;
    }
};

} // namespace

class TestEd25519Keys : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rfcVectorSignsAndVerifies();
    void keyPairComesFromTheSeed();
    void freshKeyPairSignsVerifiableMessages_data();
    void freshKeyPairSignsVerifiableMessages();
    void failingRandomSourceLeavesOutputsUnchanged();
    void badKeysAreRefused_data();
    void badKeysAreRefused();
};

void TestEd25519Keys::rfcVectorSignsAndVerifies()
{
    const QString signature = Ed25519Keys::sign(QByteArray(), text(rfcPublic), text(expandedKey(rfcSeed)));
    // Ed25519 signatures are deterministic, so the exact text can be compared.
    QCOMPARE(signature, text(rfcSignature));
    QVERIFY(verifies(signature, QByteArray(), text(rfcPublic)));
}

void TestEd25519Keys::keyPairComesFromTheSeed()
{
    GivenRandom random;
    random.bytes = rfcSeed;
    QString publicKey;
    QString privateKey;
    Ed25519Keys::createKeyPair(publicKey, privateKey);
    QCOMPARE(random.requests, 1);
    QCOMPARE(publicKey, text(rfcPublic));
    // Base64 turns each started group of 3 bytes into 4 characters: 32 bytes give 11 groups and 44
    // characters, 64 bytes give 22 groups and 88.
    QCOMPARE(publicKey.size(), 44);
    QCOMPARE(privateKey, text(expandedKey(rfcSeed)));
    QCOMPARE(privateKey.size(), 88);
}

void TestEd25519Keys::freshKeyPairSignsVerifiableMessages_data()
{
    QTest::addColumn<QByteArray>("message");
    QTest::newRow("empty message") << QByteArray();
    QTest::newRow("text") << QByteArray("hemloom-2.4.1.msi");
    QTest::newRow("binary with zero bytes") << QByteArray::fromHex("00ff00ff0000017f80");
}

void TestEd25519Keys::freshKeyPairSignsVerifiableMessages()
{
    QFETCH(QByteArray, message);
    QString publicKey;
    QString privateKey;
    Ed25519Keys::createKeyPair(publicKey, privateKey);
    const QString signature = Ed25519Keys::sign(message, publicKey, privateKey);
    QCOMPARE(signature.size(), 88);
    QVERIFY(verifies(signature, message, publicKey));
    // One more byte must break the signature, which also shows that the helper can say no.
    QVERIFY(!verifies(signature, message + "x", publicKey));
}

void TestEd25519Keys::failingRandomSourceLeavesOutputsUnchanged()
{
    GivenRandom random;
    random.fails = true;
    QString publicKey = QStringLiteral("old public");
    QString privateKey = QStringLiteral("old private");
    try {
        Ed25519Keys::createKeyPair(publicKey, privateKey);
        QFAIL("no error");
    } catch (const Error &error) {
        QCOMPARE(error.text(), "Failed to create ED25529 seed.");
        QCOMPARE(error.fileName(), QString());
        QCOMPARE(error.line(), -1);
    }
    // Both strings still hold their old text, so a caller never ends up with half a new pair.
    QCOMPARE(publicKey, "old public");
    QCOMPARE(privateKey, "old private");
}

void TestEd25519Keys::badKeysAreRefused_data()
{
    QTest::addColumn<QString>("publicKey");
    QTest::addColumn<QString>("privateKey");
    QTest::addColumn<QString>("message");

    const QString goodPublic = text(rfcPublic);
    const QString goodPrivate = text(expandedKey(rfcSeed));
    // Both keys are too short here, so the expected message settles which check comes first.
    QTest::newRow("public key of 31 bytes is tested first")
        << text(rfcPublic.left(31)) << text(QByteArray(10, 'x')) << "Public key has invalid length";
    QTest::newRow("public key of 33 bytes") << text(rfcPublic + 'x') << goodPrivate << "Public key has invalid length";
    QTest::newRow("private key of 63 bytes") << goodPublic << text(expandedKey(rfcSeed).left(63)) << "Private key has invalid length";
    // Qt's decoder skips characters outside the Base64 alphabet, so "***" decodes to no bytes and
    // fails as a wrong length.
    QTest::newRow("private key that is no Base64") << goodPublic << "***" << "Private key has invalid length";
    // Signing under someone else's public key would reveal the private key.
    QTest::newRow("public key of another private key")
        << goodPublic << text(expandedKey(QByteArray(32, '\x07'))) << "Public key does not belong to the private key";
    // With 32 + 32 = 64 bytes this key passes the length check, so the refusal has to come from
    // the comparison with the public key.
    QTest::newRow("private key whose scalar is zero")
        << goodPublic << text(QByteArray(32, '\0') + QByteArray(32, 'p')) << "Public key does not belong to the private key";
}

void TestEd25519Keys::badKeysAreRefused()
{
    QFETCH(QString, publicKey);
    QFETCH(QString, privateKey);
    QFETCH(QString, message);
    try {
        Ed25519Keys::sign(QByteArray("data"), publicKey, privateKey);
        QFAIL("no error");
    } catch (const Error &error) {
        QCOMPARE(error.text(), message);
    }
}

QTEST_GUILESS_MAIN(TestEd25519Keys)
#include "tst_ed25519keys.moc"
