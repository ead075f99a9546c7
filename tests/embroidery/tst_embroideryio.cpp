/*
 * Checks EmbroideryIO, which picks a reader by file suffix and runs it. The tests pin down its two
 * ways of failing: readByteArray logs the error and returns null, while readFile on a file it
 * can't open, or a reader used directly, throws IOException. They also show that readByteArray
 * fits the threads to the colour blocks, which a reader used directly leaves undone. Small designs
 * built in memory serve as input, and a RecordingLogSink made before the call catches what is
 * logged.
 */
#include "embroidery/embroideryio.h"
#include "embroidery/embthreadjanome.h"
#include "embroidery/embthreadshv.h"
#include "embroidery/ioexception.h"
#include "framework/core/glogserver.h"
#include "tests/support/bytewriter.h"
#include "tests/support/childprocess.h"
#include "tests/support/pecsection.h"
#include "tests/support/recordinglogsink.h"

#include <QtConcurrent>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace Embroidery;

namespace {

// The category that failed reads are logged under; messages() uses it to pick out those records.
const QString category = QStringLiteral("EmbroideryIO::readByteArray");

// A small PEC design: two colour blocks of a few stitches each.
QByteArray twoBlockPec()
{
    // Read back, this gives five points: two moves, the colour change, one more move and the end.
    PecSection pec;
    pec.label = "TWO BLOCKS";
    pec.colours = {5, 7};
    pec.stitches = PecSection::move(10, 0) + PecSection::move(0, 10) + PecSection::colourChange()
                   + PecSection::move(-20, 5) + PecSection::end();
    return pec.pecFile();
}

} // namespace

class TestEmbroideryIO : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls init() before each test function and each data row, so the tests that look at
    // the log start with the same level mask whatever ran before them.
    void init() { GLogServer::setLevelMask(0x7fffffff); }

    void suffixChoosesReader_data();
    void suffixChoosesReader();
    void unknownSuffix_data();
    void unknownSuffix();
    void truncatedDesignIsLoggedOrThrown();
    void readNormalisesThreadsToColourBlocks();
    void supportedFilePatterns();
    void readFile();
    void readFileRefusesSpecialFiles_data();
    void readFileRefusesSpecialFiles();
    void concurrentReadsShareNothing();
    void readsEachStitchFormat_data();
    void readsEachStitchFormat();
    void stitchFormatFailuresAreLogged_data();
    void stitchFormatFailuresAreLogged();
};

void TestEmbroideryIO::suffixChoosesReader_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("format");
    QTest::newRow("upper case") << "design.PES" << "pes";
    QTest::newRow("lower case") << "design.pes" << "pes";
    QTest::newRow("mixed case with folder") << "C:/x/design.Pes" << "pes";
    QTest::newRow("pec") << "/designs/rose.pec" << "pec";
    // Only the text behind the last dot chooses the reader, so ".tar" plays no part.
    QTest::newRow("only the last suffix counts") << "archive.tar.pec" << "pec";
}

void TestEmbroideryIO::suffixChoosesReader()
{
    QFETCH(QString, path);
    QFETCH(QString, format);
    QCOMPARE(EmbroideryIO::lowerSuffix(path), format);
    // createReader() returns null for a suffix it doesn't know, so this already shows that the
    // suffix is matched without regard to case.
    QVERIFY(EmbroideryIO::createReader(path));
    // A bare PEC file is a valid PES file too, so one design serves both.
    const auto pattern = EmbroideryIO::readByteArray(path, twoBlockPec());
    QVERIFY(pattern);
    QCOMPARE(pattern->format(), format);
    QCOMPARE(pattern->path(), path);
    QCOMPARE(pattern->name(), QStringLiteral("TWO BLOCKS"));
}

void TestEmbroideryIO::unknownSuffix_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("suffix");
    QTest::newRow("no dot") << "design" << "";
    QTest::newRow("text file") << "design.txt" << "txt";
    QTest::newRow("suffix after a known one") << "/designs/rose.pes.bak" << "bak";
    // A dot in a folder name doesn't count as the start of a suffix, so this path has none.
    QTest::newRow("dot only in the folder") << "/designs.pes/rose" << "";
}

