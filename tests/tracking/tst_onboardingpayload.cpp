/*
 * Checks the free functions behind the onboarding log, one by one and without a recorder, network
 * or disk. They mask texts, choose a transport from a setting, find an unused file name, build and
 * compress the payload, and handle the service's question whether to send. Most tests are tables
 * in which a _data function supplies the rows and the function of the same name runs once per row.
 */
#include "tracking/onboardingpayload.h"
#include "tracking/onboardingtransport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <QtTest>

// Makes the enum usable as a type for addColumn() and QFETCH. The macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(OnboardingTransportKind)

class TestOnboardingPayload : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void masking_data();
    void masking();
    void transportChoice_data();
    void transportChoice();
    void numberedFilePaths_data();
    void numberedFilePaths();
    void payloadFields();
    void bodyIsAZlibStreamOfThePayload();
    void enabledReply_data();
    void enabledReply();
    void enabledQueryAddress();
};

void TestOnboardingPayload::masking_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("output");

    // Each character of a name becomes one x, so lengths and separators survive: "Designs" turns
    // into seven x. The colon of the drive is masked too, and the suffix of the file stays
    // readable.
    QTest::newRow("windows path") << R"(C:\Users\user\Designs\rose.pes)" << R"(xx\xxxxx\xxxx\xxxxxxx\xxxx.pes)";
    QTest::newRow("file name") << "rose.pes" << "xxxx.pes";
    // Only the path and the file name are masked, not the words around them. The suffix keeps its
    // capitals.
    QTest::newRow("folder and file in a sentence") << "opened D:/Stick/flowers and rose.PES now"
                                                    << "opened xx/xxxxx/xxxxxxx and xxxx.PES now";
    QTest::newRow("double suffix keeps the last") << "archive.tar.gz" << "xxxxxxx.xxx.gz";
    // Digits after a dot do not count as a suffix, otherwise version numbers would be masked as
    // file names.
    QTest::newRow("version number unchanged") << "version 1.2.3" << "version 1.2.3";
    // Ten letters after the dot are too many for a suffix, so the word is not taken for a file
    // name.
    QTest::newRow("overlong suffix unchanged") << "report.abcdefghij" << "report.abcdefghij";
    QTest::newRow("plain action unchanged") << "folder double-clicked" << "folder double-clicked";
    // A leading slash is enough to be a path, even without a suffix at the end.
    QTest::newRow("linux home folder") << "/home/anna/Stickmuster" << "/xxxx/xxxx/xxxxxxxxxxx";
}

void TestOnboardingPayload::masking()
{
    QFETCH(QString, input);
    QFETCH(QString, output);
    QCOMPARE(anonymizeText(input), output);
}

void TestOnboardingPayload::transportChoice_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<OnboardingTransportKind>("kind");
    QTest::addColumn<QString>("path");

    QTest::newRow("unset") << QString() << OnboardingTransportKind::Submit << QString();
    QTest::newRow("blank") << "   " << OnboardingTransportKind::Submit << QString();
    // Blanks around the keyword and its case do not matter.
    QTest::newRow("submit in capitals with blanks") << "  SUBMIT " << OnboardingTransportKind::Submit << QString();
    QTest::newRow("stdout") << "stdout" << OnboardingTransportKind::Stdout << QString();
    QTest::newRow("file keeps the path's case") << "File:C:/x.json" << OnboardingTransportKind::File << "C:/x.json";
    // What follows the colon is taken literally, including case and leading blanks, because both
    // can be part of a file name.
    QTest::newRow("file keeps a blank after the colon") << "file: a.json" << OnboardingTransportKind::File
                                                        << " a.json";
    QTest::newRow("file without path") << "file:" << OnboardingTransportKind::File << QString();
    QTest::newRow("off") << "off" << OnboardingTransportKind::Off << QString();
    // Only an empty or blank value falls back to submitting. A mistyped keyword switches the log
    // off instead of sending something the user did not ask for.
    QTest::newRow("unknown is off") << "none" << OnboardingTransportKind::Off << QString();
}

void TestOnboardingPayload::transportChoice()
{
    QFETCH(QString, value);
    QFETCH(OnboardingTransportKind, kind);
    QFETCH(QString, path);

    const OnboardingTransportSpec spec = parseOnboardingTransportSpec(value);
    QCOMPARE(spec.kind, kind);
    QCOMPARE(spec.path, path);
}

void TestOnboardingPayload::numberedFilePaths_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("chosen");

    QTest::newRow("free path") << "onboarding.json" << QStringList() << "onboarding.json";
    // Numbering starts at 2, since the plain name counts as the first, and the number goes in
    // front of the suffix.
    QTest::newRow("taken path") << "onboarding.json" << QStringList{"onboarding.json"} << "onboarding-2.json";
    QTest::newRow("two taken") << "onboarding.json" << QStringList{"onboarding.json", "onboarding-2.json"}
                               << "onboarding-3.json";
    QTest::newRow("no suffix") << "C:/logs/run" << QStringList{"C:/logs/run"} << "C:/logs/run-2";
    // The dot belongs to the folder, not to the file. Looking for the last dot in the whole path
    // would put the number into the folder name.
    QTest::newRow("dot in a folder") << "C:/my.dir/run" << QStringList{"C:/my.dir/run"} << "C:/my.dir/run-2";
}

