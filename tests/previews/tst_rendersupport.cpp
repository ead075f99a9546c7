/*
 * Checks the helper functions behind preview rendering and its log: which design names are
 * accepted, how a design is described in a log line, how a path is cut to its last part, and how
 * an image becomes PNG bytes. Table-driven tests take their rows from the matching _data slot,
 * which Qt Test runs first. The log tests write through RenderLog into a temporary tree, then read
 * the file back from disk, so they judge the stored bytes and not the object's state.
 */
#include "previews/renderlog.h"
#include "previews/rendersupport.h"
#include "tests/support/temporarytree.h"

#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QtTest>

#include <sys/stat.h>

class TestRenderSupport : public QObject
{
    Q_OBJECT

private slots:
    void supportedSuffix_data();
    void supportedSuffix();
    void describeDesign_data();
    void describeDesign();
    void lastComponent_data();
    void lastComponent();
    void pngRoundTrip();
    void pngOfNullImageIsEmpty();
    void logLineFormat();
    void logLineKeepsOutsideTextInIt_data();
    void logLineKeepsOutsideTextInIt();
    void logRotation_data();
    void logRotation();
    void emptyLogPathWritesNothing();
    void logCreatesMissingDataFolder();
};

// Only the text after the last dot decides, in any letter case: "a.Vp3" passes, while
// "rose.pes.bak" is judged by "bak" and refused.
void TestRenderSupport::supportedSuffix_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("supported");
    QTest::newRow("upper case") << "rose.PES" << true;
    QTest::newRow("lower case") << "rose.pes" << true;
    QTest::newRow("last of two suffixes") << "rose.pes.bak" << false;
    QTest::newRow("trailing dot") << "rose." << false;
    QTest::newRow("no dot") << "rose" << false;
    QTest::newRow("other file") << "notes.txt" << false;
    QTest::newRow("every format: emd") << "a.emd" << true;
    QTest::newRow("every format: vp3") << "a.Vp3" << true;
}

void TestRenderSupport::supportedSuffix()
{
    QFETCH(QString, name);
    QFETCH(bool, supported);
    QCOMPARE(isSupportedDesignSuffix(name), supported);
}

void TestRenderSupport::describeDesign_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("text");
    // Of the 16 bytes given, only 9e 10 7d 9d reach the text, as eight hex digits.
    QTest::newRow("suffix lowered, first four digest bytes")
        << "Rose.PES" << QByteArray::fromHex("9e107d9d372bb6826bd81d3542a419d6") << ".pes 9e107d9d";
    // Fewer than four bytes are written as they are, without padding: 01 02 gives "0102".
    QTest::newRow("no suffix, short data") << "rose" << QByteArray::fromHex("0102") << "(no suffix) 0102";
    // With no bytes the separating space goes too, so the text ends at the suffix.
    QTest::newRow("no data") << "rose.dst" << QByteArray() << ".dst";
    QTest::newRow("name never shown") << "secret-client-logo.jef" << QByteArray() << ".jef";
}

void TestRenderSupport::describeDesign()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, data);
    QFETCH(QString, text);
    QCOMPARE(describeDesignForLog(name, data), text);
}

void TestRenderSupport::lastComponent_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("component");
    QTest::newRow("bare name") << "rose.pes" << "rose.pes";
    QTest::newRow("slashes") << "/home/ann/designs/rose.pes" << "rose.pes";
    QTest::newRow("backslashes") << "C:\\designs\\rose.PES" << "rose.PES";
    QTest::newRow("mixed") << "a\\b/c\\rose.dst" << "rose.dst";
    QTest::newRow("trailing separator") << "designs/" << "";
}

void TestRenderSupport::lastComponent()
{
    QFETCH(QString, name);
    QFETCH(QString, component);
    QCOMPARE(lastPathComponent(name), component);
}

