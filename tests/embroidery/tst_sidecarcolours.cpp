/*
 * Checks the colours that a side file beside a design can supply when the design has none of its
 * own. Three readers are tested alone first: raw four-byte records, ".col" text and ".inf"
 * records. After that loadSidecarColours is tested as a whole: which side file wins, when a
 * pattern's own threads stay, how the side file's name is formed, and which paths and kinds of
 * file are left alone. Every test works in a temporary folder that init() makes anew, and most
 * compare threads through describe().
 */
#include "embroidery/embpattern.h"
#include "embroidery/sidecarcolours.h"
#include "tests/support/bytewriter.h"
#include "tests/support/childprocess.h"

#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace Embroidery;

namespace {

// Threads as "description@chart", the texts a side file decides.
QStringList describe(const QList<QSharedPointer<EmbThread>> &threads)
{
    // The chart holds the side file's name, so one string shows both the colour and the file it
    // came from.
    QStringList out;
    for (const auto &thread : threads)
        out.append(thread->description() + QLatin1Char('@') + thread->chart());
    return out;
}

// Records of red, green, blue and a fourth byte that readers ignore. Only the low byte of i is
// kept, so red repeats after 256 records.
QByteArray manyRawRecords(int count)
{
    ByteWriter w;
    for (int i = 0; i < count; ++i)
        w.bytes({i & 0xFF, 0x10, 0x20, 0x99});
    return w;
}

// An ".inf" header (three ignored values, the count), then the records.
ByteWriter infHeader(qint32 count)
{
    // The writer itself is returned, not its bytes, so that a row can go on adding records to the
    // same chain.
    ByteWriter w;
    w.u32be(1).u32be(2).u32be(3).i32be(count);
    return w;
}

} // namespace

class TestSidecarColours : public QObject
{
    Q_OBJECT

private:
    // Writes one file into the test's folder and returns its full path. It does not create
    // subfolders, so the caller must make them first. Failure aborts the whole run, because a
    // missing side file could otherwise pass for a correctly ignored one.
    QString write(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_dir->filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
        // The file closes as this returns, so the bytes are flushed before a caller opens the
        // path.
        return path;
    }

    // Owns the current folder; resetting the pointer deletes the old folder with its contents.
    QScopedPointer<QTemporaryDir> m_dir;

private Q_SLOTS:
    void init();
    void sidecarThread();
    void rawRecords_data();
    void rawRecords();
    void colText_data();
    void colText();
    void infRecords_data();
    void infRecords();
    void firstSideFileWithColoursWins_data();
    void firstSideFileWithColoursWins();
    void designColoursStand();
    void missingColoursFlagLetsSideFileReplaceThreads();
    void sideFileNamedAfterTheDesign_data();
    void sideFileNamedAfterTheDesign();
    void bareFileNameLooksNowhere();
    void specialFilesAreNoSideFiles_data();
    void specialFilesAreNoSideFiles();
};

// Qt Test calls this before each test function and each data row, so side files of one row cannot
// reach the next.
void TestSidecarColours::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
}

void TestSidecarColours::sidecarThread()
{
    // Only the low byte of each component counts: 128 + 256 = 384 becomes 128, or 0x80. The thread
    // has no name of its own, so its description is the colour and its chart the file name without
    // the folder.
    const auto thread = makeSidecarThread(255, 128 + 256, 0, QStringLiteral("/designs/rose.edr"));
    QCOMPARE(thread->color(), qRgb(255, 128, 0));
    QCOMPARE(thread->description(), QStringLiteral("#ff8000"));
    QCOMPARE(thread->chart(), QStringLiteral("rose.edr"));
    QVERIFY(thread->brand().isEmpty());
    QVERIFY(thread->catalogNumber().isEmpty());
}

void TestSidecarColours::rawRecords_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("expected");
    // Each record is red, green, blue and an ignored byte, so FF 80 00 00 reads as #ff8000.
    QTest::newRow("two records") << QByteArray::fromHex("FF800000" "0000FF00")
                                 << QStringList{"#ff8000@rose.edr", "#0000ff@rose.edr"};
    QTest::newRow("trailing bytes ignored") << QByteArray::fromHex("FF800000" "010203")
                                            << QStringList{"#ff8000@rose.edr"};
    QTest::newRow("three bytes are no record") << QByteArray::fromHex("FF8000") << QStringList{};
    QTest::newRow("empty file") << QByteArray() << QStringList{};
    // Too many records give no colours at all, not a list cut to the limit.
    QTest::newRow("1025 records are too many") << manyRawRecords(1025) << QStringList{};
}