void TestOnboardingPayload::numberedFilePaths()
{
    QFETCH(QString, path);
    QFETCH(QStringList, existing);
    QFETCH(QString, chosen);

    const QSet<QString> taken(existing.cbegin(), existing.cend());
    // The function asks the predicate whether a name is taken, so a set of names can play the disk
    // here.
    QCOMPARE(nextFreeFilePath(path, [&taken](const QString &candidate) { return taken.contains(candidate); }), chosen);
}

void TestOnboardingPayload::payloadFields()
{
    OnboardingPayload::Header header;
    header.language = QStringLiteral("de_DE");
    header.mmid = QStringLiteral("abc");
    header.startedAt = 1700000000123; // 2023-11-14 22:13:20 UTC
    header.startNumber = 3;
    header.os = QStringLiteral("Debian GNU/Linux 12");
    header.appVersion = QStringLiteral("2.4.0");
    // The first value of an action is its offset in milliseconds; the payload gives it in seconds,
    // so 1234 becomes 1.234.
    const QList<TrackedAction> actions{{1234, QStringLiteral("Tags"), QStringLiteral("tag added"), {}},
                                       {2000, QStringLiteral("Folders"), QStringLiteral("folder dropped"),
                                        {{QStringLiteral("count"), QStringLiteral("2")}}}};

    const QByteArray json = serializeOnboardingPayload(header, actions);
    // Compact JSON with sorted members, which puts "appVersion" first whatever the order of
    // insertion.
    QVERIFY(json.startsWith("{\"appVersion\":\"2.4.0\",\"events\":["));
    const QJsonObject payload = QJsonDocument::fromJson(json).object();
    // The time is written in UTC whatever the machine's time zone, and the 123 milliseconds are
    // cut off.
    QCOMPARE(payload.value("startedAt").toString(), QStringLiteral("2023-11-14 22:13:20"));
    QCOMPARE(payload.value("startNumber").toInt(), 3);
    const QJsonArray events = payload.value("events").toArray();
    QCOMPARE(events.size(), 2);
    QCOMPARE(events[0].toObject().value("t").toDouble(), 1.234);
    // Empty details are left out altogether, not sent as an empty object.
    QVERIFY(!events[0].toObject().contains("d"));
    QCOMPARE(events[1].toObject().value("d").toObject().value("count").toString(), QStringLiteral("2"));
    QCOMPARE(events[1].toObject().value("ctx").toString(), QStringLiteral("Folders"));
}

void TestOnboardingPayload::bodyIsAZlibStreamOfThePayload()
{
    const QByteArray payload = "{\"events\":[],\"language\":\"en_US\"}";
    const QByteArray body = deflateBody(payload);
    QCOMPARE(quint8(body.at(0)), quint8(0x78));
    // The first two bytes of a zlib stream, read as one big-endian number, have to be divisible by
    // 31. An example is 0x789C = 30876 = 31 * 996.
    QCOMPARE((quint8(body.at(0)) * 256 + quint8(body.at(1))) % 31, 0);
    // qUncompress wants the length in front, as qCompress writes it.
    QByteArray withLength(4, '\0');
    // The length is four bytes, highest first: the 32 bytes of this payload give 00 00 00 20.
    qToBigEndian<quint32>(quint32(payload.size()), withLength.data());
    QCOMPARE(qUncompress(withLength + body), payload);
}

void TestOnboardingPayload::enabledReply_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("enabled");

    QTest::newRow("enabled true") << QByteArray("{\"enabled\":true}") << true;
    QTest::newRow("enabled false") << QByteArray("{\"enabled\":false}") << false;
    // Only the JSON value true means yes. Text, a missing member, another kind of document and
    // unreadable input all count as no, so a broken reply never starts the sending.
    QTest::newRow("enabled as text") << QByteArray("{\"enabled\":\"yes\"}") << false;
    QTest::newRow("member missing") << QByteArray("{}") << false;
    QTest::newRow("not an object") << QByteArray("[true]") << false;
    QTest::newRow("not json") << QByteArray("enabled") << false;
}

void TestOnboardingPayload::enabledReply()
{
    QFETCH(QByteArray, body);
    QFETCH(bool, enabled);
    QCOMPARE(parseOnboardingEnabledReply(body), enabled);
}

void TestOnboardingPayload::enabledQueryAddress()
{
    // The version can contain blanks and has to be percent-encoded to remain a single query value.
    QCOMPARE(onboardingEnabledUrl(QStringLiteral("https://svc.example"), QStringLiteral("2.4.0 beta")),
             QStringLiteral("https://svc.example/api/onboarding/hemloom/enabled?version=2.4.0%20beta"));
}

QTEST_GUILESS_MAIN(TestOnboardingPayload)
#include "tst_onboardingpayload.moc"