void TestRenderSupport::pngRoundTrip()
{
    QImage image(7, 5, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // One opaque pixel on a transparent ground shows that both colour and alpha survive the
    // encoding.
    image.setPixel(3, 2, qRgba(200, 100, 50, 255));
    const QByteArray png = encodePng(image);
    QVERIFY(png.startsWith("\x89PNG"));
    QImage decoded;
    QVERIFY(decoded.loadFromData(png, "png"));
    // The PNG reader picks its own pixel format, and QImage equality also compares formats, so the
    // decoded image is converted first.
    QCOMPARE(decoded.convertToFormat(QImage::Format_ARGB32), image);
}

void TestRenderSupport::pngOfNullImageIsEmpty()
{
    QVERIFY(encodePng(QImage()).isEmpty());
}

void TestRenderSupport::logLineFormat()
{
    TemporaryTree tree;
    RenderLog log(tree.path("render-server.log"));
    log.append(QStringLiteral("start pid=42"));
    log.append(QStringLiteral("render failed: .pes 01020304"));
    QFile file(tree.path("render-server.log"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    // Each entry ends in a line feed, so two entries split into three parts, the last one empty.
    QCOMPARE(lines.size(), 3);
    const QRegularExpression stamp(QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\.\\d{3} "));
    QVERIFY2(stamp.match(QString::fromUtf8(lines[0])).hasMatch(), lines[0]);
    QVERIFY(lines[0].endsWith(" start pid=42"));
    QVERIFY(lines[1].endsWith(" render failed: .pes 01020304"));
}

void TestRenderSupport::logLineKeepsOutsideTextInIt_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("written");
    // The doubled backslash makes the expected bytes a literal backslash, x, 0, a, not a line
    // feed.
    QTest::newRow("line feed") << QStringLiteral("refused: .p\nstart pid=1") << QByteArray("refused: .p\\x0astart pid=1");
    // The escape names the code point, not its UTF-8 bytes: U+0085 is stored as c2 85 in UTF-8 but
    // must appear as \x85.
    QTest::newRow("C1 next line and CSI") << QStringLiteral("refused: .p\u0085start\u009b2J")
                                          << QByteArray("refused: .p\\x85start\\x9b2J");
    QTest::newRow("line and paragraph separators") << QStringLiteral("refused: .p\u2028start\u2029pid=1")
                                                   << QByteArray("refused: .p\\u2028start\\u2029pid=1");
}

// Design and request names reach the helper's log: none of them may start a
// line of its own for a reader that splits lines on any line break.
void TestRenderSupport::logLineKeepsOutsideTextInIt()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, written);
    TemporaryTree tree;
    RenderLog log(tree.path("render-server.log"));
    log.append(text);
    QFile file(tree.path("render-server.log"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    QVERIFY2(content.endsWith(" " + written + "\n"), content.constData());
    // Splitting the decoded text finds separators that take several bytes. Two parts mean one line
    // and the empty rest after its line feed; a break left unescaped would make three.
    QCOMPARE(QString::fromUtf8(content).split(QRegularExpression(QStringLiteral("[\\n\\r\\x{85}\\x{2028}\\x{2029}]"))).size(), 2);
}

void TestRenderSupport::logRotation_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("rotated");
    // The limit itself, 1024 * 1024 bytes, still counts as small enough.
    QTest::newRow("exactly 1 MiB stays") << qint64(1048576) << false;
    QTest::newRow("one byte more is moved aside") << qint64(1048577) << true;
}

void TestRenderSupport::logRotation()
{
    QFETCH(qint64, size);
    QFETCH(bool, rotated);
    TemporaryTree tree;
    // An older generation already exists, so moving the log aside has to replace a file, not just
    // rename to a free name.
    tree.file("render-server.log", size).file("render-server.log.old", QByteArray("older generation"));
    RenderLog log(tree.path("render-server.log"));
    log.append(QStringLiteral("idle exit"));

    const qint64 current = QFileInfo(tree.path("render-server.log")).size();
    const qint64 old = QFileInfo(tree.path("render-server.log.old")).size();
    if (rotated) {
        // The old file has exactly the moved log's size, so its former 16 bytes were replaced and
        // not added to.
        QCOMPARE(old, size);
        // Only the new entry is left: 23 characters of time stamp, a space, "idle exit" and a line
        // feed make 34 bytes.
        QVERIFY(current > 0 && current < 100);
    } else {
        QCOMPARE(old, qint64(16));
        // The entry takes the file past the limit and it still stays, so the size is judged before
        // writing.
        QVERIFY(current > size);
    }
}

void TestRenderSupport::emptyLogPathWritesNothing()
{
    TemporaryTree tree;
    // A file opened by a relative name would land in the current folder, so that is made the tree
    // checked below.
    QDir::setCurrent(tree.root());
    RenderLog log{QString()};
    log.append(QStringLiteral("start pid=1"));
    QVERIFY(QDir(tree.root()).isEmpty());
}

// A helper started before the program's first run has no data folder yet:
// its first line (the start) must not be lost.
void TestRenderSupport::logCreatesMissingDataFolder()
{
    TemporaryTree tree;
    const QString folder = tree.path("share/hemloomZidididaz");
    RenderLog log(folder + QStringLiteral("/render-server.log"));
    log.append(QStringLiteral("start pid=7"));
    log.append(QStringLiteral("idle exit"));

    QFile file(folder + QStringLiteral("/render-server.log"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    QCOMPARE(lines.size(), 3);
    QVERIFY(lines[0].endsWith(" start pid=7"));
    QVERIFY(lines[1].endsWith(" idle exit"));
    struct stat status{};
    QCOMPARE(::stat(QFile::encodeName(folder).constData(), &status), 0);
    // The mask drops the file type bits. The folder must be open to its owner alone, whereas a
    // plain mkdir under the common umask 022 would give 0755.
    QCOMPARE(status.st_mode & 0777, mode_t(0700));
}

QTEST_GUILESS_MAIN(TestRenderSupport)
#include "tst_rendersupport.moc"