void TestSidecarColours::rawRecords()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, expected);
    QCOMPARE(describe(readRawRgbColours(write(QStringLiteral("rose.edr"), bytes))), expected);
}

void TestSidecarColours::colText_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("expected");
    // The first line is the count; each further line is a number that is not used, then red, green
    // and blue.
    QTest::newRow("two colours") << QByteArray("2\n1,255,128,0\n2,0,0,255\n")
                                 << QStringList{"#ff8000@rose.col", "#0000ff@rose.col"};
    // Blanks around the count and the lines are dropped, and fields after blue are ignored.
    QTest::newRow("windows line ends and blanks") << QByteArray(" 2 \r\n1,255,128,0,extra\r\n 2,0,0,255 \r\n")
                                                  << QStringList{"#ff8000@rose.col", "#0000ff@rose.col"};
    // The count limits lines, not colours. The empty line and the line with two components use up
    // two of the three, so the valid fourth line is never reached.
    QTest::newRow("short lines use up the count") << QByteArray("3\n1,10,20,30\n\n3,40,50\n4,1,2,3\n")
                                                  << QStringList{"#0a141e@rose.col"};
    QTest::newRow("field that is no number reads 0") << QByteArray("1\n7,10,20,x\n")
                                                     << QStringList{"#0a1400@rose.col"};
    // A count larger than the file is no error: the colours found so far are kept, even from a
    // last line without a line end.
    QTest::newRow("file ends before the count") << QByteArray("5\n1,1,2,3") << QStringList{"#010203@rose.col"};
    QTest::newRow("count 0") << QByteArray("0\n1,1,2,3\n") << QStringList{};
    QTest::newRow("count 1025") << QByteArray("1025\n1,1,2,3\n") << QStringList{};
    QTest::newRow("count is a word") << QByteArray("colours\n1,1,2,3\n") << QStringList{};
}

void TestSidecarColours::colText()
{
    QFETCH(QByteArray, text);
    QFETCH(QStringList, expected);
    QCOMPARE(describe(readColColours(write(QStringLiteral("rose.col"), text))), expected);
}

void TestSidecarColours::infRecords_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("expected");
    // A record is a two-byte length, two ignored bytes and three colour bytes, 7 in all, so a
    // length of 7 leaves nothing to skip.
    QTest::newRow("length 7 is followed by the next record")
        << QByteArray(infHeader(2).u16be(7).u16be(0).bytes({1, 2, 3}).u16be(7).u16be(0).bytes({4, 5, 6}))
        << QStringList{"#010203@rose.inf", "#040506@rose.inf"};
    // 10 - 7 = 3 bytes are passed over, the three nines; otherwise they would be read as the next
    // record's start.
    QTest::newRow("length 10 skips three bytes")
        << QByteArray(infHeader(2).u16be(10).u16be(0).bytes({1, 2, 3, 9, 9, 9}).u16be(7).u16be(0).bytes({4, 5, 6}))
        << QStringList{"#010203@rose.inf", "#040506@rose.inf"};
    // Lengths of 3 and 0 would give a negative skip; they count as no skip, and the next record
    // follows directly.
    QTest::newRow("length below 7 skips nothing")
        << QByteArray(infHeader(2).u16be(3).u16be(0).bytes({1, 2, 3}).u16be(0).u16be(0).bytes({4, 5, 6}))
        << QStringList{"#010203@rose.inf", "#040506@rose.inf"};
    // The missing blue byte reads as 0, and reading stops there although the header promised three
    // records.
    QTest::newRow("record cut short reads zeros") << QByteArray(infHeader(3).u16be(7).u16be(0).bytes({1, 2}))
                                                  << QStringList{"#010200@rose.inf"};
    QTest::newRow("count 0") << QByteArray(infHeader(0).u16be(7).u16be(0).bytes({1, 2, 3})) << QStringList{};
    QTest::newRow("count 1025") << QByteArray(infHeader(1025).u16be(7).u16be(0).bytes({1, 2, 3}))
                                << QStringList{};
    QTest::newRow("negative count") << QByteArray(infHeader(-1).u16be(7).u16be(0).bytes({1, 2, 3}))
                                    << QStringList{};
    // These are 15 bytes, one less than the four 4-byte values of the header.
    QTest::newRow("header cut short") << QByteArray::fromHex("000000010000000200000003000000") << QStringList{};
}