void TestEmbroideryIO::unknownSuffix()
{
    QFETCH(QString, path);
    QFETCH(QString, suffix);
    QVERIFY(!EmbroideryIO::createReader(path));
    RecordingLogSink sink;
    QVERIFY(!EmbroideryIO::readByteArray(path, twoBlockPec()));
    // %2 stands twice in the text, and arg(path, suffix) fills both places. With no suffix, the
    // brackets hold an empty quoted string and the message ends at the colon.
    QCOMPARE(sink.messages(category),
             QStringList{QStringLiteral("parse failed: \"%1\" [ \"%2\" ] : \"No reader for file format:%2\"")
                             .arg(path, suffix)});
}

void TestEmbroideryIO::truncatedDesignIsLoggedOrThrown()
{
    // 8 + 528 + 3 is 539, or 0x21b, the offset and file size named in the message: the read fails
    // exactly at the cut.
    const QByteArray cut = twoBlockPec().left(8 + 528 + 3);
    const QString message = QStringLiteral("Unexpected end of file: readInt8 at offset 0x21b (file size 0x21b)");
    const QString path = QStringLiteral("/designs/cut.pec");

    RecordingLogSink sink;
    QVERIFY(!EmbroideryIO::readByteArray(path, cut));
    QCOMPARE(sink.messages(category),
             QStringList{QStringLiteral("parse failed: \"%1\" [ \"pec\" ] : \"%2\"").arg(path, message)});

    // The same bytes given to the reader directly: the exception reaches the caller with the text
    // that readByteArray only logs.
    const auto reader = EmbroideryIO::createReader(path);
    try {
        reader->read(EmbPattern::create(), cut, path);
        QFAIL("no exception");
    } catch (const IOException &e) {
        QCOMPARE(e.message(), message);
    }
}

void TestEmbroideryIO::readNormalisesThreadsToColourBlocks()
{
    // Three colours listed, but the stitches make one block.
    PecSection pec;
    pec.colours = {5, 7, 9};
    pec.stitches = PecSection::move(1, 1) + PecSection::end();
    const auto read = EmbroideryIO::readByteArray(QStringLiteral("one.pec"), pec.pecFile());
    QVERIFY(read);
    // One block keeps one thread, and it is the first of the list that stays.
    QCOMPARE(read->threads().size(), 1);
    QCOMPARE(read->threads().first()->description(), QStringLiteral("Red"));

    // Without readByteArray the three listed colours remain, so the trimming is not done by the
    // reader.
    const auto raw = EmbPattern::create();
    EmbroideryIO::createReader(QStringLiteral("one.pec"))->read(raw, pec.pecFile(), QStringLiteral("one.pec"));
    QCOMPARE(raw->threads().size(), 3);
}

void TestEmbroideryIO::supportedFilePatterns()
{
    // List comparison is ordered, so a new pattern has to be added here at the same place.
    const QStringList expected{"*.pes", "*.pec", "*.dst", "*.xxx", "*.exp", "*.sew", "*.jef",
                               "*.hus", "*.vp3", "*.vip", "*.pcs", "*.shv", "*.emd"};
    QCOMPARE(EmbroideryIO::supportedFilePatterns(), expected);
    QCOMPARE(EmbroideryIO::supportedFilePatterns().size(), 13);
    // Every reader the factory builds is among the patterns.
    for (const char *suffix : {"pes", "pec", "dst", "xxx", "exp", "sew", "jef", "pcs", "shv"}) {
        QVERIFY(EmbroideryIO::createReader(QStringLiteral("x.") + QLatin1String(suffix)));
        QVERIFY(expected.contains(QStringLiteral("*.") + QLatin1String(suffix)));
    }
}

void TestEmbroideryIO::readFile()
{
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("missing.pec"));
    try {
        EmbroideryIO::readFile(missing);
        QFAIL("no exception");
    } catch (const IOException &e) {
        QCOMPARE(e.message(), QStringLiteral("Failed to open file: ") + missing);
    }

    const QString present = dir.filePath(QStringLiteral("rose.pec"));
    QFile file(present);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(twoBlockPec());
    // Closing writes out buffered bytes; without it readFile could find a short file.
    file.close();
    const auto pattern = EmbroideryIO::readFile(present);
    QVERIFY(pattern);
    QCOMPARE(pattern->path(), present);
    QCOMPARE(pattern->pointCount(), 5);
    QCOMPARE(pattern->threads().size(), 2);
}