void TestSidecarColours::infRecords()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, expected);
    QCOMPARE(describe(readInfColours(write(QStringLiteral("rose.inf"), bytes))), expected);
}

void TestSidecarColours::firstSideFileWithColoursWins_data()
{
    // Side files present beside rose.pes; "bad" ones hold no usable colour.
    QTest::addColumn<QStringList>("present");
    // The side file expected to supply the colours; empty when no thread may be added.
    QTest::addColumn<QString>("winner");
    QTest::newRow("edr before all others") << QStringList{"edr", "rgb", "col", "inf"} << "rose.edr";
    QTest::newRow("rgb after a useless edr") << QStringList{"bad edr", "rgb", "col", "inf"} << "rose.rgb";
    QTest::newRow("col after useless raw files") << QStringList{"bad edr", "bad rgb", "col", "inf"} << "rose.col";
    QTest::newRow("inf last") << QStringList{"bad col", "inf"} << "rose.inf";
    QTest::newRow("none useful") << QStringList{"bad edr", "bad col", "bad inf"} << "";
    QTest::newRow("none present") << QStringList{} << "";
}

void TestSidecarColours::firstSideFileWithColoursWins()
{
    QFETCH(QStringList, present);
    QFETCH(QString, winner);
    for (const QString &entry : present) {
        // "bad edr" means an unusable rose.edr: the prefix of four characters is cut off to get
        // the suffix. Unusable is three bytes for a raw file and a count of 0 for the other two.
        const bool bad = entry.startsWith(QLatin1String("bad "));
        const QString kind = bad ? entry.mid(4) : entry;
        QByteArray bytes;
        // All usable files hold the same colour, 1,2,3, so only the chart in the described thread
        // tells which file was read.
        if (kind == QLatin1String("edr") || kind == QLatin1String("rgb"))
            bytes = bad ? QByteArray("abc") : QByteArray::fromHex("01020300");
        else if (kind == QLatin1String("col"))
            bytes = bad ? QByteArray("0\n") : QByteArray("1\n1,1,2,3\n");
        else
            bytes = bad ? QByteArray(infHeader(0)) : QByteArray(infHeader(1).u16be(7).u16be(0).bytes({1, 2, 3}));
        write(QStringLiteral("rose.") + kind, bytes);
    }
    auto pattern = EmbPattern::create();
    // The design file is never written; loadSidecarColours gets only its path and works out the
    // side files from it.
    loadSidecarColours(pattern, m_dir->filePath(QStringLiteral("rose.pes")));
    const QStringList expected = winner.isEmpty() ? QStringList{} : QStringList{"#010203@" + winner};
    QCOMPARE(describe(pattern->threads()), expected);
}

void TestSidecarColours::designColoursStand()
{
    write(QStringLiteral("rose.edr"), QByteArray::fromHex("01020300"));
    auto pattern = EmbPattern::create();
    // One thread of its own, without the missing colours flag, is enough to keep the side file
    // out.
    pattern->addThread(makeSidecarThread(9, 9, 9, QStringLiteral("own")));
    loadSidecarColours(pattern, m_dir->filePath(QStringLiteral("rose.pes")));
    QCOMPARE(describe(pattern->threads()), QStringList{"#090909@own"});
}

void TestSidecarColours::missingColoursFlagLetsSideFileReplaceThreads()
{
    write(QStringLiteral("rose.edr"), QByteArray::fromHex("01020300" "04050600"));
    auto pattern = EmbPattern::create();
    pattern->addThread(makeSidecarThread(9, 9, 9, QStringLiteral("default table")));
    pattern->setMissingColors(true);
    loadSidecarColours(pattern, m_dir->filePath(QStringLiteral("rose.pes")));
    QCOMPARE(describe(pattern->threads()), (QStringList{"#010203@rose.edr", "#040506@rose.edr"}));
    // Loading colours leaves the flag set.
    QVERIFY(pattern->missingColors());
}