// Opening a FIFO for reading waits until someone writes to it, and /dev/zero never comes to an
// end, so such paths must be refused before any reading starts.
void TestEmbroideryIO::readFileRefusesSpecialFiles_data()
{
    QTest::addColumn<QString>("kind"); // "fifo", "folder", or the target of a link
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("link to /dev/zero") << "/dev/zero";
    QTest::newRow("folder") << "folder";
}

// The child's alarm turns a read that blocks or never ends into a failure.
void TestEmbroideryIO::readFileRefusesSpecialFiles()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("design.dst"));
    // mkfifo and symlink take the file name as bytes in the system's own encoding, not as a
    // QString.
    const QByteArray native = QFile::encodeName(path);
    if (kind == QLatin1String("fifo"))
        QVERIFY(::mkfifo(native.constData(), 0600) == 0);
    else if (kind == QLatin1String("folder"))
        QVERIFY(QDir().mkdir(path));
    else
        QVERIFY(::symlink(QFile::encodeName(kind).constData(), native.constData()) == 0);
    // The read runs in a process of its own, so one that hangs can be ended by the alarm signal
    // without taking the test program with it; exitedNormally is then false.
    const ChildResult child = runInChild([&] {
        ::alarm(20);
        try {
            EmbroideryIO::readFile(path);
        } catch (const IOException &e) {
            // Exit code 0 means the expected message, 2 an IOException with another text. _Exit
            // runs no destructors, so the child doesn't remove the temporary folder that the
            // parent still uses.
            std::_Exit(e.message() == QStringLiteral("Failed to open file: ") + path ? 0 : 2);
        }
        // Reached only if readFile returned without throwing.
        std::_Exit(1);
    });
    QVERIFY(child.exitedNormally);
    QCOMPARE(child.exitCode, 0);
}

// Reads the same 64 designs one after another and then on four threads. Each has its own label,
// path and moves, so state shared between readers would show up as a difference in the text.
void TestEmbroideryIO::concurrentReadsShareNothing()
{
    struct Job
    {
        QString path;
        QByteArray bytes;
    };
    QList<Job> jobs;
    for (int i = 0; i < 64; ++i) {
        PecSection pec;
        pec.label = "D" + QByteArray::number(i);
        // The remainder keeps both colour numbers within 0 to 64. Design 63, for example, gets 63
        // and 441 % 65 = 51.
        pec.colours = {i % 65, (i * 7) % 65};
        pec.stitches = PecSection::move(i % 50, 1) + PecSection::colourChange() + PecSection::longMove(i * 20, -i)
                       + PecSection::end();
        jobs.append({QStringLiteral("/none/d%1.%2").arg(i).arg(i % 2 ? "pes" : "pec"), pec.pecFile()});
    }
    // Puts name, format, points and thread colours of a design into one line, so a value that
    // strayed in from another design makes the strings differ.
    auto summary = [](const Job &job) {
        const auto p = EmbroideryIO::readByteArray(job.path, job.bytes);
        QStringList parts{p->name(), p->format(), QString::number(p->pointCount())};
        for (int i = 0; i < p->pointCount(); ++i)
            parts << QStringLiteral("%1,%2,%3").arg(p->x(i)).arg(p->y(i)).arg(p->flag(i));
        for (const auto &t : p->threads())
            parts << t->colorName();
        return parts.join(QLatin1Char(' '));
    };
    QStringList serial;
    for (const Job &job : jobs)
        serial << summary(job);
    QThreadPool pool;
    pool.setMaxThreadCount(4);
    // blockingMapped waits for all jobs and returns the results in the order of the input,
    // whichever thread finishes first, so the lists can be compared directly.
    const QStringList parallel = QtConcurrent::blockingMapped<QStringList>(&pool, jobs, summary);
    QCOMPARE(parallel, serial);
}