void TestSidecarColours::sideFileNamedAfterTheDesign_data()
{
    QTest::addColumn<QString>("design");
    QTest::addColumn<QString>("winner");
    // Only the last suffix is replaced. Cutting at the first dot would find the decoy rose.edr.
    QTest::newRow("inner dots stay in the name") << "rose.large.pes" << "rose.large.edr";
    // The dot belongs to the folder, so it must not be taken for the start of a suffix; ".edr" is
    // added to the whole name.
    QTest::newRow("dot in the folder, none in the name") << "v1.2/rose" << "v1.2/rose.edr";
    QTest::newRow("name beyond ASCII") << QString::fromUtf8("ros\u00e9 \u82b1.pes") << QString::fromUtf8("ros\u00e9 \u82b1.edr");
}

void TestSidecarColours::sideFileNamedAfterTheDesign()
{
    QFETCH(QString, design);
    QFETCH(QString, winner);
    // write() needs the folder to exist for the row whose winner lies in it.
    QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("v1.2")));
    // This file and the next are decoys for wrongly formed names. They hold another colour than
    // the winner, so picking one shows in the comparison.
    write(QStringLiteral("rose.edr"), QByteArray::fromHex("01020300"));
    write(QStringLiteral("v1.2.edr"), QByteArray::fromHex("01020300"));
    write(winner, QByteArray::fromHex("04050600"));
    auto pattern = EmbPattern::create();
    loadSidecarColours(pattern, m_dir->filePath(design));
    QCOMPARE(describe(pattern->threads()), QStringList{"#040506@" + QFileInfo(winner).fileName()});
}

void TestSidecarColours::bareFileNameLooksNowhere()
{
    // A design known only by its name (read from bytes) must not take colours
    // from whatever lies in the working directory.
    write(QStringLiteral("rose.edr"), QByteArray::fromHex("01020300"));
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_dir->path()));
    auto bare = EmbPattern::create();
    loadSidecarColours(bare, QStringLiteral("rose.pes"));
    auto relative = EmbPattern::create();
    // The same folder reached through "./" does count, because the path now names a folder.
    loadSidecarColours(relative, QStringLiteral("./rose.pes"));
    auto empty = EmbPattern::create();
    loadSidecarColours(empty, QString());
    // The old folder is restored before the checks, since a failing QVERIFY returns at once and
    // would leave later tests in a folder that is about to be deleted.
    QDir::setCurrent(previous);
    QVERIFY(bare->threads().isEmpty());
    QVERIFY(empty->threads().isEmpty());
    QCOMPARE(describe(relative->threads()), QStringList{"#010203@rose.edr"});
}

void TestSidecarColours::specialFilesAreNoSideFiles_data()
{
    // Each of the three readers meets both kinds; the raw reader is reached through .edr for one
    // and .rgb for the other.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind"); // "fifo", or the target of a link
    QTest::newRow("FIFO as raw side file") << "rose.edr" << "fifo";
    QTest::newRow("FIFO as text side file") << "rose.col" << "fifo";
    QTest::newRow("FIFO as record side file") << "rose.inf" << "fifo";
    QTest::newRow("link to /dev/zero as raw side file") << "rose.rgb" << "/dev/zero";
    QTest::newRow("link to /dev/zero as text side file") << "rose.col" << "/dev/zero";
    QTest::newRow("link to /dev/zero as record side file") << "rose.inf" << "/dev/zero";
}

// A FIFO blocks a reader for ever and /dev/zero never ends: the child's alarm
// turns either into a failure instead of a hung test.
void TestSidecarColours::specialFilesAreNoSideFiles()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    // mkfifo and symlink take the name in the file system's own encoding.
    const QByteArray native = QFile::encodeName(m_dir->filePath(name));
    if (kind == QLatin1String("fifo"))
        QVERIFY(::mkfifo(native.constData(), 0600) == 0);
    else
        QVERIFY(::symlink(QFile::encodeName(kind).constData(), native.constData()) == 0);
    const QString design = m_dir->filePath(QStringLiteral("rose.pes"));
    // Loading runs in a child process, because a read that blocks or never ends could not be
    // stopped from within the test. If the alarm fires, its signal kills the child and
    // exitedNormally is false.
    const ChildResult child = runInChild([&] {
        ::alarm(20);
        auto pattern = EmbPattern::create();
        loadSidecarColours(pattern, design);
        // Exit code 0 means no thread was added. _Exit leaves at once, without running destructors
        // or exit handlers.
        std::_Exit(pattern->threads().isEmpty() ? 0 : 1);
    });
    QVERIFY(child.exitedNormally);
    QCOMPARE(child.exitCode, 0);
}

QTEST_GUILESS_MAIN(TestSidecarColours)
#include "tst_sidecarcolours.moc"