void TestEmbroideryIO::readsEachStitchFormat_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("points");
    QTest::addColumn<QStringList>("colors"); // after normalisation to the colour blocks
    // The expected colours come from the palettes themselves, so these rows check which entry is
    // chosen and not its colour value.
    const QString janome1 = EmbThreadJanome::palette()[1]->colorName();
    const QString shv2 = EmbThreadShv::palette()[2]->colorName();
    // Two blocks and one thread line: the second block gets a grey placeholder.
    QTest::newRow("dst") << "rose.DST"
                         << ByteWriter().ascii("LA:Rose\rTC:#ff0000,Red,1\r").padTo(512, ' ')
                                .bytes({0x01, 0x00, 0x03, 0x00, 0x00, 0xC3, 0x01, 0x00, 0x03, 0x00, 0x00, 0xF3}).data()
                         << 4 << QStringList{"#ff0000", "#202020"};
    // The two stitch bytes lie at 0x100, right behind the value 0x102, which is the offset where
    // they end.
    QTest::newRow("xxx") << "rose.xxx"
                         << ByteWriter().padTo(0x27).u16le(1).padTo(0xFC).i32le(0x102).bytes({0x01, 0x00})
                                .fill(6).u32be(0x00FF00).data()
                         << 2 << QStringList{"#00ff00"};
    // The input has no colours at all, so both blocks get greys: 0x20 is 32 and 0x82 is 130, the
    // same ramp that a pattern with two missing threads gets elsewhere.
    QTest::newRow("exp") << "rose.exp" << ByteWriter().bytes({0x05, 0xFB, 0x80, 0x01, 0x00, 0x00, 0x05, 0xFB}).data()
                         << 4 << QStringList{"#202020", "#828282"};
    // The padding puts the stitch bytes at 0x1D78, the offset named in the error for SEW files
    // that are too small.
    QTest::newRow("sew") << "rose.sew" << ByteWriter().u16le(1).u16le(80).padTo(0x1D78).bytes({0x01, 0x00}).data()
                         << 2 << QStringList{janome1};
    // The first field is the stitch offset: 4 + 20 + 4 + 88 + 4 = 120 bytes come before the
    // stitches. Changing any part ahead of them means changing this number as well.
    QTest::newRow("jef") << "rose.jef"
                         << ByteWriter().i32le(120).fill(20).i32le(1).fill(88).i32le(1).bytes({0x01, 0x00}).data()
                         << 2 << QStringList{janome1};
    // Only default colours: the thread of the file stands, no side file lies beside it.
    QTest::newRow("pcs") << "/none/rose.pcs"
                         << ByteWriter().u8(0x32).u8(0x02).u16le(1).u32be(0).u16le(1).fill(9).data() << 2
                         << QStringList{"#000000"};
    QTest::newRow("shv") << "rose.shv"
                         << ByteWriter().fill(86).u8(0).u8(0).u8(0).fill(4).u8(1).fill(18).i32be(5).u8(2).fill(7)
                                .bytes({0x01, 0x00}).data()
                         << 2 << QStringList{shv2};
}

void TestEmbroideryIO::readsEachStitchFormat()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, bytes);
    QFETCH(int, points);
    QFETCH(QStringList, colors);
    RecordingLogSink sink;
    const auto pattern = EmbroideryIO::readByteArray(path, bytes);
    QVERIFY(pattern);
    // A good design must leave the log empty whatever the category, not just the one for failed
    // reads.
    QCOMPARE(sink.records(), QStringList());
    QCOMPARE(pattern->format(), EmbroideryIO::lowerSuffix(path));
    QCOMPARE(pattern->pointCount(), points);
    QStringList names;
    for (const auto &thread : pattern->threads())
        names << thread->colorName();
    QCOMPARE(names, colors);
}

void TestEmbroideryIO::stitchFormatFailuresAreLogged_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    // Three bytes hold one whole pair and a single byte left over, and that leftover fails the
    // whole read instead of being dropped.
    QTest::newRow("exp odd byte") << "odd.exp" << QByteArray(3, '\x01') << "Unexpected end of file";
    QTest::newRow("sew too small") << "small.sew" << QByteArray(6, '\0')
                                   << "SEW file too small for stitch block at 0x1D78.";
    // The first field is the same stitch offset as in the working jef design, here set to -1.
    QTest::newRow("jef bad offset") << "bad.jef" << ByteWriter().i32le(-1).fill(20).i32le(0).fill(88).data()
                                    << "JEF stitch offset out of range.";
}

void TestEmbroideryIO::stitchFormatFailuresAreLogged()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    RecordingLogSink sink;
    // Null is the caller's only sign of failure here; the reason goes to the log alone.
    QVERIFY(!EmbroideryIO::readByteArray(path, bytes));
    QCOMPARE(sink.messages(category), QStringList{QStringLiteral("parse failed: \"%1\" [ \"%2\" ] : \"%3\"")
                                                      .arg(path, EmbroideryIO::lowerSuffix(path), message)});
}

QTEST_GUILESS_MAIN(TestEmbroideryIO)
#include "tst_embroideryio.moc"
